#pragma once
// Free support functions: day log file, version numbers, Easter, starting
// programs and documents, downloads, text helpers, fonts and special folders.

#include "support/Konventionen.h"
#include "support/Plattform.h"

#include <QByteArray>
#include <QChar>
#include <QSet>
#include <QString>
#include <functional>

class TDienste;

struct tVersionNr {
    QString Version;
    int HauptVersion = 0;
    int Nebenversion = 0;
    int Ausgabe = 0;
    int Compilierung = 0;
};

// --- log file ---
// Appends an "initialisieren" line: the day's file is never emptied, because other
// runs of the same day (the window, a command) write into it as well. Kennung
// names a command-line run in that line. A folder that cannot be created is
// reported once per run: nichtAnlegbar (the caller's, TDienste for the program)
// remembers it until it can be made.
void DebugFileInitialisieren(TPlattform& plattform, QString& FileName, QSet<QString>& nichtAnlegbar,
                             const QString& Kennung = QString());
void DebugFileEintrag(TPlattform& plattform, const QString& Modul, QString& FileName, QSet<QString>& nichtAnlegbar,
                      const QString& Text);
QString LogZeile(const QDateTime& zeit, const QString& modul, const QString& text);
QString LogDateiName(const QString& myDocs, const QDate& tag);

// --- versions, dates, numbers ---
bool SplitVersionNr(const QString& MyVersion, tVersionNr& SplitVersion);
// True when IntVer is newer than FileVer (main, minor, release, build in order).
bool CheckVersion(const tVersionNr& FileVer, const tVersionNr& IntVer);
// Version record of a text such as "6.5.2.12".
tVersionNr Version(const QString& text);
TDateTime CalcEasterday(int aYear);
QString Strg(double Wert);

// --- programs, documents, downloads ---
bool AnderesProgrammStarten(TDienste& d, const QString& PgmName, const QString& Parameter, int WindowState = 10);
// Returns the shell code; on failure Meldungstext holds the message shown.
int IntApplStarten(TDienste& d, const QString& URL, int ShowCmd, QString& Meldungstext);
QString ShellFehlerText(int code);
void HilfeDateiStarten(TDienste& d, const QString& pfad);
bool GetMyInternetFile(TDienste& d, const QString& URLofFile, const QString& FileName, const QString& ProxyName,
                       int PortNr);

// --- text ---
QString ergaenzen(const QString& Zeichenfolge, int Laenge, QChar Fuellzeichen);
int PosAbPos(int AbPos, const QString& SuchString, const QString& InString);
void ErsetzeZeichen(QString& Zeile, const QString& Alt, const QString& Neu);
void UmlauteErsetzen(QString& Zeile);
// Digits and Backspace pass; every other key becomes '\0' with the error beep.
void NurNumZeichen(TPlattform& plattform, QChar& Key);

// --- fonts, folders, rights ---
bool TTFResourceSpeichern(TDienste& d, const QString& TTFName);
// A file the program ships into the user's folders: written (folders created,
// atomically) only when missing, so that a file the user changed stays. False
// with the reason when it could not be written.
bool DateiAnlegenWennFehlt(const QString& pfad, const std::function<QByteArray()>& inhalt, QString* fehler = nullptr);
QString GetMyDocDir();
QString GetCommonAppDataDir();
QString GetProgramFiles();
QString ProgrammOrdner();
bool IsUserAnAdmin();
