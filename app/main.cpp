// The program: the desktop window, or a headless command when the first
// argument is one.

#include "app/Kommandos.h"
#include "application/Anwendung.h"
#include "application/LiveDaten.h"
#include "application/TurnierMain.h"
#include "application/Wiederherstellung.h"
#include "printing/DruckSchriften.h"
#include "ui/Bildschirm.h"
#include "ui/GuiPlattform.h"
#include "ui/Stil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

int gui(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    StilEinsetzen();
    DeutschEinstellen();
    DruckSchriftenEinrichten();

    TGuiPlattform plattform;
    plattform.setUnbeaufsichtigt(!AntwortMoeglich());
    TAnwendung app(plattform);
    app.MitStartPausen = qEnvironmentVariableIsEmpty("QUORVEL_OHNE_STARTPAUSEN");
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    // "turnier -- -Finale.qvo": what follows is a file, even with a leading dash.
    if (!argumente.isEmpty() && argumente.first() == QStringLiteral("--"))
        argumente.removeFirst();
    plattform.StartBeginnt();
    app.Starten(argumente);
    // Only the desktop program keeps a recovery copy and offers left-over ones.
    TWiederherstellung wiederherstellung(app);
    wiederherstellung.Anbieten(TQuorvel::AufrufParameterZusammensetzen(argumente));
    // The match clock and the results server follow every change from now on.
    app.Live->Starten();
    QApplication::setQuitOnLastWindowClosed(false);
    // Closing the main window ends the program, whatever else is open. quit()
    // would first ask every window to close, and the result windows only hide.
    QObject::connect(app.Quorvel, &TForm::sichtbarkeitGeaendert, &qapp, [](bool sichtbar) {
        if (!sichtbar)
            QCoreApplication::exit(0);
    });
    if (const QString knopf = qEnvironmentVariable("QUORVEL_NACH_START_KLICKEN"); !knopf.isEmpty()) {
        // For process tests: press a button of the main window once it is shown.
        QTimer::singleShot(0, &qapp, [knopf] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = w->isVisible() ? w->findChild<QAbstractButton*>(knopf) : nullptr) {
                    b->click();
                    break;
                }
        });
    }
    if (!qEnvironmentVariableIsEmpty("QUORVEL_NACH_START_BEENDEN")) {
        // For start-up measurements: leave as soon as the main window is shown.
        QTimer::singleShot(0, &qapp, [] {
            std::fprintf(stdout, "Hauptfenster angezeigt\n");
            QCoreApplication::quit();
        });
    }
    plattform.StartBeendet();
    const int rc = QApplication::exec();
    // Closed normally: saved, or the save declined.
    wiederherstellung.Beenden();
    app.Beenden();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = KommandoAusfuehren(argc, argv); rc != KeinKommando)
        return rc;
    if (const QString grund = FehlenderBildschirm(QStringLiteral("Quorvel")); !grund.isEmpty()) {
        std::fprintf(stderr, "%s „turnier --help“ nennt die Befehle, die keinen brauchen.\n",
                     grund.toUtf8().constData());
        return 2;
    }
    return gui(argc, argv);
}
