#pragma once
// Checks shared by the export tests: a document must be what a strict JSON
// parser accepts, and the data file must have the published form.

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// The document parsed; the reason when a strict parser would refuse it
// (invalid UTF-8, raw control characters, any syntax error).
struct tJsonGeprueft {
    QJsonDocument Dokument;
    QString Fehler;
    bool Ok() const { return Fehler.isEmpty(); }
};
tJsonGeprueft StrengPruefen(const QByteArray& utf8);

// The data file as written: byte-order mark, one compact line, CR LF at the
// end and nowhere else. Returns the line, or an empty array with the reason.
QByteArray DatenDateiZeile(const QByteArray& datei, QString* grund);

// Replaces the value of "Aktualisierung" (the moment of building) by a fixed
// text so that documents of different runs can be compared.
QByteArray OhneZeitstempel(const QByteArray& zeile);

// The organiser, the venue and the first two pitch names of the examples,
// written into the user's settings store, from where the export takes them.
void BeispielAdressenUndPlaetzeEintragen();
