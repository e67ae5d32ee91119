#pragma once
// Widgets created and bound to a model control in one step, and the OK row
// at the bottom of a dialog.

#include "core/Steuerelemente.h"

class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace Bausteine {

QLineEdit* feld(TEdit& e, QWidget* eltern);
QCheckBox* haken(TCheckBox& c, QWidget* eltern);
QPushButton* knopf(TButton& b, QWidget* eltern);
// A number field that takes typed numbers as well as its arrows; when the field
// is left, a number beyond the range becomes the nearer bound.
QSpinBox* zahl(TSpinEdit& s, QWidget* eltern);
// The window keeps the size its contents need, at least `mindestBreite` wide,
// taken whenever the contents change: a size fixed while the window is built
// is measured before the widgets are finished and cuts button texts.
void festeGroesse(QBoxLayout* gesamt, int mindestBreite);
// The OK button at the right, the default button of the window.
QHBoxLayout* okZeile(TButton& ok, QWidget* eltern);

}  // namespace Bausteine
