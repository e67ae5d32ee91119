#pragma once
// The text window: entry field, yellow preview, font name and height, and the
// font and colour buttons.

#include "ui/FensterView.h"

class TTextDlg;

class TTextDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TTextDlgView(TTextDlg& modell);
    void zeigen() override;
};
