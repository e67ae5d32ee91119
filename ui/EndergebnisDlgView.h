/*
 * Declares the window view of a TEndergebnisDlg model: a TFensterView that overrides key, double
 * click, event filter and show handling and holds a tree widget list.
 */
#pragma once

#include "ui/FensterView.h"

class TEndergebnisDlg;
class QTreeWidget;

class TEndergebnisDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TEndergebnisDlgView(TEndergebnisDlg& modell);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void eintraegeAnwenden();
    void groesseAnwenden();
    bool taste(QKeyEvent* e);
    TEndergebnisDlg& m;
    QTreeWidget* m_liste = nullptr;
};
