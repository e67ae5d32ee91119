#pragma once
// Whether the program has a screen to show its windows on.

#include <QString>

// Why `programm`'s window cannot open (one German line), or nothing when a
// display is there. Checked before Qt starts, which would abort without one.
QString FehlenderBildschirm(const QString& programm);

// False on Qt's offscreen and minimal platforms, where no one sees a window.
bool BildschirmSichtbar();
