#pragma once
// The print utilities: printer geometry and fonts (the two headers below) and
// the drawing primitives every printed table is built from, on a QPainter.

#include "printing/DrutilsDrucker.h"
#include "printing/DrutilsSchrift.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

// The measured and placed text of one rectangle, in canvas pixels.
struct tText {
    QString Zeile;
    int Hi = 0;  // height in the canvas font
    int Br = 0;  // width in the canvas font
    int x = 0;   // from the rectangle's left edge
    int y = 0;   // from the rectangle's top edge
};

enum tTextPos { PosLinks = 0, PosMitte = 1, PosRechts = 2 };

// Colours of the boxes: white paper and the light grey of filled cells.
constexpr quint32 cPapierWeiss = 0xFFFFFF;
constexpr quint32 cFuellGrau = 0xF4F4F4;

// A colour value (0x00BBGGRR or a system colour) as Qt colour.
QColor FarbeAusWert(quint32 farbe);
// The font record as Qt font (size in points, style bits).
QFont SchriftAusFont(const TFont& font);
// Size in points of the canvas font, also for fonts set by pixel size.
int SchriftGroesse(const QPainter& MeinBlatt);
void SchriftGroesseSetzen(QPainter& MeinBlatt, int groesse);

// The font of a font string ("Arial,10,1,$00000000") as the canvas font and
// its colour as the pen's; the size as the string says.
void DruckSchriftSetzen(QPainter& MeinBlatt, const QString& fontStr);
// A solid pen of this width in the pen's colour.
void StiftBreiteSetzen(QPainter& MeinBlatt, int breite);

// Measures sText.Zeile and centres it in a box of Breite × Hoehe.
void CenterText(QPainter& MeinBlatt, int Breite, int Hoehe, tText& sText);

// A framed or unframed, filled or clear box with a fitted, placed and possibly
// rotated text; the caller's font size is kept, the brush is left as the fill.
void RechteckMitText(QPainter& MeinBlatt, QRect r, int Hoehe, const QString& Text1, const QString& Text2,
                     bool ErsterText, bool MitRand, bool Fuellen, bool Schriftanpassen, tTextPos TextPos, bool Gedreht,
                     bool AlsFussnote);

// Text at an angle in tenths of a degree (900: reading upwards), with (x, y)
// the top-left corner of its cell; the font is the canvas face at a height of
// Faktor × size pixels, regular, in the canvas pen colour.
void TextOutRotated(QPainter& aCanvas, int x, int y, int Angel10, double Faktor, const QString& aText);

// Stretches the whole image into DestRec; an empty image draws nothing.
void BitmapDrucken(QPainter& DestHandle, const QRect& DestRec, const QImage& AImage);
