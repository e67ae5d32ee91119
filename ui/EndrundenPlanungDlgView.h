/*
 * Declares the planning window's view, which filters clicks on its pitch pictures and reacts to
 * being shown.
 */
#pragma once

#include "ui/FensterView.h"

class TEndrundenPlanungDlg;

class TEndrundenPlanungDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TEndrundenPlanungDlgView(TEndrundenPlanungDlg& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TEndrundenPlanungDlg& m;
};
