#include "results/Ergebniszerlegung.h"

#include "support/Dienste.h"

bool ErgebnissZerlegen(TDienste& d, const QString& ErgebStr, int& ErgebHeim, int& ErgebGast) {
    if (ErgebStr.trimmed().isEmpty())
        return false;
    bool okHeim = false, okGast = false;
    const qsizetype doppelpunkt = ErgebStr.indexOf(u':');
    if (doppelpunkt >= 0) {
        ErgebHeim = ErgebStr.left(doppelpunkt).trimmed().toInt(&okHeim, 10);
        ErgebGast = ErgebStr.mid(doppelpunkt + 1).trimmed().toInt(&okGast, 10);
    }
    const bool gueltig = okHeim && okGast;
    const bool umwandlungFehlgeschlagen = doppelpunkt >= 0 && !gueltig;
    if (!gueltig && (ErgebStr.size() <= 2 || umwandlungFehlgeschlagen))
        d.Meldung(QStringLiteral("Fehler im Ergebnis: ") + ErgebStr, TMsgDlgType::mtError, mbOK,
                  QStringLiteral("ErgebnislisteDlg"));
    return gueltig;
}
