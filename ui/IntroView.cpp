/*
 * Builds the splash window on a TIntroFenster model from absolutely placed widgets on a fixed 480
 * by 280 area: background picture, program symbol, title, version and module lines, and a thin
 * progress bar along the bottom edge. Title, texts and progress come from the model through
 * Bindung.
 */
#include "ui/IntroView.h"

#include "core/Intro.h"
#include "ui/Bilder.h"
#include "ui/Bindung.h"

#include <QLabel>
#include <QProgressBar>

TIntroView::TIntroView(TIntroFenster& m) : TFensterView(m) {
    // A splash window with no frame that stays above other windows.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const int breite = 480, hoehe = 280;
    setFixedSize(breite, hoehe);
    auto* hintergrund = new QLabel(this);
    hintergrund->setGeometry(0, 0, breite, hoehe);
    // The background is drawn at exactly the window size and fills it.
    hintergrund->setPixmap(Bilder::introHintergrund(breite, hoehe));
    auto* logo = new QLabel(this);
    logo->setGeometry(24, 24, 64, 64);
    logo->setPixmap(Bilder::programmSymbol().pixmap(64, 64));

    auto* titel = new QLabel(this);
    titel->setGeometry(104, 24, 360, 64);
    QFont f = font();
    f.setPointSize(30);
    f.setBold(true);
    titel->setFont(f);
    titel->setStyleSheet(QStringLiteral("color: white"));
    Bindung::label(m.Titel, titel);

    auto* version = new QLabel(this);
    version->setGeometry(24, 120, 430, 24);
    version->setStyleSheet(QStringLiteral("color: white"));
    Bindung::label(m.VersionLabel, version);
    auto* modul = new QLabel(this);
    modul->setGeometry(24, 220, 430, 24);
    modul->setStyleSheet(QStringLiteral("color: #d0d0d0"));
    Bindung::label(m.ModulLabel, modul);

    auto* balken = new QProgressBar(this);
    // Twelve pixels high along the bottom edge, at y = 268.
    balken->setGeometry(0, hoehe - 12, breite, 12);
    balken->setTextVisible(false);
    // The model's progress is read as a value between 0 and 100.
    balken->setRange(0, 100);
    balken->setStyleSheet(QStringLiteral(
        "QProgressBar { background: black; border: none; } QProgressBar::chunk { background: red; }"));
    Bindung::fortschritt(m.Fortschritt, balken);
    rahmenPlatzieren(&TFensterView::mittig);
}
