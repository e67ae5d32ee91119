#pragma once
// Where the display window puts each element of a pitch and how large its
// type is, for any window size. Text sizes follow the space: the time gets the
// most, then the score, then the names; nothing is drawn past its field.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

struct TPlatzFelder {
    QRect Rahmen;  // the pitch's whole area
    QRect Titel;   // "Platz 1"; empty with one pitch
    QRect Heim;    // name fields
    QRect Gast;
    QRect ToreHeim;  // goals and the colon between them
    QRect Doppelpunkt;
    QRect ToreGast;
    QRect Zeit;
    QRect Halbzeit;
};

// Fields of one or two pitches side by side in a window of the given size.
std::vector<TPlatzFelder> AnzeigeAufteilen(QSize groesse, int plaetze);

// The font of the display at a pixel size.
QFont AnzeigeSchrift(int pixel, bool fett = true);

// A text fitted into a field: its lines (up to three for a long name) and
// the largest pixel size at which they fit.
struct TGesetzterText {
    QStringList Zeilen;
    int Pixel = 0;
};
// umbrechen: a text may be broken at blanks and hyphens when that makes it larger.
TGesetzterText TextEinpassen(const QString& text, QSize feld, bool umbrechen);
