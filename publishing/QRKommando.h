#pragma once
// The headless command that writes the QR code of a text as a PNG picture:
//   turnier --qr-code TEXT --out DATEI.png [--zoom N]

#include <QStringList>

// argumente: the program's arguments after its name, starting with "--qr-code".
// Returns the exit code: 0 when written, 2 with one German line on stderr when
// the text cannot be encoded, the file cannot be written or the call is wrong.
int QRCodeKommando(const QStringList& argumente);
