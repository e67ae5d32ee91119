#pragma once
// Profile (INI) functions with the system's value encodings, date and time
// normalisation, and the portable path form of the tournament file.

#include "support/IniDatei.h"
#include "support/Konventionen.h"

#include <QString>

// A file opened for one load or one save: parsed once and kept in memory; the
// changes are written once, atomically, when the session ends. The loading and
// saving code hands the session to the profile functions below in place of the
// file name; the forms with a file name read or write the file at each call.
class TIniSitzung {
public:
    explicit TIniSitzung(const QString& dateiName);
    // A session that starts from an empty document (a file written as a whole).
    struct Neu {};
    TIniSitzung(const QString& dateiName, Neu);
    // A session on the document of the file, already read.
    TIniSitzung(const QString& dateiName, TIniDatei gelesen);
    ~TIniSitzung();
    TIniSitzung(const TIniSitzung&) = delete;
    TIniSitzung& operator=(const TIniSitzung&) = delete;

    const QString& DateiName() const { return m_dateiName; }
    bool lesen(const QString& sektion, const QString& schluessel, QString& wert) const;
    void schreiben(const QString& sektion, const QString& schluessel, const QString& wert);
    // Writes the changes (atomically); false with the reason when that failed.
    // Called by the destructor when not called before.
    bool abschliessen(QString* fehler = nullptr);
    // The document, for a caller that writes it elsewhere or later; the
    // session itself then writes nothing.
    TIniDatei uebernehmen();

private:
    QString m_dateiName;
    TIniDatei m_datei;
    bool m_abgeschlossen = false;
    // A load asks one section for hundreds of keys in a row (results, pairings):
    // the section is looked up once for them.
    mutable QString m_letzteSektion;
    mutable int m_letzteSektionsNummer = -1;
    mutable bool m_sektionGemerkt = false;
};

// Where the profile functions read and write: the file itself at every call,
// or an open session.
namespace Profil {
bool lesen(const QString& sektion, const QString& schluessel, QString& wert, const QString& datei);
bool lesen(const QString& sektion, const QString& schluessel, QString& wert, const TIniSitzung& datei);
bool schreiben(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei);
bool schreiben(const QString& sektion, const QString& schluessel, const QString& wert, TIniSitzung& datei);
// A stored date or time: the text brought into the current format, then read (0 when it is none).
TDateTime zeitwert(const QString& text, QString (*normieren)(const QString&),
                   bool (*lesen)(const QString&, TDateTime&));
}  // namespace Profil

// Integer as the profile reader takes it: blanks, sign, decimal or "$"/"0x" hex,
// stopping at the first other character.
int ProfilIntAusText(const QString& text);

QString ChangeToActDateFormat(const QString& s);
QString ChangeToActTimeFormat(const QString& s);

// The profile functions. FileName is a file name or an open session.
template <class Datei>
QString MyGetPrivateProfileString(const QString& ApplicationName, const QString& KeyName, const QString& DefaultStr,
                                  int Size, const Datei& FileName) {
    QString w;
    if (!Profil::lesen(ApplicationName, KeyName, w, FileName))
        w = DefaultStr;
    return w.left(qMax(0, qMin(Size, 255) - 1));
}

// The form with the value in ReturnedString; returns its length.
int MyGetPrivateProfileString(const QString& ApplicationName, const QString& KeyName, const QString& DefaultStr,
                              QString& ReturnedString, int Size, const QString& FileName);

template <class Datei>
bool MyWritePrivateProfileString(const QString& ApplicationName, const QString& KeyName, const QString& String,
                                 Datei&& FileName) {
    return Profil::schreiben(ApplicationName, KeyName, String, FileName);
}

template <class Datei>
int MyGetPrivateProfileInt(const QString& ApplicationName, const QString& KeyName, int Default, const Datei& FileName) {
    // A missing key is the default itself; a load asks for many more keys than a file has.
    QString w;
    if (!Profil::lesen(ApplicationName, KeyName, w, FileName))
        return Default;
    return ProfilIntAusText(w.left(29));
}

template <class Datei>
bool MyWritePrivateProfileInt(const QString& ApplicationName, const QString& KeyName, int Value, Datei&& FileName) {
    return Profil::schreiben(ApplicationName, KeyName, QString::number(Value), FileName);
}

template <class Datei>
bool MyGetPrivateProfileBool(const QString& ApplicationName, const QString& KeyName, bool DefaultStr,
                             const Datei& FileName) {
    QString w;
    if (!Profil::lesen(ApplicationName, KeyName, w, FileName))
        return DefaultStr;
    return w.left(9) == QLatin1String("True");
}

template <class Datei>
bool MyWritePrivateProfileBool(const QString& ApplicationName, const QString& KeyName, bool Value, Datei&& FileName) {
    return Profil::schreiben(ApplicationName, KeyName, Value ? QStringLiteral("True") : QStringLiteral("False"),
                             FileName);
}

template <class Datei>
TDateTime MyGetPrivateProfileDate(const QString& ApplicationName, const QString& KeyName, TDateTime Default,
                                  const Datei& FileName) {
    const QString text =
        MyGetPrivateProfileString(ApplicationName, KeyName, Konventionen::DateToStr(Default), 30, FileName);
    return Konventionen::DatumsTeil(Profil::zeitwert(text, ChangeToActDateFormat, Konventionen::StrToDate));
}

template <class Datei>
bool MyWritePrivateProfileDate(const QString& ApplicationName, const QString& KeyName, TDateTime Value,
                               Datei&& FileName) {
    return Profil::schreiben(ApplicationName, KeyName, Konventionen::DateToStr(Value), FileName);
}

template <class Datei>
TDateTime MyGetPrivateProfileTime(const QString& ApplicationName, const QString& KeyName, TDateTime Default,
                                  const Datei& FileName) {
    const QString text =
        MyGetPrivateProfileString(ApplicationName, KeyName, Konventionen::TimeToStr(Default), 30, FileName);
    return Profil::zeitwert(text, ChangeToActTimeFormat, Konventionen::StrToTime);
}

template <class Datei>
bool MyWritePrivateProfileTime(const QString& ApplicationName, const QString& KeyName, TDateTime Value,
                               Datei&& FileName) {
    return Profil::schreiben(ApplicationName, KeyName, Konventionen::TimeToStr(Value), FileName);
}

void SetSystemDefaults();

QString ReplacePathString(const QString& aPath, const QString& aAlt, const QString& aNeu);
// Files from the Windows version use "\" in paths.
QString PfadNormalisieren(const QString& pfad);
