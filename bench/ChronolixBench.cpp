// The clock program's display running for a minute (or the seconds given):
// CPU time of the process as a share of one core, how often and how much of
// the display window was drawn, and how late after the turn of a second the
// shown time changed. Both windows as the program shows them, two pitches
// running. Offscreen unless QT_QPA_PLATFORM says otherwise.
//   chronolix_bench [SEKUNDEN] [BREITExHOEHE]

#include "bench/BenchUmgebung.h"
#include "chronolix/UhrBetrieb.h"
#include "chronolix/ui/SteuerFenster.h"
#include "support/WinReg.h"

#include <sys/resource.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double cpuSekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // Adds user and system CPU time, with whole seconds and microseconds divided by a million.
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Seconds come from the first argument, at least 1, so a non-number that toInt reads as 0
    // becomes 1.
    const int sekunden = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QSize groesse(1920, 1080);
    if (argc > 2) {
        // A size like 1280x720 splits at x into two parts; any other shape keeps 1920x1080.
        const QStringList teile = QString::fromLocal8Bit(argv[2]).split(u'x');
        if (teile.size() == 2)
            groesse = QSize(teile[0].toInt(), teile[1].toInt());
    }
    QTemporaryDir home;
    BenchHomeEinrichten(home.path());
    {
        // Four teams, two pitches and a game time of 45 go into the settings store of the
        // temporary HOME before the clock windows are built.
        TWinRegistry r(QStringLiteral("Software"));
        const TWinRegistry::Stapel stapel(r);
        const QString s = QStringLiteral("Quorvel");
        r.WriteInteger(s, QStringLiteral("Spielzeit"), 45);
        r.WriteInteger(s, QStringLiteral("AnzMannschaften"), 4);
        r.WriteBool(s, QStringLiteral("ZweiPlaetze"), true);
        for (int i = 1; i <= 4; ++i)
            r.WriteString(s, QStringLiteral("Team%1").arg(i), QStringLiteral("SG Mannschaft Nummer %1").arg(i));
    }

    TStetigeUhr zeit;
    TUhrBetrieb betrieb(zeit, std::make_unique<TStummerKlangSpieler>());
    TSteuerFenster fenster(betrieb);
    fenster.show();
    TAnzeigeFenster& anzeige = fenster.Anzeige();
    anzeige.resize(groesse);
    anzeige.show();
    QApplication::processEvents();

    // How late the shown time turned after the true second boundary.
    std::vector<double> verspaetungMs;
    QObject::connect(&betrieb, &TUhrBetrieb::aenderung, &app, [&](int p, unsigned was) {
        // Only time changes on a running pitch count; other kinds of change and p below 0 are
        // ignored.
        if (p < 0 || !(was & aeZeit) || !betrieb.Uhr().Platz(p).Uhr.Laeuft())
            return;
        const TDauer rest = betrieb.Uhr().Platz(p).Uhr.Rest();
        // At a true second boundary the remaining time is whole. For a remaining 12.990 s, rest
        // modulo one second is 990 ms, which gives 10 ms late; for exactly 12 s, the outer modulo
        // turns 1000 into 0.
        const TDauer spaet = (TDauer(std::chrono::seconds(1)) - rest % TDauer(std::chrono::seconds(1))) %
                             TDauer(std::chrono::seconds(1));
        verspaetungMs.push_back(std::chrono::duration<double, std::milli>(spaet).count());
    });

    betrieb.Uhr().StartStopp(0);
    betrieb.Uhr().StartStopp(1);
    QApplication::processEvents();
    // The counters are reset after both pitches start, so the start-up drawing is not counted.
    anzeige.Zeichnungen = 0;
    anzeige.GemalteFlaeche = 0;
    verspaetungMs.clear();

    // CPU is measured only across the event loop, which the single-shot timer ends after the given
    // seconds.
    const double cpu0 = cpuSekunden();
    QTimer::singleShot(sekunden * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = cpuSekunden() - cpu0;

    std::sort(verspaetungMs.begin(), verspaetungMs.end());
    // The share of one core is CPU seconds over wall seconds: 0.6 s in 60 s gives 1 %.
    const double anteil = 100.0 * cpu / sekunden;
    const double fensterFlaeche = double(groesse.width()) * groesse.height();
    std::printf("Chronolix-Anzeige %dx%d, 2 Plätze laufen, %d s, Plattform %s:\n", groesse.width(), groesse.height(),
                sekunden, qPrintable(QGuiApplication::platformName()));
    std::printf("  CPU            %.2f %% eines Kerns (%.3f s)\n", anteil, cpu);
    // The average painted share divides the painted area by the number of draws and by the window
    // area; with no draws it prints 0.
    std::printf(
        "  Zeichnungen    %d (%.1f je Sekunde), im Mittel %.1f %% der Fensterfläche\n", anzeige.Zeichnungen,
        double(anzeige.Zeichnungen) / sekunden,
        anzeige.Zeichnungen ? 100.0 * double(anzeige.GemalteFlaeche) / anzeige.Zeichnungen / fensterFlaeche : 0.0);
    if (!verspaetungMs.empty())
        std::printf("  Sekundenwechsel nach der wahren Sekunde: Median %.2f ms, Maximum %.2f ms (%zu Wechsel)\n",
                    verspaetungMs[verspaetungMs.size() / 2], verspaetungMs.back(), verspaetungMs.size());
    std::printf("  Ziel: unter 2 %% eines Kerns: %s\n", anteil < 2.0 ? "erreicht" : "VERFEHLT");
    // The exit code is 1 when the 2 % aim is missed, so a script can test the result.
    return anteil < 2.0 ? 0 : 1;
}
