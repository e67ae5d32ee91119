/*
 * Holds up to two pitches and changes them only through the operations below; every change ends in
 * melden, which records the time text and flash state being shown and then calls BeiAenderung with
 * a mask of TAenderung bits (pitch -1 meaning all). DatenUebernehmen and PlanUebernehmen re-derive
 * the teams of pitches that follow the plan or the list. Takt is meant to be called again after
 * the duration it returns; it raises sounds through BeiKlang and reports only what differs from
 * the last report.
 */
#include "chronolix/Chronolix.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

// The plan is still empty here, so teamsAnpassen gives pitch 1 the list's first pair and pitch 2
// the second.
TChronolix::TChronolix(const TZeitgeber& zeit) : m_zeit(zeit), m_plaetze{TPlatz(zeit), TPlatz(zeit)} {
    teamsAnpassen();
    dauerSetzen();
}

void TChronolix::DatenUebernehmen(const TUhrDaten& daten) {
    // Taken before the data changes, because the number of pitches depends on the data; when it
    // drops from two to one the second clock is stopped rather than left running unseen.
    const int vorher = Plaetze();
    m_daten = daten;
    teamsAnpassen();
    dauerSetzen();
    if (Plaetze() < vorher)
        platz(1).Uhr.Anhalten();
    if (m_aktiv >= Plaetze())
        m_aktiv = 0;
    melden(-1, aeAufbau);
}

void TChronolix::PlanUebernehmen(const TSpielFolge& plan) {
    const TSpielFolge alt = std::exchange(m_plan, plan);
    for (int p = 0; p < 2; ++p) {
        TPlatz& pl = platz(p);
        const std::vector<TUhrSpiel>* liste = size_t(p) < m_plan.Spiele.size() ? &m_plan.Spiele[size_t(p)] : nullptr;
        if (!liste || liste->empty()) {
            pl.Spiel = -1;
            pl.SpielGewaehlt = false;
            continue;
        }
        int spiel = -1;
        // A match the operator stepped to stays, wherever a change moved it.
        if (pl.SpielGewaehlt && pl.Spiel >= 0 && size_t(p) < alt.Spiele.size() &&
            size_t(pl.Spiel) < alt.Spiele[size_t(p)].size()) {
            const TUhrSpiel& war = alt.Spiele[size_t(p)][size_t(pl.Spiel)];
            // A match counts as the same when home, guest and kick-off all agree; the first such
            // entry wins.
            for (size_t i = 0; i < liste->size() && spiel < 0; ++i)
                if ((*liste)[i].Heim == war.Heim && (*liste)[i].Gast == war.Gast && (*liste)[i].Zeit == war.Zeit)
                    spiel = int(i);
        }
        if (spiel < 0) {
            pl.SpielGewaehlt = false;
            const auto offen =
                std::find_if(liste->begin(), liste->end(), [](const TUhrSpiel& s) { return !s.Gespielt; });
            // Otherwise the first match without a result, or the last one when all are played:
            // with three matches of which the first two have results the pitch gets index 2, and
            // with all three played also index 2.
            spiel = offen == liste->end() ? int(liste->size()) - 1 : int(offen - liste->begin());
        }
        planSpielSetzen(p, spiel);
    }
    melden(-1, aeTeams | aeAufbau);
}

void TChronolix::planSpielSetzen(int p, int spiel) {
    TPlatz& pl = platz(p);
    pl.Spiel = spiel;
    pl.TeamsGewaehlt = false;
    // The choice boxes show the plan's teams where the list knows them.
    const TUhrSpiel& s = m_plan.Spiele[size_t(p)][size_t(spiel)];
    // A name missing from the team list leaves the old index; the shown name still comes from the
    // plan through PlanSpiel.
    if (const qsizetype h = m_daten.Teams.indexOf(s.Heim); h >= 0)
        pl.Heim = int(h);
    if (const qsizetype g = m_daten.Teams.indexOf(s.Gast); g >= 0)
        pl.Gast = int(g);
}

bool TChronolix::NachPlan(int p) const {
    return PlanSpiel(p) != nullptr;
}

const TUhrSpiel* TChronolix::PlanSpiel(int p) const {
    const TPlatz& pl = Platz(p);
    if (pl.TeamsGewaehlt || pl.Spiel < 0 || size_t(p) >= m_plan.Spiele.size() ||
        size_t(pl.Spiel) >= m_plan.Spiele[size_t(p)].size())
        return nullptr;
    return &m_plan.Spiele[size_t(p)][size_t(pl.Spiel)];
}

QString TChronolix::HeimName(int p) const {
    const TUhrSpiel* s = PlanSpiel(p);
    // Without a plan match the name comes from the team list; QList::value gives an empty string
    // for an index outside it.
    return s ? s->Heim : m_daten.Teams.value(Platz(p).Heim);
}

QString TChronolix::GastName(int p) const {
    const TUhrSpiel* s = PlanSpiel(p);
    return s ? s->Gast : m_daten.Teams.value(Platz(p).Gast);
}

void TChronolix::teamsAnpassen() {
    const int n = int(m_daten.Teams.size());
    for (int p = 0; p < 2; ++p) {
        TPlatz& pl = platz(p);
        if (!pl.TeamsGewaehlt && pl.Spiel >= 0 && size_t(p) < m_plan.Spiele.size() &&
            size_t(pl.Spiel) < m_plan.Spiele[size_t(p)].size()) {
            planSpielSetzen(p, pl.Spiel);
            continue;
        }
        // Without picked teams, or with picked indexes past a shortened list, the pitch gets the
        // default pair: pitch 1 teams 0 and 1, pitch 2 teams 2 and 3, modulo the list size (with
        // three teams pitch 2 gets 2 and 0).
        if (!pl.TeamsGewaehlt || pl.Heim >= n || pl.Gast >= n) {
            pl.TeamsGewaehlt = false;
            pl.Heim = (2 * p) % n;
            pl.Gast = (2 * p + 1) % n;
        }
    }
}

void TChronolix::dauerSetzen() {
    for (TPlatz& pl : m_plaetze)
        pl.Uhr.setDauer(std::chrono::minutes(Minuten()));
}

void TChronolix::setRichtung(TZaehlrichtung r) {
    m_richtung = r;
    melden(-1, aeAufbau);
}

void TChronolix::setHalbzeiten(int n) {
    m_halbzeiten = std::clamp(n, 1, cMaxHalbzeiten);
    // Fewer halves pull a pitch already in a later half back to the last one.
    for (TPlatz& pl : m_plaetze)
        pl.Halbzeit = std::min(pl.Halbzeit, m_halbzeiten);
    melden(-1, aeAufbau);
}

void TChronolix::setEndrunde(bool an) {
    const int vorher = Plaetze();
    m_endrunde = an;
    dauerSetzen();
    if (Plaetze() < vorher)
        platz(1).Uhr.Anhalten();
    if (m_aktiv >= Plaetze())
        m_aktiv = 0;
    melden(-1, aeAufbau);
}

void TChronolix::setAktiverPlatz(int p) {
    p = std::clamp(p, 0, Plaetze() - 1);
    if (p == m_aktiv)
        return;
    const int alt = m_aktiv;
    // Both the old and the new active pitch are reported, so both are redrawn.
    m_aktiv = p;
    melden(alt, aeHalbzeit);
    melden(p, aeHalbzeit);
}

QString TChronolix::HalbzeitText(int p) const {
    if (m_halbzeiten < 2)
        return m_endrunde ? QStringLiteral("Endrunde") : QString();
    return QString::number(Platz(p).Halbzeit) + QStringLiteral(". Halbzeit");
}

bool TChronolix::Invertiert(int p) const {
    const auto& seit = Platz(p).BlinkenSeit;
    if (!seit)
        return false;
    const TDauer vergangen = m_zeit.Jetzt() - *seit;
    // Alternates every cBlinkPhase for cBlinkDauer after the end: at 1.2 s, 1200/500 gives phase
    // 2, inverted; at 0.7 s phase 1, normal; from 10 s on never.
    return vergangen < cBlinkDauer && (vergangen / cBlinkPhase) % 2 == 0;
}

void TChronolix::StartStopp(int p) {
    setAktiverPlatz(p);
    TSpieluhr& uhr = platz(p).Uhr;
    blinkenBeenden(p);
    if (uhr.Laeuft()) {
        uhr.Anhalten();
    } else {
        // The kick-off sound plays only when a clock starts from zero and really runs afterwards,
        // not when it resumes after a stop.
        const bool anfang = uhr.Gelaufen() == 0s;
        uhr.Starten();
        if (anfang && uhr.Laeuft() && BeiKlang)
            BeiKlang(TKlangEreignis::Anpfiff);
    }
    melden(p, aeZeit | aeHalbzeit);
}

void TChronolix::Zuruecksetzen(int p) {
    setAktiverPlatz(p);
    blinkenBeenden(p);
    platz(p).Uhr.Zuruecksetzen();
    melden(p, aeZeit | aeHalbzeit);
}

void TChronolix::NaechsteHalbzeit(int p) {
    setAktiverPlatz(p);
    if (!NaechsteHalbzeitMoeglich(p))
        return;
    blinkenBeenden(p);
    ++platz(p).Halbzeit;
    platz(p).Uhr.Zuruecksetzen();
    melden(p, aeZeit | aeHalbzeit);
}

void TChronolix::NaechstesSpiel(int p) {
    setAktiverPlatz(p);
    blinkenBeenden(p);
    TPlatz& pl = platz(p);
    if (size_t(p) < m_plan.Spiele.size() && !m_plan.Spiele[size_t(p)].empty()) {
        // After the pitch's last match there is none to step to.
        const int letztes = int(m_plan.Spiele[size_t(p)].size()) - 1;
        planSpielSetzen(p, pl.Spiel < 0 ? 0 : std::min(pl.Spiel + 1, letztes));
        pl.SpielGewaehlt = true;
    } else {
        const int n = int(m_daten.Teams.size());
        // Each pitch skips the pairs of all shown pitches: with two pitches and eight teams pitch
        // 1 goes from 0–1 to 4–5 and pitch 2 from 2–3 to 6–7; with six teams pitch 1 goes from 4–5
        // to 2–3.
        pl.Heim = (pl.Heim + 2 * Plaetze()) % n;
        pl.Gast = (pl.Heim + 1) % n;
        pl.TeamsGewaehlt = true;
    }
    pl.ToreHeim = pl.ToreGast = 0;
    pl.Halbzeit = 1;
    pl.Uhr.Zuruecksetzen();
    melden(p, aeZeit | aeStand | aeTeams | aeHalbzeit);
}

void TChronolix::ZeitVerstellen(int p, int sekunden) {
    setAktiverPlatz(p);
    blinkenBeenden(p);
    const TDauer d = std::chrono::seconds(sekunden);
    // More time on a clock counting down means less time gone.
    platz(p).Uhr.Verstellen(m_richtung == TZaehlrichtung::Abwaerts ? -d : d);
    melden(p, aeZeit);
}

void TChronolix::Tor(int p, bool heim, int delta) {
    setAktiverPlatz(p);
    int& tore = heim ? platz(p).ToreHeim : platz(p).ToreGast;
    // Goals stay within 0 to cMaxTore; a change the clamp cancels, like minus at 0, reports
    // nothing.
    const int neu = std::clamp(tore + delta, 0, cMaxTore);
    if (neu == tore)
        return;
    tore = neu;
    melden(p, aeStand);
}

void TChronolix::setHeim(int p, int team) {
    teamSetzen(p, platz(p).Heim, team);
}

void TChronolix::setGast(int p, int team) {
    teamSetzen(p, platz(p).Gast, team);
}

void TChronolix::teamSetzen(int p, int& feld, int team) {
    // Out-of-range and unchanged choices are ignored; a real choice sets TeamsGewaehlt, which
    // detaches the pitch from the plan.
    if (team < 0 || team >= m_daten.Teams.size() || team == feld)
        return;
    feld = team;
    platz(p).TeamsGewaehlt = true;
    melden(p, aeTeams);
}

void TChronolix::blinkenBeenden(int p) {
    if (!platz(p).BlinkenSeit)
        return;
    platz(p).BlinkenSeit.reset();
    melden(p, aeBlinken);
}

std::optional<TDauer> TChronolix::Takt() {
    for (int p = 0; p < Plaetze(); ++p) {
        TPlatz& pl = platz(p);
        if (pl.Uhr.SchlussminutePruefen() && BeiKlang)
            BeiKlang(TKlangEreignis::Schlussminute);
        // Only shown pitches are checked; expiry starts the flash at the current time, and the
        // flash is dropped once cBlinkDauer has passed.
        if (pl.Uhr.AblaufPruefen()) {
            pl.BlinkenSeit = m_zeit.Jetzt();
            if (BeiKlang)
                BeiKlang(TKlangEreignis::Abpfiff);
            melden(p, aeZeit | aeHalbzeit | aeBlinken);
        }
        if (pl.BlinkenSeit && m_zeit.Jetzt() - *pl.BlinkenSeit >= cBlinkDauer)
            pl.BlinkenSeit.reset();
        unsigned was = 0;
        if (Invertiert(p) != pl.GezeigtInvertiert)
            was |= aeBlinken;
        if (ZeitText(p) != pl.GezeigteZeit)
            was |= aeZeit;
        if (was)
            melden(p, was);
    }
    return NaechsterTakt();
}

std::optional<TDauer> TChronolix::NaechsterTakt() const {
    std::optional<TDauer> bald;
    auto frueher = [&bald](TDauer d) { bald = bald ? std::min(*bald, d) : d; };
    for (int p = 0; p < Plaetze(); ++p) {
        const TPlatz& pl = Platz(p);
        if (pl.Uhr.Laeuft())
            frueher(pl.Uhr.BisZurNaechstenAenderung(m_richtung));
        if (pl.BlinkenSeit) {
            const TDauer vergangen = m_zeit.Jetzt() - *pl.BlinkenSeit;
            // The rest of the current flash phase: 1.2 s into the flash, 500 − 200 gives 300 ms.
            frueher(cBlinkPhase - vergangen % TDauer(cBlinkPhase));
        }
    }
    return bald;
}

void TChronolix::melden(int p, unsigned was) {
    for (int i = 0; i < 2; ++i) {
        // With p = -1 both pitches record; the records are updated before the callback, so the
        // next Takt compares against what is being shown.
        if (p >= 0 && i != p)
            continue;
        platz(i).GezeigteZeit = ZeitText(i);
        platz(i).GezeigtInvertiert = Invertiert(i);
    }
    if (BeiAenderung)
        BeiAenderung(p, was);
}
