/*
 * Implements the helpers declared for the export tests. In the shown tests a written data file is
 * read, its single line is taken out with DatenDateiZeile, checked with StrengPruefen and compared
 * after OhneZeitstempel has masked the build moment. BeispielAdressenUndPlaetzeEintragen writes
 * the example organiser, venue and pitch names into the settings store and has to run before an
 * export that reads them.
 */
#include "tests/publishing/JsonTestHilfe.h"

#include "support/WinReg.h"

#include <QRegularExpression>
#include <QStringDecoder>

tJsonGeprueft StrengPruefen(const QByteArray& utf8) {
    tJsonGeprueft g;
    // The decoder records invalid byte sequences in hasError, so bad UTF-8 is reported before the
    // JSON parser ever sees it.
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString text = dekoder.decode(utf8);
    if (dekoder.hasError()) {
        g.Fehler = QStringLiteral("kein gültiges UTF-8");
        return g;
    }
    // Qt's parser lets raw control characters inside strings pass; RFC 8259
    // does not, and in a compact document there is no whitespace either.
    for (const QChar c : text)
        if (c.unicode() < 0x20) {
            // The code is given in decimal, so a tab inside the line is reported as "rohes
            // Steuerzeichen 9".
            g.Fehler = QStringLiteral("rohes Steuerzeichen %1").arg(c.unicode());
            return g;
        }
    QJsonParseError fehler;
    // Parses the original bytes rather than the decoded text; Ok depends only on Fehler, never on
    // whether Dokument is null.
    g.Dokument = QJsonDocument::fromJson(utf8, &fehler);
    if (fehler.error != QJsonParseError::NoError)
        g.Fehler = fehler.errorString() + QStringLiteral(" bei ") + QString::number(fehler.offset);
    return g;
}

QByteArray DatenDateiZeile(const QByteArray& datei, QString* grund) {
    const QByteArray bom("\xEF\xBB\xBF");
    // grund is written only on failure, so callers must pass a valid pointer even when they expect
    // success; on success it is left as it was.
    auto fehler = [grund](const char* text) {
        *grund = QString::fromUtf8(text);
        return QByteArray();
    };
    if (!datei.startsWith(bom))
        return fehler("ohne Byte-Order-Mark");
    if (!datei.endsWith("\r\n"))
        return fehler("endet nicht mit CR LF");
    // Cuts off the three mark bytes at the front and CR LF at the end: a 7-byte file of mark, "{}"
    // and CR LF gives mid(3, 2), that is "{}".
    const QByteArray zeile = datei.mid(bom.size(), datei.size() - bom.size() - 2);
    if (zeile.contains('\r') || zeile.contains('\n'))
        return fehler("mehr als eine Zeile");
    return zeile;
}

QByteArray OhneZeitstempel(const QByteArray& zeile) {
    // The pattern is static, so it is built once; only a value in the exact form dd.mm.yyyy
    // hh:mm:ss is replaced, and any other form stays and makes the comparison fail.
    static const QRegularExpression zeit(QStringLiteral(R"("Aktualisierung":"\d\d\.\d\d\.\d\d\d\d \d\d:\d\d:\d\d")"));
    return QString::fromUtf8(zeile).replace(zeit, QStringLiteral(R"("Aktualisierung":"ZEIT")")).toUtf8();
}

void BeispielAdressenUndPlaetzeEintragen() {
    TWinRegistry r(QStringLiteral("Software"));
    const QString s = QStringLiteral("Quorvel");
    const std::pair<const char*, const char*> werte[] = {
        {"Veranstalter", "SV Beispiel"},
        {"Veranstalter_Strasse", "Sportweg 1"},
        {"Veranstalter_Plz", "12345"},
        {"Veranstalter_Ort", "Musterstadt"},
        {"Veranstalter_Tel", "0123 45678"},
        {"Spielort_Vereinsname", "Sporthalle Nord"},
        {"Spielort_Strasse", "Hallenstr. 3"},
        {"Spielort_Plz", "12345"},
        {"Spielort_Ort", "Musterstadt"},
        {"Spielort_Tel", ""},
        // the first two of the pitch names the names window offers
        {"Platz1a", "Kunstrasen Nord"},
        {"Platz1b", "Kunstrasen Süd"},
    };
    // Each pair becomes one string value in section s; keys are ASCII and read as Latin-1, values
    // are UTF-8 so that the "ü" of the second pitch survives.
    for (const auto& [schluessel, wert] : werte)
        r.WriteString(s, QString::fromLatin1(schluessel), QString::fromUtf8(wert));
}
