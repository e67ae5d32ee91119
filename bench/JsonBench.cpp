// The headless export of a full tournament: 2 x 9 teams on two pitches, every
// group result entered, final round with intermediate round and placement
// games, all of them played. The tournament is built and saved with the models,
// then `turnier --export-json` runs as a whole process, several times. Prints
// median, fastest and slowest run in milliseconds, and the time the document
// and the file take inside the process.

#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "core/Anwendung.h"
#include "publishing/Unit_json.h"
#include "support/KopflosePlattform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::time_point von) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - von).count();
}

// The tournament saved to pfad; the document built in the process, timed.
bool TurnierAnlegen(const QString& pfad, std::vector<double>& dokument, int laeufe) {
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (!GrossesTurnierSpeichern(app, pfad))
        return false;
    app.daten.LetzteDatei = pfad;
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
    QTemporaryDir home;
    BenchHomeEinrichten(home.path());
    QCoreApplication qapp(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString turnier = home.path() + QStringLiteral("/Bench Turnier.qvo");
    std::vector<double> dokument;
    if (!TurnierAnlegen(turnier, dokument, laeufe)) {
        std::fprintf(stderr, "Das Turnier konnte nicht angelegt werden.\n");
        return 1;
    }

    std::vector<double> prozess;
    if (!ProzessMessen({QStringLiteral("--export-json"), turnier}, laeufe, prozess))
        return 1;
    QFile datei(home.path() + QStringLiteral("/bench_turnier.json"));
    const QByteArray json = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!json.contains("\"EndRunde\":[{") || !json.contains("\"ZwiRunde\":[{")) {
        std::fprintf(stderr, "Die Datei enthält keine Endrunde.\n");
        return 1;
    }
    const qint64 bytes = json.size();
    std::printf("JSON-Export, 2 x 9 Teams mit allen Ergebnissen und Endrunde, %d Läufe, %lld Bytes (ms):\n", laeufe,
                static_cast<long long>(bytes));
    ZeitenZeigen("turnier --export-json (ganzer Prozess)", prozess);
    ZeitenZeigen("Dokument bauen und Datei schreiben", dokument);
    return 0;
}
