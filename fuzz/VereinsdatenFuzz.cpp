// The club address book: a file that reads is written and read again to the
// same clubs (those without a name are not written) and the same venue; then
// the window loads it as at start-up, a damaged file included.

#include "application/Anwendung.h"
#include "fuzz/FuzzUmgebung.h"
#include "settings/VereinInfo.h"
#include "settings/Vereinsdaten.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString beschreiben(const tVereinInfo& v) {
    const auto werte = Adresswerte(v);
    return QStringList(werte.begin(), werte.end()).join(QStringLiteral(" | "));
}

void vergleichen(const tVereinsDaten& vorher, const tVereinsDaten& nachher, const QString& wo) {
    FUZZ_PRUEFEN(vorher.Anzahl() == nachher.Anzahl(),
                 wo + QStringLiteral(": %1 statt %2 Vereine").arg(nachher.Anzahl()).arg(vorher.Anzahl()));
    for (int i = 0; i < vorher.Anzahl(); ++i)
        FUZZ_PRUEFEN(Adresswerte(vorher.Verein(i)) == Adresswerte(nachher.Verein(i)),
                     wo + QStringLiteral(": Verein %1 vorher %2, wieder gelesen %3")
                              .arg(i + 1)
                              .arg(beschreiben(vorher.Verein(i)), beschreiben(nachher.Verein(i))));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    FuzzAnwendung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    if (const auto inhalt = VereinsdatenAusJson(bytes)) {
        tVereinsDaten mitNamen;
        for (int i = 0; i < inhalt->Vereine.Anzahl(); ++i)
            if (!inhalt->Vereine.VereinsName[i].isEmpty())
                mitNamen.Anhaengen(inhalt->Vereine.Verein(i));
        QString grund;
        const auto wieder = VereinsdatenAusJson(VereinsdatenAlsJson(inhalt->Vereine, inhalt->Spielort), &grund);
        FUZZ_PRUEFEN(wieder.has_value(), QStringLiteral("geschriebene Datei nicht lesbar: ") + grund);
        vergleichen(mitNamen, wieder->Vereine, QStringLiteral("Vereine"));
        FUZZ_PRUEFEN(Adresswerte(inhalt->Spielort) == Adresswerte(wieder->Spielort),
                     QStringLiteral("Spielort vorher %1, wieder gelesen %2")
                         .arg(beschreiben(inhalt->Spielort), beschreiben(wieder->Spielort)));
    }

    TVereinsdatenDlg& fenster = *FuzzAnwendung().VereinsdatenDlg;
    FuzzDatei(fenster.VereinsdatenDatei, bytes);
    fenster.VereinsdatenLaden();
    // Damaged files are kept beside the book; they would pile up.
    QDir(QFileInfo(fenster.VereinsdatenDatei).absolutePath()).removeRecursively();
    return 0;
}
