// The headless export of a full tournament: 2 x 9 teams on two pitches, every
// group result entered, final round with intermediate round and placement
// games, all of them played. The tournament is built and saved with the models,
// then `turnier --export-json` runs as a whole process, several times. Prints
// median, fastest and slowest run in milliseconds, and the time the document
// and the file take inside the process.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "publishing/Unit_json.h"
#include "results/Ergebnisliste.h"
#include "support/KopflosePlattform.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The tournament saved to pfad; the document built in the process, timed.
bool TurnierAnlegen(const QString& pfad, std::vector<double>& dokument, int laeufe) {
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (!GrossesTurnierAnlegen(app, pfad))
        return false;
    for (int i = 0; i < laeufe; ++i) {
        const auto start = Uhr::now();
        if (!app.Form_JSon->Btn_ErstelleJSonClick())
            return false;
        dokument.push_back(ms(start));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 21);
    const QString turnier = gui.pfad(QStringLiteral("Bench Turnier.qvo"));
    std::vector<double> dokument;
    if (!TurnierAnlegen(turnier, dokument, laeufe)) {
        std::fprintf(stderr, "Das Turnier konnte nicht angelegt werden.\n");
        return 1;
    }

    std::vector<double> prozess;
    if (!ProzessMessen(TURNIER_PROGRAMM, {QStringLiteral("--export-json"), turnier}, laeufe, prozess))
        return 1;
    QFile datei(gui.pfad(QStringLiteral("bench_turnier.json")));
    const QByteArray json = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!json.contains("\"EndRunde\":[{") || !json.contains("\"ZwiRunde\":[{")) {
        std::fprintf(stderr, "Die Datei enthält keine Endrunde.\n");
        return 1;
    }
    const qint64 bytes = json.size();
    std::printf("JSON-Export, 2 x 9 Teams mit allen Ergebnissen und Endrunde, %d Läufe, %lld Bytes (ms):\n", laeufe,
                static_cast<long long>(bytes));
    zeigen("turnier --export-json (ganzer Prozess)", prozess);
    zeigen("Dokument bauen und Datei schreiben", dokument);
    return 0;
}
