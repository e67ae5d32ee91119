// Start-up of the program: process start until the main window is shown (the
// program prints a line then and quits), without the splash pauses, offscreen.
// Prints the median time and the peak memory over several runs.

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

int main(int argc, char** argv) {
    const std::string programm = argc > 1 ? argv[1] : TURNIER_PROGRAMM;
    const int laeufe = argc > 2 ? std::atoi(argv[2]) : 15;
    char vorlage[] = "/tmp/turnier_bench_XXXXXX";
    const char* home = mkdtemp(vorlage);
    if (!home)
        return 1;
    std::vector<double> zeiten;
    long maxRssKb = 0;
    for (int i = 0; i < laeufe + 1; ++i) {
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
            execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage nutzung{};
        wait4(pid, &status, 0, &nutzung);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "Lauf %d fehlgeschlagen (Status %d)\n", i, status);
            return 1;
        }
        if (i == 0)
            continue;  // the first run creates the folders and the settings store
        zeiten.push_back(ms);
        maxRssKb = std::max(maxRssKb, nutzung.ru_maxrss);
    }
    const TStreuung m = Streuung(zeiten);
    std::printf("Start bis Hauptfenster (ohne Startpausen), %d Läufe:\n", laeufe);
    std::printf("  Median  %.1f ms\n  Minimum %.1f ms\n  Maximum %.1f ms\n", m.median, m.minimum, m.maximum);
    std::printf("  Spitzenspeicher %.1f MB\n", double(maxRssKb) / 1024.0);
    const std::string aufraeumen = std::string("rm -rf ") + home;
    return std::system(aufraeumen.c_str()) == 0 ? 0 : 1;
}
