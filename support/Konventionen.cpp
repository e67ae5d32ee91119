/*
 * Converts between Qt date and time types and TDateTime day counts from 30.12.1899, and formats
 * and parses the German forms. Every conversion back goes through datumUndZeit, which splits the
 * value by truncation toward zero and rounds the fraction to milliseconds. deutsch gives the one
 * German locale used for long dates and numbers. Invalid Qt values become 0.0, the start day
 * itself.
 */
#include "support/Konventionen.h"

#include <cmath>
#include <utility>

namespace Konventionen {

namespace {
const QDate& nullTag() {
    static const QDate d(1899, 12, 30);
    return d;
}
constexpr qint64 msProTag = 86400000;
}  // namespace

const QLocale& deutsch() {
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}

void SetSystemDefaults() {
    QLocale::setDefault(deutsch());
}

TDateTime ausQDate(const QDate& d) {
    // E.g. 1.1.1900 is 2 days after the start day, so 2.0; earlier dates give negative days.
    return d.isValid() ? double(nullTag().daysTo(d)) : 0.0;
}

TDateTime ausQTime(const QTime& t) {
    // E.g. 18:00 is 64,800,000 ms, so 0.75.
    return t.isValid() ? double(t.msecsSinceStartOfDay()) / double(msProTag) : 0.0;
}

TDateTime ausQDateTime(const QDateTime& dt) {
    const double tag = ausQDate(dt.date());
    const double zeit = ausQTime(dt.time());
    // Before 30.12.1899 the fraction counts forward from the negative day.
    return tag < 0 ? tag - zeit : tag + zeit;
}

double DatumsTeil(TDateTime dt) {
    return std::trunc(dt);
}
double ZeitTeil(TDateTime dt) {
    return std::fabs(dt - std::trunc(dt));
}

namespace {

std::pair<QDate, QTime> datumUndZeit(TDateTime dt) {
    qint64 tage = qint64(std::trunc(dt));
    // Rounding to the millisecond can reach a whole day, e.g. a fraction of 0.9999999999 gives
    // 86,400,000 ms; the carry moves to the next day, away from zero for negative values, so the
    // time stays below 24:00.
    qint64 ms = std::llround(ZeitTeil(dt) * double(msProTag));
    if (ms >= msProTag) {
        ms -= msProTag;
        tage += dt < 0 ? -1 : 1;
    }
    return {nullTag().addDays(tage), QTime::fromMSecsSinceStartOfDay(int(ms))};
}

}  // namespace

QDateTime zuQDateTime(TDateTime dt) {
    const auto [datum, zeit] = datumUndZeit(dt);
    return QDateTime(datum, zeit);
}

// Date and time alone need no time zone: a QDateTime in local time looks it
// up (a file access each time), and the plan computes thousands of them.
QDate zuQDate(TDateTime dt) {
    return datumUndZeit(dt).first;
}
QTime zuQTime(TDateTime dt) {
    const auto [datum, zeit] = datumUndZeit(dt);
    return datum.isValid() ? zeit : QDateTime(datum, zeit).time();
}

TDateTime EncodeDate(int jahr, int monat, int tag) {
    return ausQDate(QDate(jahr, monat, tag));
}

TDateTime EncodeTime(int stunde, int minute, int sekunde, int ms) {
    return ausQTime(QTime(stunde, minute, sekunde, ms));
}

QString DateToStr(TDateTime dt) {
    return zuQDate(dt).toString(QStringLiteral("dd.MM.yyyy"));
}
QString TimeToStr(TDateTime dt) {
    return zuQTime(dt).toString(QStringLiteral("hh:mm:ss"));
}

QString DateTimeToStr(TDateTime dt) {
    const QDateTime d = zuQDateTime(dt);
    // At exactly midnight the time is left out, so whole-day values print as a bare date.
    if (d.time() == QTime(0, 0))
        return d.date().toString(QStringLiteral("dd.MM.yyyy"));
    return d.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString DatumZeit(const QDateTime& dt) {
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString LangesDatum(TDateTime dt) {
    return deutsch().toString(zuQDate(dt), QStringLiteral("dddd, d. MMMM yyyy"));
}

bool StrToDate(const QString& s, TDateTime& ergebnis) {
    const QDate d = QDate::fromString(s.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return false;
    ergebnis = ausQDate(d);
    return true;
}

bool StrToTime(const QString& s, TDateTime& ergebnis) {
    const QTime t = QTime::fromString(s.trimmed(), QStringLiteral("hh:mm:ss"));
    if (!t.isValid())
        return false;
    ergebnis = ausQTime(t);
    return true;
}

bool StrToDateTime(const QString& s, TDateTime& ergebnis) {
    // "d.M.yyyy" with an optional " h:m" or " h:m:s", blanks around it; read by
    // hand: a regular expression took a twentieth of a league file's load.
    const char16_t* z = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Skips blanks and the control characters tab through CR; true only when at least one was
    // skipped.
    auto leer = [z, n, &i] {
        const qsizetype vorher = i;
        while (i < n && (z[i] == u' ' || (z[i] >= u'\t' && z[i] <= u'\r')))
            ++i;
        return i > vorher;
    };
    // minStellen to maxStellen ASCII digits, and no further digit after them.
    auto zahl = [z, n, &i](int minStellen, int maxStellen, int& wert) {
        wert = 0;
        int stellen = 0;
        while (i < n && z[i] >= u'0' && z[i] <= u'9') {
            if (++stellen > maxStellen)
                return false;
            wert = wert * 10 + (z[i++] - u'0');
        }
        return stellen >= minStellen;
    };
    // Consumes c only when it is the next character; otherwise i stays where it is.
    auto zeichen = [z, n, &i](char16_t c) { return i < n && z[i] == c && (++i, true); };
    int tag = 0, monat = 0, jahr = 0, stunde = 0, minute = 0, sekunde = 0;
    leer();
    if (!zahl(1, 2, tag) || !zeichen(u'.') || !zahl(1, 2, monat) || !zeichen(u'.') || !zahl(4, 4, jahr))
        return false;
    // A time is read only when blanks follow the date and more text follows them, so trailing
    // blanks alone are accepted.
    if (leer() && i < n) {
        if (!zahl(1, 2, stunde) || !zeichen(u':') || !zahl(1, 2, minute))
            return false;
        if (zeichen(u':') && !zahl(1, 2, sekunde))
            return false;
        leer();
    }
    // Anything left over, e.g. "5.3.2023x", makes the whole text invalid.
    if (i < n)
        return false;
    const QDate datum(jahr, monat, tag);
    const QTime zeit(stunde, minute, sekunde);
    // QDate and QTime check the ranges: 31.2.2023 or 24:00 fail here.
    if (!datum.isValid() || !zeit.isValid())
        return false;
    // E.g. "05.03.2023 18:30" gives the day count of 5.3.2023 plus 0.770833.
    ergebnis = ausQDate(datum) + ausQTime(zeit);
    return true;
}

QString Zahl(double wert, int nachkommastellen) {
    // 'f' with the German locale gives a decimal comma, e.g. 2.5 with one place becomes "2,5".
    return deutsch().toString(wert, 'f', nachkommastellen);
}

}  // namespace Konventionen
