#pragma once
// The season chart window: the chart above a six-panel status bar, the mouse
// read-out, placement under the standings window and saving as a picture.
// Without the chart module the window says why in the chart's place.

#include "ui/FensterView.h"

class TSpinnenDlg;
class TSpinnenAnsichtKern;

class TSpinnenDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TSpinnenDlgView(TSpinnenDlg& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void plotMerken();
    TSpinnenDlg& m;
    // The chart of the module, a child widget; nullptr without the module.
    TSpinnenAnsichtKern* m_chart = nullptr;
};
