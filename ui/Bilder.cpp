/*
 * Draws the program's own pictures with QPainter into new pixmaps or icons; the functions share no
 * state. programmSymbolZeichnen paints on a 64 x 64 grid and leaves the size to the painter's
 * scale. programmSymbol uses it at six sizes, and dateiSymbolZeichnen embeds it scaled as a badge
 * on a sheet.
 */
#include "ui/Bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace Bilder {

// A 32 x 32 rounded square with a vertical gradient of the given colour and white bold text; text
// longer than two characters gets 11 px, shorter text gets 15 px.
QIcon knopfSymbol(const QString& zeichen, const QColor& grund) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, grund.lighter(135));
    g.setColorAt(1, grund.darker(115));
    p.setBrush(g);
    p.setPen(QPen(grund.darker(160), 1));
    // Inset by 1.5 so the 1 px border, centred on the outline, stays inside the 32 x 32 pixmap.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(zeichen.size() > 2 ? 11 : 15);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, zeichen);
    return QIcon(pm);
}

QPixmap ligaBild(int breite, int hoehe) {
    QPixmap pm(breite, hoehe);
    pm.fill(QColor(40, 120, 50));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Eight horizontal bands, the even ones lighter; for hoehe 160 that gives bands 20 px high at
    // y 0, 40, 80 and 120.
    for (int i = 0; i < 8; ++i)
        if (i % 2 == 0)
            p.fillRect(QRect(0, i * hoehe / 8, breite, hoehe / 8), QColor(46, 132, 56));
    p.setPen(QPen(Qt::white, 2));
    // Pitch outline 12 px inside the edge; the pitch lies upright, with goals at top and bottom.
    const QRect feld(12, 12, breite - 24, hoehe - 24);
    p.drawRect(feld);
    p.drawLine(feld.left(), feld.center().y(), feld.right(), feld.center().y());
    // Centre circle radius is a sixth of the pitch width: breite 300 gives feld 276 wide and
    // radius 46.
    p.drawEllipse(feld.center(), feld.width() / 6, feld.width() / 6);
    // Penalty boxes are half the pitch wide and a seventh of its height, one at each end.
    const int sw = feld.width() / 2, sh = feld.height() / 7;
    p.drawRect(QRect(feld.center().x() - sw / 2, feld.top(), sw, sh));
    p.drawRect(QRect(feld.center().x() - sw / 2, feld.bottom() - sh, sw, sh));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(feld, Qt::AlignCenter, QStringLiteral("Liga"));
    return pm;
}

QPixmap introHintergrund(int breite, int hoehe) {
    QPixmap pm(breite, hoehe);
    QPainter p(&pm);
    QLinearGradient g(0, 0, breite, hoehe);
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(10, 110, 70));
    // The gradient covers the whole pixmap, so its uninitialised contents never show.
    p.fillRect(pm.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 50), 3));
    // Circle centred 80 px from the right edge with radius 120, so part of it falls outside and is
    // clipped.
    p.drawEllipse(QPoint(breite - 80, hoehe / 2), 120, 120);
    p.drawLine(breite - 80, 0, breite - 80, hoehe);
    return pm;
}

QPixmap infoHintergrund(int breite, int hoehe) {
    QPixmap pm(breite, hoehe);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, hoehe);
    g.setColorAt(0, QColor(236, 246, 238));
    g.setColorAt(1, QColor(206, 230, 212));
    p.fillRect(pm.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 170), 4));
    p.setBrush(Qt::NoBrush);
    // For the about window's 520 x 330: feld is 492 x 302 at (14, 14), the centre circle has
    // radius 55, and the boxes are 57 wide and 132 high.
    const QRect feld(14, 14, breite - 28, hoehe - 28);
    p.drawRect(feld);
    p.drawLine(feld.center().x(), feld.top(), feld.center().x(), feld.bottom());
    p.drawEllipse(feld.center(), hoehe / 6, hoehe / 6);
    // Boxes against the left and right lines, vertically centred: top edge hoehe/5 above the
    // centre.
    p.drawRect(QRect(feld.left(), feld.center().y() - hoehe / 5, breite / 9, 2 * hoehe / 5));
    p.drawRect(QRect(feld.right() - breite / 9, feld.center().y() - hoehe / 5, breite / 9, 2 * hoehe / 5));
    return pm;
}

namespace {

// A ball on the 64 x 64 grid: white, a black centre patch and its seams.
void ballZeichnen(QPainter& p, const QPointF& mitte, double radius) {
    // Pen width grows with the ball: radius 15 gives about 1.67 px.
    p.setPen(QPen(QColor(40, 40, 40), radius / 9));
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, radius, radius);
    QPainterPath fuenfeck;
    QList<QPointF> ecken;
    for (int i = 0; i < 5; ++i) {
        // Starting at minus 90 degrees puts the first corner straight up, as y grows downwards.
        const double w = -M_PI / 2 + i * 2 * M_PI / 5;
        ecken << mitte + QPointF(std::cos(w), std::sin(w)) * radius * 0.42;
    }
    fuenfeck.addPolygon(QPolygonF(ecken));
    fuenfeck.closeSubpath();
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(fuenfeck);
    for (const QPointF& ecke : ecken)
        p.drawLine(ecke, mitte + (ecke - mitte) * 2.3);
}

}  // namespace

void programmSymbolZeichnen(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Gradient spans exactly the rounded square's height, from y 2 to 62.
    QLinearGradient rasen(0, 2, 0, 62);
    rasen.setColorAt(0, QColor(52, 160, 78));
    rasen.setColorAt(1, QColor(24, 104, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(rasen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // Half-way line and centre circle of a pitch behind the ball.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(32, 4), QPointF(32, 60));
    // Circle radius 23 leaves a ring of pitch around the ball of radius 15.
    p.drawEllipse(QPointF(32, 32), 23, 23);
    ballZeichnen(p, QPointF(32, 32), 15);
}

void dateiSymbolZeichnen(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with its top right corner folded.
    QPainterPath blatt;
    // Outline goes round the sheet, cutting the top right corner diagonally from (42, 3) to (54,
    // 15); the fold triangle fills that cut.
    blatt.moveTo(10, 3);
    blatt.lineTo(42, 3);
    blatt.lineTo(54, 15);
    blatt.lineTo(54, 61);
    blatt.lineTo(10, 61);
    blatt.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(blatt);
    QPainterPath ecke;
    ecke.moveTo(42, 3);
    ecke.lineTo(42, 15);
    ecke.lineTo(54, 15);
    ecke.closeSubpath();
    p.setBrush(QColor(214, 214, 214));
    p.drawPath(ecke);
    // Lines of a match plan, then the program's badge.
    p.setPen(QPen(QColor(150, 150, 150), 2.5));
    for (double y : {12.0, 19.0})
        p.drawLine(QPointF(16, y), QPointF(36, y));
    p.drawLine(QPointF(16, 26), QPointF(48, 26));
    // save and restore keep the badge's translation and scale from reaching the caller's painter.
    p.save();
    p.translate(17, 31);
    // The 64 grid becomes 30 px, so the badge spans (17, 31) to (47, 61), down to the sheet's
    // bottom edge.
    p.scale(30.0 / 64, 30.0 / 64);
    programmSymbolZeichnen(p);
    p.restore();
}

QIcon programmSymbol() {
    QIcon symbol;
    // Each size is painted at its own scale rather than one pixmap being shrunk, so small sizes
    // stay sharp.
    for (int groesse : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(groesse, groesse);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.scale(groesse / 64.0, groesse / 64.0);
        programmSymbolZeichnen(p);
        // Painting ends before the pixmap is handed to the icon.
        p.end();
        symbol.addPixmap(pm);
    }
    return symbol;
}

QPixmap spielfeld(int breite, int hoehe, const QString& beschriftung) {
    QPixmap pm(breite, hoehe);
    pm.fill(QColor(46, 132, 56));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // i takes 0, 2 and 4, so the first, third and fifth of six vertical stripes are darker.
    for (int i = 0; i < 6; i += 2)
        p.fillRect(QRect(i * breite / 6, 0, breite / 6, hoehe), QColor(40, 120, 50));
    p.setPen(QPen(Qt::white, 2));
    const QRect feld(6, 6, breite - 12, hoehe - 12);
    p.drawRect(feld);
    p.drawLine(feld.center().x(), feld.top(), feld.center().x(), feld.bottom());
    p.drawEllipse(feld.center(), hoehe / 6, hoehe / 6);
    // Boxes an eighth of the width and half the height, on the left and right goal lines.
    const int sw = breite / 8, sh = hoehe / 2;
    p.drawRect(QRect(feld.left(), feld.center().y() - sh / 2, sw, sh));
    p.drawRect(QRect(feld.right() - sw, feld.center().y() - sh / 2, sw, sh));
    QFont f = p.font();
    f.setBold(true);
    // Label height is a quarter of the picture's height.
    f.setPixelSize(hoehe / 4);
    p.setFont(f);
    p.drawText(feld, Qt::AlignCenter, beschriftung);
    return pm;
}

}  // namespace Bilder
