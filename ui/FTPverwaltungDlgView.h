#pragma once
// The FTP accounts window's widgets.

#include "ui/FensterView.h"

class TFTPverwaltungDlg;

class TFTPverwaltungDlgView : public TFensterView {
    Q_OBJECT
public:
    explicit TFTPverwaltungDlgView(TFTPverwaltungDlg& modell);
};
