/*
 * Names the document subfolders and creates each one below the given folder.
 */
#include "core/ErsterStart.h"

#include <QDir>

QStringList DokumentUnterordner() {
    return {QStringLiteral("Log"),       QStringLiteral("Turnierplan"), QStringLiteral("DruckParameter"),
            QStringLiteral("Datenbank"), QStringLiteral("Song"),        QStringLiteral("Spielmatrix"),
            QStringLiteral("Logo"),      QStringLiteral("Schiris"),     QStringLiteral("Internet"),
            QStringLiteral("IntVersion")};
}

bool DokumentOrdnerAnlegen(const QString& myDocDir) {
    bool ok = true;
    for (const QString& ordner : DokumentUnterordner())
        ok = QDir().mkpath(myDocDir + ordner) && ok;
    return ok;
}
