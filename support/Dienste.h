#pragma once
// The support modules' state: the platform and their own copy of the day log
// file name. Owned by the application object and handed to every module.

#include "support/Plattform.h"

#include <QSet>
#include <QString>

class TDienste {
public:
    explicit TDienste(TPlattform& p) : plattform(p) {}

    TPlattform& plattform;
    QString LogFileName;
    // Log folders that could not be created, reported once (support/INITTools.h).
    QSet<QString> NichtAnlegbareOrdner;
    // The command of a run without the window ("--export-json" …): it marks every
    // log line of that run, as it shares the day's file with the window.
    QString Befehl;
    // A run whose log nobody reads (a fuzz target opens a file thousands of
    // times a minute): no line is formatted or written.
    bool OhneProtokoll = false;

    // One log line under the module or window name.
    void Log(const QString& modul, const QString& text);
    // A message box the user must see; it is written to the log as well.
    TModalResult Meldung(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe,
                         const QString& modul = QStringLiteral("Meldung"));
};
