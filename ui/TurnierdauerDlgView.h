#pragma once
// The time planner's widgets: three day boxes, the planned days, the calendar,
// the end of the group games and the final-round start, and the timeline.

#include "ui/FensterView.h"

class TTurnierdauerDlg;
class TZeitleiste;

class TTurnierdauerDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TTurnierdauerDlgView(TTurnierdauerDlg& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TTurnierdauerDlg& m;
};

// Days as sections, time points as markers with their labels.
class TZeitleisteView : public QWidget {
    Q_OBJECT
public:
    explicit TZeitleisteView(TZeitleiste& zeitleiste, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {760, 160}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TZeitleiste& z;
};
