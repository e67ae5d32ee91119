/*
 * Checks the standings computation on hand-built TurnierDaten without any window. The helper
 * tabelle resets the counters and feeds each game to SpielUebersichtAktualisieren and then to
 * ErgebnisZaehlen. It then calls PlatzierungBestimmen and returns the team numbers in table order.
 * dfbDV sets the second flag of dfb, and the first test shows that this reorders teams level on
 * points. Other tests cover points difference, penalty goals, return games, a cycle, teams without
 * games and two groups with an organiser team.
 */
#include "results/Platzierung.h"

#include <gtest/gtest.h>

namespace {

// heim and gast are team numbers, and h and a are their goals.
struct Spiel {
    int heim, gast, h, a;
};

// One group of n teams (1..n) with the given results, placed under the rules.
std::vector<int> tabelle(TurnierDaten& d, int n, const std::vector<Spiel>& spiele, const tWertung& w, int sieg = 3,
                         int remis = 1) {
    d.SiegPkt = sieg;
    d.UnentPkt = remis;
    d.Turniergruppe[1].TeamAnfNr = 1;
    d.Turniergruppe[1].TeamEndNr = n;
    d.Turniergruppe[1].GruppenTeilnehmer = n;
    // Clearing the counters lets tabelle be called repeatedly on the same data, as several tests
    // do.
    ZaehlerZuruecksetzen(d);
    for (const Spiel& s : spiele) {
        SpielUebersichtAktualisieren(d, s.heim, s.gast, s.h, s.a);
        ErgebnisZaehlen(d, s.heim, s.gast, s.h, s.a);
    }
    // false ranks a single group.
    PlatzierungBestimmen(d, false, w);
    std::vector<int> ergebnis;
    for (int i = 1; i <= n; ++i)
        ergebnis.push_back(d.SortierteTabelle[i].Nr);
    return ergebnis;
}

const tWertung dfb{true, false, true, true, false};
const tWertung dfbDV{true, true, true, true, false};

TEST(Platzierung, BeispielDirekterVergleichEntscheidetZwischenPunktgleichen) {
    const std::vector<Spiel> spiele = {{1, 2, 1, 0}, {3, 4, 0, 2}, {1, 3, 0, 0},
                                       {2, 4, 4, 0}, {1, 4, 0, 3}, {2, 3, 2, 2}};
    TurnierDaten d;
    // Points: team 4 has 6, teams 1 and 2 have 4 each, team 3 has 2. Team 1 beat team 2 1:0, so
    // head-to-head puts it ahead of team 2.
    EXPECT_EQ(tabelle(d, 4, spiele, dfbDV), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(d.Mannschaften[1].Punkte, 4);
    EXPECT_EQ(d.Mannschaften[2].TorDifferenz, 3);
    EXPECT_EQ(d.Mannschaften[3].Punkte, 2);
    EXPECT_EQ(d.Mannschaften[4].Platz, 1);
    EXPECT_EQ(d.Mannschaften[3].Platz, 4);
    // Without head-to-head, goal difference decides: team 2 has +3 (6:3) and team 1 has −2 (1:3),
    // so team 2 comes before team 1.
    EXPECT_EQ(tabelle(d, 4, spiele, dfb), (std::vector<int>{4, 2, 1, 3}));
}

TEST(Platzierung, AustauschdurchgaengeSindNichtStabilUndElfmeterEntscheidetZuletzt) {
    const std::vector<Spiel> spiele = {{1, 3, 0, 1}, {2, 3, 0, 1}, {1, 2, 0, 0}};
    TurnierDaten d;
    // Nothing separates teams 1 and 2 (1 point and 0:1 each), yet the exchange passes leave them
    // as 2 before 1.
    EXPECT_EQ(tabelle(d, 3, spiele, dfb), (std::vector<int>{3, 2, 1}));
    // Penalty goals break the remaining tie: 5 against 4 puts team 1 ahead of team 2.
    d.Mannschaften[1].ElfmeterTore = 5;
    d.Mannschaften[2].ElfmeterTore = 4;
    EXPECT_EQ(tabelle(d, 3, spiele, dfb), (std::vector<int>{3, 1, 2}));
    // Penalty goals never lift a team over one with more points.
    d.Mannschaften[1].ElfmeterTore = 9;
    d.Mannschaften[3].ElfmeterTore = 0;
    EXPECT_EQ(tabelle(d, 3, spiele, dfb).front(), 3);
}

TEST(Platzierung, PunktdifferenzStattPluspunkten) {
    const std::vector<Spiel> spiele = {{1, 4, 1, 0}, {2, 4, 1, 0}, {2, 3, 1, 0},
                                       {3, 2, 1, 0}, {3, 4, 2, 0}, {4, 3, 1, 0}};
    TurnierDaten d;
    // Teams 2 and 3 both have 6 points and +1, and team 3's 3 goals against team 2's 2 put it
    // first. Team 1 (3 points, +1) is ahead of team 4 (3 points, −3).
    EXPECT_EQ(tabelle(d, 4, spiele, dfb), (std::vector<int>{3, 2, 1, 4}));
    // Each loss counts SiegPkt minus points: team 2 lost once, so it has 3.
    EXPECT_EQ(d.Mannschaften[2].mPunkte, 3);
    // Team 4 has 3 plus points and three losses, 3 − 9 = −6.
    EXPECT_EQ(d.Mannschaften[4].dPunkte, -6);
    tWertung mitDifferenz = dfb;
    mitDifferenz.MitPunktdifferenz = true;
    // By points difference: team 2 has 6−3 = 3 and team 1 has 3−0 = 3, team 3 has 6−6 = 0 and team
    // 4 has −6, hence 2, 1, 3, 4.
    EXPECT_EQ(tabelle(d, 4, spiele, mitDifferenz), (std::vector<int>{2, 1, 3, 4}));
}

TEST(Platzierung, DirekterVergleichSummiertHinUndRueckspiel) {
    // 1:0 and 2:3 between teams 1 and 2 give 3:3: the goal difference decides.
    // Team 3 loses to both, more heavily to team 2.
    const std::vector<Spiel> spiele = {{1, 2, 1, 0}, {2, 1, 3, 2}, {1, 3, 1, 0}, {2, 3, 4, 0}};
    TurnierDaten d;
    // Overall, team 2 has 7:3 and team 1 has 4:3, so team 2 is first.
    EXPECT_EQ(tabelle(d, 3, spiele, dfbDV), (std::vector<int>{2, 1, 3}));
    // GegenManschaft[2] of team 1 sums both games, 1+2 scored and 0+3 conceded.
    EXPECT_EQ(d.Spieluebersicht[1].GegenManschaft[2].Erziehlt, 3);
    EXPECT_EQ(d.Spieluebersicht[1].GegenManschaft[2].Erhalten, 3);
    // Team 2 played three games, so its overview holds three entries.
    EXPECT_EQ(d.Spieluebersicht[2].SpielNr, 3);
    EXPECT_EQ(d.Spieluebersicht[2].Spiel[2].HeimNr, 2);
    EXPECT_EQ(d.Spieluebersicht[1].Spiel[2].HeimTore, 3);  // recorded from the home side
}

TEST(Platzierung, ZyklusImDirektenVergleichFolgtDerSchleifenreihenfolge) {
    // 1 beats 2, 2 beats 3, 3 beats 1, all 1:0: equal in points and goals.
    const std::vector<Spiel> spiele = {{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 1, 1, 0}};
    TurnierDaten d;
    // Block 1..3: (1,2) no swap, (1,3) swap -> 3,2,1; (2,3) 2 beat... team 2 vs team 1: 0:1 -> swap -> 3,1,2.
    // Re-run from position 2: (2,3) = team 1 vs team 2: 1:0 -> no swap.
    EXPECT_EQ(tabelle(d, 3, spiele, dfbDV), (std::vector<int>{3, 1, 2}));
}

TEST(Platzierung, OhnePunkteUndSonderfaelle) {
    TurnierDaten d;
    // Without the points pass the blocks are neighbours in team order with equal points.
    tWertung ohnePunkte{false, false, true, false, false};
    const std::vector<Spiel> spiele = {{1, 2, 0, 3}, {3, 4, 1, 0}};
    EXPECT_EQ(tabelle(d, 4, spiele, ohnePunkte), (std::vector<int>{1, 2, 3, 4}));
    // A team without results takes part with zeros.
    EXPECT_EQ(tabelle(d, 4, {{1, 2, 2, 0}}, dfb), (std::vector<int>{1, 3, 4, 2}));
    // Teams 3 and 4 tie at 0 points and 0:0 and keep their team order, while team 2's 0:2 puts it
    // last.
    EXPECT_EQ(d.Mannschaften[3].Punkte, 0);
    EXPECT_EQ(d.Mannschaften[2].Platz, 4);
    // A single team is first.
    EXPECT_EQ(tabelle(d, 1, {}, dfb), (std::vector<int>{1}));
    EXPECT_EQ(d.Mannschaften[1].Platz, 1);
}

TEST(Platzierung, ZweiGruppenUndVeranstalter) {
    TurnierDaten d;
    d.SiegPkt = 3;
    d.UnentPkt = 1;
    d.VeranstalterMannschaft = 2;
    d.Turniergruppe[1] = {};
    d.Turniergruppe[1].TeamAnfNr = 1;
    d.Turniergruppe[1].TeamEndNr = 3;
    d.Turniergruppe[1].GruppenTeilnehmer = 3;
    d.Turniergruppe[2].TeamAnfNr = 4;
    d.Turniergruppe[2].TeamEndNr = 6;
    d.Turniergruppe[2].GruppenTeilnehmer = 3;
    ZaehlerZuruecksetzen(d);
    for (const Spiel& s : std::vector<Spiel>{{2, 1, 1, 1}, {3, 2, 2, 0}, {5, 6, 0, 1}, {4, 6, 0, 2}}) {
        SpielUebersichtAktualisieren(d, s.heim, s.gast, s.h, s.a);
        ErgebnisZaehlen(d, s.heim, s.gast, s.h, s.a);
    }
    // true ranks the groups apart: SortierteTabelle holds group A in 1..3 and group B from 4, and
    // each group has its own place 1.
    PlatzierungBestimmen(d, true, dfb);
    EXPECT_EQ(d.SortierteTabelle[4].Nr, 6);
    EXPECT_EQ(d.Mannschaften[6].Platz, 1);
    EXPECT_EQ(d.Mannschaften[3].Platz, 1);
    // Team 1 drew away at the organiser team 2, and team 3 beat it at home.
    EXPECT_EQ(d.Mannschaften[1].aGegenVeranstalter, unentschieden);
    EXPECT_EQ(d.Mannschaften[3].hGegenVeranstalter, gesiegt);
    EXPECT_EQ(d.Mannschaften[2].hUnentschieden, 1);
    EXPECT_EQ(d.Mannschaften[2].aVerloren, 1);
    // The organiser's away loss at team 3 adds SiegPkt = 3 to its away minus points.
    EXPECT_EQ(d.Mannschaften[2].maPunkte, 3);
}

}  // namespace
