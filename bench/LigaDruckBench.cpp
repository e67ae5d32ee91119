// Printing the largest league (20 teams, return matches, every result):
// `turnier --export-pdf` with all four page kinds as a whole process, several
// times. Prints median, fastest and slowest run in milliseconds.
//   liga_druck_bench [LÄUFE] [ORDNER]   ORDNER keeps the league and its pages.

#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "support/KopflosePlattform.h"

#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 11);
    const QString liga = gui.pfad(QStringLiteral("Bench Liga.qvo"));
    if (!InEigenerAnwendungAnlegen(GrosseLigaAnlegen, liga))
        return 1;
    const QString pdf = gui.pfad(QStringLiteral("liga.pdf"));
    std::vector<double> prozess;
    if (!ProzessMessen(TURNIER_PROGRAMM,
                       {QStringLiteral("--export-pdf"), liga, QStringLiteral("--out"), pdf, QStringLiteral("--seiten"),
                        QStringLiteral("alle")},
                       laeufe, prozess))
        return 1;
    DateienAblegen(argc, argv, {liga, pdf});
    std::printf(
        "Liga-Ausdruck, 20 Teams mit Rückspielen und allen Ergebnissen, alle vier Seitenarten, %d Läufe (ms):\n",
        laeufe);
    zeigen("turnier --export-pdf (ganzer Prozess)", prozess);
    return 0;
}
