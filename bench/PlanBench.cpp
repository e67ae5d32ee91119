// Computation of the largest group plans: BerechnenInitialisieren + Berechnen
// (pairings, referees, names and one kick-off per slot, every kick-off computed
// again from the start time). Prints the median and the slowest run per plan.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "support/KopflosePlattform.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// One plan configuration to time; einstellen copies each field into the settings models, and name
// is only printed.
struct tFall {
    const char* name;
    int teams;
    bool zweiGruppen;
    bool zweiPlaetze;
    bool rueckspiele;
    bool pausenUndTage;  // breaks on all three days, three days planned
    int schiriModus;
};

// Writes every field of the case into the dialogs, so the previous case's values for these
// controls do not carry over.
void einstellen(TAnwendung& app, const tFall& f) {
    TQuorvel& q = *app.Quorvel;
    q.ZweiGruppen.setChecked(f.zweiGruppen);
    q.ZweiPlaetze.setChecked(f.zweiPlaetze);
    q.AnzMannschaften.setValue(f.teams);
    q.Spieldauer.setValue(10);
    q.SpielPause.setValue(2);
    // The offset is 5 only when two pitches are used, 0 otherwise.
    q.Zeitversatz.setValue(f.zweiPlaetze ? 5 : 0);
    q.MitHinRueckSpielen.setChecked(f.rueckspiele);
    TTurnierdauerDlg& z = *app.TurnierdauerDlg;
    // Item index 2 goes with breaks switched on for days 1 to 3; without pausenUndTage it is index
    // 0 with all three breaks off.
    z.AdvOfficeRadioGroupTurnierdauer.setItemIndex(f.pausenUndTage ? 2 : 0);
    for (int t = 1; t <= 3; ++t)
        z.PausenSchalter(t).setChecked(f.pausenUndTage);
    // The same five referee names are set for every case, whatever schiriModus chooses.
    app.SchiriwahlDlg->SetTurnierSchiris(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    app.SchiriwahlDlg->SetmitSchiriListe(f.schiriModus);
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 200);

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.ModelleErzeugen();
    // Initialised once before all cases; each case then only changes settings on the same models.
    app.Quorvel->TurnierInitialisieren(false);

    const tFall faelle[] = {
        {"10 Teams, Hin- und Rueckspiele (90 Spiele)", 10, false, false, true, false, SchirisVonTeams},
        {"10 Teams, Rueckspiele, zwei Plaetze, Pausen, 3 Tage", 10, false, true, true, true, SchirisGestellt},
        {"2 x 9 Teams, zwei Plaetze (72 Spiele)", 18, true, true, false, false, SchirisVonTeams},
        {"2 x 9 Teams, Rueckspiele, zwei Plaetze (144 Spiele)", 18, true, true, true, false, SchirisGestellt},
        {"2 x 9 Teams, Rueckspiele, ein Platz, Pausen, 3 Tage", 18, true, false, true, true, SchirisVonTeams},
    };
    std::printf("Planberechnung, %d Laeufe je Plan (Median / langsamster Lauf in ms)\n", laeufe);
    for (const tFall& f : faelle) {
        einstellen(app, f);
        TUebersichtDlg& plan = *app.UebersichtDlg;
        std::vector<double> ms;
        // Runs laeufe + 1 times and drops the first, so Streuung gets exactly laeufe timings, 200
        // by default.
        for (int i = 0; i < laeufe + 1; ++i) {
            const auto start = std::chrono::steady_clock::now();
            // Each timed run includes both calls, so the plan is built again from the initial
            // state rather than updated.
            plan.BerechnenInitialisieren();
            plan.Berechnen();
            const auto ende = std::chrono::steady_clock::now();
            if (i > 0)  // the first run warms the caches
                ms.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
        }
        // With 200 timings the median is the sorted value at index 100.
        const TStreuung m = Streuung(ms);
        // The row count is read after the last run, so it belongs to this case's plan.
        std::printf("  %-55s %7.3f / %7.3f   (%d Zeilen)\n", f.name, m.median, m.maximum, plan.GruppeA.RowCount() - 1);
    }
    return 0;
}
