#pragma once
// Checks a control bound to a field of the data: setting the control from code
// (as a load or a click does) puts the value into the field before the
// control's handler runs, so whatever the handler calls reads the new value.
// The window's own handler still runs; the value goes back at the end.

#include "core/Steuerelemente.h"

#include <gtest/gtest.h>

template <class S, class T, class Setzen, class Lesen>
void BindungPruefen(S& s, THandler& handler, const T& feld, const T& neu, Setzen setzen, Lesen lesen) {
    SCOPED_TRACE(s.objectName().toStdString());
    const THandler alt = handler;
    const T vorher = lesen();
    for (const T& wert : {neu, vorher}) {
        T gesehen = vorher;
        handler = [&] {
            gesehen = feld;
            if (alt)
                alt();
        };
        setzen(wert);
        handler = alt;
        EXPECT_EQ(gesehen, wert);
        EXPECT_EQ(feld, lesen());
    }
}

inline void BindungPruefen(TCheckBox& box, const bool& feld) {
    BindungPruefen(
        box, box.OnClick, feld, !box.Checked(), [&](bool w) { box.setChecked(w); }, [&] { return box.Checked(); });
}

inline void BindungPruefen(TSpinEdit& spin, const int& feld) {
    const int neu = spin.Value() < spin.MaxValue() ? spin.Value() + 1 : spin.Value() - 1;
    BindungPruefen(
        spin, spin.OnChange, feld, neu, [&](int w) { spin.setValue(w); }, [&] { return spin.Value(); });
}

inline void BindungPruefen(TEdit& edit, const QString& feld, const QString& neu) {
    BindungPruefen(
        edit, edit.OnChange, feld, neu, [&](const QString& w) { edit.setText(w); }, [&] { return edit.Text(); });
}
