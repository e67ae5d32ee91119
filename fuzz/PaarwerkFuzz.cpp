// The matrix editor's reading of a matrix file: whatever the file holds, every
// group size reads into a table and is checked without harm; a table the check
// passes, written back, reads with the plan's own reader as exactly its three
// lists with the count the plan wants; and what the editor does not write
// stays in the file as it was.

#include "fuzz/FuzzUmgebung.h"
#include "paarwerk/MatrixPruefung.h"
#include "support/IniDatei.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QString datei = FuzzDatei(QStringLiteral("Eingabe.spm"), bytes);
    const QString ziel = FuzzHome() + QStringLiteral("/Geschrieben.spm");
    for (int n = cMinGruppe; n <= cMaxGruppe; ++n) {
        const std::optional<tDateiMatrix> aus = MatrixAusDatei(datei, n);
        if (!aus)
            continue;
        const tPruefung p = MatrixPruefen(aus->Matrix);
        FUZZ_PRUEFEN(p.Teams.size() == n || !p.Fehler.isEmpty(), QStringLiteral("%1 Teams: Zahlen fehlen").arg(n));
        if (!p.inOrdnung())
            continue;
        FuzzDatei(ziel, bytes);
        QString fehler;
        FUZZ_PRUEFEN(MatrizenSchreiben(ziel, {aus->Matrix}, &fehler), fehler);
        const tPaarungsListen gelesen = MatrixDateiLesen(ziel, n, EingebautePaarungen(n, cQuorvelMatrix));
        FUZZ_PRUEFEN(gelesen.Heim == aus->Matrix.Liste(tMatrixListe::Heim) &&
                         gelesen.Gast == aus->Matrix.Liste(tMatrixListe::Gast) &&
                         gelesen.Schiri == aus->Matrix.Liste(tMatrixListe::Schiri),
                     QStringLiteral("%1 Teams: der Spielplan liest andere Listen, als geschrieben wurden").arg(n));
        FUZZ_PRUEFEN(PaarungslisteZerlegen(gelesen.Heim).size() == gelesen.Anzahl,
                     QStringLiteral("%1 Teams: falsche Anzahl nach dem Schreiben").arg(n));
        // Every other value of the file is still there.
        const TIniDatei vorher = TIniDatei::ausBytes(bytes);
        const TIniDatei nachher = TIniDatei::lesen(ziel);
        for (const TIniDatei::Wert& w : vorher.alleWerte()) {
            QString wert;
            const bool eigener = w.sektion == QStringLiteral("spielmatrix") &&
                                 (w.schluessel == MatrixSchluessel(tMatrixListe::Heim, n).toLower() ||
                                  w.schluessel == MatrixSchluessel(tMatrixListe::Gast, n).toLower() ||
                                  w.schluessel == MatrixSchluessel(tMatrixListe::Schiri, n).toLower());
            FUZZ_PRUEFEN(eigener || (nachher.wert(w.sektion, w.schluessel, wert) && wert == w.wert),
                         QStringLiteral("[%1] %2 ging beim Schreiben verloren").arg(w.sektion, w.schluessel));
        }
    }
    return 0;
}
