#pragma once
// The kick-off edit window's widgets.

#include "ui/FensterView.h"

class TNeueStartZeitDlg;

class TNeueStartZeitDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TNeueStartZeitDlgView(TNeueStartZeitDlg& modell);
};
