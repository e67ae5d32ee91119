// The match clock for the hall display. Started by the main program's clock
// button (or on its own); a second start brings the running clock to the front.

#include "chronolix/EinzelInstanz.h"
#include "chronolix/UhrBetrieb.h"
#include "chronolix/ui/SteuerFenster.h"
#include "support/WinReg.h"
#include "ui/Bildschirm.h"
#include "ui/GuiPlattform.h"
#include "ui/KlangSpieler.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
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
