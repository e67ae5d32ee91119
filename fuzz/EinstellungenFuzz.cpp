// The settings store: the program starts with whatever the file holds (every
// window reads its settings), the match clock takes its data from it within the
// bounds it can show, and every text written to the store reads back exactly,
// blanks and quotation marks at its ends included.

#include "application/Anwendung.h"
#include "chronolix/UhrDaten.h"
#include "fuzz/FuzzUmgebung.h"
#include "support/IniDatei.h"
#include "support/WinReg.h"

namespace {

const QString cStore = QStringLiteral("Software");

void uhrDatenPruefen() {
    const TUhrDaten d = UhrDatenLesen(TWinRegistry(cStore), FuzzDokumente() + QStringLiteral("Song/"));
    const auto minuten = [](int m) { return m >= 1 && m <= cUhrMaxMinuten; };
    FUZZ_PRUEFEN(minuten(d.Spielzeit) && minuten(d.SpielzeitEndRd),
                 QStringLiteral("Spielzeit %1/%2").arg(d.Spielzeit).arg(d.SpielzeitEndRd));
    FUZZ_PRUEFEN(d.Halbzeiten >= 0 && d.Halbzeiten <= cMaxHalbzeiten,
                 QStringLiteral("%1 Halbzeiten").arg(d.Halbzeiten));
    FUZZ_PRUEFEN(d.Teams.size() >= 2 && d.Teams.size() <= MaxAnzMannschaften,
                 QStringLiteral("%1 Teams").arg(d.Teams.size()));
    for (const QString& team : d.Teams)
        FUZZ_PRUEFEN(!team.trimmed().isEmpty(), QStringLiteral("Team ohne Namen"));
    (void)UhrDatenHinweis(d);
}

// Texts from the file, plain and with what the reader would strip; a line break
// cannot be part of a value, and the program writes none.
void texteZurueckLesen(const QVector<TIniDatei::Wert>& werte) {
    QStringList texte;
    for (const TIniDatei::Wert& w : werte.mid(0, 16))
        texte << w.wert << u' ' + w.wert + u'\t' << u'"' + w.wert + u'"' << u'\'' + w.wert;
    {
        TWinRegistry store(cStore);
        TWinRegistry::Stapel stapel(store);
        for (qsizetype i = 0; i < texte.size(); ++i)
            store.WriteString(QStringLiteral("Quorvel"), QStringLiteral("Text") + QString::number(i), texte[i]);
    }
    const TWinRegistry wieder(cStore);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString gelesen =
            wieder.ReadString(QStringLiteral("Quorvel"), QStringLiteral("Text") + QString::number(i), QString());
        FUZZ_PRUEFEN(gelesen == texte[i], QStringLiteral("\"%1\" kommt als \"%2\" zurück").arg(texte[i], gelesen));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QString datei = TWinRegistry(cStore).dateiPfad();
    FuzzEinstellungenLoeschen();
    FuzzDatei(datei, bytes);
    {
        TStillePlattform plattform;
        TAnwendung app(plattform);
        app.Starten({}, false);
        app.Beenden();
    }
    // The program's end has written its settings; the clock reads the file as given.
    FuzzDatei(datei, bytes);
    uhrDatenPruefen();
    texteZurueckLesen(TIniDatei::ausBytes(bytes).alleWerte());
    return 0;
}
