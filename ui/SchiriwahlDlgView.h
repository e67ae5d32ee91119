/*
 * Declares the referee dialog's view, which keeps both lists so its event filter can tell which
 * one got a delete key.
 */
#pragma once
// The referee window's widgets.

#include "ui/FensterView.h"

class TSchiriwahlDlg;
class QListWidget;

class TSchiriwahlDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TSchiriwahlDlgView(TSchiriwahlDlg& modell);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TSchiriwahlDlg& m;
    QListWidget* m_bekannte = nullptr;
    QListWidget* m_turnier = nullptr;
};
