#pragma once

#include "ui/FensterView.h"

class TDruckDlg;

class TDruckDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TDruckDlgView(TDruckDlg& modell);
};
