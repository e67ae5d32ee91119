#pragma once
// A preview page: the page bitmap at its size, in a window that can only be
// minimised and closed, placed where the model says (the pages cascade).

#include "ui/FensterView.h"

class TDruckVorschau;

class TDruckVorschauView : public TFensterView {
    Q_OBJECT
public:
    explicit TDruckVorschauView(TDruckVorschau& modell);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void anpassen();
    TDruckVorschau& m;
};
