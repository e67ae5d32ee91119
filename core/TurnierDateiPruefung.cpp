/*
 * Decides whether a file can be opened as a tournament. TurnierdateiLeseFehler checks that the
 * file exists and is readable, then parses its bytes once as an INI document. It accepts the file
 * only if hatTurnierSchluessel finds a known key in the Turnier section. The parsed document is
 * passed back so the caller need not read the file again.
 */
#include "core/TurnierDateiPruefung.h"

#include "support/IniDatei.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool hatTurnierSchluessel(const TIniDatei& ini) {
    static const char* const schluessel[] = {
        "AnzMannschaften",    "ZweiGruppen", "Spieldauer",         "AnzHalbzeiten",
        "HalbzeitPause",      "SpielPause",  "Zeitversatz",        "OhneZeiten",
        "MitHinRueckSpielen", "ZweiPlaetze", "Schiedsrichterplan", "VeranstalterMannschaft",
    };
    const QString sektion = QStringLiteral("Turnier");
    QString wert;
    for (const char* s : schluessel)
        if (ini.wert(sektion, QString::fromLatin1(s), wert))
            return true;
    // A single key is enough, whether a setting above or one of the team names Name1 to Name20.
    for (int i = 1; i <= 20; ++i)
        if (ini.wert(sektion, QStringLiteral("Name%1").arg(i), wert))
            return true;
    return false;
}

}  // namespace

QString TurnierdateiLeseFehler(const QString& pfad, TIniDatei* gelesen) {
    const QFileInfo info(pfad);
    if (!info.exists())
        return QStringLiteral("Die Turnierdatei „%1“ existiert nicht.").arg(pfad);
    QFile f(pfad);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Turnierdatei „%1“ kann nicht gelesen werden.").arg(pfad);
    TIniDatei ini = TIniDatei::ausBytes(f.readAll());
    if (!hatTurnierSchluessel(ini))
        return QStringLiteral("Die Datei „%1“ ist keine Turnierdatei.").arg(pfad);
    // The document is handed over only when the file was accepted.
    if (gelesen)
        *gelesen = std::move(ini);
    return QString();
}
