#include "ui/DruckVorschauView.h"

#include "printing/DrVorschau.h"

#include <QPainter>

TDruckVorschauView::TDruckVorschauView(TDruckVorschau& modell) : TFensterView(modell), m(modell) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m, &TDruckVorschau::blattGeaendert, this, &TDruckVorschauView::anpassen);
    anpassen();
}

void TDruckVorschauView::anpassen() {
    if (m.ClientWidth > 0 && m.ClientHeight > 0)
        setFixedSize(m.ClientWidth, m.ClientHeight);
    move(m.Left, m.Top);
    update();
}

void TDruckVorschauView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m.VorschauImage);
}
