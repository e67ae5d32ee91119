// Refilling the largest final round after a typed result: 18 teams in two
// groups of 9, intermediate round of 16, placement games down to place 18, on
// one pitch and on two; every game has a result.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "support/KopflosePlattform.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Calls f 300 times, times each call in microseconds (nanoseconds / 1e3) and returns the median,
// minimum and maximum.
template <class F>
TStreuung messen(F&& f) {
    std::vector<double> zeiten;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    return Streuung(zeiten);
}

void ausgeben(const char* was, const TStreuung& m) {
    std::printf("  %-52s Median %7.1f µs   Minimum %7.1f µs   Maximum %7.1f µs\n", was, m.median, m.minimum, m.maximum);
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.Starten({}, false);
    TQuorvel& q = *app.Quorvel;
    TEndrundenPlanungDlg& pl = *app.EndrundenPlanungDlg;
    TEndrundenDlg& e = *app.EndrundenDlg;
    std::printf("Endrunde mit 18 Mannschaften, Zwischenrunde 16, Platzierungsspiele bis Platz 18, alle Ergebnisse:\n");
    // The first pass uses one pitch and the second uses two. CheckBoxEndrEinPlatz is set to the
    // opposite of zweiPlaetze, so the planning dialog agrees with the main window.
    for (const bool zweiPlaetze : {false, true}) {
        q.ZweiGruppen.setChecked(true);
        q.ZweiPlaetze.setChecked(zweiPlaetze);
        q.AnzMannschaften.setValue(18);
        // The group plan for 18 teams in two groups is computed before the final round is planned
        // on top of it.
        q.BerechnenBtnClick();
        pl.Show();
        pl.MitZwRunde.setChecked(true);
        pl.AdvSpinEditAnzZwiRundenPlaetze.setValue(16);
        pl.MitPlatzierungsspielen.setChecked(true);
        pl.AdvSpinEditAnzPlatzierungsPlaetze.setValue(18);
        pl.CheckBoxEndrEinPlatz.setChecked(!zweiPlaetze);
        pl.Close();
        // One group result makes the group places count.
        app.ErgebnisListeDlg->InitialisiereLayout(1, app.daten.Turniergruppe[1].TatsaechlicheSpielanzahl, true);
        app.ErgebnisListeDlg->InitialisiereTabelle(1, app.daten.Turniergruppe[1].TatsaechlicheSpielanzahl, true);
        app.ErgebnisListeDlg->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, QStringLiteral("1 : 0"));
        // n counts across all grids, so the results cycle over the whole final round: n = 0 gives
        // "0 : 0", n = 1 gives "1 : 1", n = 2 gives "2 : 0" and n = 3 gives "0 : 1". Rows start at
        // 1.
        int n = 0;
        for (TEndrundenGitter* g : e.Gitter())
            for (int r = 1; r < g->RowCount(); ++r, ++n)
                g->setCells(cEndrundeErgebnis, r,
                            QString::number(n % 3) + QStringLiteral(" : ") + QString::number(n % 2));
        // One full check before the timings fills the final round. Row 1's text is then read back,
        // so every timed Enter enters the same result again.
        app.ErgebnisListeDlg->ErgebnissePruefen(true);
        QString text = e.Platz1.Cells(cEndrundeErgebnis, 1);
        const TStreuung enter = messen([&] { e.Platz1KeyPress(e.Platz1, 1, text, QChar(u'\r')); });
        const TStreuung alles = messen([&] { app.ErgebnisListeDlg->ErgebnissePruefen(true); });
        std::printf(" %s (%d Spiele):\n", zweiPlaetze ? "zwei Plätze" : "ein Platz", app.daten.AnzEndrundenSpiele);
        ausgeben("Ergebnis mit Enter übernehmen (TeamsEintragen)", enter);
        ausgeben("Gruppenergebnisse neu berechnen samt Endrunde", alles);
        // Entry 1 of the final standing is printed as a check that the computation produced a
        // ranking.
        std::printf("  Kontrolle: %s\n", qPrintable(app.EndergebnisDlg->TreeViewEndstand.Eintrag(1)));
    }
    return 0;
}
