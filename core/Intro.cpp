#include "core/Intro.h"

TIntroFenster::TIntroFenster(TDienste& dienste, const QString& versionsText)
    : TForm(dienste, QStringLiteral("IntroFenster")) {
    setCaption(QStringLiteral("Laden des Quorvels"));
    Titel.setCaption(QStringLiteral("Quorvel"));
    VersionLabel.setCaption(versionsText);
}
