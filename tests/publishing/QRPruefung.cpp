/*
 * Reads QR pictures back by running the external zbarimg and taking its standard output as the
 * decoded bytes. QRLesen saves an in-memory image as PNG in a temporary folder and passes that
 * path to QRLesenDatei. Both report failure through tGelesen, with Ok false and a reason in
 * Fehler.
 */
#include "tests/publishing/QRPruefung.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

QString ZbarPfad() {
    return QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
}

tGelesen QRLesenDatei(const QString& pfad) {
    tGelesen g;
    const QString zbar = ZbarPfad();
    if (zbar.isEmpty()) {
        g.Fehler = QStringLiteral("zbarimg fehlt (Paket zbar-tools)");
        return g;
    }
    QProcess p;
    // binary: the bytes exactly as encoded, without a guess at their character set
    p.start(zbar, {QStringLiteral("-q"), QStringLiteral("-Sbinary"), QStringLiteral("--raw"), pfad});
    // A hang of more than 60 s is reported as an error and leaves Bytes empty.
    if (!p.waitForFinished(60000)) {
        g.Fehler = QStringLiteral("zbarimg antwortet nicht");
        return g;
    }
    g.Bytes = p.readAllStandardOutput();
    // Bytes holds whatever zbarimg printed even when Ok is false, so callers must test Ok first.
    g.Ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!g.Ok)
        g.Fehler = QStringLiteral("zbarimg: Exit %1").arg(p.exitCode());
    return g;
}

tGelesen QRLesen(const QImage& bild) {
    // The temporary folder and its PNG live until this function returns, which is after
    // QRLesenDatei has finished reading.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("qr.png"));
    if (bild.isNull() || !bild.save(pfad, "PNG")) {
        tGelesen g;
        g.Fehler = QStringLiteral("Bild leer oder nicht gespeichert");
        return g;
    }
    return QRLesenDatei(pfad);
}
