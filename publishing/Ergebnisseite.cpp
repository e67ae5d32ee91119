/*
 * Reads the shipped results page, data script and TV view from the program's resources under
 * ":/internet/", and writes the page and the script to disk only where they are missing.
 */
#include "publishing/Ergebnisseite.h"

#include "support/INITTools.h"

#include <QFile>

QByteArray ErgebnisseiteDatei(const QString& name) {
    // Any name other than the three constants gives an empty array, so no other resource can be
    // fetched through this function.
    if (name != cErgebnisseite && name != cJsonSkript && name != cAnzeigeSeite)
        return {};
    QFile f(QStringLiteral(":/internet/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ErgebnisseiteBereitstellen(const QString& indexHtmlDatei, const QString& jsonPHPdatei, QString* fehler) {
    // Both results are computed before they are combined, so a page that fails to be written does
    // not stop the script from being written.
    const bool seite = DateiAnlegenWennFehlt(
        indexHtmlDatei, [] { return ErgebnisseiteDatei(cErgebnisseite); }, fehler);
    const bool skript = DateiAnlegenWennFehlt(
        jsonPHPdatei, [] { return ErgebnisseiteDatei(cJsonSkript); }, fehler);
    return seite && skript;
}
