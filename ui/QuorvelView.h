/*
 * Declares the main window view, which keeps its model and the widgets that geometrieAnwenden
 * moves and resizes when the model's sizes change.
 */
#pragma once
// The main window's widgets.

#include "ui/FensterView.h"

class TQuorvel;
class QLabel;
class QWidget;
class QPushButton;
class QStatusBar;

class TQuorvelView : public TFensterView {
    Q_OBJECT
public:
    explicit TQuorvelView(TQuorvel& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void geometrieAnwenden();
    TQuorvel& m;
    QWidget* m_datumPanel = nullptr;
    QLabel* m_ligaBild = nullptr;
    QPushButton* m_schliessen = nullptr;
    QStatusBar* m_statusBar = nullptr;
    int m_panelBreite = 0;
};
