#pragma once

#include "ui/FensterView.h"

#include <QHash>
#include <QList>

class TEndrundenDlg;
class TEndrundenGitter;
class QTableWidget;

class TEndrundenDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TEndrundenDlgView(TEndrundenDlg& modell);
    // The font measures the model lays out with, also while the view is not made yet.
    static void messenEinrichten(TEndrundenDlg& m);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QTableWidget* tabelle(TEndrundenGitter& g);
    void farbenAnwenden(TEndrundenGitter& g, QTableWidget* w);
    void schiriMenue(int x, int y);
    TEndrundenDlg& m;
    QHash<QObject*, TEndrundenGitter*> m_gitter;  // viewport -> grid
    QList<QTableWidget*> m_tabellen;              // in the order of the window
};
