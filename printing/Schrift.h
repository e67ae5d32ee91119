#pragma once
// Fonts as the files keep them: "Arial,10,1,$00000000" = face name, point size,
// style bits (1 bold, 2 italic, 4 underline, 8 strike-out), colour 0x00BBGGRR.

#include <QString>
#include <optional>

struct TFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10;
    int Style = 0;
    quint32 Color = 0;
};

QString FontToStr(const TFont& font);
// No value when the text is not a font string (missing comma, no number, style
// outside 0..255).
std::optional<TFont> StrToFont(const QString& FoStr);
