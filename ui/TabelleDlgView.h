#pragma once

#include "ui/FensterView.h"

class TTabelleDlg;

class TTabelleDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TTabelleDlgView(TTabelleDlg& modell);
    // The font measures the model lays out with, also while the view is not made yet.
    static void messenEinrichten(TTabelleDlg& m);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void groesseAnwenden();
    TTabelleDlg& m;
};
