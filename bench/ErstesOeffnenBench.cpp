// The first opening of each window after start-up: the view made then (as the
// program does) against a view made during start-up (as it did before), each
// time from asking for the view until the window is shown and painted,
// offscreen. Prints the median per window, the slowest first.
//   erstes_oeffnen_bench [LÄUFE]   (default 5)

#include "application/Anwendung.h"
#include "bench/BenchUmgebung.h"
#include "bench/Messung.h"
#include "ui/Ansichten.h"
#include "ui/FensterView.h"
#include "ui/GuiPlattform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using TZeiten = std::map<QString, std::vector<double>>;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// One start of the program; vorab: every view made before the first opening.
void lauf(bool vorab, TZeiten& zeiten) {
    TGuiPlattform plattform;
    plattform.setUnbeaufsichtigt(true);
    TAnwendung app(plattform);
    app.Starten({});
    TAnsichten& ansichten = plattform.Ansichten();
    const QStringList namen = ansichten.namen();
    if (vorab)
        for (const QString& n : namen)
            ansichten.ansicht(n);
    QCoreApplication::processEvents();
    for (const QString& n : namen) {
        if (n == QLatin1String("Quorvel"))
            continue;
        QElapsedTimer t;
        t.start();
        TFensterView* v = ansichten.ansicht(n);
        if (!v)
            continue;
        v->show();
        QCoreApplication::processEvents();
        v->grab();
        zeiten[n].push_back(ms(t));
        v->hide();
    }
    app.Beenden();
}

}  // namespace

int main(int argc, char** argv) {
    const int laeufe = Laeufe(argc, argv, 5);
    QTemporaryDir home;
    BenchHomeEinrichten(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    DeutschEinstellen();
    TZeiten jetzt, vorher;
    for (int i = 0; i < laeufe; ++i) {
        lauf(false, jetzt);
        lauf(true, vorher);
    }
    std::vector<std::pair<double, QString>> reihe;
    for (const auto& [name, z] : jetzt)
        reihe.emplace_back(median(z), name);
    std::sort(reihe.rbegin(), reihe.rend());
    std::printf("Erstes Öffnen nach dem Start (offscreen, Median aus %d Läufen):\n", laeufe);
    std::printf("  %-22s %18s %22s\n", "Fenster", "Ansicht beim Öffnen", "Ansicht beim Start");
    for (const auto& [m, name] : reihe)
        std::printf("  %-22s %15.1f ms %19.1f ms\n", name.toUtf8().constData(), m, median(vorher[name]));
    return 0;
}
