#pragma once
// The results web page and its data script, compiled into the program. They
// are written into the user's "Internet" folder, from where the upload takes
// them into the tournament's directory on the web space.

#include <QByteArray>
#include <QString>

inline const QString cErgebnisseite = QStringLiteral("index.html");
inline const QString cJsonSkript = QStringLiteral("loadJson.php");
// The TV view of the results server in the hall network (not uploaded).
inline const QString cAnzeigeSeite = QStringLiteral("anzeige.html");

// The shipped file of that name (cErgebnisseite, cJsonSkript, cAnzeigeSeite); empty for any other.
QByteArray ErgebnisseiteDatei(const QString& name);

// Writes page and script to their paths when missing; a file the user has
// changed stays. False with the reason when a file could not be written.
bool ErgebnisseiteBereitstellen(const QString& indexHtmlDatei, const QString& jsonPHPdatei, QString* fehler = nullptr);
