#include "results/Ergebniszerlegung.h"

#include "support/Dienste.h"

#include <QRegularExpression>

namespace {

// "3-1" and "3 1" are how a result is often typed or pasted; both mean "3 : 1".
// Only two bare numbers qualify, so anything else keeps its old reading.
QString MitDoppelpunkt(const QString& ErgebStr) {
    if (ErgebStr.contains(u':'))
        return ErgebStr;
    static const QRegularExpression zweiZahlen(QStringLiteral("^\\s*(\\d+)\\s*(?:-|\\s)\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = zweiZahlen.match(ErgebStr);
    if (!m.hasMatch())
        return ErgebStr;
    return m.captured(1) + QStringLiteral(" : ") + m.captured(2);
}

struct tZerlegung {
    bool okHeim = false;
    bool okGast = false;
    bool mitDoppelpunkt = false;
};

tZerlegung zerlegen(const QString& eingabe, int& ErgebHeim, int& ErgebGast) {
    tZerlegung z;
    const QString ErgebStr = MitDoppelpunkt(eingabe);
    const qsizetype doppelpunkt = ErgebStr.indexOf(u':');
    if (doppelpunkt >= 0) {
        z.mitDoppelpunkt = true;
        ErgebHeim = ErgebStr.left(doppelpunkt).trimmed().toInt(&z.okHeim, 10);
        ErgebGast = ErgebStr.mid(doppelpunkt + 1).trimmed().toInt(&z.okGast, 10);
    }
    return z;
}

}  // namespace

bool ErgebnissZerlegen(TDienste& d, const QString& ErgebStr, int& ErgebHeim, int& ErgebGast) {
    if (ErgebStr.trimmed().isEmpty())
        return false;
    const tZerlegung z = zerlegen(ErgebStr, ErgebHeim, ErgebGast);
    const bool gueltig = z.okHeim && z.okGast;
    const bool umwandlungFehlgeschlagen = z.mitDoppelpunkt && !gueltig;
    if (!gueltig && (ErgebStr.size() <= 2 || umwandlungFehlgeschlagen))
        d.Meldung(QStringLiteral("Fehler im Ergebnis: ") + ErgebStr, TMsgDlgType::mtError, mbOK,
                  QStringLiteral("ErgebnislisteDlg"));
    return gueltig;
}

bool IstErgebnis(const QString& ErgebStr) {
    int heim = -1, gast = -1;
    const tZerlegung z = zerlegen(ErgebStr, heim, gast);
    return z.okHeim && z.okGast && heim >= 0 && gast >= 0;
}
