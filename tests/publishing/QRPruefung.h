#pragma once
// Reading QR code pictures back with zbarimg (package zbar-tools), the way a
// phone reads the printed link.

#include <QByteArray>
#include <QImage>
#include <QString>

// Path of zbarimg, empty when it is not installed.
QString ZbarPfad();

// The bytes the symbol in the picture carries; the error text when nothing
// could be read. The picture needs at least two pixels per module.
struct tGelesen {
    bool Ok = false;
    QByteArray Bytes;
    QString Fehler;
};
tGelesen QRLesen(const QImage& bild);
tGelesen QRLesenDatei(const QString& pfad);
