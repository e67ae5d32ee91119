#pragma once

#include "ui/FensterView.h"

class TElfmeterDlg;

class TElfmeterDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TElfmeterDlgView(TElfmeterDlg& modell);
    // The font measures the model lays out with, also while the view is not made yet.
    static void messenEinrichten(TElfmeterDlg& m);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TElfmeterDlg& m;
};
