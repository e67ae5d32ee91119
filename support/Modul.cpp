/*
 * Finds a module's shared library in the module folders and resolves one exported function from
 * it. ModulOrdner picks the folders, and ModulAdresse builds the file name and tries each folder
 * in order. The first folder that holds the file decides the result, and a German reason goes back
 * through the optional out-parameter.
 */
#include "support/Modul.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

QStringList ModulOrdner() {
    const QString vorgabe = qEnvironmentVariable("QUORVEL_MODULORDNER");
    if (!vorgabe.isEmpty())
        return {vorgabe};
    return {QCoreApplication::applicationDirPath()};
}

void* ModulAdresse(const QString& name, const char* funktion, QString* fehler) {
    const QString datei = QStringLiteral("quorvel_") + name + QStringLiteral(".so");
    // This default reason is used when no folder has the file, and it lists every folder searched.
    QString grund = QStringLiteral("nicht gefunden in ") + ModulOrdner().join(QStringLiteral(", "));
    for (const QString& ordner : ModulOrdner()) {
        const QString pfad = ordner + u'/' + datei;
        if (!QFileInfo::exists(pfad))
            continue;
        // Qt keeps one handle per file: the second piece of a module loads nothing again.
        QLibrary modul(pfad);
        if (void* adresse = reinterpret_cast<void*>(modul.resolve(funktion)))
            return adresse;
        grund = modul.errorString();
        // A file that exists but lacks the function ends the search with the loader's own error;
        // later folders are not tried.
        break;
    }
    if (fehler)
        *fehler = QStringLiteral("Das Programmmodul %1 fehlt oder ist beschädigt (%2).").arg(datei, grund);
    return nullptr;
}
