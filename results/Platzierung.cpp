/*
 * Builds the group standings from the results. ZaehlerZuruecksetzen clears the counters, then each
 * result goes through ErgebnisZaehlen for points, goals and wins and through
 * SpielUebersichtAktualisieren for the per-team match list and head-to-head goals.
 * PlatzierungBestimmen copies each group's teams into SortierteTabelle, orders them by the enabled
 * criteria of tWertung in exchange passes and writes Platz back. That order is needed: the
 * placement reads the differences that ErgebnisZaehlen computes and the head-to-head sums of the
 * overview, so both must hold every result first.
 */
#include "results/Platzierung.h"

#include <utility>

void ZaehlerZuruecksetzen(TurnierDaten& d) {
    // Index 0 is left untouched; PlatzierungBestimmen copies it into SortierteTabelle[0] as it
    // stands.
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tMannschaften& m = d.Mannschaften[i];
        m.Punkte = m.hPunkte = m.aPunkte = 0;
        m.mPunkte = m.mhPunkte = m.maPunkte = 0;
        m.Tore = m.hTore = m.aTore = 0;
        m.GegenTore = m.hGegentore = m.aGegentore = 0;
        m.TorDifferenz = m.hTorDifferenz = m.aTorDifferenz = 0;
        m.Siege = m.hSiege = m.aSiege = 0;
        m.Unentschieden = m.hUnentschieden = m.aUnentschieden = 0;
        m.Verloren = m.hVerloren = m.aVerloren = 0;
        m.Platz = 0;
        m.hGegenVeranstalter = m.aGegenVeranstalter = NochNichtGespielt;
        // SpielNr back to 0 so the next results fill the match list from position 1 again.
        d.Spieluebersicht[i].SpielNr = 0;
        d.Spieluebersicht[i].GegenManschaft.fill(tGegnerTore{});
    }
}

void SpielUebersichtAktualisieren(TurnierDaten& d, int H, int G, int h, int a) {
    // Team numbers outside 1..MaxAnzMannschaften are ignored without any effect.
    if (H < 1 || H > MaxAnzMannschaften || G < 1 || G > MaxAnzMannschaften)
        return;
    const tSpieluebersicht spiel{H, G, h, a};
    // Both teams get the same record, home team and home goals first, whichever side they played
    // on.
    for (tTeamSpieluebersicht* u : {&d.Spieluebersicht[H], &d.Spieluebersicht[G]}) {
        // More matches than a season can hold cannot come from a plan; they are not listed.
        if (u->SpielNr < MaxSpieltage)
            u->Spiel[++u->SpielNr] = spiel;
    }
    // Head-to-head goals add up over repeated meetings: 2:1 and then 0:0 between H and G leave H
    // with 2 scored and 1 conceded against G.
    d.Spieluebersicht[H].GegenManschaft[G].Erziehlt += h;
    d.Spieluebersicht[H].GegenManschaft[G].Erhalten += a;
    d.Spieluebersicht[G].GegenManschaft[H].Erziehlt += a;
    d.Spieluebersicht[G].GegenManschaft[H].Erhalten += h;
}

namespace {

tErgebnisArt ausSicht(int eigene, int gegner) {
    if (eigene > gegner)
        return gesiegt;
    if (eigene < gegner)
        return verloren;
    return unentschieden;
}

// All differences are recomputed from the totals, so calling this after each result keeps them
// current.
void differenzen(tMannschaften& m) {
    m.dPunkte = m.Punkte - m.mPunkte;
    m.dhPunkte = m.hPunkte - m.mhPunkte;
    m.daPunkte = m.aPunkte - m.maPunkte;
    m.TorDifferenz = m.Tore - m.GegenTore;
    m.hTorDifferenz = m.hTore - m.hGegentore;
    m.aTorDifferenz = m.aTore - m.aGegentore;
}

}  // namespace

// The m fields count minus points: a loss hands the winner's points to the loser as minus points,
// a draw gives each team the draw points both as plus and minus points. With SiegPkt 3 and
// UnentPkt 1, a 2:1 gives the home team 3 points and the guest 3 minus points; a 1:1 gives both 1
// point and 1 minus point.
void ErgebnisZaehlen(TurnierDaten& d, int H, int G, int h, int a) {
    if (H < 1 || H > MaxAnzMannschaften || G < 1 || G > MaxAnzMannschaften)
        return;
    tMannschaften& heim = d.Mannschaften[H];
    tMannschaften& gast = d.Mannschaften[G];
    const int sieg = d.SiegPkt, remis = d.UnentPkt;
    if (h > a) {
        heim.Punkte += sieg;
        heim.hPunkte += sieg;
        ++heim.Siege;
        ++heim.hSiege;
        gast.mPunkte += sieg;
        gast.maPunkte += sieg;
        ++gast.Verloren;
        ++gast.aVerloren;
    } else if (h < a) {
        gast.Punkte += sieg;
        gast.aPunkte += sieg;
        ++gast.Siege;
        ++gast.aSiege;
        heim.mPunkte += sieg;
        heim.mhPunkte += sieg;
        ++heim.Verloren;
        ++heim.hVerloren;
    } else {
        ++heim.Unentschieden;
        ++heim.hUnentschieden;
        heim.Punkte += remis;
        heim.hPunkte += remis;
        heim.mPunkte += remis;
        heim.mhPunkte += remis;
        ++gast.Unentschieden;
        ++gast.aUnentschieden;
        gast.Punkte += remis;
        gast.aPunkte += remis;
        gast.mPunkte += remis;
        gast.maPunkte += remis;
    }
    // Only the opponent of the organiser team gets its field, judged from that opponent's side; a
    // later meeting overwrites an earlier one. With VeranstalterMannschaft 0 nothing is set.
    const int v = d.VeranstalterMannschaft;
    if (v != 0 && v == H)
        gast.aGegenVeranstalter = ausSicht(a, h);
    else if (v != 0 && v == G)
        heim.hGegenVeranstalter = ausSicht(h, a);
    heim.Tore += h;
    heim.GegenTore += a;
    heim.hTore += h;
    heim.hGegentore += a;
    gast.Tore += a;
    gast.GegenTore += h;
    gast.aTore += a;
    gast.aGegentore += h;
    differenzen(heim);
    differenzen(gast);
}

void PlatzierungBestimmen(TurnierDaten& d, bool ZweiGruppen, const tWertung& w) {
    auto& P = d.SortierteTabelle;
    P[0] = d.Mannschaften[0];

    // A true result means team x ranks below y and the pair is swapped. With point difference the
    // difference comes first and points only split equal differences; without it only points
    // count, and the DifGleichPktGleich pass does nothing.
    auto gleichheit = [&P, &w](tPunktgleichheit art, int x, int y) {
        const tMannschaften& a = P[x];
        const tMannschaften& b = P[y];
        if (w.MitPunktdifferenz) {
            switch (art) {
                case PktUndDifGleich:
                    return a.dPunkte == b.dPunkte && a.Punkte == b.Punkte;
                case PktUngleich:
                    return a.dPunkte < b.dPunkte;
                case DifGleichPktGleich:
                    return a.dPunkte == b.dPunkte && a.Punkte < b.Punkte;
            }
        }
        switch (art) {
            case PktUndDifGleich:
                return a.Punkte == b.Punkte;
            case PktUngleich:
                return a.Punkte < b.Punkte;
            case DifGleichPktGleich:
                return false;
        }
        return false;
    };
    auto tausche = [&P](int x, int y) { std::swap(P[x], P[y]); };
    // True when team m has the better goals: a greater difference, or the same difference and more
    // goals scored. For example +3 with 10 goals against +3 with 12 goals is true.
    auto torBesser = [&P](int l, int m) {
        return P[l].TorDifferenz < P[m].TorDifferenz ||
               (P[l].TorDifferenz == P[m].TorDifferenz && P[l].Tore < P[m].Tore);
    };

    // Group 2 is only ordered when two groups are played.
    for (int g = 1; g <= (ZweiGruppen ? 2 : 1); ++g) {
        const int A = d.Turniergruppe[g].TeamAnfNr;
        const int E = d.Turniergruppe[g].TeamEndNr;
        // A group whose team range is empty or out of bounds is skipped and keeps its old places.
        if (A < 1 || E > MaxAnzMannschaften || A > E)
            continue;
        for (int i = A; i <= E; ++i)
            P[i] = d.Mannschaften[i];

        // Exchange passes, not stable sorts: equal teams keep the order the
        // earlier passes left them in.
        if (w.MitPunkten) {
            // Each position j is compared with every later team and takes it whenever that team is
            // better, so after the pass position A holds the most points.
            for (int j = A; j < E; ++j)
                for (int k = j + 1; k <= E; ++k)
                    if (gleichheit(PktUngleich, j, k))
                        tausche(j, k);
            if (w.MitPunktdifferenz)
                for (int j = A; j < E; ++j)
                    for (int k = j + 1; k <= E; ++k)
                        if (gleichheit(DifGleichPktGleich, j, k))
                            tausche(j, k);
        }
        if (w.MitTorverhaeltnis) {
            // Every start position inside a tie block forms its own shorter
            // block and runs the pair tests again.
            for (int j = A; j < E; ++j) {
                int k = j;
                // The tie block runs from j as long as the next team equals team j (not its
                // neighbour) on points, and on point difference when that counts.
                while (k < E && gleichheit(PktUndDifGleich, j, k + 1))
                    ++k;
                for (int l = j; l < k; ++l)
                    for (int m = l + 1; m <= k; ++m) {
                        // Only the pair's own meetings count: l loses its place when it scored
                        // less against m, or the same and m has the better overall goals.
                        if (w.MitDirektemVergleich) {
                            const tGegnerTore& gg = d.Spieluebersicht[P[l].Nr].GegenManschaft[P[m].Nr];
                            if (gg.Erziehlt < gg.Erhalten || (gg.Erziehlt == gg.Erhalten && torBesser(l, m)))
                                tausche(l, m);
                        } else if (torBesser(l, m)) {
                            tausche(l, m);
                        }
                    }
            }
        }
        if (w.Mit9_11mSchiessen) {
            for (int j = A; j < E; ++j) {
                int k = j;
                // With goal ratio in use a team joins the block only when its goal difference and
                // goals also equal those of team j.
                while (k < E && gleichheit(PktUndDifGleich, j, k + 1) &&
                       (!w.MitTorverhaeltnis ||
                        (P[j].TorDifferenz == P[k + 1].TorDifferenz && P[j].Tore == P[k + 1].Tore)))
                    ++k;
                for (int l = j; l < k; ++l)
                    for (int m = l + 1; m <= k; ++m)
                        if (P[l].ElfmeterTore < P[m].ElfmeterTore)
                            tausche(l, m);
            }
        }
        // Places count from 1 inside each group: with five teams in group A at positions 1..5 and
        // group B at 6..10, Turniergruppe[1].GruppenTeilnehmer is 5 and B's first team gets place
        // 1. Group 1 reads Turniergruppe[0].
        const int vorher = d.Turniergruppe[g - 1].GruppenTeilnehmer;
        for (int j = A; j <= E; ++j) {
            P[j].Platz = j - vorher;
            // The place is also written to the team's own record through Nr, so both tables agree.
            d.Mannschaften[P[j].Nr].Platz = j - vorher;
        }
    }
}
