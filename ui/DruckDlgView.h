#pragma once
// The print dialog: the page editor's sheet on the left, the choices and
// buttons on the right.

#include "ui/FensterView.h"

#include <QImage>

class TDruckDlg;

// The sheet: the page as it prints, with the text slots under the mouse.
// A click on a text opens the text window; the right button drags team slots
// and the club logo.
class TDruckBlatt : public QWidget {
    Q_OBJECT
public:
    TDruckBlatt(TDruckDlg& modell, QWidget* eltern);
    // Print area coordinates (editor pixels) of a point of the sheet.
    static QPoint imBereich(const QPoint& blattPunkt);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void neuZeichnen();

    TDruckDlg& m;
    QImage m_bild;
    bool m_veraltet = true;
    int m_unterMaus = 0;
    int m_klickSlot = 0;
    QPoint m_griff;
};

class TDruckDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TDruckDlgView(TDruckDlg& modell);
};
