#pragma once
// The splash window shown while the windows are created at start-up.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

class TIntroFenster : public TForm {
    Q_OBJECT
public:
    TIntroFenster(TDienste& dienste, const QString& versionsText);

    TLabel Titel{QStringLiteral("Titel")};
    TLabel VersionLabel{QStringLiteral("VersionLabel")};
    TLabel ModulLabel{QStringLiteral("ModulLabel")};
    TProgressBar Fortschritt{QStringLiteral("Fortschritt")};
};
