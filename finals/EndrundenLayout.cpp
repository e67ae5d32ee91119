// The final-round window's lifecycle and layout: creation, showing, the grids'
// headers, widths, row counts and colours, and the reset of its cells.

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "core/Veroeffentlichung.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "scheduling/Schiriwahl.h"

namespace {

constexpr TColor cWeiss = 0xFFFFFF;
constexpr TColor cGelb = 0x00FFFF;
constexpr TColor cHellgruen = 0x00FF00;
// cRand is the margin left of every control, above the first one and below the buttons; the other
// three size the round labels and the button row that FensterGestaltung places.
constexpr int cRand = 8;
constexpr int cTitelHoehe = 20;
constexpr int cKnopfHoehe = 28;
constexpr int cKnopfBreite = 150;

// Set as the hint of every grid; the right click it describes is handled by Platz1MouseUp, which
// opens the referee menu for the referee column.
const char* const cGitterHint =
    "Mit der Rechten Mouse- Taste im Schiri- Feld\nkann der benötigte Schiri eingetragen werden.|";

}  // namespace

void TEndrundenGitter::setFixedColor(TColor c) {
    aendern(m_fixedColor, c);
}

// The sum of all column widths gives the width FensterGestaltung uses for the grid; with team
// width 130 and result width 70 that is 60 + 110 + 3 * 130 + 70 = 630.
int TEndrundenGitter::GitterBreite() const {
    int b = 0;
    for (int c = 0; c < ColCount(); ++c)
        b += ColWidths(c);
    return b;
}

// Only builds the window: captions, hidden upload buttons, grid shape and the handlers. Referees,
// results and the layout come later from EndrundeInitialisieren and FensterGestaltung.
TEndrundenDlg::TEndrundenDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("EndrundenDlg")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Endrunden Planung   -   Schiris über rechte Maustaste einfügen"));
    ZwrLabel.setCaption(QStringLiteral("Zwischenrunde"));
    EndrundeLabel.setCaption(QStringLiteral("Endrunde"));
    LabelGroessenTest.setVisible(false);
    BtnOk.setCaption(QStringLiteral("  &Übernehmen"));
    BtnDrucken.setCaption(QStringLiteral("  &Drucken"));
    Button_FTPkopieren.setCaption(QStringLiteral("FTP hochladen"));
    Button_FTPkopieren.setHint(QStringLiteral("Turnierplan zum FTP Server kopieren."));
    SpeedButton_SpielplanImBrowser.setCaption(QStringLiteral("Spielplan im Browser darstellen"));
    // Printing comes with its own window; until it is part of the program the
    // button stays present but unusable.
    BtnDrucken.setEnabled(false);
    // The upload buttons show while publishing is possible (FormShow).
    for (TButton* b : {&Button_FTPkopieren, &SpeedButton_SpielplanImBrowser})
        b->setVisible(false);
    Button_FTPkopieren.OnClick = [this] {
        if (kontext.Veroeffentlichung.Hochladen)
            kontext.Veroeffentlichung.Hochladen(&Button_FTPkopieren);
    };
    SpeedButton_SpielplanImBrowser.OnClick = [this] {
        if (kontext.Veroeffentlichung.ImBrowser)
            kontext.Veroeffentlichung.ImBrowser(SpeedButton_SpielplanImBrowser);
    };
    // Colours for the fixed cells until FensterGestaltung sets the group or default colours. They
    // are indexed in the order of Gitter(), so this array must have an entry for each grid that
    // Gitter() returns.
    const TColor entwurf[4] = {cGelb, cHellgruen, cGelb, cHellgruen};
    int i = 0;
    for (TEndrundenGitter* g : Gitter()) {
        // Six columns with five of them fixed, so only the last column, the result, lies outside
        // the fixed area. Row 0 is the fixed header row that KoepfeSetzen fills.
        g->setColCount(6);
        g->setRowCount(2);
        g->setFixedRows(1);
        g->setFixedCols(5);
        g->setFixedColor(entwurf[i++]);
        g->setHint(QString::fromUtf8(cGitterHint));
    }
    // 130 is the team column width that FensterGestaltung also uses while every team name is
    // narrower than 115.
    KoepfeSetzen(130);
    // Each grid's edits go into the game of its own field. The field is captured by value, so the
    // handler does not have to look the grid up again.
    for (const tEndrundenFeld f : cEndrundenFelder)
        connect(&GitterVon(f), &TStringGrid::zelleGeaendert, this,
                [this, f](int spalte, int zeile) { ZelleUebernehmen(f, spalte, zeile); });
    BtnOk.OnClick = [this] { BtnOkClick(); };
    BtnDrucken.OnClick = [this] { BtnDruckenClick(); };
}

// Relies on Gitter() and cEndrundenFelder listing the grids and fields in the same order: position
// i in one is position i in the other. A grid that is not found counts as PlatzA.
tEndrundenFeld TEndrundenDlg::FeldVon(const TStringGrid& gitter) const {
    const auto g = Gitter();
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i] == &gitter)
            return cEndrundenFelder[i];
    return tEndrundenFeld::PlatzA;
}

// Only the time, referee and result columns are taken back into the game; team and pairing cells
// are written by Zeigen and are not read here. The header row, or a row without a game, ends at
// the null check.
void TEndrundenDlg::ZelleUebernehmen(tEndrundenFeld f, int spalte, int zeile) {
    tEndrundenSpiel* s = spiel(f, zeile);
    if (!s)
        return;
    const QString text = GitterVon(f).Cells(spalte, zeile);
    if (spalte == cEndrundeZeit)
        s->Zeit = text;
    else if (spalte == cEndrundeSchiri)
        s->Schiri = text;
    else if (spalte == cEndrundeErgebnis)
        s->Ergebnis = text;
}

// Rewrites every grid from the game lists: row 0 stays the header, and game i is shown in row i.
// Three games therefore give four rows. Visibility comes from runde().Sichtbar, so
// FensterGestaltung sets it first.
void TEndrundenDlg::Zeigen() {
    for (const tEndrundenFeld f : cEndrundenFelder) {
        TEndrundenGitter& g = GitterVon(f);
        const QList<tEndrundenSpiel>& spiele = runde().Spiele(f);
        g.setRowCount(int(spiele.size()) + 1);
        for (int r = 1; r <= spiele.size(); ++r) {
            const tEndrundenSpiel& s = spiele[r - 1];
            g.setCells(cEndrundeZeit, r, s.Zeit);
            g.setCells(cEndrundeSpielUm, r, s.SpielUm);
            g.setCells(cEndrundeAusGr1, r, s.Heim);
            g.setCells(cEndrundeAusGr2, r, s.Gast);
            g.setCells(cEndrundeSchiri, r, s.Schiri);
            g.setCells(cEndrundeErgebnis, r, s.Ergebnis);
        }
        g.setVisible(runde().Sichtbar(f));
    }
}

// Dereferences the owned settings window without a check, so it requires that window to exist, for
// example before FormCreate calls EndrundeInitialisieren.
TEndrundenPlanungDlg& TEndrundenDlg::planung() const {
    return *kontext.EndrundenPlanungDlg;
}

bool TEndrundenDlg::MitEndrunde() const {
    return kontext.daten.EndrundenPlanung.MitEndrunde;
}

bool TEndrundenDlg::MitZwischenrunde() const {
    return kontext.daten.EndrundenPlanung.MitZwRunde;
}

bool TEndrundenDlg::MitPlatzierungsspielen() const {
    return kontext.daten.EndrundenPlanung.MitPlatzierungsspielen;
}

// Same decision as TEndrundenPlanungDlg::AufZweiPlaetzen: the plan's own choice combined with the
// tournament's two-pitch parameter.
bool TEndrundenDlg::ZweiPlatzLayout() const {
    return kontext.daten.EndrundenPlanung.AufZweiPlaetzen(kontext.daten.Parameter.ZweiPlaetze);
}

// --- lifecycle -------------------------------------------------------------------------------

void TEndrundenDlg::FormCreate() {
    TForm::FormCreate();
    // Runs before the heights are read, so the grids already have the row counts Zeigen gives
    // them.
    EndrundeInitialisieren();
    EndrErstellt = false;
    MaxFensterhoehe1Platz = Platz1.GitterHoehe() + 10;
    MaxFensterHoehe2Plaetze = Platz2.GitterHoehe() + 10;
}

void TEndrundenDlg::FormShow() {
    TForm::FormShow();
    // When no group game exists yet, the main window's result action runs before the window shows
    // its pairings.
    if (NochKeinVorrundenSpiel())
        kontext.Hauptfenster.ErgebnisBtnClick();
    SchiriMenueAufbauen();
    EndrundenFensterAktualisieren();
    // The upload buttons need FTP publishing switched on and an open file.
    Button_FTPkopieren.setVisible(kontext.Veroeffentlichung.moeglich());
    SpeedButton_SpielplanImBrowser.setVisible(kontext.Veroeffentlichung.moeglich());
}

// Cleared first, so that each showing rebuilds the menu instead of adding to it. With a chosen
// referee list the menu is that list; otherwise it is the names of teams 1 to AnzMannschaften.
void TEndrundenDlg::SchiriMenueAufbauen() {
    SchiriMenue.clear();
    if (kontext.SchiriwahlDlg->GetmitSchiriListe() == SchirisGestellt) {
        SchiriMenue = kontext.SchiriwahlDlg->AusgewaehlteSchiris.Items();
        return;
    }
    const int n = kontext.daten.Parameter.AnzMannschaften;
    for (int i = 1; i <= n; ++i)
        SchiriMenue << d.TeamName(i);
}

// Without a final round it does nothing. Otherwise the order is layout first (game counts,
// pairings, geometry), then the data for the main window, then the teams.
void TEndrundenDlg::EndrundenFensterAktualisieren() {
    if (!MitEndrunde())
        return;
    FensterGestaltung();
    kontext.Hauptfenster.DatenFuerChronolixMerken();
    TeamsEintragen();
}

// The settings window's manual-time box is reset and its match length, break and offset are copied
// from the tournament parameters before the games are cleared.
void TEndrundenDlg::EndrundeInitialisieren() {
    TEndrundenPlanungDlg& p = planung();
    p.CheckBoxEndrundenZeitManuell.setChecked(false);
    p.Spieldauer.setValue(kontext.daten.Parameter.Spieldauer);
    p.SpielPause.setValue(kontext.daten.Parameter.SpielPause);
    p.Zeitversatz.setValue(kontext.daten.Parameter.Zeitversatz);
    // Every row of every grid: a new tournament must not inherit referees or
    // results of rows the next layout shows again.
    for (const tEndrundenFeld f : cEndrundenFelder) {
        for (tEndrundenSpiel& s : runde().Spiele(f)) {
            s.Schiri.clear();
            s.Ergebnis.clear();
        }
    }
    // Forgets the cell states as well, then shows the cleared games.
    ZellenzustandVergessen();
    Zeigen();
}

// --- layout (FensterGestaltung) -------------------------------------------------------------

TEndrundenDlg::tZiel TEndrundenDlg::ZwischenrundenSpiel(int k, bool spielB) const {
    // k is a multiple of 4 from FensterGestaltung's pairing loop, and q = k / 4 numbers the pair
    // of games. On two pitches both games are number q, one in each intermediate grid. On one
    // pitch they are games 2q - 1 and 2q of ZwrPlatzA: k = 8 gives q = 2 and games 3 and 4.
    const int q = k / 4;
    if (ZweiPlatzLayout())
        return {spielB ? tEndrundenFeld::ZwrPlatzB : tEndrundenFeld::ZwrPlatzA, q};
    return {tEndrundenFeld::ZwrPlatzA, spielB ? 2 * q : 2 * q - 1};
}

void TEndrundenDlg::KoepfeSetzen(int teamBreite) {
    // Room for a drawn game with its shoot-out.
    const int ergebnis = TextBreite ? qMax(70, TextBreite(QStringLiteral("10 : 10 (10 : 10)")) + 10) : 70;
    const int breiten[6] = {60, 110, teamBreite, teamBreite, teamBreite, ergebnis};
    const char* const kopf[6] = {"Zeit", "Spiel um den", "aus Gruppe A", "aus Gruppe B", "Schiedsrichter", "Ergebnis"};
    // Every grid gets the same widths and headers. The result column is then centred; the
    // intermediate grids also get their own pairing header and a centred time column.
    for (TEndrundenGitter* g : Gitter()) {
        const bool zwischen = g == &ZwrPlatz1 || g == &ZwrPlatz2;
        for (int c = 0; c < 6; ++c) {
            g->setColWidths(c, breiten[c]);
            g->setCells(c, cEndrundeUeberschrift, QString::fromUtf8(kopf[c]));
            g->setSpaltenAusrichtung(c, TStringGrid::Ausrichtung::Links);
        }
        g->setSpaltenAusrichtung(cEndrundeErgebnis, TStringGrid::Ausrichtung::Mitte);
        if (zwischen) {
            g->setCells(cZwrSpielUm, cZwrUeberschrift, QStringLiteral("Spiel zwischen"));
            g->setSpaltenAusrichtung(cZwrZeit, TStringGrid::Ausrichtung::Mitte);
        }
    }
}

void TEndrundenDlg::FensterGestaltung() {
    const bool zweiPlaetze = ZweiPlatzLayout();
    const bool zwr = MitZwischenrunde();
    const bool platzierung = MitPlatzierungsspielen();
    const int N = d.ZwischenrundeBisPlatz;
    const int Z = d.AnzZwischenrundenSpiele;
    const int P = d.AnzPlatzierungsSpiele;

    // 1. Widths from the widest team name, headers and alignment.
    int W = 0;
    // Without TextBreite a name is estimated at 7 per character, so a 20-character name counts as
    // 140.
    for (int i = 1; i <= qMin(d.Teilnehmer, MaxAnzMannschaften); ++i) {
        const QString name = d.TeamName(i);
        W = qMax(W, TextBreite ? TextBreite(name) : 7 * int(name.size()));
    }
    // Team columns are the widest name plus 15 once that name reaches 115, otherwise 130. W = 120
    // gives 135; W = 100 gives 130.
    KoepfeSetzen(W >= 115 ? W + 15 : 130);

    // 3. Game counts (before the labels, which need the rows).
    tEndrunde& r = runde();
    const tEndrundenFeld zwrA = tEndrundenFeld::ZwrPlatzA, zwrB = tEndrundenFeld::ZwrPlatzB;
    const tEndrundenFeld A = tEndrundenFeld::PlatzA, B = tEndrundenFeld::PlatzB;
    // The counts have to be set before step 2, because spiel() finds no game beyond them and the
    // pairing text would be dropped.
    if (zweiPlaetze) {
        // On two pitches the placement games are split with the odd one going to A: P = 5 gives 3
        // games on A and 2 on B. Without placement games A gets half the intermediate games, or
        // the single final.
        r.setAnzahl(A, platzierung ? (P + 1) / 2 : (zwr ? Z / 2 : 1));
        r.setAnzahl(B, platzierung ? P / 2 : Z / 2);
        r.setAnzahl(zwrA, Z / 2);
        r.setAnzahl(zwrB, Z / 2);
    } else {
        // One pitch carries all final-round games in A: P placement games, otherwise Z, otherwise
        // the one final.
        r.setAnzahl(A, platzierung ? P : (zwr ? Z : 1));
        r.setAnzahl(zwrA, Z);
    }

    // 2. Which group places meet in the intermediate round.
    if (zwr) {
        // t counts down from N: with N = 8, k = 4 gives t = 4 ("4.GrA - 3.GrB" and "3.GrA -
        // 4.GrB"), and k = 8 gives t = 2 ("2.GrA - 1.GrB" and "1.GrA - 2.GrB"). A game that
        // spiel() does not find is skipped.
        for (int k = 4; k <= N; k += 4) {
            const int t = 2 * ((N - k + 4) / 4);
            if (const tZiel a = ZwischenrundenSpiel(k, false); tEndrundenSpiel* s = spiel(a.feld, a.nr))
                s->SpielUm =
                    QString::number(t) + QStringLiteral(".GrA - ") + QString::number(t - 1) + QStringLiteral(".GrB");
            if (const tZiel b = ZwischenrundenSpiel(k, true); tEndrundenSpiel* s = spiel(b.feld, b.nr))
                s->SpielUm =
                    QString::number(t - 1) + QStringLiteral(".GrA - ") + QString::number(t) + QStringLiteral(".GrB");
        }
    }

    // 4. Fixed-cell colours.
    if (zweiPlaetze) {
        // On two pitches each pitch's grids take the colour of its group; on one pitch only the
        // grids in use are changed.
        Platz1.setFixedColor(d.Turniergruppe[1].Gruppenfarbe);
        ZwrPlatz1.setFixedColor(d.Turniergruppe[1].Gruppenfarbe);
        Platz2.setFixedColor(d.Turniergruppe[2].Gruppenfarbe);
        ZwrPlatz2.setFixedColor(d.Turniergruppe[2].Gruppenfarbe);
    } else {
        Platz1.setFixedColor(cWeiss);
        ZwrPlatz1.setFixedColor(cWeiss);
    }

    // 5. Visibility, then everything top to bottom, each grid as high as its rows.
    ZwrLabel.setVisible(zwr);
    // The visibility flags are set before Zeigen, which applies them to the grids, and before
    // placement, because setzen skips controls that are not visible.
    r.setSichtbar(zwrA, zwr);
    r.setSichtbar(zwrB, zwr && zweiPlaetze);
    // Pitch B shows only when it has games: two pitches with P = 1 give B no games.
    r.setSichtbar(B, zweiPlaetze && r.Anzahl(B) > 0);
    Zeigen();
    int oben = cRand;
    int breite = 0;
    // Stacks the visible controls downwards with a gap of 4 and remembers the widest one for the
    // window width.
    auto setzen = [&](TSteuerelement& s, int w, int h) {
        if (!s.Visible())
            return;
        s.setGeometrie(cRand, oben, w, h);
        oben += h + 4;
        breite = qMax(breite, w);
    };
    setzen(ZwrLabel, 200, cTitelHoehe);
    setzen(ZwrPlatz1, ZwrPlatz1.GitterBreite(), ZwrPlatz1.GitterHoehe());
    setzen(ZwrPlatz2, ZwrPlatz2.GitterBreite(), ZwrPlatz2.GitterHoehe());
    setzen(EndrundeLabel, 200, cTitelHoehe);
    setzen(Platz1, Platz1.GitterBreite(), Platz1.GitterHoehe());
    setzen(Platz2, Platz2.GitterBreite(), Platz2.GitterHoehe());
    oben += 4;
    int links = cRand;
    // The buttons form one row under the grids; hidden upload buttons leave no gap.
    for (TButton* b : {&BtnOk, &BtnDrucken, &Button_FTPkopieren, &SpeedButton_SpielplanImBrowser}) {
        if (!b->Visible())
            continue;
        b->setGeometrie(links, oben, cKnopfBreite, cKnopfHoehe);
        links += cKnopfBreite + 6;
    }
    // After n buttons, links is cRand + n * 156, so the button row is n * 156 - 6 wide; two
    // buttons give 306. The window is as wide as the wider of that row and the widest grid, plus
    // both margins.
    ClientWidth = qMax(breite, links - 6 - cRand) + 2 * cRand;
    ClientHeight = oben + cKnopfHoehe + cRand;
    Q_EMIT layoutGeaendert();

    // 6. Both final standings views follow the tournament.
    const int teams = kontext.daten.Parameter.AnzMannschaften;
    // Only the standings windows that exist are updated, with the tournament name and its team
    // count.
    for (TEndergebnisDlg* e : {kontext.EndergebnisDlg.get(), kontext.EndergebnisDlg2.get()})
        if (e)
            e->TeilnehmerzahlSetzen(d.DerTurniername, teams);
}
