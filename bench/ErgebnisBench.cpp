// Full recomputation after a typed result: 20 teams, home and away, all 380
// results, league mode (table positions after every match day included).

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "results/Ergebnisliste.h"
#include "scheduling/Uebersicht.h"
#include "support/KopflosePlattform.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.Starten({}, false);
    TurnierDaten& d = app.daten;
    TQuorvel& q = *app.Quorvel;
    // Manual planning is switched on before the team count is set. The pairings are then written
    // directly into Sortiert below.
    q.ManuellePlanerstellung.setChecked(true);
    q.AnzMannschaften.setValue(20);

    // A double round robin by the circle method, 10 matches per match day.
    const int n = 20;
    // Circle method: team 1 stays in place and the rest rotate. Each day pairs position i with
    // position n − 1 − i, so day 1 has 1–20, 2–19 and so on. The rotate moves the last element to
    // position 1, turning 1, 2, …, 20 into 1, 20, 2, …, 19. The second leg swaps home and away.
    // Sortiert is filled from index 1, so m ends at 2 × 19 × 10 = 380.
    std::vector<int> kreis(n);
    for (int i = 0; i < n; ++i)
        kreis[size_t(i)] = i + 1;
    int m = 0;
    TUebersichtDlg& plan = *app.UebersichtDlg;
    for (int rueck = 0; rueck < 2; ++rueck)
        for (int tag = 0; tag < n - 1; ++tag) {
            for (int i = 0; i < n / 2; ++i) {
                const int a = kreis[size_t(i)], b = kreis[size_t(n - 1 - i)];
                plan.Sortiert[size_t(++m)] = rueck ? tPaarungen{b, a, true} : tPaarungen{a, b, true};
            }
            std::rotate(kreis.begin() + 1, kreis.end() - 1, kreis.end());
        }
    tTurniergruppen& g = d.Turniergruppe[1];
    g.GruppenTeilnehmer = n;
    g.TeamAnfNr = 1;
    g.TeamEndNr = n;
    // AnzahlSpiele and AnzahlSpieltage describe a single round (190 games, 19 days), while the
    // actual values cover both legs (38 days, m = 380 games).
    g.AnzahlSpiele = n * (n - 1) / 2;
    g.AnzahlSpieleProTag = n / 2;
    g.AnzahlSpieltage = n - 1;
    g.TatsaechlicheAnzahlSpieltage = 2 * (n - 1);
    g.TatsaechlicheSpielanzahl = m;
    d.Teilnehmer = n;
    TErgebnisListeDlg& liste = *app.ErgebnisListeDlg;
    liste.InitialisiereLayout(1, m, false);
    // Each result is r % 4 : r % 3; for example, row 5 gets "1 : 2".
    for (int r = 1; r <= m; ++r)
        liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, r,
                                           QString::number(r % 4) + QStringLiteral(" : ") + QString::number(r % 3));

    std::vector<double> zeiten;
    // Each of the 300 calls recomputes from the same grid, and each call is timed in microseconds.
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        liste.ErgebnissePruefen(false);
        zeiten.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    const TStreuung t = Streuung(zeiten);
    std::printf("Neuberechnung 20 Mannschaften, 380 Ergebnisse (Liga, mit Tabellenplätzen je Spieltag):\n");
    std::printf("  Median %.1f µs   Minimum %.1f µs   Maximum %.1f µs   (Ziel < 1000 µs)\n", t.median, t.minimum,
                t.maximum);
    // The leader's name and points are printed as a check that the table was filled.
    std::printf("  Kontrolle: Tabellenerster %s mit %d Punkten\n", qPrintable(d.TeamName(d.SortierteTabelle[1].Nr)),
                d.SortierteTabelle[1].Punkte);
    return 0;
}
