#pragma once
// The league plan window's widgets: match-day slider, the home and guest boxes
// of the shown day, the bye box, two calendars for the day's dates, the buttons
// and the status bar.

#include "ui/FensterView.h"

class TSpielplanDlg;

class TSpielplanDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TSpielplanDlgView(TSpielplanDlg& modell);

protected:
    // The window has no cancel: leaving it any way confirms like OK.
    void closeEvent(QCloseEvent* e) override;

private:
    TSpielplanDlg& m;
};
