#include "printing/DrutilsSchrift.h"

#include "printing/DrutilsDrucker.h"

namespace {

// An integer as the original's string conversion reads it: optional leading
// blanks, then a sign and decimal digits, or "$"/"0x" and up to 8 hex digits
// (which may fill all 32 bits, so system colours come back unchanged).
std::optional<qint64> ganzzahl(const QString& text) {
    QStringView s(text);
    while (!s.isEmpty() && s.front() == u' ')
        s = s.mid(1);
    bool ok = false;
    if (s.startsWith(u'$') || s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QStringView ziffern = s.mid(s.startsWith(u'$') ? 1 : 2);
        if (ziffern.isEmpty() || ziffern.size() > 8 || ziffern.startsWith(u'+') || ziffern.startsWith(u'-'))
            return std::nullopt;
        const qint64 wert = qint64(ziffern.toUInt(&ok, 16));
        return ok ? std::optional<qint64>(qint64(qint32(quint32(wert)))) : std::nullopt;
    }
    const int wert = s.toInt(&ok, 10);
    return ok ? std::optional<qint64>(wert) : std::nullopt;
}

QString keinInteger(const QString& feld) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(feld);
}

}  // namespace

QString FontToStr(const TFont& Font) {
    return Font.Name + u',' + QString::number(Font.Size) + u',' + QString::number(Font.Style) + QStringLiteral(",$") +
           QStringLiteral("%1").arg(Font.Color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TFont> StrToFont(const QString& FoStr, QString* fehler) {
    const auto scheitern = [fehler](const QString& text) -> std::optional<TFont> {
        if (fehler)
            *fehler = text;
        return std::nullopt;
    };
    // Each field ends at the next comma; what follows is cut to 255 characters.
    QString rest = FoStr;
    const auto naechstesFeld = [&rest]() -> std::optional<QString> {
        const qsizetype komma = rest.indexOf(u',');
        if (komma < 0)
            return std::nullopt;
        const QString feld = rest.left(komma);
        rest = rest.mid(komma + 1, 255);
        return feld;
    };
    const auto name = naechstesFeld();
    const auto groesseText = naechstesFeld();
    const auto stilText = naechstesFeld();
    if (!name || !groesseText || !stilText)
        return scheitern(QStringLiteral("Schriftangabe \"%1\" ist unvollständig: ein Komma fehlt").arg(FoStr));
    const auto groesse = ganzzahl(*groesseText);
    if (!groesse)
        return scheitern(keinInteger(*groesseText));
    const auto stil = ganzzahl(*stilText);
    if (!stil)
        return scheitern(keinInteger(*stilText));
    if (*stil < 0 || *stil > 255)
        return scheitern(QStringLiteral("Schriftstil %1 liegt nicht im Bereich 0..255").arg(*stil));
    const auto farbe = ganzzahl(rest);
    if (!farbe)
        return scheitern(keinInteger(rest));

    TFont font;
    font.Name = *name;
    font.Size = int(*groesse);
    font.Style = int(*stil);
    font.Color = quint32(qint32(*farbe));
    return font;
}

void FontCopy(const TFont& pQuellFont, TFont& pZielFont, int ppiHoehe) {
    pZielFont.Name = pQuellFont.Name;
    pZielFont.Style = pQuellFont.Style;
    pZielFont.PixelsPerInch = ppiHoehe;
    // size ÷ 2 ÷ 0.4 is exactly size × 1.25; computed so, the halves round to even.
    pZielFont.Size = RundeHalbGerade(static_cast<long double>(pQuellFont.Size) * 1.25L);
    pZielFont.Color = pQuellFont.Color;
}
