/*
 * Fills TExeInfo with fixed product texts, the program file's modification time, and host and
 * system details from Qt.
 */
#include "support/ExeInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {
// Placeholder that each text field holds from construction until lesen runs.
const QString unbekannt = QStringLiteral("Updated at run-time");
}

TExeInfo::TExeInfo()
    : FileVersion(unbekannt),
      ProductName(unbekannt),
      CompanyName(unbekannt),
      FileDescription(unbekannt),
      LegalCopyright(unbekannt),
      ComputerName(unbekannt),
      BetriebssystemName(unbekannt),
      SystemOrdner(unbekannt),
      SystemBibliotheksOrdner(unbekannt),
      TempOrdner(unbekannt) {}

void TExeInfo::lesen() {
    FileVersion = QStringLiteral(TURNIER_VERSION);
    ProductName = QStringLiteral("Quorvel");
    CompanyName = QStringLiteral("Turnier");
    FileDescription = QStringLiteral("Turnier- und Ligaplaner");
    LegalCopyright = QStringLiteral("Turnier-Entwickler");
    const QString programm = QCoreApplication::applicationFilePath();
    // An empty application path leaves FileDateTime as an invalid QDateTime.
    FileDateTime = programm.isEmpty() ? QDateTime() : QFileInfo(programm).lastModified();
    ComputerName = QSysInfo::machineHostName();
    // The leading :: selects the free function below, not the member of the same name.
    BetriebssystemName = ::BetriebssystemName();
    SystemOrdner = QStringLiteral("/etc/");
    SystemBibliotheksOrdner = QStringLiteral("/usr/lib/");
    TempOrdner = QDir::tempPath();
}

QString BetriebssystemName() {
    const QString name = QSysInfo::prettyProductName();
    // Both an empty result and Qt's own "Unknown" end as "Unknown".
    return name.isEmpty() || name == QLatin1String("Unknown") ? QStringLiteral("Unknown") : name;
}
