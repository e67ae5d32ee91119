/*
 * Keeps one half's elapsed time as the time banked at the last stop plus, while running, the
 * distance from the start point to the time source's current reading, clamped to 0 … Dauer.
 * Changes made while the clock runs bank the elapsed time and move the start point to now. The
 * periodic checks report the end and the last minute once each, through flags.
 */
#include "chronolix/Spieluhr.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
constexpr TDauer cSchlussminute = 60s;
}

void TSpieluhr::setDauer(TDauer dauer) {
    // Read before Dauer changes, since Gelaufen clamps to the old Dauer. For example, with 7 min
    // run and a new Dauer of 5 min, 5 min is banked, and the next AblaufPruefen stops the clock
    // and reports the end.
    const TDauer g = Gelaufen();
    m_dauer = std::max(dauer, TDauer(1s));
    if (m_laeuft)
        m_startpunkt = m_zeit.Jetzt();
    m_angesammelt = std::min(g, m_dauer);
}

TDauer TSpieluhr::Gelaufen() const {
    const TDauer g = m_laeuft ? m_angesammelt + (m_zeit.Jetzt() - m_startpunkt) : m_angesammelt;
    return std::clamp(g, TDauer(0), m_dauer);
}

void TSpieluhr::Starten() {
    if (m_laeuft || Abgelaufen())
        return;
    m_startpunkt = m_zeit.Jetzt();
    m_laeuft = true;
}

void TSpieluhr::Anhalten() {
    if (!m_laeuft)
        return;
    m_angesammelt = Gelaufen();
    m_laeuft = false;
    // A pause pressed after the time ran out must not swallow the whistle.
    if (m_angesammelt >= m_dauer)
        m_ablaufOffen = true;
}

void TSpieluhr::Zuruecksetzen() {
    m_angesammelt = 0s;
    m_laeuft = false;
    m_ablaufOffen = false;
    m_schlussminuteGemeldet = false;
}

void TSpieluhr::Verstellen(TDauer delta) {
    const TDauer g = std::clamp(Gelaufen() + delta, TDauer(0), m_dauer);
    m_angesammelt = g;
    if (m_laeuft)
        m_startpunkt = m_zeit.Jetzt();
    // Moving back to more than 60 s before the end lets the last-minute signal fire again.
    if (m_dauer - g > cSchlussminute)
        m_schlussminuteGemeldet = false;
}

bool TSpieluhr::AblaufPruefen() {
    if (m_laeuft && Gelaufen() >= m_dauer) {
        m_angesammelt = m_dauer;
        m_laeuft = false;
        m_ablaufOffen = true;
    }
    const bool melden = m_ablaufOffen;
    m_ablaufOffen = false;
    return melden;
}

bool TSpieluhr::SchlussminutePruefen() {
    if (!m_laeuft || m_schlussminuteGemeldet || m_dauer <= cSchlussminute)
        return false;
    const TDauer r = Rest();
    if (r > cSchlussminute || r <= 0s)
        return false;
    m_schlussminuteGemeldet = true;
    return true;
}

QString TSpieluhr::Text(TZaehlrichtung richtung) const {
    const long long ns = richtung == TZaehlrichtung::Abwaerts ? Rest().count() : Gelaufen().count();
    const long long s = std::chrono::nanoseconds(1s).count();
    // Counting down rounds up and counting up truncates: 599.3 s left shows 10:00, and 0.4 s left
    // still shows 00:01.
    return MinutenSekunden(richtung == TZaehlrichtung::Abwaerts ? (ns + s - 1) / s : ns / s);
}

TDauer TSpieluhr::BisZurNaechstenAenderung(TZaehlrichtung richtung) const {
    const TDauer rest = Rest();
    if (rest <= 0s)
        return 1s;
    // Counting down, the shown second drops when the fraction of Rest runs out; counting up, it
    // changes when Gelaufen reaches its next whole second. An exact whole second gives 0, which
    // waits a full second instead.
    TDauer warten = richtung == TZaehlrichtung::Abwaerts ? rest % TDauer(1s) : 1s - Gelaufen() % TDauer(1s);
    if (warten <= 0s)
        warten = 1s;
    return std::min(warten, rest);
}

QString MinutenSekunden(long long sekunden) {
    return QStringLiteral("%1:%2")
        .arg(sekunden / 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}
