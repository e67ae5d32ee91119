#pragma once
// The settings window's widgets.

#include "ui/FensterView.h"

class TEinstellDlg;

class TEinstellDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TEinstellDlgView(TEinstellDlg& modell);
};
