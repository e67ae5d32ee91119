/*
 * Parses the --qr-code call and encodes the text with a TQRBarcode in its plain rendering: quiet
 * zone 4, no border, and Zoom from --zoom or 2. The picture is then written as a PNG. Every error
 * becomes one line on stderr and exit code 2 through Fehler.
 */
#include "publishing/QRKommando.h"

#include "publishing/QREncode.h"

#include <QImageWriter>
#include <cstdio>

namespace {

int Fehler(const QString& text) {
    // Converted to the local 8-bit encoding for the console; returning 2 lets each caller end with
    // return Fehler(…).
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 2;
}

QString Aufruf() {
    return QStringLiteral("Aufruf: turnier --qr-code TEXT --out DATEI.png [--zoom N]");
}

}  // namespace

int QRCodeKommando(const QStringList& argumente) {
    if (argumente.size() < 2 || argumente.at(0) != QStringLiteral("--qr-code"))
        return Fehler(Aufruf());
    const QString text = argumente.at(1);
    QString ausgabe;
    int zoom = 2;
    // Options come as name–value pairs after the text; a name without a value is a usage error,
    // and a repeated option keeps its last value.
    for (qsizetype i = 2; i < argumente.size(); i += 2) {
        const QString& name = argumente.at(i);
        if (i + 1 >= argumente.size())
            return Fehler(Aufruf());
        const QString& wert = argumente.at(i + 1);
        if (name == QStringLiteral("--out")) {
            ausgabe = wert;
        } else if (name == QStringLiteral("--zoom")) {
            bool ok = false;
            zoom = wert.toInt(&ok);
            if (!ok)
                return Fehler(QStringLiteral("Der Zoom „%1“ ist keine ganze Zahl.").arg(wert));
        } else {
            return Fehler(Aufruf());
        }
    }
    if (ausgabe.isEmpty())
        return Fehler(Aufruf());

    TQRBarcode qr;
    qr.setQuietZone(4);
    qr.setShowBorder(false);
    qr.setZoom(zoom);
    qr.setQRText(text);
    if (qr.Ergebnis() != tQRErgebnis::Ok)
        return Fehler(qr.ErgebnisText());
    // setZoom clamps to 1 … 100, so --zoom 500 is reported as Zoom 100.
    if (qr.QRBitmap().isNull())
        return Fehler(QStringLiteral("Das Bild des QR-Codes ist zu groß für den Speicher (Zoom %1).").arg(qr.Zoom()));
    QImageWriter schreiber(ausgabe, "png");
    if (!schreiber.write(qr.QRBitmap()))
        return Fehler(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(ausgabe));
    return 0;
}
