/*
 * Declares the view that builds the address book's widgets from its model.
 */
#pragma once
// The address book's widgets.

#include "ui/FensterView.h"

class TVereinsdatenDlg;

class TVereinsdatenDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TVereinsdatenDlgView(TVereinsdatenDlg& modell);
};
