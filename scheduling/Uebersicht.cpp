// The plan window: group records, the computation of the plan, referees,
// names, the warning light and the "Paarungen" keys of the tournament file.

#include "scheduling/Uebersicht.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "support/INITutils.h"

namespace {

// Placeholder for a referee cell that gets no name; cEinzug indents match numbers and kick-off
// texts.
const QString cStriche = QStringLiteral("---");
const QString cEinzug = QStringLiteral("    ");

// Kick-off texts with a pitch prefix ("A: ") stand as they are; others are
// indented like the match numbers.
QString anstossZelle(const QString& text) {
    // A pitch prefix puts ':' at index 1, while a time such as "13:30" or " 9:05" has it at index
    // 2 and a league day such as "3" has none; either way the cell holds at most 14 characters.
    if (text.size() >= 2 && text[1] == u':')
        return text.left(14);
    return QString(cEinzug + text).left(14);
}

}  // namespace

TUebersichtDlg::TUebersichtDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("UebersichtDlg")),
      LichtTimer(QStringLiteral("LichtTimer"), a.plattform),
      CaptionTimer(QStringLiteral("CaptionTimer"), a.plattform),
      kontext(a),
      d(a.daten) {
    setCaption(QStringLiteral("Turnier-/Liga-Spielplan als Übersicht"));
    // Entry 0 is null so the group number 1 or 2 indexes the grid directly, as Berechnen and
    // NamenEintragen do.
    pUebersichtGruppe = {nullptr, &GruppeA, &GruppeB};
    // The referee plan shares the layout: column 0 match number, 1 kick-off, 2 and 3 teams or
    // referees.
    for (TStringGrid* g : {&GruppeA, &GruppeB, &SchiriPlan}) {
        g->setColCount(4);
        g->setRowCount(1);
        g->setFixedRows(1);
        g->setFixedCols(0);
        const int breiten[4] = {60, 70, 190, 190};
        for (int c = 0; c < 4; ++c)
            g->setColWidths(c, breiten[c]);
        g->setSpaltenAusrichtung(0, TStringGrid::Ausrichtung::Links);
        g->setSpaltenAusrichtung(1, TStringGrid::Ausrichtung::Mitte);
        g->setSpaltenAusrichtung(2, TStringGrid::Ausrichtung::Rechts);
        g->setSpaltenAusrichtung(3, TStringGrid::Ausrichtung::Rechts);
    }
    PageControl.setSeiten(
        {QStringLiteral("Gruppe A"), QStringLiteral("Gruppe B"), QStringLiteral("Schiedsrichterplan")});
    WiederholPanel.setCaption(QStringLiteral("Mannschafts- wieder- holungen"));
    WiederholPanel.setVisible(false);
    const QString lichtHint = QStringLiteral("Mannschaften müssen mehrmals\nhintereinander spielen !!!");
    LichtGelb.setHint(lichtHint);
    LichtDunkel.setHint(lichtHint);
    GruppenBtn.setCaption(QStringLiteral("Turniername"));
    // Does nothing until a handler is connected; once the names window returns, the tab captions
    // are refreshed from the possibly changed group names.
    GruppenBtn.OnClick = [this] {
        if (!OnGruppenNamenBearbeiten)
            return;
        OnGruppenNamenBearbeiten();
        GruppenNamenAktualisieren();
    };
    OkBtn.setCaption(QStringLiteral("OK"));
    AbbruchBtn.setCaption(QStringLiteral("&Abbruch"));
    OkBtn.OnClick = [this] { Close(mrOk); };
    AbbruchBtn.OnClick = [this] { Close(mrCancel); };
    // The warning light toggles on each 500 ms tick, one full blink per second; the button caption
    // changes once a second.
    LichtTimer.setInterval(500);
    LichtTimer.OnTimer = [this] { LichtTimerTimer(); };
    CaptionTimer.setInterval(1000);
    CaptionTimer.OnTimer = [this] { CaptionTimerTimer(); };
}

void TUebersichtDlg::Fehler(const QString& text) {
    dienste.Meldung(text, TMsgDlgType::mtError, mbOK, Name());
}

// --- group records -----------------------------------------------------------------------

void TUebersichtDlg::BerechnenInitialisieren() {
    // Derives the group records that Berechnen, the times and the file keys read.
    const tTurnierParameter& par = kontext.daten.Parameter;
    const int T = par.AnzMannschaften;
    d.Teilnehmer = T;
    tTurniergruppen& G1 = d.Turniergruppe[1];
    tTurniergruppen& G2 = d.Turniergruppe[2];
    if (par.ZweiGruppen) {
        // Group A takes the odd team: 7 teams give A 4 (teams 1..4) and B 3 (teams 5..7).
        G1.GruppenTeilnehmer = (T + 1) / 2;
        G2.GruppenTeilnehmer = T - G1.GruppenTeilnehmer;
        G1.TeamAnfNr = 1;
        G1.TeamEndNr = G1.GruppenTeilnehmer;
        G2.TeamAnfNr = G1.TeamEndNr + 1;
        G2.TeamEndNr = G2.TeamAnfNr + G2.GruppenTeilnehmer - 1;
    } else {
        G1.GruppenTeilnehmer = T;
        G1.TeamAnfNr = 1;
        G1.TeamEndNr = T;
        // With one group, group B is emptied so its zero size yields zero games below.
        G2.GruppenTeilnehmer = 0;
        G2.TeamAnfNr = 0;
        G2.TeamEndNr = 0;
    }
    // The total decides, not the group size.
    G1.AnzahlSpieltage = T % 2 == 0 ? G1.GruppenTeilnehmer - 1 : G1.GruppenTeilnehmer;
    G1.TatsaechlicheAnzahlSpieltage = G1.AnzahlSpieltage;
    G2.AnzahlSpieltage = 0;
    G2.TatsaechlicheAnzahlSpieltage = 0;
    const bool rueckspiele = par.MitHinRueckSpielen;
    if (rueckspiele)
        G1.TatsaechlicheAnzahlSpieltage = 2 * G1.AnzahlSpieltage;
    // Per group, n teams play n(n-1)/2 games (4 teams: 6, or 12 with return legs), n/2 per day,
    // each team n-1 or 2(n-1); only group A's match-day count doubles with return legs.
    for (tTurniergruppen* G : {&G1, &G2}) {
        const int n = G->GruppenTeilnehmer;
        G->AnzahlSpiele = n * (n - 1) / 2;
        G->AnzahlSpieleProTag = n / 2;
        G->TatsaechlicheSpielanzahl = rueckspiele ? 2 * G->AnzahlSpiele : G->AnzahlSpiele;
        G->SpieleProTeilnehmer = rueckspiele ? 2 * (n - 1) : n - 1;
    }
}

// --- the plan ----------------------------------------------------------------------------

void TUebersichtDlg::GitterVorbereiten(TStringGrid& gitter, int zeilen, const QString& spalte2,
                                       const QString& spalte3) {
    // Clears columns 1 to 3 of the old rows before resizing; column 0 is left for Zeitfenster to
    // overwrite, and zeilen counts the header row.
    for (int r = 1; r < gitter.RowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            gitter.setCells(c, r, QString());
    gitter.setRowCount(zeilen);
    const bool liga = kontext.daten.Parameter.ManuellePlanerstellung;
    gitter.setCells(0, 0, QStringLiteral("SpielNr."));
    // A manual plan shows match days instead of kick-off times, matching ZeitBerechnen's result.
    gitter.setCells(1, 0, liga ? QStringLiteral("Spieltag") : QStringLiteral("Anfang"));
    gitter.setCells(2, 0, spalte2);
    gitter.setCells(3, 0, spalte3);
}

void TUebersichtDlg::Zeitfenster() {
    const tTurnierParameter& par = kontext.daten.Parameter;
    TTurnierdauerDlg& zeiten = *kontext.TurnierdauerDlg;
    // Row r of group A is match r; group B's row r is global match r + NA in the same slot, so the
    // referee plan shows both, such as "2 / 8)" with NA 6.
    const int NA = d.Turniergruppe[1].TatsaechlicheSpielanzahl;
    const int NB = d.Turniergruppe[2].TatsaechlicheSpielanzahl;
    const bool zweiGruppen = par.ZweiGruppen;
    const TDateTime start = zeiten.AdvDateTimePickerTag1_Beginn.Wert();
    for (int r = 1; r <= NA; ++r) {
        const tSpielanfang s =
            zeiten.ZeitBerechnen(zpHauptrunde, quint16(r), par.ManuellePlanerstellung, par.ZweiPlaetze, zweiGruppen,
                                 start, par.Spieldauer, par.HalbzeitPause, par.SpielPause, par.Zeitversatz);
        const QString nr = QString::number(r);
        GruppeA.setCells(0, r, cEinzug + nr + u')');
        GruppeA.setCells(1, r, anstossZelle(s.GrA.Gr_ZS));
        SchiriPlan.setCells(0, r, cEinzug + nr + u')');
        // The referee plan indents every kick-off text, prefix or not.
        SchiriPlan.setCells(1, r, QString(cEinzug + s.GrA.Gr_ZS.text()).left(14));
        if (zweiGruppen && r <= NB) {
            SchiriPlan.setCells(0, r, nr + QStringLiteral(" / ") + QString::number(r + NA) + u')');
            GruppeB.setCells(0, r, cEinzug + QString::number(r + NA) + u')');
            GruppeB.setCells(1, r, anstossZelle(s.GrB.Gr_ZS));
        }
    }
}

bool TUebersichtDlg::Berechnen() {
    const tTurnierParameter& par = kontext.daten.Parameter;
    const bool liga = par.ManuellePlanerstellung;
    // Each grid gets one row per game of its group, return legs included, plus the header; the
    // referee plan follows group A's count.
    for (int g = 1; g <= 2; ++g)
        GitterVorbereiten(*pUebersichtGruppe[size_t(g)], d.Turniergruppe[g].TatsaechlicheSpielanzahl + 1,
                          QStringLiteral("Heimmannschaft"), QStringLiteral("Gastmannschaft"));
    GitterVorbereiten(SchiriPlan, d.Turniergruppe[1].TatsaechlicheSpielanzahl + 1, QStringLiteral("GruppeA"),
                      QStringLiteral("GruppeB"));
    Zeitfenster();

    // Per group in this order: first-leg order, return legs, referees, names; group 1 must come
    // first, since PaarungenSortieren resets the repetition flag only for it.
    const SchiriListenTyp modus = kontext.SchiriwahlDlg->GetmitSchiriListe();
    for (int g = 1; g <= 2; ++g) {
        const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
        const int a = d.Turniergruppe[g].AnzahlSpiele;
        if (!liga && !PaarungenSortieren(g))
            return false;
        // Return legs fill the slots after the first leg with home and guest swapped: with p 0 and
        // 6 games, match 7 is match 1 reversed. A league keeps its loaded slots.
        if (par.MitHinRueckSpielen && !liga)
            for (int k = 1; k <= a; ++k)
                Sortiert[size_t(p + a + k)] =
                    tPaarungen{Sortiert[size_t(p + k)].Gast, Sortiert[size_t(p + k)].Heim, false};
        if (modus != keineSchiriListe) {
            // A league sorts no pairings, where the rotation restarts otherwise: without
            // this, every computation would hand the games to the next referees.
            if (liga)
                kontext.SchiriwahlDlg->NaechsterSchiriInitialisieren(g);
            SchirisEintragen(g);
        }
        NamenEintragen(g);
    }
    return true;
}

void TUebersichtDlg::SchirisEintragen(int g) {
    const tTurnierParameter& par = kontext.daten.Parameter;
    TSchiriwahlDlg& wahl = *kontext.SchiriwahlDlg;
    const SchiriListenTyp modus = wahl.GetmitSchiriListe();
    const bool tausch = wahl.CheckBox_SchiriPlatztausch.Checked();
    const bool zweiGruppen = par.ZweiGruppen;
    const bool einGruppeZweiPlaetze = !zweiGruppen && par.ZweiPlaetze;
    // Row k holds group A's match k and group B's match k + NA, so both groups write rows 1..a,
    // group A in column 2 and group B in column 3.
    const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    const int a = d.Turniergruppe[g].AnzahlSpiele;
    const bool hatTeams = d.Turniergruppe[g].GruppenTeilnehmer > 0;
    // With the swap, group A's teams referee group B's match of the same slot.
    const int spalte = (modus == SchirisVonTeams && tausch && zweiGruppen) ? 3 - (g - 1) : g + 1;
    for (int k = 1; k <= a; ++k) {
        // Without the swap, column 3 starts as "---"; a later step for the same row may replace
        // it.
        if (!tausch)
            SchiriPlan.setCells(3, k, cStriche);
        // A referee from the list; with one group on two pitches, even rows draw from list 2.
        if (modus == SchirisGestellt)
            SchiriPlan.setCells(2, k, wahl.NaechsterSchiri(einGruppeZweiPlaetze && k % 2 == 0 ? 2 : 1));
        // With team referees, the cell gets the name of the team stored for global match p + k.
        if (modus == SchirisVonTeams && hatTeams)
            SchiriPlan.setCells(spalte, k, d.TeamName(SchiriSortiert[size_t(p + k)].Mannschaft));
        // One group leaves column 3 without referees; two groups with listed referees take column
        // 3's from list 2.
        if (!zweiGruppen)
            SchiriPlan.setCells(3, k, cStriche);
        else if (modus == SchirisGestellt)
            SchiriPlan.setCells(3, k, wahl.NaechsterSchiri(2));
    }
    // A return match keeps the referee of its first-leg match.
    if (par.MitHinRueckSpielen && !par.ManuellePlanerstellung)
        for (int k = 1; k <= a; ++k)
            SchiriPlan.setCells(spalte, a + k, SchiriPlan.Cells(spalte, k));
}

void TUebersichtDlg::NamenEintragen(int g) {
    TStringGrid& gitter = *pUebersichtGruppe[size_t(g)];
    const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    const int N = d.Turniergruppe[g].TatsaechlicheSpielanzahl;
    // Rows follow the global match p + k; the bound on Sortiert stops reads past the table.
    for (int k = 1; k <= N && p + k < int(Sortiert.size()); ++k) {
        const tPaarungen& s = Sortiert[size_t(p + k)];
        // The league plan marks unset entries with -1.
        if (s.Heim < 0 || s.Gast < 0)
            continue;
        gitter.setCells(2, k, d.TeamName(s.Heim));
        gitter.setCells(3, k, d.TeamName(s.Gast));
    }
}

// --- warning light, names button, tabs -------------------------------------------------------

void TUebersichtDlg::LichtTimerTimer() {
    // The panel follows the flag on every tick; only the yellow light blinks, and once the flag
    // clears it keeps its last visibility.
    WiederholPanel.setVisible(Mannschaftswiederholungen);
    if (Mannschaftswiederholungen)
        LichtGelb.setVisible(!LichtGelb.Visible());
}

void TUebersichtDlg::CaptionTimerTimer() {
    // Ticks 1 to 4 set the four captions and tick 5 only resets the counter, so the last caption
    // stays two seconds in a five-second cycle.
    ++CaptionZaehler;
    const bool liga = kontext.daten.Parameter.ManuellePlanerstellung;
    switch (CaptionZaehler) {
        case 1:
            GruppenBtn.setCaption(liga ? QStringLiteral("Liganame") : QStringLiteral("Turniername"));
            break;
        case 2:
            GruppenBtn.setCaption(QStringLiteral("Gruppenname"));
            break;
        case 3:
            GruppenBtn.setCaption(QStringLiteral("Platzkennung"));
            break;
        case 4:
            GruppenBtn.setCaption(QStringLiteral("Auf-/Absteiger"));
            break;
        default:
            CaptionZaehler = 0;
            break;
    }
}

void TUebersichtDlg::GruppenNamenAktualisieren() {
    // Without names from the names window the tabs keep their plain captions.
    const QString a = d.Turniergruppe[1].Gruppenname.text();
    const QString b = d.Turniergruppe[2].Gruppenname.text();
    PageControl.setSeitenCaption(cSeiteGruppeA, a.isEmpty() ? QStringLiteral("Gruppe A") : a);
    PageControl.setSeitenCaption(cSeiteGruppeB, b.isEmpty() ? QStringLiteral("Gruppe B") : b);
}

void TUebersichtDlg::FormShow() {
    TForm::FormShow();
    PageControl.setActivePageIndex(cSeiteGruppeA);
    // The group B tab is selectable only with two groups, the referee tab only when a referee list
    // mode is set.
    PageControl.setSeiteWaehlbar(cSeiteGruppeB, kontext.daten.Parameter.ZweiGruppen);
    PageControl.setSeiteWaehlbar(cSeiteSchiri, kontext.SchiriwahlDlg->GetmitSchiriListe() != keineSchiriListe);
    GruppenNamenAktualisieren();
    // One tick right away, so the panel matches the flag before the first 500 ms pass.
    LichtTimerTimer();
    LichtTimer.setAktiv(true);
    CaptionTimer.setAktiv(true);
}

void TUebersichtDlg::FormClose() {
    LichtTimer.setAktiv(false);
    CaptionTimer.setAktiv(false);
    TForm::FormClose();
}

// --- tournament file ---------------------------------------------------------------------------

void TUebersichtDlg::PaarungenSpeichern(TIniSitzung& MeineDatei) const {
    const QString s = QStringLiteral("Paarungen");
    // Writes only group A's games, return legs included, capped at MaxPaarungen; keys run Heim1,
    // Gast1, Schiri1 and so on from global match 1.
    const int anzahl = qBound(0, d.Turniergruppe[1].TatsaechlicheSpielanzahl, MaxPaarungen);
    MyWritePrivateProfileInt(s, QStringLiteral("AnzPaarungen"), anzahl, MeineDatei);
    for (int m = 1; m <= anzahl; ++m) {
        const QString nr = QString::number(m);
        MyWritePrivateProfileInt(s, QStringLiteral("Heim") + nr, Sortiert[size_t(m)].Heim, MeineDatei);
        MyWritePrivateProfileInt(s, QStringLiteral("Gast") + nr, Sortiert[size_t(m)].Gast, MeineDatei);
        MyWritePrivateProfileInt(s, QStringLiteral("Schiri") + nr, SchiriSortiert[size_t(m)].Mannschaft, MeineDatei);
    }
}

void TUebersichtDlg::PaarungenLaden(const TIniSitzung& MeineDatei) {
    const QString s = QStringLiteral("Paarungen");
    // A count beyond the plan's capacity is cut to it.
    const int anzahl =
        qBound(0, MyGetPrivateProfileInt(s, QStringLiteral("AnzPaarungen"), 0, MeineDatei), MaxPaarungen);
    // The loaded count becomes group A's game count, which sizes the grids in the next Berechnen.
    d.Turniergruppe[1].TatsaechlicheSpielanzahl = anzahl;
    for (int m = 1; m <= anzahl; ++m) {
        const QString nr = QString::number(m);
        // A missing count reads as 0 and loads nothing; missing keys read as -1, which
        // NamenEintragen skips.
        Sortiert[size_t(m)].Heim = MyGetPrivateProfileInt(s, QStringLiteral("Heim") + nr, -1, MeineDatei);
        Sortiert[size_t(m)].Gast = MyGetPrivateProfileInt(s, QStringLiteral("Gast") + nr, -1, MeineDatei);
        SchiriSortiert[size_t(m)].Mannschaft = MyGetPrivateProfileInt(s, QStringLiteral("Schiri") + nr, -1, MeineDatei);
    }
}
