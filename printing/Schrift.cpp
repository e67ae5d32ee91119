/*
 * Converts fonts to and from their comma-separated file text: the name up to the first comma, then
 * size, style and colour as numbers.
 */
#include "printing/Schrift.h"

#include <climits>

QString FontToStr(const TFont& font) {
    // For Arial, size 10, style 1 and colour 0 this yields "Arial,10,1,$00000000", with the colour
    // always as eight upper-case hex digits.
    return font.Name + u',' + QString::number(font.Size) + u',' + QString::number(font.Style) + QStringLiteral(",$") +
           QStringLiteral("%1").arg(font.Color, 8, 16, QLatin1Char('0')).toUpper();
}

namespace {
bool zahlLesen(const QString& text, qint64& wert) {
    const QString t = text.trimmed();
    bool ok = false;
    // A number with a leading $ is read as hex, any other as decimal; blanks around it are
    // ignored.
    if (t.startsWith(u'$'))
        wert = t.mid(1).toLongLong(&ok, 16);
    else
        wert = t.toLongLong(&ok, 10);
    return ok;
}
}  // namespace

std::optional<TFont> StrToFont(const QString& FoStr) {
    const qsizetype k1 = FoStr.indexOf(u',');
    if (k1 < 0)
        return std::nullopt;
    const QString rest1 = FoStr.mid(k1 + 1, 255);
    const qsizetype k2 = rest1.indexOf(u',');
    if (k2 < 0)
        return std::nullopt;
    const QString rest2 = rest1.mid(k2 + 1, 255);
    const qsizetype k3 = rest2.indexOf(u',');
    if (k3 < 0)
        return std::nullopt;
    qint64 groesse = 0, stil = 0, farbe = 0;
    if (!zahlLesen(rest1.left(k2), groesse) || !zahlLesen(rest2.left(k3), stil) || !zahlLesen(rest2.mid(k3 + 1), farbe))
        return std::nullopt;
    // The colour may be negative down to INT_MIN; the cast below wraps it, so -1 becomes
    // 0xFFFFFFFF.
    if (stil < 0 || stil > 255 || groesse < INT_MIN || groesse > INT_MAX || farbe < INT_MIN || farbe > 0xFFFFFFFFLL)
        return std::nullopt;
    TFont f;
    f.Name = FoStr.left(k1);
    f.Size = int(groesse);
    f.Style = int(stil);
    f.Color = quint32(farbe);
    return f;
}
