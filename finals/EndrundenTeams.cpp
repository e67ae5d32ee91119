// Filling the final-round games: group places and their placeholders, the
// crosswise intermediate round, the placement games and the winners and losers
// carried forward, in the one-pitch and the two-pitch layout.

#include "core/Hauptfenster.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "results/Ergebniszerlegung.h"
#include "results/Tabelle.h"
#include "support/INITTools.h"

namespace {

// "  1 .Platz": the first place a game decides.
QString platzText(int platz) {
    return ergaenzen(QString::number(platz), 2, u' ') + QStringLiteral(" .Platz");
}

}  // namespace

// --- results ----------------------------------------------------------------------------------

bool TEndrundenDlg::ErgebnisLesen(tEndrundenFeld f, int nr) {
    tEndrundenSpiel* s = spiel(f, nr);
    if (!s)
        return false;
    // The key pairs the field with the game number; while a refill runs, a game already parsed
    // returns its stored validity without being parsed again.
    const QPair<int, int> schluessel{int(f), nr};
    if (m_fuellen && m_gelesen.contains(schluessel))
        return s->Gueltig;
    const QString text = s->Ergebnis;
    // Goals and shoot-out are cleared first, so a text that fails to parse leaves no goals from an
    // earlier result.
    s->ToreHeim = s->ToreGast = 0;
    s->Elfmeter = {};
    s->Gueltig = ErgebnissZerlegen(dienste, text, s->ToreHeim, s->ToreGast, &s->Elfmeter);
    if (s->Gueltig) {
        // The last text that parsed is kept so that a later unparsable entry can be put back.
        s->GueltigerText = text;
    } else if (!text.trimmed().isEmpty()) {
        // A non-empty entry that does not parse is replaced by the last valid text, which is
        // parsed again with the global ErgebnisLesen, so the game keeps its earlier result.
        s->Ergebnis = s->GueltigerText;
        s->ToreHeim = s->ToreGast = 0;
        s->Elfmeter = {};
        s->Gueltig = ::ErgebnisLesen(s->Ergebnis, s->ToreHeim, s->ToreGast, &s->Elfmeter);
    } else {
        // An emptied cell also forgets the last valid text, so the game counts as unplayed and a
        // later typo has nothing to fall back on.
        s->GueltigerText.clear();
    }
    if (m_fuellen)
        m_gelesen.insert(schluessel);
    return s->Gueltig;
}

// A draw without shoot-out counts as a win of the second team.
QString TEndrundenDlg::Sieger(const tEndrundenSpiel& s) {
    return HeimKommtWeiter(s.ToreHeim, s.ToreGast, s.Elfmeter) ? s.Heim : s.Gast;
}

QString TEndrundenDlg::Verlierer(const tEndrundenSpiel& s) {
    // Uses the same test as Sieger, so for any result Sieger and Verlierer name opposite slots of
    // the game.
    return HeimKommtWeiter(s.ToreHeim, s.ToreGast, s.Elfmeter) ? s.Gast : s.Heim;
}

// --- marks ------------------------------------------------------------------------------------

bool TEndrundenDlg::IstTeam(const QString& name) const {
    // Only the names of teams 1 to Teilnehmer (at most MaxAnzMannschaften) match; placeholder
    // texts do not.
    for (int i = 1; i <= qMin(d.Teilnehmer, MaxAnzMannschaften); ++i)
        if (d.TeamName(i) == name)
            return true;
    return false;
}

bool TEndrundenDlg::ErgebnisMarkiert(const TStringGrid& gitter, int zeile) const {
    // The grid row is used as the game number within the grid's field.
    return runde().Spiel(FeldVon(gitter), zeile).Zustand == tSpielZustand::Markiert;
}

void TEndrundenDlg::MarkierungenPruefen() {
    // NeuMarkiert is rebuilt on each run and lists only games whose mark appears in this run.
    NeuMarkiert.clear();
    bool geaendert = false;
    for (const tEndrundenFeld f : cEndrundenFelder) {
        for (int nr = 1; nr <= runde().Anzahl(f); ++nr) {
            const bool gueltig = ErgebnisLesen(f, nr);
            tEndrundenSpiel& s = *spiel(f, nr);
            const bool vorher = s.Zustand == tSpielZustand::Markiert;
            bool markiert = false;
            // Without a valid result the stored pairing is dropped, so the next valid result
            // stores the teams it is entered for.
            if (!gueltig) {
                s.TeamsGemerkt = false;
            } else if (IstTeam(s.Heim) && IstTeam(s.Gast)) {
                // Placeholders ("Sieger ZwR …") are no pairing yet.
                if (!s.TeamsGemerkt) {
                    // The first valid result with two real teams stores the pairing it was entered
                    // for.
                    s.TeamsGemerkt = true;
                    s.ErgebnisHeim = s.Heim;
                    s.ErgebnisGast = s.Gast;
                } else if (s.ErgebnisHeim != s.Heim || s.ErgebnisGast != s.Gast) {
                    // The teams now in the game differ from those the result was entered for, so
                    // the result is marked.
                    markiert = true;
                    // A game that was already marked is not added again, so each change is listed
                    // once until it is confirmed.
                    if (!vorher)
                        NeuMarkiert << s.SpielUm.trimmed() + QStringLiteral(" (") + s.Ergebnis.trimmed() +
                                           QStringLiteral("): bisher ") + s.ErgebnisHeim + QStringLiteral(" - ") +
                                           s.ErgebnisGast + QStringLiteral(", jetzt ") + s.Heim +
                                           QStringLiteral(" - ") + s.Gast;
                }
            }
            // Marked takes precedence over played; a game without a valid result is open.
            s.Zustand = markiert ? tSpielZustand::Markiert : gueltig ? tSpielZustand::Gespielt : tSpielZustand::Offen;
            // The signal follows only changes of the mark; a game going from open to played alone
            // emits nothing.
            geaendert = geaendert || markiert != vorher;
        }
    }
    if (geaendert)
        Q_EMIT markierungGeaendert();
}

void TEndrundenDlg::Bestaetigen(tEndrundenFeld f, int nr) {
    tEndrundenSpiel* s = spiel(f, nr);
    if (!s)
        return;
    // Clearing TeamsGemerkt makes the following check store the current teams as the new pairing,
    // so the mark does not come back.
    s->TeamsGemerkt = false;
    if (s->Zustand == tSpielZustand::Markiert) {
        s->Zustand = tSpielZustand::Gespielt;
        Q_EMIT markierungGeaendert();
    }
    MarkierungenPruefen();
}

void TEndrundenDlg::ZellenzustandVergessen() {
    NeuMarkiert.clear();
    // Every mark becomes played and all stored texts and pairings are forgotten; the signal is
    // emitted only if some game was marked.
    bool markiert = false;
    for (const tEndrundenFeld f : cEndrundenFelder) {
        for (tEndrundenSpiel& s : runde().Spiele(f)) {
            markiert = markiert || s.Zustand == tSpielZustand::Markiert;
            s.GueltigerText.clear();
            s.TeamsGemerkt = false;
            s.RemisErklaert = false;
            if (s.Zustand == tSpielZustand::Markiert)
                s.Zustand = tSpielZustand::Gespielt;
        }
    }
    if (markiert)
        Q_EMIT markierungGeaendert();
}

// --- group places -------------------------------------------------------------------------------

bool TEndrundenDlg::NochKeinVorrundenSpiel() const {
    // Without a results list window the group stage counts as not started.
    return !kontext.ErgebnisListeDlg || kontext.ErgebnisListeDlg->NochKeinVorrundenSpiel;
}

QString TEndrundenDlg::TeamAusGruppe(bool gruppeB, int platz, bool zwischenrunde) const {
    // Before any group game only placeholders can be shown, e.g. "2. VorR. Gruppe A", and for the
    // intermediate round "2.VorR. Gruppe A" without the space.
    if (NochKeinVorrundenSpiel()) {
        const QString gruppe = gruppeB ? QStringLiteral("VorR. Gruppe B") : QStringLiteral("VorR. Gruppe A");
        return QString::number(platz) + (zwischenrunde ? QStringLiteral(".") : QStringLiteral(". ")) + gruppe;
    }
    // The standings window lists group A first, then group B.
    const int zeile = gruppeB ? d.Turniergruppe[1].GruppenTeilnehmer + platz : platz;
    // Group B's place p is row Turniergruppe[1].GruppenTeilnehmer + p, e.g. place 2 is row 7 when
    // that count is 5; without a standings window, or outside rows 1 to MaxAnzMannschaften, the
    // name is empty.
    if (!kontext.TabelleDlg || zeile < 1 || zeile > MaxAnzMannschaften)
        return QString();
    return kontext.TabelleDlg->TabellenInhalt[zeile].Name->Caption();
}

// --- intermediate round ---------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen_InZwischenrundenTabelle() {
    // One valid result in any intermediate game in use is enough to clear the flag that
    // ZwischenrundeWeitergeben reads.
    NochKeinZwiRundenSpiel = true;
    QList<tEndrundenFeld> felder{tEndrundenFeld::ZwrPlatzA};
    if (ZweiPlatzLayout())
        felder << tEndrundenFeld::ZwrPlatzB;
    for (const tEndrundenFeld f : felder)
        for (int nr = 1; nr <= runde().Anzahl(f); ++nr)
            if (ErgebnisLesen(f, nr))
                NochKeinZwiRundenSpiel = false;

    // Places t and t - 1 of the two groups meet crosswise, from the last pair
    // of places down to places 2 and 1.
    const int N = d.ZwischenrundeBisPlatz;
    for (int k = 4; k <= N; k += 4) {
        // k runs 4, 8, … up to N and t counts down by 2: with N = 8, k = 4 gives t = 4 (places 4
        // and 3) and k = 8 gives t = 2 (places 2 and 1); with N = 6 only k = 4 runs, with t = 2.
        const int t = 2 * ((N - k + 4) / 4);
        // Game a pairs A's place t with B's place t - 1 and game b A's place t - 1 with B's place
        // t, e.g. A4-B3 and A3-B4; targets without a game are skipped.
        if (const tZiel a = ZwischenrundenSpiel(k, false); tEndrundenSpiel* s = spiel(a.feld, a.nr)) {
            s->Heim = TeamAusGruppe(false, t, true);
            s->Gast = TeamAusGruppe(true, t - 1, true);
        }
        if (const tZiel b = ZwischenrundenSpiel(k, true); tEndrundenSpiel* s = spiel(b.feld, b.nr)) {
            s->Heim = TeamAusGruppe(false, t - 1, true);
            s->Gast = TeamAusGruppe(true, t, true);
        }
    }
}

// --- final-round grids ------------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen_1Platz() {
    TeamsEintragen_1Platz_MitPlatzierungsspiele();
}

void TEndrundenDlg::TeamsEintragen_2Plaetze() {
    TeamsEintragen_2Plaetze_MitPlatzierungsspiele();
}

void TEndrundenDlg::ZwischenrundeWeitergeben(const std::function<std::pair<tZiel, tZiel>(int k)>& ziele) {
    // Results count only once the group places are known and some
    // intermediate game has been played.
    const bool weiter = !NochKeinVorrundenSpiel() && !NochKeinZwiRundenSpiel;
    const int N = d.ZwischenrundeBisPlatz;
    for (int k = 4; k <= N; k += 4) {
        const auto [sieger, verlierer] = ziele(k);
        // Game a's winner and loser go to the home slots of their targets, game b's to the away
        // slots, so the two winners meet and so do the two losers.
        for (const bool spielB : {false, true}) {
            const tZiel z = ZwischenrundenSpiel(k, spielB);
            // ErgebnisLesen runs even when weiter is false; a valid result then still yields only
            // the placeholder "Sieger ZwR " or "Verl. ZwR " plus the game's SpielUm text.
            const bool gueltig = ErgebnisLesen(z.feld, z.nr) && weiter;
            const tEndrundenSpiel& s = runde().Spiel(z.feld, z.nr);
            auto setzen = [spielB](tEndrundenSpiel* ziel, const QString& team) {
                if (ziel)
                    (spielB ? ziel->Gast : ziel->Heim) = team;
            };
            setzen(spiel(sieger.feld, sieger.nr), gueltig ? Sieger(s) : QStringLiteral("Sieger ZwR ") + s.SpielUm);
            setzen(spiel(verlierer.feld, verlierer.nr),
                   gueltig ? Verlierer(s) : QStringLiteral("Verl. ZwR ") + s.SpielUm);
        }
    }
}

void TEndrundenDlg::TeamsEintragen_1Platz_MitPlatzierungsspiele() {
    // RC is one more than the number of pitch-1 games: with 4 games RC = 5, and games 1 to 4
    // decide places 7, 5, 3 and 1.
    const int RC = runde().Anzahl(tEndrundenFeld::PlatzA) + 1;
    const int P = d.AnzPlatzierungsSpiele;
    // Game r decides places 2 (RC - r) - 1 and 2 (RC - r): the last one is the final.
    for (int r = 1; r < RC; ++r)
        spiel(tEndrundenFeld::PlatzA, r)->SpielUm = platzText(2 * (RC - r) - 1);
    // Without an intermediate round the group places are always entered; with one, only when
    // placement games are on.
    if (MitPlatzierungsspielen() || !MitZwischenrunde()) {
        for (int p = P; p >= 1; --p) {
            // Group place p goes to game P - p + 1: with P = 3, game 1 is A3-B3 and game 3 is
            // A1-B1.
            if (tEndrundenSpiel* s = spiel(tEndrundenFeld::PlatzA, P - p + 1)) {
                s->Heim = TeamAusGruppe(false, p, false);
                s->Gast = TeamAusGruppe(true, p, false);
            }
        }
    }
    if (!MitZwischenrunde())
        return;
    // The winners of the games between places t and t - 1 meet for place
    // 2t - 3, the losers for place 2t - 1.
    const int N = d.ZwischenrundeBisPlatz;
    // The intermediate teams are written after the placement teams and replace them in any game
    // both fill; with 4 games and N = 4, t = 2 sends the winners to game 4 (place 1) and the
    // losers to game 3 (place 3).
    ZwischenrundeWeitergeben([&](int k) {
        const int t = 2 * ((N - k + 4) / 4);
        return std::pair{tZiel{tEndrundenFeld::PlatzA, RC - t + 1}, tZiel{tEndrundenFeld::PlatzA, RC - t}};
    });
}

void TEndrundenDlg::TeamsEintragen_2Plaetze_MitPlatzierungsspiele() {
    // With two games on each pitch, pitch 1 decides places 5 and 1 and pitch 2 places 7 and 3.
    const int RC1 = runde().Anzahl(tEndrundenFeld::PlatzA) + 1;
    const int RC2 = runde().Anzahl(tEndrundenFeld::PlatzB) + 1;
    const int P = d.AnzPlatzierungsSpiele;
    // The final is the last game of pitch 1, the game for third place the last
    // game of pitch 2.
    for (int s = 1; s < RC1; ++s)
        spiel(tEndrundenFeld::PlatzA, s)->SpielUm = platzText(4 * (RC1 - s) - 3);
    for (int s = 1; s < RC2; ++s)
        spiel(tEndrundenFeld::PlatzB, s)->SpielUm = platzText(4 * (RC2 - s) - 1);
    // Unlike the one-pitch layout, group places are entered here only when placement games are on.
    if (MitPlatzierungsspielen()) {
        for (int c = 1; c <= P; ++c) {
            const int p = P - c + 1;
            // Places alternate between the pitches from the top: with P = 4, places 4 and 2 go to
            // games 1 and 2 of pitch 2 and places 3 and 1 to games 1 and 2 of pitch 1, so place 1
            // meets in the final.
            const tEndrundenFeld f = (P - c) % 2 == 0 ? tEndrundenFeld::PlatzA : tEndrundenFeld::PlatzB;
            if (tEndrundenSpiel* s = spiel(f, (c + 1) / 2)) {
                s->Heim = TeamAusGruppe(false, p, false);
                s->Gast = TeamAusGruppe(true, p, false);
            }
        }
    }
    if (!MitZwischenrunde())
        return;
    // The winners play on pitch 1 and the losers on pitch 2.
    const int base1 = RC1 - runde().Anzahl(tEndrundenFeld::ZwrPlatzA);
    const int base2 = RC2 - runde().Anzahl(tEndrundenFeld::ZwrPlatzB);
    ZwischenrundeWeitergeben([&](int k) {
        const int q = k / 4;
        return std::pair{tZiel{tEndrundenFeld::PlatzA, base1 + q - 1}, tZiel{tEndrundenFeld::PlatzB, base2 + q - 1}};
    });
}

// --- everything ---------------------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen() {
    // Within one refill every result cell is parsed once, so that a cell that
    // does not parse is reported once.
    const bool aussen = !m_fuellen;
    // Only the outermost call sets up and clears the parse cache and checks the marks; a call
    // nested in a running refill reuses the cache.
    if (aussen) {
        m_fuellen = true;
        m_gelesen.clear();
        // Every typo is reported before anything is refilled: behind the error
        // box the final standings still show the last valid results.
        QList<tEndrundenFeld> felder{tEndrundenFeld::PlatzA};
        if (MitZwischenrunde())
            felder << tEndrundenFeld::ZwrPlatzA;
        if (ZweiPlatzLayout()) {
            felder << tEndrundenFeld::PlatzB;
            if (MitZwischenrunde())
                felder << tEndrundenFeld::ZwrPlatzB;
        }
        for (const tEndrundenFeld f : felder)
            for (int nr = 1; nr <= runde().Anzahl(f); ++nr)
                ErgebnisLesen(f, nr);
    }
    // The intermediate grid comes first because it sets NochKeinZwiRundenSpiel, which the final
    // grids read when passing on winners and losers.
    if (MitZwischenrunde())
        TeamsEintragen_InZwischenrundenTabelle();
    if (ZweiPlatzLayout())
        TeamsEintragen_2Plaetze();
    else
        TeamsEintragen_1Platz();
    // Kick-off times are set after the teams, while m_fuellen still holds.
    SpielanfangszeitEintragen();
    // The selection goes to row 1 of each grid's result column; pitch 2 only when it has a game
    // row.
    Platz1.setSelection(cEndrundeErgebnis, 1);
    if (Platz2.RowCount() > 1)
        Platz2.setSelection(cEndrundeErgebnis, 1);
    if (MitZwischenrunde()) {
        ZwrPlatz1.setSelection(cZwrErgebnis, 1);
        ZwrPlatz2.setSelection(cZwrErgebnis, 1);
    }
    EndergebnisDarstellen();
    if (aussen) {
        // Marks are checked once, after all grids and the final standings are refilled.
        MarkierungenPruefen();
        m_fuellen = false;
        m_gelesen.clear();
    }
    Zeigen();

    TEndergebnisDlg* endstand = kontext.EndergebnisDlg.get();
    if (endstand && !endstand->Visible() && MitEndrunde()) {
        // Positions of whole windows: the frames count.
        const QRect bereich = kontext.plattform.Arbeitsbereich();
        const QMargins rahmen = kontext.plattform.Fensterrahmen();
        const int rahmenHoehe = rahmen.top() + rahmen.bottom();
        // Left puts the window's outer right edge on the work area's right edge: with right 1919,
        // client width 300 and side frames of 8 each, Left = 1920 - 300 - 16 = 1604.
        endstand->Left = bereich.right() + 1 - endstand->ClientWidth - rahmen.left() - rahmen.right();
        // The window sits below a visible standings window, otherwise at the bottom of the work
        // area.
        if (kontext.TabelleDlg && kontext.TabelleDlg->Visible())
            endstand->Top = bereich.top() + kontext.TabelleDlg->ClientHeight + rahmenHoehe;
        else
            endstand->Top = bereich.bottom() + 1 - endstand->ClientHeight - rahmenHoehe;
        // It is positioned on each call but shown only once initialised.
        if (endstand->initialisiert)
            endstand->Show();
    }
}
