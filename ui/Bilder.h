#pragma once
// Pictures the program draws itself: button glyphs, the league picture, the
// splash background and the program icon.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

namespace Bilder {
QIcon knopfSymbol(const QString& zeichen, const QColor& grund);
QPixmap ligaBild(int breite, int hoehe);
QPixmap introHintergrund(int breite, int hoehe);
// Light enough to read black text on it.
QPixmap infoHintergrund(int breite, int hoehe);
QIcon programmSymbol();
// The program's icon and the icon of its tournament files on a 64 x 64 grid;
// the painter's scale gives the size (pixmaps, SVG).
void programmSymbolZeichnen(QPainter& p);
void dateiSymbolZeichnen(QPainter& p);
// A pitch seen from above with its label in the centre circle.
QPixmap spielfeld(int breite, int hoehe, const QString& beschriftung);
}  // namespace Bilder
