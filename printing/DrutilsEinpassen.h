#pragma once
// Texts that must keep to their place on a print page: set smaller down to a
// readable size, then cut with "…" (implemented with the other print helpers in
// Drutils.cpp).

#include <QString>

class QPainter;

// The smallest size a fitted text is set in: the size of the page's footnotes.
constexpr int cMindestSchriftGroesse = 5;

// Sets the painter's font smaller, down to cMindestSchriftGroesse, until the text
// fits Breite (and Hoehe when not 0); returns it cut with "…" when it still does
// not. The caller keeps or restores the font.
QString TextEinpassen(QPainter& MeinBlatt, const QString& Text, int Breite, int Hoehe = 0);
// TextEinpassen without changing the caller's font, drawn with (x, y) the
// top-left corner of its cell.
void TextInBreite(QPainter& MeinBlatt, int x, int y, int Breite, const QString& Text);
// TextOutRotated whose text is set smaller (not below cMindestSchriftGroesse) and
// then cut with "…" to be at most MaxLaenge long.
void TextOutRotatedInLaenge(QPainter& aCanvas, int x, int y, int Angel10, double Faktor, const QString& aText,
                            int MaxLaenge);
