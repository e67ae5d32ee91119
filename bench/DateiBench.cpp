// Saving and opening a full tournament file: a 20-team league with return
// games and every result, and a tournament of two groups of nine teams.
// Opening runs what the open command runs (reset, load, plan computation).
// Beside the time on the clock the processor time of the thread: on a busy
// machine that one still tells a change in the code from the neighbours' load.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "support/KopflosePlattform.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void messen(TAnwendung& app, const char* name, int laeufe) {
    TQuorvel& q = *app.Quorvel;
    const QString datei = app.daten.MyDocDir + QStringLiteral("bench.qvo");
    std::vector<double> speichern, oeffnen, oeffnenCpu;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer t;
        t.start();
        if (!q.TurnierSpeichern(datei)) {
            std::fprintf(stderr, "Speichern fehlgeschlagen\n");
            return;
        }
        speichern.push_back(double(t.nsecsElapsed()) / 1e6);
        app.daten.LetzteDatei = datei;
        app.daten.LetzterPfad = app.daten.MyDocDir;
        const double cpu = cpuMs();
        t.restart();
        q.TurnierOeffnenBtnClick(false);
        oeffnen.push_back(double(t.nsecsElapsed()) / 1e6);
        oeffnenCpu.push_back(cpuMs() - cpu);
    }
    std::printf("%-40s speichern Median %6.2f ms   öffnen Median %6.2f ms (Prozessorzeit %5.2f ms)\n", name,
                median(speichern), median(oeffnen), median(oeffnenCpu));
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.Starten({}, false);
    TQuorvel& q = *app.Quorvel;
    const int laeufe = 30;

    q.TurnierInitialisieren(true);
    q.AnzMannschaften.setValue(20);
    for (int i = 1; i <= 20; ++i)
        q.Edit[i]->setText(QStringLiteral("Mannschaft Nummer %1").arg(i));
    for (int k = 1; k <= MaxPaarungen; ++k)
        app.daten.Ergebnisse[1][k] = {k % 5, (k * 3) % 4, false};
    messen(app, "Liga, 20 Mannschaften, alle Ergebnisse", laeufe);

    q.TurnierInitialisieren(false);
    q.ZweiGruppen.setChecked(true);
    q.AnzMannschaften.setValue(18);
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= 36; ++k)
            app.daten.Ergebnisse[g][k] = {k % 4, k % 3, false};
    messen(app, "Turnier, 2 x 9 Mannschaften", laeufe);
    return 0;
}
