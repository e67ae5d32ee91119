#pragma once

#include "ui/FensterView.h"

class TElfmeterDlg;

class TElfmeterDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TElfmeterDlgView(TElfmeterDlg& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TElfmeterDlg& m;
};
