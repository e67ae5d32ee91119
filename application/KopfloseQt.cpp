/*
 * Creates the Qt application for a headless command. The offscreen platform is forced through the
 * environment before the application is constructed, Qt's notes are quieted, the caller's factory
 * is used when one is given, and the application name is set.
 */
#include "application/KopfloseQt.h"

#include "support/KopflosePlattform.h"

std::unique_ptr<QGuiApplication> KopfloseQtAnwendung(int& argc, char** argv, const TQtErzeugen& erzeugen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QtHinweiseUnterdruecken();
    std::unique_ptr<QGuiApplication> qapp =
        erzeugen ? erzeugen(argc, argv) : std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    return qapp;
}
