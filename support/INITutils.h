#pragma once
// Profile (INI) functions with the system's value encodings, date and time
// normalisation, and the portable path form of the tournament file.

#include "support/Konventionen.h"

#include <QString>
#include <memory>

class TIniDatei;

// While a session is open for a file, every profile function on that file works
// on one parsed copy in memory; the file is written once when the session ends.
class TIniSitzung {
public:
    explicit TIniSitzung(const QString& dateiName);
    ~TIniSitzung();
    TIniSitzung(const TIniSitzung&) = delete;
    TIniSitzung& operator=(const TIniSitzung&) = delete;

    // Writes the changes (atomically); false with the reason when that failed.
    // Called by the destructor when not called before.
    bool abschliessen(QString* fehler = nullptr);

private:
    QString m_schluessel;
    bool m_abgeschlossen = false;
};

int MyGetPrivateProfileString(const QString& ApplicationName, const QString& KeyName,
                              const QString& DefaultStr, QString& ReturnedString, int Size,
                              const QString& FileName);
// Convenience form returning the value.
QString MyGetPrivateProfileString(const QString& ApplicationName, const QString& KeyName,
                                  const QString& DefaultStr, int Size, const QString& FileName);
bool MyWritePrivateProfileString(const QString& ApplicationName, const QString& KeyName,
                                 const QString& String, const QString& FileName);
int MyGetPrivateProfileInt(const QString& ApplicationName, const QString& KeyName, int Default,
                           const QString& FileName);
bool MyWritePrivateProfileInt(const QString& ApplicationName, const QString& KeyName, int Value,
                              const QString& FileName);
bool MyGetPrivateProfileBool(const QString& ApplicationName, const QString& KeyName, bool DefaultStr,
                             const QString& FileName);
bool MyWritePrivateProfileBool(const QString& ApplicationName, const QString& KeyName, bool Value,
                               const QString& FileName);
TDateTime MyGetPrivateProfileDate(const QString& ApplicationName, const QString& KeyName,
                                  TDateTime Default, const QString& FileName);
bool MyWritePrivateProfileDate(const QString& ApplicationName, const QString& KeyName, TDateTime Value,
                               const QString& FileName);
TDateTime MyGetPrivateProfileTime(const QString& ApplicationName, const QString& KeyName,
                                  TDateTime Default, const QString& FileName);
bool MyWritePrivateProfileTime(const QString& ApplicationName, const QString& KeyName, TDateTime Value,
                               const QString& FileName);

// Integer as the profile reader takes it: blanks, sign, decimal or "$"/"0x" hex,
// stopping at the first other character.
int ProfilIntAusText(const QString& text);

QString ChangeToActDateFormat(const QString& s);
QString ChangeToActTimeFormat(const QString& s);

void SetSystemDefaults();

QString ReplacePathString(const QString& aPath, const QString& aAlt, const QString& aNeu);
// Files from the Windows version use "\" in paths.
QString PfadNormalisieren(const QString& pfad);
