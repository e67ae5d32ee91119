/*
 * Splash window model holding its caption, title and the given version text.
 */
#include "core/Intro.h"

TIntroFenster::TIntroFenster(TDienste& d, const QString& versionsText) : TForm(d, QStringLiteral("IntroFenster")) {
    setCaption(QStringLiteral("Laden des Quorvels"));
    Titel.setCaption(QStringLiteral("Quorvel"));
    VersionLabel.setCaption(versionsText);
}
