#pragma once
// The games of the final round as data: the crosswise intermediate round and
// the placement games and final, each on pitch A and (in the two-pitch layout)
// pitch B. The final-round window fills and edits them and shows them in its
// grids; the tournament file, the export, the print pages and the final
// standings read them here.

#include <QList>
#include <QString>
#include <array>

// The shoot-out of a drawn knock-out game; -1 when there was none.
struct tElfmeter {
    int Heim = -1;
    int Gast = -1;
    bool Vorhanden() const { return Heim >= 0 && Gast >= 0; }
};

// Whether and how a final round follows the groups, as the final-round
// planning window shows and changes it (each switch and field is bound here).
struct tEndrundenPlanung {
    bool MitEndrunde = false;
    bool MitZwRunde = false;
    bool MitPlatzierungsspielen = false;
    bool EinPlatz = false;     // the final round on one pitch
    bool ZeitManuell = false;  // kick-off times typed, not computed
    int Spieldauer = 0;
    int SpielPause = 0;
    int Zeitversatz = 0;
    // Both pitches: the tournament plays on two and the final round is not put on one.
    bool AufZweiPlaetzen(bool turnierAufZweiPlaetzen) const { return turnierAufZweiPlaetzen && !EinPlatz; }
};

// The four lists, in the order of the window and of the file.
enum class tEndrundenFeld { ZwrPlatzA, ZwrPlatzB, PlatzA, PlatzB };
inline constexpr std::array<tEndrundenFeld, 4> cEndrundenFelder{tEndrundenFeld::ZwrPlatzA, tEndrundenFeld::ZwrPlatzB,
                                                                tEndrundenFeld::PlatzA, tEndrundenFeld::PlatzB};
inline bool IstZwischenrunde(tEndrundenFeld f) {
    return f == tEndrundenFeld::ZwrPlatzA || f == tEndrundenFeld::ZwrPlatzB;
}

// Offen: no readable result. Gespielt: the result stands for the teams shown.
// Markiert: the result was entered for other teams (a group result changed
// after it); it stays and counts, shown marked until it is entered again.
enum class tSpielZustand { Offen, Gespielt, Markiert };

struct tEndrundenSpiel {
    QString Zeit;     // kick-off as shown ("13:12")
    QString SpielUm;  // the slot (" 1 .Platz") or the pairing rule ("2.GrA - 1.GrB")
    QString Heim;     // a team, or the placeholder of its origin ("Sieger ZwR …")
    QString Gast;
    QString Schiri;
    QString Ergebnis;  // as entered: "2 : 2 (4 : 3)"; empty while not played
    // The result read from Ergebnis at the last refill.
    bool Gueltig = false;
    int ToreHeim = 0;
    int ToreGast = 0;
    tElfmeter Elfmeter;
    tSpielZustand Zustand = tSpielZustand::Offen;
    // The teams the result was entered for, once both are real teams.
    bool TeamsGemerkt = false;
    QString ErgebnisHeim;
    QString ErgebnisGast;
    // The last readable Ergebnis: an unreadable entry falls back to it.
    QString GueltigerText;
    // The plain draw has been explained once.
    bool RemisErklaert = false;
};

class tEndrunde {
public:
    QList<tEndrundenSpiel>& Spiele(tEndrundenFeld f) { return m_spiele[size_t(f)]; }
    const QList<tEndrundenSpiel>& Spiele(tEndrundenFeld f) const { return m_spiele[size_t(f)]; }
    // Game nr (1 = first) of a list; an empty game outside it.
    const tEndrundenSpiel& Spiel(tEndrundenFeld f, int nr) const {
        static const tEndrundenSpiel leer;
        const QList<tEndrundenSpiel>& l = Spiele(f);
        return nr >= 1 && nr <= l.size() ? l[nr - 1] : leer;
    }
    // The same to change; nullptr outside the list.
    tEndrundenSpiel* SpielAendern(tEndrundenFeld f, int nr) {
        QList<tEndrundenSpiel>& l = Spiele(f);
        return nr >= 1 && nr <= l.size() ? &l[nr - 1] : nullptr;
    }
    int Anzahl(tEndrundenFeld f) const { return int(Spiele(f).size()); }
    // Growing adds open games; shrinking drops the last ones.
    void setAnzahl(tEndrundenFeld f, int n) { Spiele(f).resize(qMax(0, n)); }
    // The list is part of the layout shown (the intermediate round, pitch B).
    bool Sichtbar(tEndrundenFeld f) const { return m_sichtbar[size_t(f)]; }
    void setSichtbar(tEndrundenFeld f, bool s) { m_sichtbar[size_t(f)] = s; }

private:
    // One game in every list until the first layout, as the window starts.
    std::array<QList<tEndrundenSpiel>, 4> m_spiele{QList<tEndrundenSpiel>(1), QList<tEndrundenSpiel>(1),
                                                   QList<tEndrundenSpiel>(1), QList<tEndrundenSpiel>(1)};
    std::array<bool, 4> m_sichtbar{true, true, true, true};
};
