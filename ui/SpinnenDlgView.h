#pragma once
// The season chart window: the chart above a six-panel status bar, the mouse
// read-out, placement under the standings window and saving as a picture.

#include "ui/FensterView.h"

class TSpinnenDlg;
class QChart;
class QChartView;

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
    QChart* m_chart = nullptr;
    QChartView* m_ansicht = nullptr;
};
