// Start-up of the program: process start until the main window is shown (the
// program prints a line then and quits), without the splash pauses, offscreen.
// Side by side, run for run, the smallest Qt Widgets window (KleinstesFenster)
// as the yardstick: prints the median time and the peak memory of both and the
// program's multiple of the yardstick. A second build of the program (an older
// one, to compare) runs in the same rounds.
//   start_bench [LÄUFE] [PROGRAMM]   (default 15 runs)

#include "bench/Messung.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TLaeufe {
    std::vector<double> zeiten;
    long maxRssKb = 0;
};

// One run of the program in the temporary home; false when it fails.
bool starten(const char* programm, const char* home, TLaeufe* laeufe) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home, 1);
        setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QUORVEL_OHNE_STARTPAUSEN", "1", 1);
        setenv("QUORVEL_NACH_START_BEENDEN", "1", 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execl(programm, programm, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s fehlgeschlagen (Status %d)\n", programm, status);
        return false;
    }
    if (laeufe) {
        laeufe->zeiten.push_back(ms);
        laeufe->maxRssKb = std::max(laeufe->maxRssKb, nutzung.ru_maxrss);
    }
    return true;
}

TStreuung zeigen(const char* was, const TLaeufe& l) {
    const TStreuung m = Streuung(l.zeiten);
    std::printf("%s\n  Median  %.1f ms\n  Minimum %.1f ms\n  Maximum %.1f ms\n  Spitzenspeicher %.1f MB\n", was,
                m.median, m.minimum, m.maximum, double(l.maxRssKb) / 1024.0);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char vorlage[] = "/tmp/turnier_bench_XXXXXX";
    const char* home = mkdtemp(vorlage);
    if (!home)
        return 1;
    const char* vergleich = argc > 2 ? argv[2] : nullptr;
    TLaeufe programm, mass, anderes;
    // The first runs create the folders and the settings store and fill the caches.
    bool ok = starten(TURNIER_PROGRAMM, home, nullptr) && starten(TURNIER_KLEINSTES_FENSTER, home, nullptr) &&
              (!vergleich || starten(vergleich, home, nullptr));
    for (int i = 0; ok && i < laeufe; ++i)
        ok = starten(TURNIER_PROGRAMM, home, &programm) && starten(TURNIER_KLEINSTES_FENSTER, home, &mass) &&
             (!vergleich || starten(vergleich, home, &anderes));
    const std::string aufraeumen = std::string("rm -rf ") + home;
    if (std::system(aufraeumen.c_str()) != 0 || !ok)
        return 1;

    std::printf("Start bis Hauptfenster (ohne Startpausen, offscreen), %d Läufe abwechselnd:\n", laeufe);
    const TStreuung p = zeigen("Quorvel", programm);
    const TStreuung k = zeigen("Kleinstes Qt-Widgets-Fenster", mass);
    std::printf(
        "Quorvel: %.1ffache Zeit des kleinsten Fensters (Ziel höchstens 3fach), %.1ffacher Speicher"
        " (Ziel höchstens 45 MB)\n",
        p.median / k.median, double(programm.maxRssKb) / double(std::max(1L, mass.maxRssKb)));
    if (vergleich) {
        const TStreuung v = zeigen(vergleich, anderes);
        std::printf("%s: %.1ffache Zeit des kleinsten Fensters, %.1ffacher Speicher\n", vergleich, v.median / k.median,
                    double(anderes.maxRssKb) / double(std::max(1L, mass.maxRssKb)));
    }
    return 0;
}
