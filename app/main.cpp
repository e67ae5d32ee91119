// The program: the desktop window, or a headless command when the first
// argument is one.

#include "app/Kommandos.h"
#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "printing/DruckSchriften.h"
#include "ui/GuiPlattform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

int gui(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DruckSchriftenEinrichten();
    // Qt's own dialog buttons in German ("Ja"/"Nein").
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    TGuiPlattform plattform;
    TAnwendung app(plattform);
    app.MitStartPausen = qEnvironmentVariableIsEmpty("QUORVEL_OHNE_STARTPAUSEN");
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    app.Starten(argumente);
    QApplication::setQuitOnLastWindowClosed(false);
    // Closing the main window ends the program, whatever else is open. quit()
    // would first ask every window to close, and the result windows only hide.
    QObject::connect(app.Quorvel.get(), &TForm::sichtbarkeitGeaendert, &qapp, [](bool sichtbar) {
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
    const int rc = QApplication::exec();
    app.Beenden();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = KommandoAusfuehren(argc, argv); rc != KeinKommando)
        return rc;
    return gui(argc, argv);
}
