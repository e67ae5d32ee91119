/*
 * Declares the view that builds its widgets from a TIntUpdateDlg model.
 */
#pragma once
// The "Internet" window's widgets.

#include "ui/FensterView.h"

class TIntUpdateDlg;

class TIntUpdateDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TIntUpdateDlgView(TIntUpdateDlg& modell);
};
