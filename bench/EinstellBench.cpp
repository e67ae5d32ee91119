// Costs of the settings windows: making the program's own sound files (first
// start), the address book file with many clubs, and creating the Qt media
// player the settings window plays through (start-up).

#include "bench/Messung.h"
#include "settings/Klaenge.h"
#include "settings/Vereinsdaten.h"
#include "ui/KlangSpieler.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs f once and returns the elapsed wall time in milliseconds, converted from nanoseconds:
// 2,500,000 ns gives 2.5 ms.
double ms(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs f laeufe times and returns the median time; the calls here use odd counts (9 and 5).
double medianMs(int laeufe, const std::function<void()>& f) {
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i)
        zeiten.push_back(ms(f));
    return median(zeiten);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The temporary folder is removed when ordner is destroyed; if it cannot be created, the
    // program exits with 1.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;

    std::printf("Klangdateien erzeugen (Median aus 9):\n");
    std::printf("  Applaus %.1f ms, Pfiff %.1f ms\n", medianMs(9, [] { (void)ApplausWav(); }),
                medianMs(9, [] { (void)PfiffWav(); }));
    // n grows with each call, so each of the nine runs writes into a new, empty folder, Song1 to
    // Song9.
    int n = 0;
    std::printf("  beide in einen leeren Song-Ordner schreiben: %.1f ms\n",
                medianMs(9, [&] { KlangDateienBereitstellen(ordner.path() + QStringLiteral("/Song%1/").arg(++n)); }));

    // Each club's fields are numbered by i, so every entry differs; with 2000 clubs the PLZ values
    // run from 10000 to 11999.
    for (const int anzahl : {100, 2000}) {
        tVereinsDaten liste;
        for (int i = 0; i < anzahl; ++i) {
            tVereinInfo v;
            v.Vereinsname = QStringLiteral("Sportverein Grün-Weiß %1 e.V.").arg(i);
            v.Strasse = QStringLiteral("Am Sportplatz %1").arg(i);
            v.PLZ = QStringLiteral("%1").arg(10000 + i);
            v.Ort = QStringLiteral("Musterstadt");
            v.Land = QStringLiteral("Deutschland");
            v.Tel = QStringLiteral("0761 %1").arg(i);
            v.Logo = QStringLiteral("/home/verein/Logos/logo%1.png").arg(i);
            liste.Anhaengen(v);
        }
        QByteArray json;
        // json keeps the result of the last write, so the read timing parses exactly that
        // document, and its size is printed as bytes / 1024.
        const double schreiben = medianMs(9, [&] { json = VereinsdatenAlsJson(liste, BeispielSpielort()); });
        const double lesen = medianMs(9, [&] { (void)VereinsdatenAusJson(json); });
        std::printf("Vereinsdaten mit %d Vereinen (%.0f KB): schreiben %.2f ms, lesen %.2f ms\n", anzahl,
                    double(json.size()) / 1024.0, schreiben, lesen);
    }

    // The first construction is timed on its own because the start-up cost is shown apart from the
    // median of the next five.
    const double erster = ms([] { TQtKlangSpieler s; });
    const double weitere = medianMs(5, [] { TQtKlangSpieler s; });
    std::printf("Qt-Medienspieler anlegen: erster %.1f ms, weitere %.1f ms (Median aus 5)\n", erster, weitere);
    return 0;
}
