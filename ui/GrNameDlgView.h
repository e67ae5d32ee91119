#pragma once
// The names window's widgets.

#include "ui/FensterView.h"

class TGrNameDlg;

class TGrNameDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TGrNameDlgView(TGrNameDlg& modell);
};
