#pragma once
// German date, time and number conventions for the whole run, independent of
// the system locale, and the day-count date values the tournament data use.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

// Days since 30 December 1899; the fraction is the time of day (0.5 = 12:00).
using TDateTime = double;

namespace Konventionen {

const QLocale& deutsch();

// Sets German conventions program-wide (QLocale default).
void SetSystemDefaults();

TDateTime ausQDateTime(const QDateTime& dt);
TDateTime ausQDate(const QDate& d);
TDateTime ausQTime(const QTime& t);
QDateTime zuQDateTime(TDateTime dt);
QDate zuQDate(TDateTime dt);
QTime zuQTime(TDateTime dt);

TDateTime EncodeDate(int jahr, int monat, int tag);
TDateTime EncodeTime(int stunde, int minute, int sekunde, int ms = 0);
// Whole-day part and time-of-day part as Delphi takes them (truncation toward zero).
double DatumsTeil(TDateTime dt);
double ZeitTeil(TDateTime dt);

QString DateToStr(TDateTime dt);         // "dd.MM.yyyy"
QString TimeToStr(TDateTime dt);         // "hh:mm:ss"
QString DateTimeToStr(TDateTime dt);     // "dd.MM.yyyy hh:mm:ss"; time left out at midnight
QString LangesDatum(TDateTime dt);       // "Sonntag, 5. März 2023"
QString DatumZeit(const QDateTime& dt);  // "dd.MM.yyyy hh:mm:ss", always with time

// Parses "dd.MM.yyyy" / "hh:mm:ss" as written by the functions above; false if not.
bool StrToDate(const QString& s, TDateTime& ergebnis);
bool StrToTime(const QString& s, TDateTime& ergebnis);
// A German date with an optional time ("5.3.2023", "05.03.2023 18:30",
// "05.03.2023 18:30:15"); false if the text is none.
bool StrToDateTime(const QString& s, TDateTime& ergebnis);

// Number with decimal comma, e.g. 2,5.
QString Zahl(double wert, int nachkommastellen);

}  // namespace Konventionen
