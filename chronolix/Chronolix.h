#pragma once
// The clock program's model: one match per pitch (teams, goals, half, clock),
// the data taken from the main program, and the events the windows and the
// sound follow. Works without any window; the windows only show it.

#include "chronolix/SpielFolge.h"
#include "chronolix/Spieluhr.h"
#include "chronolix/UhrDaten.h"

#include <array>
#include <functional>
#include <optional>

enum class TKlangEreignis { Anpfiff, Schlussminute, Abpfiff };

// What changed, so that a window redraws only that part.
enum TAenderung : unsigned {
    aeZeit = 1,      // the shown time
    aeStand = 2,     // goals
    aeTeams = 4,     // team names or choice
    aeHalbzeit = 8,  // half, running state
    aeBlinken = 16,  // flash phase after the end of time
    aeAufbau = 32,   // number of pitches, settings: everything
};

struct TPlatz {
    explicit TPlatz(const TZeitgeber& zeit) : Uhr(zeit) {}
    TSpieluhr Uhr;
    int Heim = 0;  // indexes into the team list
    int Gast = 1;
    // Until the operator picks teams the pitch follows the plan, or without
    // one the list (pitch 2 the second pair).
    bool TeamsGewaehlt = false;
    // The match of the plan on this pitch (index into its list), -1 without plan;
    // until the operator steps on, the first one without a result.
    int Spiel = -1;
    bool SpielGewaehlt = false;
    int ToreHeim = 0;
    int ToreGast = 0;
    int Halbzeit = 1;
    std::optional<TDauer> BlinkenSeit;  // the end of time, while the display flashes
    // What was last reported, so that only changes are reported.
    QString GezeigteZeit;
    bool GezeigtInvertiert = false;
};

constexpr int cMaxTore = 99;

class TChronolix {
public:
    explicit TChronolix(const TZeitgeber& zeit);

    // New data from the store: times and names change, the running matches stay.
    void DatenUebernehmen(const TUhrDaten& daten);
    const TUhrDaten& Daten() const { return m_daten; }
    // The match plan from the data document; an empty one: the team list decides.
    void PlanUebernehmen(const TSpielFolge& plan);
    const TSpielFolge& Plan() const { return m_plan; }
    // The pitch shows a match of the plan (and not teams the operator picked).
    bool NachPlan(int p) const;
    // That match; nullptr when the pitch does not follow the plan.
    const TUhrSpiel* PlanSpiel(int p) const;

    TZaehlrichtung Richtung() const { return m_richtung; }
    void setRichtung(TZaehlrichtung r);
    int Halbzeiten() const { return m_halbzeiten; }
    void setHalbzeiten(int n);
    bool Endrunde() const { return m_endrunde; }
    void setEndrunde(bool an);
    int Plaetze() const { return AnzahlPlaetze(m_daten, m_endrunde); }
    int AktiverPlatz() const { return m_aktiv; }
    void setAktiverPlatz(int p);
    // Minutes of a half as the current stage plays it.
    int Minuten() const { return m_endrunde ? m_daten.SpielzeitEndRd : m_daten.Spielzeit; }

    const TPlatz& Platz(int p) const { return m_plaetze[size_t(p)]; }
    QString HeimName(int p) const;
    QString GastName(int p) const;
    QString ZeitText(int p) const { return Platz(p).Uhr.Text(m_richtung); }
    QString HalbzeitText(int p) const;
    bool NaechsteHalbzeitMoeglich(int p) const { return Platz(p).Halbzeit < m_halbzeiten; }
    // Inverted colours right now (the flash after the end of time).
    bool Invertiert(int p) const;

    // Operations of one pitch; each also makes it the active pitch.
    void StartStopp(int p);
    void Zuruecksetzen(int p);
    void NaechsteHalbzeit(int p);
    // Goals 0:0, first half, clock reset; the pitch's next match of the plan,
    // or without a plan the next teams of the list (with two pitches each
    // pitch skips the pair of the other).
    void NaechstesSpiel(int p);
    // Moves the shown time by the given seconds (up or down, whatever the direction).
    void ZeitVerstellen(int p, int sekunden);
    void Tor(int p, bool heim, int delta);
    void setHeim(int p, int team);
    void setGast(int p, int team);

    // The periodic check: events of the clocks, changes of the shown time and
    // of the flash. Returns when it wants to be called next (none: nothing runs).
    std::optional<TDauer> Takt();
    // When the next check is due, without running it.
    std::optional<TDauer> NaechsterTakt() const;

    std::function<void(int platz, unsigned aenderung)> BeiAenderung;
    std::function<void(TKlangEreignis)> BeiKlang;

private:
    TPlatz& platz(int p) { return m_plaetze[size_t(p)]; }
    void melden(int p, unsigned was);
    void blinkenBeenden(int p);
    void teamSetzen(int p, int& feld, int team);
    void dauerSetzen();
    void teamsAnpassen();
    void planSpielSetzen(int p, int spiel);

    const TZeitgeber& m_zeit;
    TUhrDaten m_daten;
    TSpielFolge m_plan;
    std::array<TPlatz, 2> m_plaetze;
    TZaehlrichtung m_richtung = TZaehlrichtung::Abwaerts;
    int m_halbzeiten = 2;
    bool m_endrunde = false;
    int m_aktiv = 0;
};

constexpr std::chrono::milliseconds cBlinkPhase{500};
constexpr std::chrono::seconds cBlinkDauer{10};
