#pragma once
// The plan window's widgets: three grids on tab pages, the repetition light,
// the names button, OK and cancel.

#include "ui/FensterView.h"

class TUebersichtDlg;

class TUebersichtDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TUebersichtDlgView(TUebersichtDlg& modell);

private:
    TUebersichtDlg& m;
};
