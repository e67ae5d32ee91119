#pragma once
// Two-way binding of model controls to Qt widgets: the widget follows every
// change of the control, and user input goes through the control's setters so
// that the window's handlers run.

#include "core/Steuerelemente.h"
#include "printing/DrutilsSchrift.h"
#include "support/Konventionen.h"

#include <QColor>
#include <QFont>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QWidget;
class QCalendarWidget;
class QProgressBar;
class QTableWidget;
class QComboBox;
class QRadioButton;
class QDateTimeEdit;
class QListWidget;
class QGroupBox;
class QSlider;

namespace Bindung {

QColor farbe(TColor c);
TColor tcolor(const QColor& c);
// Fonts of the font strings; the colour is not part of a QFont.
QFont qfont(const TFont& f);
TFont tfont(const QFont& f, quint32 farbe);

// Enabled, visible and hint of any control onto any widget.
void allgemein(TSteuerelement& s, QWidget* w);

void spinEdit(TSpinEdit& s, QSpinBox* w);
void checkBox(TCheckBox& s, QCheckBox* w);
void edit(TEdit& s, QLineEdit* w);
void label(TLabel& s, QLabel* w);
// Position and size follow the control (windows whose model computes the layout).
void geometrie(TSteuerelement& s, QWidget* w);
void button(TButton& s, QAbstractButton* w);
void statusBar(TStatusBar& s, const QList<QLabel*>& panels);
void datum(TDatumsFeld& s, QCalendarWidget* w, const std::function<void()>& beiBenutzerWahl);
void fortschritt(TProgressBar& s, QProgressBar* w);
// A grid shown read-only; its fixed rows are bold on the button colour.
void gitter(TStringGrid& s, QTableWidget* w);
// A group box with one radio button per item; a click selects the item.
QGroupBox* radioGruppe(TRadioGroup& s, QWidget* eltern, Qt::Orientation richtung);
void listBox(TListBox& s, QListWidget* w);
// A date or time field. The user's edit goes to beiBenutzerAenderung when given
// (the window checks it first), else straight into the control.
void zeitFeld(TDatumsFeld& s, QDateTimeEdit* w, const std::function<void(TDateTime)>& beiBenutzerAenderung = {});
// Drop-down lists; an editable one also passes typed text.
void liste(TListe& s, QComboBox* w);
// A picture file shown scaled into the label.
void bild(TImage& s, QLabel* w);
// A slider whose position is the value of the control.
void schieber(TSpinEdit& s, QSlider* w);

}  // namespace Bindung
