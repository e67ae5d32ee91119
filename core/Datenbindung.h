#pragma once
// Binds a control to a field of the data its window owns: the field takes the
// control's value at once and on every change, before the control's handler
// runs (views and the handler are told after it). So whatever a handler calls
// already reads the new value, and readers never need the control.

#include "core/Steuerelemente.h"

template <class S, class T, class W>
void DatenBinden(QObject* besitzer, S& s, T& feld, W (S::*wert)() const) {
    auto schreiben = [&s, &feld, wert] { feld = (s.*wert)(); };
    schreiben();
    QObject::connect(&s, &TSteuerelement::geaendert, besitzer, schreiben);
}

inline void DatenBinden(QObject* besitzer, TCheckBox& c, bool& feld) {
    DatenBinden(besitzer, c, feld, &TCheckBox::Checked);
}
inline void DatenBinden(QObject* besitzer, TSpinEdit& s, int& feld) {
    DatenBinden(besitzer, s, feld, &TSpinEdit::Value);
}
inline void DatenBinden(QObject* besitzer, TEdit& e, QString& feld) {
    DatenBinden(besitzer, e, feld, &TEdit::Text);
}
inline void DatenBinden(QObject* besitzer, TDatumsFeld& t, double& feld) {
    DatenBinden(besitzer, t, feld, &TDatumsFeld::Wert);
}
