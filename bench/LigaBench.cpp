// The largest league: 20 teams with return matches (380 matches, 38 match days).
// Measures the compute command (league plan window shown and confirmed, plan
// filled), a new plan in the league window, and saving and opening the league
// file. Prints the median and the slowest run in milliseconds.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "support/KopflosePlattform.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void messen(const char* name, int laeufe, const std::function<void()>& schritt) {
    std::vector<double> ms;
    for (int i = 0; i < laeufe + 1; ++i) {
        const auto start = std::chrono::steady_clock::now();
        schritt();
        const auto ende = std::chrono::steady_clock::now();
        if (i > 0)  // the first run warms the caches
            ms.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
    }
    const TStreuung m = Streuung(ms);
    std::printf("  %-52s %8.3f / %8.3f\n", name, m.median, m.maximum);
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 50);

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.ModelleErzeugen();
    TQuorvel& q = *app.Quorvel;
    q.TurnierInitialisieren(true);
    q.AnzMannschaften.setValue(20);
    TSpielplanDlg& liga = *app.SpielplanDlg;
    const QString datei = gui.pfad(QStringLiteral("liga.qvo"));

    std::printf("Liga mit 20 Teams und Rueckspielen, %d Laeufe (Median / langsamster Lauf in ms)\n", laeufe);
    messen("Berechnen (Ligaplan erzeugen, uebernehmen, Plan)", laeufe, [&] {
        liga.MussInitialisiertWerden = -1;
        q.BerechnenBtnClick();
    });
    messen("Berechnen mit behaltenem Ligaplan", laeufe, [&] { q.BerechnenBtnClick(); });
    messen("neuer Spielplan im Ligafenster", laeufe, [&] { liga.BegegnungenGenerieren(20, true); });
    messen("Liga speichern", laeufe, [&] { q.TurnierSpeichern(datei); });
    messen("Liga oeffnen (Laden, Ligafenster, Plan)", laeufe, [&] {
        app.daten.LetzteDatei = datei;
        app.daten.LetzterPfad = gui.pfad(QString());
        q.TurnierOeffnenBtnClick(false);
    });
    std::printf("  (%d Spiele im Plan, %d Spieltage)\n", app.UebersichtDlg->GruppeA.RowCount() - 1,
                liga.SpieltagTracker.MaxValue());
    return 0;
}
