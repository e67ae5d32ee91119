// The small readers. The first byte chooses one, the rest is its text: version
// numbers, profile integers, dates and times (their normal form must read back
// as itself), font strings (a font read must survive its text form), typed
// results, the known-referee list (read, write, read gives the same names) and
// the check of a sound file.

#include "application/Anwendung.h"
#include "fuzz/FuzzUmgebung.h"
#include "printing/DrutilsSchrift.h"
#include "results/Ergebniszerlegung.h"
#include "scheduling/Schiriwahl.h"
#include "support/INITTools.h"
#include "support/INITutils.h"
#include "support/Klang.h"

namespace {

enum class Leser : uint8_t { Version, Ganzzahl, Datum, Uhrzeit, Schrift, Ergebnis, Schiris, Klang, Anzahl };

void versionLesen(const QString& text) {
    tVersionNr v;
    if (!SplitVersionNr(text, v))
        FUZZ_PRUEFEN(v.HauptVersion == 1 && v.Nebenversion == 0 && v.Ausgabe == 0 && v.Compilierung == 0,
                     QStringLiteral("falsche Version nicht 1.0.0.0"));
}

// What MyWritePrivateProfileInt writes, the reader takes back unchanged.
void ganzzahlLesen(const QString& text) {
    const int wert = ProfilIntAusText(text);
    FUZZ_PRUEFEN(ProfilIntAusText(QString::number(wert)) == wert, QStringLiteral("%1 kommt anders zurück").arg(wert));
}

void datumLesen(const QString& text) {
    const QString normal = ChangeToActDateFormat(text);
    FUZZ_PRUEFEN(ChangeToActDateFormat(normal) == normal, QStringLiteral("Datum %1 nicht stabil").arg(normal));
    TDateTime d = 0;
    FUZZ_PRUEFEN(Konventionen::StrToDate(normal, d), QStringLiteral("Datum %1 nicht lesbar").arg(normal));
    TDateTime dz = 0;
    (void)Konventionen::StrToDateTime(text, dz);
}

void uhrzeitLesen(const QString& text) {
    const QString normal = ChangeToActTimeFormat(text);
    FUZZ_PRUEFEN(ChangeToActTimeFormat(normal) == normal, QStringLiteral("Uhrzeit %1 nicht stabil").arg(normal));
    TDateTime t = 0;
    FUZZ_PRUEFEN(Konventionen::StrToTime(normal, t), QStringLiteral("Uhrzeit %1 nicht lesbar").arg(normal));
}

void schriftLesen(const QString& text) {
    const std::optional<TFont> font = StrToFont(text);
    if (!font)
        return;
    const QString alsText = FontToStr(*font);
    FUZZ_PRUEFEN(StrToFont(alsText) == font, QStringLiteral("Schrift \"%1\" kommt anders zurück").arg(alsText));
}

void ergebnisLesen(const QString& text) {
    int heim = -1, gast = -1;
    (void)ErgebnissZerlegen(FuzzAnwendung().dienste, text, heim, gast);
}

// The list is kept sorted and without blank names; what it holds survives its file.
void schirisLesen(const QByteArray& bytes) {
    TSchiriwahlDlg& schiri = *FuzzAnwendung().SchiriwahlDlg;
    FuzzDatei(schiri.SchiriDatei, bytes);
    schiri.BekannteLesen();
    const QStringList gelesen = schiri.BekannteSchiris.Items();
    schiri.BekannteSchreiben();
    schiri.BekannteLesen();
    FUZZ_PRUEFEN(schiri.BekannteSchiris.Items() == gelesen, QStringLiteral("%1 Schiris gelesen, %2 nach dem Schreiben")
                                                                .arg(gelesen.size())
                                                                .arg(schiri.BekannteSchiris.Items().size()));
}

void klangPruefen(const QByteArray& bytes) {
    (void)KlangDateiPruefen(FuzzDatei(QStringLiteral("Klang.wav"), bytes));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    FuzzAnwendung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    const QString text = QString::fromUtf8(bytes);
    switch (Leser(data[0] % uint8_t(Leser::Anzahl))) {
        case Leser::Version:
            versionLesen(text);
            break;
        case Leser::Ganzzahl:
            ganzzahlLesen(text);
            break;
        case Leser::Datum:
            datumLesen(text);
            break;
        case Leser::Uhrzeit:
            uhrzeitLesen(text);
            break;
        case Leser::Schrift:
            schriftLesen(text);
            break;
        case Leser::Ergebnis:
            ergebnisLesen(text);
            break;
        case Leser::Schiris:
            schirisLesen(bytes);
            break;
        case Leser::Klang:
            klangPruefen(bytes);
            break;
        case Leser::Anzahl:
            break;
    }
    return 0;
}
