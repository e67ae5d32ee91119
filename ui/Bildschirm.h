#pragma once
// Whether the program has a screen to show its windows on.

#include <QString>

// Why `programm`'s window cannot open (one German line), or nothing when a
// display is there. Checked before Qt starts, which would abort without one.
QString FehlenderBildschirm(const QString& programm);

// Whether someone can answer a message box or a dialog: not on Qt's offscreen
// and minimal platforms (a script, a measurement), unless an input plugin is
// attached there (QT_QPA_GENERIC_PLUGINS: a touch panel, a test's script).
bool AntwortMoeglich();
