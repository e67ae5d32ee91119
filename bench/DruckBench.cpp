// Printing the largest tournament (2 x 9 teams, all results, full final round):
// `turnier --export-pdf` as a whole process, several times, and one preview
// page (plan page of group 1, then the final round page) drawn in the process.
// Prints median, fastest and slowest run in milliseconds.
//   druck_bench [LÄUFE] [ORDNER]   ORDNER keeps the tournament and its printed
//   document ("Bench Turnier.qvo", "ausdruck.pdf") for a look or other timings.

#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "printing/DruckDlg.h"
#include "printing/DruckSchriften.h"
#include "support/KopflosePlattform.h"

#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    DruckSchriftenEinrichten();
    const int laeufe = Laeufe(argc, argv, 21);
    const QString turnier = gui.pfad(QStringLiteral("Bench Turnier.qvo"));

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (!GrossesTurnierAnlegen(app, turnier)) {
        std::fprintf(stderr, "Das Turnier konnte nicht angelegt werden.\n");
        return 1;
    }
    app.Quorvel->ErgebnisBtnClick();
    TDruckDlg& druck = *app.DruckDlg;
    druck.Show();
    druck.MitErgebnissen.setChecked(true);
    druck.MitSpieltagListe.setChecked(true);
    const QList<tDruckSeitenAuftrag> seiten = druck.SeitenDerAuswahl();
    std::vector<double> planSeite, endrundenSeite;
    for (int i = 0; i < laeufe + 1; ++i) {
        for (const auto& [seite, zeiten] : {std::pair{seiten.first(), &planSeite}, {seiten.last(), &endrundenSeite}}) {
            druck.Vorschau.SpeicherFreigeben();
            const auto start = Uhr::now();
            druck.SeitenAusgeben(AufDenBildschirm, {seite}, QString());
            if (i > 0)  // the first draw loads the fonts
                zeiten->push_back(ms(start));
        }
    }

    const QString pdf = gui.pfad(QStringLiteral("ausdruck.pdf"));
    std::vector<double> prozess;
    if (!ProzessMessen(TURNIER_PROGRAMM,
                       {QStringLiteral("--export-pdf"), turnier, QStringLiteral("--out"), pdf,
                        QStringLiteral("--seiten"), QStringLiteral("alle")},
                       laeufe, prozess))
        return 1;
    QFile datei(pdf);
    const qint64 bytes = datei.size();
    DateienAblegen(argc, argv, {turnier, pdf});
    std::printf("Ausdruck, 2 x 9 Teams mit allen Ergebnissen und Endrunde, %lld Seiten, %d Läufe, %lld Bytes (ms):\n",
                static_cast<long long>(seiten.size()), laeufe, static_cast<long long>(bytes));
    zeigen("turnier --export-pdf (ganzer Prozess)", prozess);
    zeigen("eine Vorschauseite: Spielplan Gruppe 1", planSeite);
    zeigen("eine Vorschauseite: Endrunde", endrundenSeite);
    return 0;
}
