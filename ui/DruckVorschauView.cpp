#include "ui/DruckVorschauView.h"

#include "printing/DrVorschau.h"

#include <QApplication>
#include <QPainter>

// The pages are made while the print dialog runs modally: as its windows they
// stand above it and take the mouse; as windows of their own the dialog would
// cover and block them.
TDruckVorschauView::TDruckVorschauView(TDruckVorschau& modell)
    : TFensterView(modell, QApplication::activeModalWidget()), m(modell) {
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
