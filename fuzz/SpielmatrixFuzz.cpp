// The pairing matrix file: the plan is computed from it for every group size it
// has a key for, with one group and with two (where the second group's team
// numbers are shifted), and the result lists, the final round and the referees
// take the plan as the compute button hands it on. Whatever the file says, every
// team number of the plan stays within the team table.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "fuzz/FuzzUmgebung.h"
#include "results/Regeln.h"
#include "scheduling/Uebersicht.h"
#include "support/IniDatei.h"

namespace {

bool imTeamBereich(int team) {
    return team >= 0 && team <= MaxAnzMannschaften;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    TAnwendung& app = FuzzAnwendung();
    app.Quorvel->TurnierInitialisieren(false);
    app.daten.MatrixDatei = FuzzDokumente() + QStringLiteral("Spielmatrix/Fuzz.spm");
    app.RegelnDlg->TurnierMatrixGroup1.setItemIndex(cDatei_Matrix);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TAnwendung& app = FuzzAnwendung();
    const QByteArray bytes = FuzzBytes(data, size);
    FuzzDatei(app.daten.MatrixDatei, bytes);
    // The group sizes the file speaks of (or four teams when none): a plan for
    // any other size never reads the file's values.
    const TIniDatei matrix = TIniDatei::ausBytes(bytes);
    QList<int> groessen;
    for (int n = 3; n <= 10; ++n) {
        QString wert;
        for (const char* liste : {"Heim", "Gast", "Schiri"})
            if (matrix.wert(QStringLiteral("Spielmatrix"), QString::fromLatin1(liste) + QString::number(n), wert)) {
                groessen << n;
                break;
            }
    }
    if (groessen.isEmpty())
        groessen << 4;

    TQuorvel& q = *app.Quorvel;
    const TUebersichtDlg& plan = *app.UebersichtDlg;
    for (const int n : groessen) {
        for (const bool zweiGruppen : {false, true}) {
            q.ZweiGruppen.setChecked(zweiGruppen);
            q.AnzMannschaften.setValue(zweiGruppen ? 2 * n : n);
            q.BerechnenBtnClick();
            for (size_t m = 0; m < plan.Sortiert.size(); ++m)
                FUZZ_PRUEFEN(imTeamBereich(plan.Sortiert[m].Heim) && imTeamBereich(plan.Sortiert[m].Gast) &&
                                 imTeamBereich(plan.SchiriSortiert[m].Mannschaft),
                             QStringLiteral("%1 Teams, Spiel %2 mit Team außerhalb der Tabelle")
                                 .arg(zweiGruppen ? 2 * n : n)
                                 .arg(m));
        }
    }
    return 0;
}
