#pragma once
// The intermediate-round window: an empty grid that only lives through the
// program's lifecycle.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

class TZwRundeDlg : public TForm {
    Q_OBJECT
public:
    explicit TZwRundeDlg(TDienste& d) : TForm(d, QStringLiteral("ZwRundeDlg")) {}
    TStringGrid Gitter{QStringLiteral("Gitter")};
};
