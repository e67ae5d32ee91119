#pragma once
// Pictures the program draws itself: button glyphs, the league picture, the
// splash background and the program icon.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Bilder {
QIcon knopfSymbol(const QString& zeichen, const QColor& grund);
QPixmap ligaBild(int breite, int hoehe);
QPixmap introHintergrund(int breite, int hoehe);
// Light enough to read black text on it.
QPixmap infoHintergrund(int breite, int hoehe);
QIcon programmSymbol();
// A pitch seen from above with its label in the centre circle.
QPixmap spielfeld(int breite, int hoehe, const QString& beschriftung);
}  // namespace Bilder
