// The matrix editor's generator: every group size 3 to 10 in one process, as
// often as asked (default 20 runs), and the check of each generated order.
// Prints median, fastest and slowest run of all sizes together and per size,
// and the rest every team gets.
//   paarwerk_bench [LAEUFE]

#include "bench/Messung.h"
#include "paarwerk/MatrixErzeugung.h"
#include "paarwerk/MatrixPruefung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    std::vector<double> alle, pruefen;
    std::vector<std::vector<double>> jeGroesse(cMaxGruppe + 1);
    int spiele = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer gesamt;
        gesamt.start();
        spiele = 0;
        std::vector<tSpielmatrix> matrizen;
        for (int n = cMinErzeugen; n <= cMaxGruppe; ++n) {
            QElapsedTimer t;
            t.start();
            matrizen.push_back(MatrixErzeugen(n));
            jeGroesse[size_t(n)].push_back(ms(t));
            spiele += int(matrizen.back().Spiele.size());
        }
        alle.push_back(ms(gesamt));
        QElapsedTimer t;
        t.start();
        for (const tSpielmatrix& m : matrizen)
            if (!MatrixPruefen(m).inOrdnung())
                std::printf("Fehler: die erzeugte Reihenfolge für %d Mannschaften besteht die Prüfung nicht\n", m.n);
        pruefen.push_back(ms(t));
    }
    const TStreuung s = Streuung(alle);
    std::printf(
        "Erzeugen, Größen 3 bis 10 zusammen (%d Spiele), %d Läufe: Median %.3f ms, schnellster %.3f ms, "
        "langsamster %.3f ms (Ziel: unter 1000 ms)\n",
        spiele, laeufe, s.median, s.minimum, s.maximum);
    const TStreuung p = Streuung(pruefen);
    std::printf("Prüfen der acht Reihenfolgen: Median %.3f ms, langsamster %.3f ms\n", p.median, p.maximum);
    for (int n = cMinErzeugen; n <= cMaxGruppe; ++n) {
        const TStreuung g = Streuung(jeGroesse[size_t(n)]);
        std::printf("  %2d Mannschaften: Median %.3f ms, langsamster %.3f ms, kürzeste Pause %d\n", n, g.median,
                    g.maximum, ErzeugtePause(n));
    }
    return 0;
}
