// The final standings list: places decided by the final-round games, the
// teams outside them filled in from the group tables.

#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"

namespace {

QString zeile(int platz, const QString& team) {
    return QString::number(platz) + QStringLiteral(": ") + team;
}

}  // namespace

QString TEndrundenDlg::PlatzTeam(int position) const {
    if (position < 1 || position > MaxAnzMannschaften)
        return QString();
    const int nr = d.SortierteTabelle[position].Nr;
    // Before the first placement the table is in team order.
    return d.TeamName(nr >= 1 && nr <= MaxAnzMannschaften ? nr : position);
}

void TEndrundenDlg::EndergebnisseZerlegen(int EndPlatz, int SpielNr, tEndrundenFeld feld, bool& KeinErgebnisGefunden) {
    const bool gueltig = ErgebnisLesen(feld, SpielNr);
    const tEndrundenSpiel& s = runde().Spiel(feld, SpielNr);
    if (gueltig)
        KeinErgebnisGefunden = false;
    for (TEndergebnisDlg* dlg : {kontext.EndergebnisDlg.get(), kontext.EndergebnisDlg2.get()}) {
        if (!dlg)
            continue;
        TEndstandListe& liste = dlg->TreeViewEndstand;
        if (EndPlatz >= liste.Anzahl())
            continue;
        if (gueltig) {
            liste.setEintrag(EndPlatz - 1, zeile(EndPlatz - 1, Sieger(s)));
            liste.setEintrag(EndPlatz, zeile(EndPlatz, Verlierer(s)));
        } else {
            // Not played yet: both teams share the upper place of the game.
            liste.setEintrag(EndPlatz - 1, zeile(EndPlatz - 1, s.Heim));
            liste.setEintrag(EndPlatz, zeile(EndPlatz - 1, s.Gast));
        }
    }
}

void TEndrundenDlg::EndergebnisslisteVervollstaendigen(bool Alle) {
    TEndstandListe& liste = kontext.EndergebnisDlg->TreeViewEndstand;
    const int P = d.AnzPlatzierungsSpiele;
    // Teams outside the games played so far share the place after them.
    const int platz = Alle ? 1 : 2 * P + 1;
    const int abGruppenplatz = Alle ? 1 : P + 1;
    const int G1 = d.Turniergruppe[1].GruppenTeilnehmer;
    const int G2 = d.Turniergruppe[2].GruppenTeilnehmer;
    int eintrag = platz;
    for (int p = abGruppenplatz; p <= G1 && eintrag < liste.Anzahl(); ++p)
        liste.setEintrag(eintrag++, zeile(platz, PlatzTeam(p)));
    for (int p = abGruppenplatz; p <= G2 && eintrag < liste.Anzahl(); ++p)
        liste.setEintrag(eintrag++, zeile(platz, PlatzTeam(G1 + p)));
}

void TEndrundenDlg::EndergebnisDarstellen() {
    bool KeinErgebnisGefunden = true;
    EndergebnisslisteVervollstaendigen(true);
    EndergebnisSpieleEintragen(KeinErgebnisGefunden);
    // A game without a result lists everybody from place 1 again, over the games
    // entered before it; a later game with one must not leave those rows so
    // (a team twice, the game's own teams missing): the games once more.
    if (!KeinErgebnisGefunden)
        EndergebnisSpieleEintragen(KeinErgebnisGefunden);
    // An unreadable entry has fallen back to its last result (a refill shows it at its end).
    if (!m_fuellen)
        Zeigen();
}

void TEndrundenDlg::EndergebnisSpieleEintragen(bool& KeinErgebnisGefunden) {
    const tEndrundenFeld A = tEndrundenFeld::PlatzA, B = tEndrundenFeld::PlatzB;
    if (!ZweiPlatzLayout()) {
        const int RC = runde().Anzahl(A) + 1;
        for (int s = 1; s < RC; ++s) {
            EndergebnisseZerlegen(2 * (RC - s), s, A, KeinErgebnisGefunden);
            EndergebnisslisteVervollstaendigen(KeinErgebnisGefunden);
        }
        return;
    }
    const int RC1 = runde().Anzahl(A) + 1;
    const int RC2 = runde().Anzahl(B) + 1;
    for (int s = 1; s < RC1; ++s) {
        if (RC1 == RC2) {
            const int EndPlatz = 4 * (RC1 - s);
            EndergebnisseZerlegen(EndPlatz, s, B, KeinErgebnisGefunden);
            EndergebnisslisteVervollstaendigen(KeinErgebnisGefunden);
            EndergebnisseZerlegen(EndPlatz - 2, s, A, KeinErgebnisGefunden);
            EndergebnisslisteVervollstaendigen(KeinErgebnisGefunden);
        } else {
            const int EndPlatz = 4 * (RC1 - s) - 2;
            EndergebnisseZerlegen(EndPlatz, s, A, KeinErgebnisGefunden);
            EndergebnisslisteVervollstaendigen(KeinErgebnisGefunden);
            if (EndPlatz > 2) {
                EndergebnisseZerlegen(EndPlatz - 2, s, B, KeinErgebnisGefunden);
                EndergebnisslisteVervollstaendigen(KeinErgebnisGefunden);
            }
        }
    }
}
