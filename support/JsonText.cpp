/*
 * Builds compact JSON text by hand so that members keep the order given. Text quotes and escapes
 * one string, while Objekt and Liste wrap values that are already JSON. Both first estimate the
 * total length so that Geklammert can reserve the result in one allocation. Only the member names
 * in Objekt are escaped; the values are copied unchanged.
 */
#include "support/JsonText.h"

namespace {

void TextAnhaengen(QString& s, const QString& wert) {
    s += u'"';
    for (const QChar c : wert) {
        switch (c.unicode()) {
            case u'"':
                s += QStringLiteral("\\\"");
                break;
            case u'\\':
                s += QStringLiteral("\\\\");
                break;
            case u'\n':
                s += QStringLiteral("\\n");
                break;
            case u'\r':
                s += QStringLiteral("\\r");
                break;
            case u'\t':
                s += QStringLiteral("\\t");
                break;
            case u'\b':
                s += QStringLiteral("\\b");
                break;
            case u'\f':
                s += QStringLiteral("\\f");
                break;
            default:
                if (c.unicode() < 0x20)
                    s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    s += c;
        }
    }
    s += u'"';
}

// n members between the brackets, separated by commas, written into one string
// of about laenge characters: member by member they took a dozen allocations
// per object, and a results page has hundreds.
template <class Glied>
QString Geklammert(char16_t auf, char16_t zu, qsizetype n, qsizetype laenge, Glied glied) {
    QString s;
    s.reserve(laenge + 2);
    s += auf;
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0)
            s += u',';
        glied(s, i);
    }
    s += zu;
    return s;
}

}  // namespace

namespace JsonText {

QString Text(const QString& wert) {
    QString s;
    s.reserve(wert.size() + 2);
    TextAnhaengen(s, wert);
    return s;
}

QString Objekt(const QList<std::pair<QString, QString>>& felder) {
    qsizetype laenge = 0;
    for (const auto& [name, wert] : felder)
        laenge += name.size() + wert.size() + 4;
    return Geklammert(u'{', u'}', felder.size(), laenge, [&felder](QString& s, qsizetype i) {
        TextAnhaengen(s, felder[i].first);
        s += u':';
        s += felder[i].second;
    });
}

QString Liste(const QStringList& werte) {
    qsizetype laenge = 0;
    for (const QString& w : werte)
        laenge += w.size() + 1;
    return Geklammert(u'[', u']', werte.size(), laenge, [&werte](QString& s, qsizetype i) { s += werte[i]; });
}

}  // namespace JsonText
