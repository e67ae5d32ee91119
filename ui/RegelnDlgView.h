/*
 * Declares the rules dialog's view, built wholly in its constructor.
 */
#pragma once

#include "ui/FensterView.h"

class TRegelnDlg;

class TRegelnDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TRegelnDlgView(TRegelnDlg& modell);
};
