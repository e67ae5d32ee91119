#pragma once

#include "ui/FensterView.h"

class TErgebnisListeDlg;
class QTableWidget;
class QWidget;

class TErgebnisListeDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TErgebnisListeDlgView(TErgebnisListeDlg& modell);
    // The font measures the model lays out with, also while the view is not made yet.
    static void messenEinrichten(TErgebnisListeDlg& m);

private:
    void geometrieAnwenden();
    void farbeAnwenden();
    TErgebnisListeDlg& m;
    QTableWidget* m_tabelle = nullptr;
    QWidget* m_knopfleiste = nullptr;
};
