// The match clock for the hall display. Started by the main program's clock
// button (or on its own); a second start brings the running clock to the front.

#include "chronolix/EinzelInstanz.h"
#include "chronolix/SpielFolge.h"
#include "chronolix/UhrBetrieb.h"
#include "chronolix/ui/SteuerFenster.h"
#include "support/WinReg.h"
#include "ui/Bildschirm.h"
#include "ui/GuiPlattform.h"
#include "ui/KlangSpieler.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace {

// chronolix --spiele [DATEN.json]: the matches the clock would step through.
int SpieleAusgeben(int argc, char** argv) {
    const auto fehler = [](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return 2;
    };
    if (argc > 3)
        return fehler(QStringLiteral("Aufruf: chronolix --spiele [DATEN.json]"));
    const QString pfad = argc == 3 ? QString::fromLocal8Bit(argv[2]) : LiveDatenDatei();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(
            argc == 3
                ? QStringLiteral("Die Turnierdaten „%1“ können nicht gelesen werden: %2").arg(pfad, datei.errorString())
                : QStringLiteral("Keine Turnierdaten von Quorvel gefunden (%1): Quorvel schreibt sie, "
                                 "sobald ein Turnier geöffnet ist.")
                      .arg(pfad));
    QString grund;
    const TSpielFolge folge = SpielFolgeLesen(datei.readAll(), &grund);
    if (!grund.isEmpty())
        return fehler(QStringLiteral("Die Datei „%1“ enthält %2.").arg(pfad, grund));
    if (folge.Leer())
        return fehler(QStringLiteral("Die Turnierdaten „%1“ enthalten keinen Spielplan.").arg(pfad));
    for (const QString& zeile : SpielFolgeZeilen(folge))
        std::printf("%s\n", zeile.toUtf8().constData());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && qstrcmp(argv[1], "--spiele") == 0)
        return SpieleAusgeben(argc, argv);
    if (const QString grund = FehlenderBildschirm(QStringLiteral("Chronolix")); !grund.isEmpty()) {
        std::fprintf(stderr, "%s\n", grund.toUtf8().constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chronolix"));
    DeutschEinstellen();

    TEinzelInstanz instanz(TWinRegistry(QStringLiteral("Software")).dateiPfad());
    if (!instanz.Uebernehmen()) {
        const QString antwort = instanz.Vorhandene().value_or(QString());
        std::printf("Chronolix läuft bereits (%s)\n", qPrintable(antwort));
        return 0;
    }

    TStetigeUhr zeit;
    TUhrBetrieb betrieb(zeit, std::make_unique<TQtKlangSpieler>());
    TSteuerFenster fenster(betrieb);
    QObject::connect(&instanz, &TEinzelInstanz::nachVorneGebeten, &fenster, &TSteuerFenster::NachVorne);
    fenster.show();
    // With a projector as a second screen the display goes there at once; on
    // a single screen it would hide the controls until asked for.
    if (QGuiApplication::screens().size() > 1)
        fenster.AnzeigeZeigen();
    return QApplication::exec();
}
