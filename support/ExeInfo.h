#pragma once
// Information about the program file and the computer.

#include <QDateTime>
#include <QString>

class TExeInfo {
public:
    TExeInfo();
    // Reads the version information; until then every text is "Updated at run-time".
    void lesen();

    QString FileVersion;
    QString ProductName;
    QString CompanyName;
    QString FileDescription;
    QString LegalCopyright;
    QDateTime FileDateTime;
    QString ComputerName;
    QString BetriebssystemName;
    QString SystemOrdner;
    QString SystemBibliotheksOrdner;
    QString TempOrdner;
};

// Name of the operating system from the Linux distribution ("Debian GNU/Linux 12 (bookworm)");
// "Unknown" when it cannot be found.
QString BetriebssystemName();
