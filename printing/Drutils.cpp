/*
 * Drawing helpers for print pages on a QPainter. They turn stored colour and font values into Qt
 * ones, fit text to a width by shrinking the font and then eliding, and draw boxed cells, rotated
 * text and scaled images. Font sizes are read and set in points through SchriftGroesse and
 * SchriftGroesseSetzen, which the fitting code shares. TextEinpassen leaves the smaller font on
 * the painter; TextInBreite, RechteckMitText and the rotated text restore the font afterwards.
 */
#include "printing/Drutils.h"

#include "printing/DrutilsEinpassen.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <cstdlib>
#include <iterator>

namespace {

// The platform's default system colours as 0xRRGGBB, by system colour index.
constexpr quint32 cSystemFarben[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

int aufloesung(const QPainter& p) {
    // Falls back to 96 when the painter has no device.
    return p.device() ? p.device()->logicalDpiY() : 96;
}

// Pen width as the box geometry counts it: a cosmetic pen still covers a pixel.
int stiftBreite(const QPainter& p) {
    // A cosmetic width of 0 counts as 1, and 2.4 counts as 2.
    return qMax(1, qRound(p.pen().widthF()));
}

void textMessen(const QPainter& p, tText& t) {
    const QFontMetrics fm = p.fontMetrics();
    t.Hi = fm.height();
    t.Br = fm.horizontalAdvance(t.Zeile);
}

// Text with (x, y) as the top-left corner of its cell, as the canvas places it.
void textAusgeben(QPainter& p, int x, int y, const QString& text) {
    // The painter draws at the baseline, so the top of the cell plus the ascent gives that
    // baseline.
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

// The smallest pixel size of a font that is still cMindestSchriftGroesse points.
int mindestPixel(const QPainter& p) {
    // Points times dpi over 72; at 600 dpi each point is about 8.3 pixels.
    return qMax(1, qRound(cMindestSchriftGroesse * aufloesung(p) / 72.0));
}

}  // namespace

// Shrinks the font one point at a time until Text fits Breite, and Hoehe when that is positive,
// but not below cMindestSchriftGroesse. If the text is still too wide it is elided at the right.
// The reduced font stays set on the painter.
QString TextEinpassen(QPainter& MeinBlatt, const QString& Text, int Breite, int Hoehe) {
    QPainter& p = MeinBlatt;
    auto passt = [&] {
        const QFontMetrics fm = p.fontMetrics();
        return fm.horizontalAdvance(Text) <= Breite && (Hoehe <= 0 || fm.height() <= Hoehe);
    };
    int groesse = SchriftGroesse(p);
    while (!passt() && groesse > cMindestSchriftGroesse)
        SchriftGroesseSetzen(p, --groesse);
    // Only the width decides between whole and elided text; a text still too high at minimum size
    // comes back whole.
    if (p.fontMetrics().horizontalAdvance(Text) <= Breite)
        return Text;
    // A negative Breite counts as 0.
    return p.fontMetrics().elidedText(Text, Qt::ElideRight, qMax(0, Breite));
}

void TextInBreite(QPainter& MeinBlatt, int x, int y, int Breite, const QString& Text) {
    // Saved because TextEinpassen may leave a smaller font set.
    const QFont schrift = MeinBlatt.font();
    const QString passend = TextEinpassen(MeinBlatt, Text, Breite);
    textAusgeben(MeinBlatt, x, y, passend);
    MeinBlatt.setFont(schrift);
}

// A top byte of 0x80 picks a system colour by the low byte, and an index past the table gives
// black. Any other nonzero top byte gives black. Otherwise the lowest byte is red: 0x0000FF gives
// red 255. The table is stored the other way round, as 0xRRGGBB.
QColor FarbeAusWert(quint32 farbe) {
    if ((farbe & 0xFF000000u) == 0x80000000u) {
        const quint32 index = farbe & 0xFFu;
        const quint32 rgb = index < std::size(cSystemFarben) ? cSystemFarben[index] : 0;
        return QColor::fromRgb(QRgb(rgb));
    }
    if (farbe & 0xFF000000u)  // "none" and "default" have no colour of their own
        return QColor(Qt::black);
    return QColor(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
}

QFont SchriftAusFont(const TFont& font) {
    QFont f(font.Name);
    // A negative size is used by its magnitude, and 0 becomes 1.
    f.setPointSize(qMax(1, std::abs(font.Size)));
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    // Ligatures of script fonts (Lobster) would leave letters out of the
    // PDF's text; a spacing too small to see makes Qt shape without them.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return f;
}

int SchriftGroesse(const QPainter& MeinBlatt) {
    const QFont f = MeinBlatt.font();
    if (f.pointSize() > 0)
        return f.pointSize();
    // A font set by pixels has a pointSize of -1 and is converted: 50 px at 600 dpi gives 50 × 72
    // / 600 = 6 points.
    return RundeHalbGerade(static_cast<long double>(f.pixelSize()) * 72 / aufloesung(MeinBlatt));
}

void SchriftGroesseSetzen(QPainter& MeinBlatt, int groesse) {
    QFont f = MeinBlatt.font();
    f.setPointSize(qMax(1, groesse));
    MeinBlatt.setFont(f);
}

void DruckSchriftSetzen(QPainter& MeinBlatt, const QString& fontStr) {
    // A string that cannot be parsed falls back to a default TFont.
    const TFont f = StrToFont(fontStr).value_or(TFont{});
    MeinBlatt.setFont(SchriftAusFont(f));
    QPen stift = MeinBlatt.pen();
    stift.setColor(FarbeAusWert(f.Color));
    MeinBlatt.setPen(stift);
}

void StiftBreiteSetzen(QPainter& MeinBlatt, int breite) {
    QPen stift = MeinBlatt.pen();
    stift.setWidth(breite);
    stift.setStyle(Qt::SolidLine);
    MeinBlatt.setPen(stift);
}

void CenterText(QPainter& MeinBlatt, int Breite, int Hoehe, tText& sText) {
    textMessen(MeinBlatt, sText);
    // For a width of 100 and a text 40 wide, x is 30.
    sText.x = RundeHalbGerade((Breite - sText.Br) / 2.0L);
    sText.y = RundeHalbGerade((Hoehe - sText.Hi) / 2.0L);
}

// Draws a cell: an optional outline inside r, an optional grey fill inside that outline, then one
// of two texts, optionally shrunk, aligned and turned by 90 degrees. Does nothing on an inactive
// painter.
void RechteckMitText(QPainter& MeinBlatt, QRect r, int Hoehe, const QString& Text1, const QString& Text2,
                     bool ErsterText, bool MitRand, bool Fuellen, bool Schriftanpassen, tTextPos TextPos, bool Gedreht,
                     bool AlsFussnote) {
    if (!MeinBlatt.isActive())
        return;
    QPainter& p = MeinBlatt;
    // NoBrush makes drawRect draw the outline only.
    p.setBrush(QBrush(FarbeAusWert(cPapierWeiss), Qt::NoBrush));
    if (Hoehe == 0)
        Hoehe = r.height();
    tText text;
    text.Zeile = ErsterText ? Text1 : Text2;

    const int stift = stiftBreite(p);
    // The outline lies inside r, so the fill below meets it without a gap.
    if (MitRand && r.width() >= stift && r.height() >= stift)
        p.drawRect(QRectF(r.left() + stift / 2.0, r.top() + stift / 2.0, r.width() - stift, r.height() - stift));
    p.setBrush(Fuellen ? QBrush(FarbeAusWert(cFuellGrau)) : QBrush(FarbeAusWert(cPapierWeiss), Qt::NoBrush));
    // With r 100×40 and a pen of 2, the fill is 96×36, starting 2 pixels in.
    const QRect fuellung = r.adjusted(stift, stift, -stift, -stift);
    if (fuellung.isValid())
        p.fillRect(fuellung, p.brush());

    const QRect original = r;
    if (Gedreht) {
        // The text is laid out in a box with swapped sides, so its width runs along the cell's
        // height.
        r = QRect(r.topLeft(), QSize(r.height(), r.width()));
        Hoehe = r.height();
    }

    const QFont schrift = p.font();
    bool schriftGeaendert = false;
    if (Schriftanpassen) {
        // Leaves 6 pixels across and 2 down of padding beyond the pen.
        const int platzBreite = MitRand ? r.width() - stift - 6 : r.width();
        const int platzHoehe = MitRand ? r.height() - stift - 2 : r.height();
        if (AlsFussnote) {
            // Footnotes take a fixed 5 points with no fitting.
            SchriftGroesseSetzen(p, 5);
            schriftGeaendert = true;
        } else {
            // Smaller down to the footnote size, then cut: never over the
            // neighbouring cell or off the page.
            const int vorher = SchriftGroesse(p);
            text.Zeile = TextEinpassen(p, text.Zeile, platzBreite, platzHoehe);
            schriftGeaendert = SchriftGroesse(p) != vorher;
        }
        CenterText(p, r.width(), Hoehe, text);
        if (TextPos == PosLinks)
            text.x = 0;
        else if (TextPos == PosRechts)
            text.x = r.width() - text.Br;
        if (AlsFussnote)
            text.y = r.height() - text.Hi - 1;
    }

    if (Gedreht) {
        r = original;
        // Gives 9 at 600 dpi and 4.5 at 300 dpi.
        const double faktor = aufloesung(p) / 600.0 * 9;
        // 900 tenths of a degree turns the text to read upward from the cell's bottom edge.
        TextOutRotated(p, r.left() + text.y, r.top() + r.height() - text.x, 900, faktor, text.Zeile);
    } else {
        textAusgeben(p, r.left() + text.x, r.top() + text.y, text.Zeile);
    }
    if (schriftGeaendert)
        p.setFont(schrift);
}

void TextOutRotated(QPainter& aCanvas, int x, int y, int Angel10, double Faktor, const QString& aText) {
    TextOutRotatedInLaenge(aCanvas, x, y, Angel10, Faktor, aText, 0);
}

// Draws text turned by Angel10 tenths of a degree around (x, y). Its cell height is Faktor times
// the point size, and its style is reset to plain. A positive MaxLaenge shrinks the font toward
// the minimum and then elides the text to fit that length.
void TextOutRotatedInLaenge(QPainter& aCanvas, int x, int y, int Angel10, double Faktor, const QString& aText,
                            int MaxLaenge) {
    if (aText.isEmpty() || !aCanvas.isActive())
        return;
    aCanvas.setBackgroundMode(Qt::TransparentMode);
    const int hoehe = qMax(1, std::abs(RundeHalbGerade(static_cast<long double>(Faktor) * SchriftGroesse(aCanvas))));
    QFont f = aCanvas.font();
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setPixelSize(hoehe);
    // The height asked for is that of the whole cell; Qt sizes the em square.
    const int zelle = QFontMetrics(f, aCanvas.device()).height();
    if (zelle > 0)
        f.setPixelSize(qMax(1, RundeHalbGerade(static_cast<long double>(hoehe) * hoehe / zelle)));
    QString text = aText;
    if (MaxLaenge > 0) {
        // A size already under the minimum is kept as it is rather than enlarged.
        const int mindest = qMin(f.pixelSize(), mindestPixel(aCanvas));
        while (QFontMetrics(f, aCanvas.device()).horizontalAdvance(text) > MaxLaenge && f.pixelSize() > mindest)
            f.setPixelSize(f.pixelSize() - 1);
        text = QFontMetrics(f, aCanvas.device()).elidedText(text, Qt::ElideRight, MaxLaenge);
    }
    // The transparent background mode was set before save, so it stays after restore.
    aCanvas.save();
    aCanvas.setFont(f);
    aCanvas.translate(x, y);
    // Angles count counter-clockwise; Qt turns clockwise.
    aCanvas.rotate(-Angel10 / 10.0);
    textAusgeben(aCanvas, 0, 0, text);
    aCanvas.restore();
}

// Stretches the whole image to DestRec with smooth filtering. A null image, an empty rectangle or
// an inactive painter draws nothing.
void BitmapDrucken(QPainter& DestHandle, const QRect& DestRec, const QImage& AImage) {
    if (AImage.isNull() || DestRec.isEmpty() || !DestHandle.isActive())
        return;
    DestHandle.save();
    DestHandle.setRenderHint(QPainter::SmoothPixmapTransform);
    DestHandle.drawImage(QRectF(DestRec), AImage, QRectF(AImage.rect()));
    DestHandle.restore();
}
