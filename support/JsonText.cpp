#include "support/JsonText.h"

namespace JsonText {

QString Text(const QString& wert) {
    QString s;
    s.reserve(wert.size() + 2);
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
    return s;
}

QString Objekt(const QList<std::pair<QString, QString>>& felder) {
    QStringList teile;
    teile.reserve(felder.size());
    for (const auto& [name, wert] : felder)
        teile << Text(name) + u':' + wert;
    return u'{' + teile.join(u',') + u'}';
}

QString Liste(const QStringList& werte) {
    return u'[' + werte.join(u',') + u']';
}

}  // namespace JsonText
