// Writing the recovery copy of the largest league (20 teams, return matches,
// all 380 results): what the program does at most every two seconds while
// results come in. Prints median, fastest and slowest run in milliseconds:
// the part the window waits for, and the whole write down to the disk.

#include "application/Wiederherstellung.h"
#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "support/KopflosePlattform.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 200);

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (!GrosseLigaAnlegen(app, gui.pfad(QStringLiteral("Liga.qvo")))) {
        std::fprintf(stderr, "Die Liga konnte nicht angelegt werden.\n");
        return 1;
    }

    TWiederherstellung w(app);
    std::vector<double> fenster, ganz;
    for (int i = 0; i <= laeufe; ++i) {
        app.daten.Ergebnisse[1][1 + i % MaxPaarungen].Heim = i % 7;
        app.daten.Geaendert = true;
        QElapsedTimer t;
        t.start();
        QString fehler;
        const bool ok = w.Schreiben(&fehler);
        const double imFenster = double(t.nsecsElapsed()) / 1e6;
        if (!ok || !w.Warten(&fehler)) {
            std::fprintf(stderr, "Sicherung nicht geschrieben: %s\n", fehler.toUtf8().constData());
            return 1;
        }
        if (i > 0) {  // the first run warms the caches
            fenster.push_back(imFenster);
            ganz.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    const TStreuung f = Streuung(fenster), g = Streuung(ganz);
    std::printf("Sicherung der Liga (20 Teams, 380 Ergebnisse, %lld Bytes), %d Laeufe, in ms\n",
                static_cast<long long>(QFileInfo(w.Kopie()).size()), laeufe);
    std::printf(
        "  im Fenster (Turnier als Text, an den Schreiber)   Median %7.3f  schnellster %7.3f  langsamster %7.3f"
        "  (Ziel: Median unter 5)\n",
        f.median, f.minimum, f.maximum);
    std::printf(
        "  bis auf der Platte (Datei, fsync, Umbenennen)     Median %7.3f  schnellster %7.3f  langsamster %7.3f\n",
        g.median, g.minimum, g.maximum);
    std::printf("  Ordner: %s\n", w.Ordner().toUtf8().constData());
    w.Beenden();
    return 0;
}
