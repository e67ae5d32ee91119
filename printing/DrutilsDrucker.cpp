/*
 * Turns the platform printer's device capabilities into paper geometry and millimetre-to-pixel
 * conversions, all rounded by RundeHalbGerade, and keeps the chosen printer in a one-line file.
 * DruckerInDateischreiben writes the name in windows-1252, or as UTF-8 after a byte-order mark
 * when the code page cannot hold it, and ends the line with CR LF. DruckerAusDateiEinstellen reads
 * that first line back the same way and selects the printer with that name. Every query goes
 * through GetDevCaps, so a missing printer gives 0 for every value.
 */
#include "printing/DrutilsDrucker.h"

#include "support/Dienste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace {

const QString cModul = QStringLiteral("Drutils");
const char* const cCodepage = "windows-1252";
const QByteArray cUtf8Bom("\xEF\xBB\xBF");

// The offset is subtracted before scaling, so it is scaled too. Example: 600 ppi, 10 mm, no
// offset, Scalierung 0.5 gives 600 ÷ 25.4 × 10 = 236.22, times 0.5 = 118.11, rounded to 118.
int mmToPixel(long double ppi, long double offset, double mm, double Scalierung) {
    return RundeHalbGerade((ppi / 25.4L * mm - offset) * Scalierung);
}

}  // namespace

int RundeHalbGerade(long double wert) {
    if (std::isnan(wert))
        return 0;
    // std::nearbyint rounds in the current rounding mode, by default to nearest with ties to even:
    // 2.5 gives 2 and 3.5 gives 4.
    const long double r = std::nearbyint(wert);
    if (r >= static_cast<long double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<long double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int GetDevCaps(const TDrucker* Drucker, int Index) {
    return Drucker ? Drucker->GetDeviceCaps(Index) : 0;
}

void GibPapierGroesse(const TDrucker* Drucker, int& b, int& h) {
    b = GetDevCaps(Drucker, PHYSICALWIDTH);
    h = GetDevCaps(Drucker, PHYSICALHEIGHT);
}

void GibBedruckbarenBereich(const TDrucker* Drucker, int& b, int& h) {
    b = GetDevCaps(Drucker, HORZRES);
    h = GetDevCaps(Drucker, VERTRES);
}

void GibRaenderOffset(const TDrucker* Drucker, int& x, int& y) {
    x = GetDevCaps(Drucker, PHYSICALOFFSETX);
    y = GetDevCaps(Drucker, PHYSICALOFFSETY);
}

void GibPixelProInch(const TDrucker* Drucker, int& x, int& y) {
    x = GetDevCaps(Drucker, LOGPIXELSX);
    y = GetDevCaps(Drucker, LOGPIXELSY);
}

int X_mmToPixel(const TDrucker* Drucker, double mm, bool MitRandAbzug, double Scalierung) {
    const int offset = MitRandAbzug ? GetDevCaps(Drucker, PHYSICALOFFSETX) : 0;
    return mmToPixel(GetDevCaps(Drucker, LOGPIXELSX), offset, mm, Scalierung);
}

int Y_mmToPixel(const TDrucker* Drucker, double mm, bool MitRandAbzug, double Scalierung) {
    const int offset = MitRandAbzug ? GetDevCaps(Drucker, PHYSICALOFFSETY) : 0;
    return mmToPixel(GetDevCaps(Drucker, LOGPIXELSY), offset, mm, Scalierung);
}

int Y_PixelToMm(const TDrucker* Drucker, int Pixel) {
    const int ppi = GetDevCaps(Drucker, LOGPIXELSY);
    // A printer without resolution has no millimetres to offer.
    if (ppi <= 0)
        return 0;
    // Example: 1181 pixels at 600 ppi are 1181 ÷ 23.622 = 49.996 mm, giving 50.
    return RundeHalbGerade(Pixel / (ppi / 25.4L));
}

int PenGroesse(int Soll, double Scalierung) {
    const int breite = RundeHalbGerade(static_cast<long double>(Soll) * Scalierung);
    // A width that rounds to 0, such as Soll 4 at Scalierung 0.1 (0.4), is raised to 1.
    return breite == 0 ? 1 : breite;
}

void DruckerPapierA4setzen(TDienste& dienste) {
    dienste.Log(cModul, QStringLiteral("Papierformat prüfen"));
    TDrucker* drucker = dienste.plattform.Drucker();
    if (!drucker)
        return;
    const int alt = drucker->Papierformat();
    drucker->setPapierformat(DMPAPER_A4);
    // Read back from the printer, so the log shows the format that took effect, not the one asked
    // for.
    const int neu = drucker->Papierformat();
    dienste.Log(cModul, QStringLiteral("Papierformat von ") + QString::number(alt) + QStringLiteral(" auf ") +
                            QString::number(neu) + QStringLiteral(" geändert"));
}

bool DruckerAusDateiEinstellen(TDienste& dienste, const QString& DrFileName) {
    bool gefunden = false;
    TDrucker* drucker = dienste.plattform.Drucker();
    QFile datei(DrFileName);
    if (drucker && QFileInfo(DrFileName).isFile() && datei.open(QIODevice::ReadOnly)) {
        QByteArray zeile = datei.readLine();
        // Only the first line counts; the CR LF written by DruckerInDateischreiben is stripped
        // here.
        while (zeile.endsWith('\n') || zeile.endsWith('\r'))
            zeile.chop(1);
        // Written in the 8-bit code page, unless the name did not fit into it.
        // After the mark everything is the name, a character U+FEFF included.
        const QString name = zeile.startsWith(cUtf8Bom)
                                 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
                                       .decode(zeile.mid(cUtf8Bom.size()))
                                 : QStringDecoder(cCodepage).decode(zeile);
        const QStringList liste = drucker->Printers();
        for (int i = 0; i < liste.size(); ++i) {
            // Exact, case-sensitive comparison; the loop does not stop at a match, so with
            // duplicate names the last one is selected.
            if (liste[i] == name) {
                drucker->setPrinterIndex(i);
                gefunden = true;
            }
            drucker->setOrientation(TPrinterOrientation::poPortrait);
        }
    }
    // Runs also when the file or the printer is missing.
    DruckerPapierA4setzen(dienste);
    return gefunden;
}

bool DruckerInDateischreiben(const TDrucker* Drucker, const QString& DrFileName, QString* fehler) {
    const auto scheitern = [&](const QString& grund) {
        if (fehler)
            *fehler = QStringLiteral("Die Druckerauswahl konnte nicht in \"%1\" gespeichert werden: %2")
                          .arg(QDir::toNativeSeparators(DrFileName), grund);
        return false;
    };
    if (!Drucker)
        return scheitern(QStringLiteral("kein Drucker vorhanden"));
    const QString ordner = QFileInfo(DrFileName).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(ordner))
        return scheitern(QStringLiteral("der Ordner lässt sich nicht anlegen"));
    const QString name = Drucker->DruckerName();
    QStringEncoder kodierer(cCodepage);
    QByteArray inhalt = kodierer.encode(name);
    // A name the code page cannot hold would come back as a different printer,
    // and so would one whose code-page form begins with the bytes of the mark.
    if (kodierer.hasError() || inhalt.startsWith(cUtf8Bom))
        inhalt = cUtf8Bom + name.toUtf8();
    inhalt += "\r\n";
    // QSaveFile writes to a temporary file and replaces DrFileName only on commit, so a failed
    // write leaves the old selection file in place.
    QSaveFile datei(DrFileName);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
        return scheitern(datei.errorString());
    return true;
}
