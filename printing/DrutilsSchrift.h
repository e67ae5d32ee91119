#pragma once
// Fonts as the tournament file and the program settings keep them, and their
// text form "Arial,10,1,$00000000". Plain data, usable without QtGui.

#include <QString>
#include <QtGlobal>
#include <optional>

// Style bits of TFont::Style.
constexpr int fsBold = 1;
constexpr int fsItalic = 2;
constexpr int fsUnderline = 4;
constexpr int fsStrikeOut = 8;

// System colours carry the high bit; this one is the platform's text colour.
constexpr quint32 clWindowText = 0x80000008u;

struct TFont {
    QString Name = QStringLiteral("Arial");
    // Points; negative when the font was defined by its character height.
    int Size = 10;
    int Style = 0;  // fs* bits, 0..255
    // 0x00BBGGRR, or a system colour (0x80000000 | index), kept as it is.
    quint32 Color = clWindowText;
    int PixelsPerInch = 96;

    bool operator==(const TFont&) const = default;
};

QString FontToStr(const TFont& Font);
// The font of a font string; none when a field is missing or not a number or
// the style lies outside 0..255 (fehler then says why, in German).
std::optional<TFont> StrToFont(const QString& FoStr, QString* fehler = nullptr);
// A preview font as printer font at ppiHoehe: 1.25 times the size.
void FontCopy(const TFont& pQuellFont, TFont& pZielFont, int ppiHoehe);
