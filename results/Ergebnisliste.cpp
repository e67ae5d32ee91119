/*
 * Shows one group's matches in a six-column grid, filled from the schedule overview and the stored
 * results, where the user types the scores. InitialisiereLayout sizes the columns and the window,
 * and InitialisiereTabelle fills the rows. ErgebnissePruefen runs on Enter, the take-over button,
 * the penalty timer and upload. It reads both groups' grids back, recounts every result, sets
 * standings and match-day positions, and refreshes the tables. It can also undo a change that
 * would put other teams into final-round games that already have results. Group numbers index
 * Turniergruppe and Ergebnisse from 1, and 0 means no group is set.
 */
#include "results/Ergebnisliste.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "core/Veroeffentlichung.h"
#include "results/Elfmeter.h"
#include "results/Ergebniszerlegung.h"
#include "results/Platzierung.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Uebersicht.h"

#include <cmath>

// The grid starts with a header row as its only fixed row. The penalty timer ticks once a second
// after the penalty button starts it.
TErgebnisListeDlg::TErgebnisListeDlg(const tKontext& a, int welcheGruppe, const QString& name)
    : TForm(a.dienste, name),
      WelcheGruppe(welcheGruppe),
      TimerElfer(QStringLiteral("TimerElfer"), a.plattform),
      kontext(a) {
    ErgebnisseDerGruppe.setColCount(6);
    ErgebnisseDerGruppe.setRowCount(2);
    ErgebnisseDerGruppe.setFixedCols(0);
    ErgebnisseDerGruppe.setFixedRows(1);
    ElfMeterBtn.setCaption(QStringLiteral("9/11- &Meter eintragen"));
    CloseBtn.setCaption(QStringLiteral("  &Übernehmen"));
    Button_FTPkopieren.setCaption(QStringLiteral("FTP hochladen"));
    Button_FTPkopieren.setHint(QStringLiteral("Turnierplan zum FTP Server kopieren."));
    // Shown while publishing is possible (FormShow).
    Button_FTPkopieren.setVisible(false);
    CloseBtn.OnClick = [this] { CloseBtnClick(); };
    ElfMeterBtn.OnClick = [this] { ElfMeterBtnClick(); };
    Button_FTPkopieren.OnClick = [this] { Button_FTPkopierenClick(); };
    TimerElfer.setInterval(1000);
    TimerElfer.OnTimer = [this] { TimerElferTimer(); };
}

// Writes the same spaced colon, as in "3 : 1", that the key filter inserts while typing.
QString TErgebnisListeDlg::ErgebnisText(int heim, int gast) {
    return QString::number(heim) + QStringLiteral(" : ") + QString::number(gast);
}

// Dereferences SchiriwahlDlg without a check, so that window must already exist.
bool TErgebnisListeDlg::mitSchiriListe() const {
    return kontext.SchiriwahlDlg->GetmitSchiriListe() != keineSchiriListe;
}

// A list without a group only reports the problem and leaves its grid unfilled.
void TErgebnisListeDlg::FormShow() {
    TForm::FormShow();
    if (WelcheGruppe == 0) {
        dienste.Meldung(QStringLiteral("Fehler, noch keine Gruppe festgelegt!"), TMsgDlgType::mtError, mbOK, Name());
        Log(QStringLiteral("Update: Fehler, noch keine Gruppe festgelegt!"));
        return;
    }
    Update(WelcheGruppe, kontext.daten.Parameter.ZweiGruppen);
    Button_FTPkopieren.setVisible(kontext.Veroeffentlichung.moeglich());
}

void TErgebnisListeDlg::Update(int welcheGruppe, bool ZweiGruppen) {
    // Layout runs before filling because it sets the row count to the match count plus the header,
    // and InitialisiereTabelle writes into those rows.
    ErgebnisseDerGruppe.setSelection(cErgebnisListeErgebnis, 1);
    ElfMeterBtn.setEnabled(kontext.daten.Regeln.Wertung.Mit9_11mSchiessen);
    const int n = kontext.daten.Turniergruppe[welcheGruppe].TatsaechlicheSpielanzahl;
    InitialisiereLayout(welcheGruppe, n, ZweiGruppen);
    InitialisiereTabelle(welcheGruppe, n, ZweiGruppen);
}

void TErgebnisListeDlg::InitialisiereLayout(int AktGruppe, int AnzGrSpiele, bool ZweiGruppen) {
    Log(QStringLiteral("InitialisiereLayout für Gruppe:") + QString::number(AktGruppe));
    const TurnierDaten& d = kontext.daten;
    TStringGrid& g = ErgebnisseDerGruppe;
    g.setRowCount(AnzGrSpiele + 1);
    const bool liga = kontext.daten.Parameter.ManuellePlanerstellung;
    g.setCells(cErgebnisListeSpielNr, cErgebnislisteUeberschrift, QStringLiteral(" Nr."));
    g.setCells(cErgebnisListeSpielTag, cErgebnislisteUeberschrift,
               liga ? QStringLiteral("Spieltag") : QStringLiteral("Anfang"));
    g.setCells(cErgebnisListeHeim, cErgebnislisteUeberschrift, QStringLiteral("Heim"));
    g.setCells(cErgebnisListeGast, cErgebnislisteUeberschrift, QStringLiteral("Gast"));
    g.setCells(cErgebnisListeSchiri, cErgebnislisteUeberschrift, QStringLiteral("Schiri"));
    g.setCells(cErgebnisListeErgebnis, cErgebnislisteUeberschrift, QStringLiteral("Ergebnis"));
    int W = 0;
    for (int t = 1; t <= d.Teilnehmer && t <= MaxAnzMannschaften; ++t) {
        const QString name = d.TeamName(t);
        // Without a view, the name width is estimated at 7 pixels per character.
        W = qMax(W, NamensBreite ? NamensBreite(name) : int(name.size()) * 7);
    }
    // A long name does not widen the window beyond this; the view cuts it with "…".
    const int hoechstens = NamensBreite ? NamensBreite(QStringLiteral("Spvgg. Musterstadt-Nord II")) : 180;
    // Column width is the widest name plus 15, kept between 70 and the reference name plus 15.
    // Without a view, a widest name of 12 letters gives 84 + 15 = 99, inside 70..195.
    W = qBound(70, W + 15, qMax(70, hoechstens + 15));
    const bool schiri = mitSchiriListe();
    g.setColWidths(cErgebnisListeSpielNr, 35);
    g.setColWidths(cErgebnisListeSpielTag, 70);
    g.setColWidths(cErgebnisListeHeim, W);
    g.setColWidths(cErgebnisListeGast, W);
    g.setColWidths(cErgebnisListeSchiri, schiri ? W : 0);
    g.setColWidths(cErgebnisListeErgebnis, 75);
    g.setSpaltenAusrichtung(cErgebnisListeSpielNr, TStringGrid::Ausrichtung::Rechts);
    g.setSpaltenAusrichtung(cErgebnisListeSpielTag, TStringGrid::Ausrichtung::Mitte);
    g.setSpaltenAusrichtung(cErgebnisListeErgebnis, TStringGrid::Ausrichtung::Mitte);

    const QRect bereich = kontext.plattform.Arbeitsbereich();
    const QMargins rahmen = kontext.plattform.Fensterrahmen();
    const int rahmenHoehe = rahmen.top() + rahmen.bottom();
    const int zeile = ZeilenHoehe + LinienBreite;
    // Needed height is one grid line per match row plus a closing line, the button panel and 28.
    // With a work area 1040 high, halbe is 520, and more than 518 switches to a scroll bar and a
    // client height of 520 less the frame.
    const int noetig = AnzGrSpiele * zeile + LinienBreite + ButtonPanelHoehe + 28;
    const int halbe = int(std::lround(bereich.height() / 2.0));
    Rollbalken = noetig > halbe - 2;
    // Half the work area for the whole window, frame and title bar included, so
    // that both groups' windows fit one above the other.
    ClientHeight = Rollbalken ? halbe - rahmenHoehe : noetig;
    const int gitterHoehe = ClientHeight - ButtonPanelHoehe;
    // The number of match rows that fit in the grid part of the window.
    AnzPaarungenImFenster = gitterHoehe / zeile;
    int breite = 0;
    for (int c = 0; c < 6; ++c)
        breite += g.ColWidths(c);
    // Width is the sum of the six columns plus grid lines: six lines without a scroll bar, or five
    // lines and 15 for the bar.
    ClientWidth = breite + (Rollbalken ? 5 * LinienBreite + 15 : 6 * LinienBreite);
    Left = bereich.left();
    if (AktGruppe == 1 || !kontext.ErgebnisListeDlg)
        Top = bereich.top();
    else
        Top = kontext.ErgebnisListeDlg->Top + kontext.ErgebnisListeDlg->ClientHeight +
              rahmenHoehe;  // below group A's frame
    PanelFarbeSetzen(ZweiGruppen);
    Q_EMIT layoutGeaendert();
}

void TErgebnisListeDlg::PanelFarbeSetzen(bool ZweiGruppen) {
    // Takes the group's own colour with two groups or for the group 2 list, otherwise -1.
    ButtonPanelFarbe =
        (ZweiGruppen || WelcheGruppe == 2) ? kontext.daten.Turniergruppe[WelcheGruppe].Gruppenfarbe : TColor(-1);
    Q_EMIT farbeGeaendert();
}

void TErgebnisListeDlg::InitialisiereTabelle(int AktGruppe, int AnzGrSpiele, bool ZweiGruppen) {
    // Group 2's list stays unfilled while the tournament has only one group.
    if (AktGruppe == 2 && !ZweiGruppen)
        return;
    const TurnierDaten& d = kontext.daten;
    TStringGrid& g = ErgebnisseDerGruppe;
    const TUebersichtDlg* plan = kontext.UebersichtDlg.get();
    const TStringGrid* planGitter = plan ? plan->pUebersichtGruppe[AktGruppe] : nullptr;
    const bool liga = kontext.daten.Parameter.ManuellePlanerstellung;
    const bool schiri = mitSchiriListe();
    // The schedule's Sortiert lists all groups one after another, so row i of a group is entry i
    // plus the earlier group's match count. If group A has 10 matches, row 3 of group B reads
    // entry 13.
    const int versatz = d.Turniergruppe[AktGruppe - 1].TatsaechlicheSpielanzahl;
    // ErsteOffeneZeile records the first row without a result. The selection jumps to it, and when
    // every row has a result it becomes 1 without moving the selection.
    ErsteOffeneZeile = 0;
    for (int i = 1; i <= AnzGrSpiele && i <= MaxPaarungen; ++i) {
        g.setCells(cErgebnisListeSpielNr, i, u' ' + QString::number(i) + u')');
        const QString zeit = planGitter ? planGitter->Cells(1, i) : QString();
        // In league mode the schedule cell is the match day and is shown with a trailing period;
        // otherwise it is the start time.
        g.setCells(cErgebnisListeSpielTag, i, liga ? zeit + u'.' : zeit);
        int heim = 0, gast = 0;
        if (plan && i + versatz <= MaxPaarungen + 1) {
            heim = plan->Sortiert[size_t(i + versatz)].Heim;
            gast = plan->Sortiert[size_t(i + versatz)].Gast;
        }
        // Team numbers outside 0..MaxAnzMannschaften blank both sides, which are then shown as
        // team 0.
        if (heim < 0 || gast < 0 || heim > MaxAnzMannschaften || gast > MaxAnzMannschaften)
            heim = gast = 0;
        g.setCells(cErgebnisListeHeim, i, d.TeamName(heim));
        g.setCells(cErgebnisListeGast, i, d.TeamName(gast));
        // The referee comes from column group + 1 of the schedule's referee plan.
        g.setCells(cErgebnisListeSchiri, i, schiri && plan ? plan->SchiriPlan.Cells(AktGruppe + 1, i) : QString());
        const tPaarungen& e = d.Ergebnisse[AktGruppe][i];
        if (ToreMoeglich(e.Heim, e.Gast)) {
            g.setCells(cErgebnisListeErgebnis, i, ErgebnisText(e.Heim, e.Gast));
        } else {
            g.setCells(cErgebnisListeErgebnis, i, QString());
            if (ErsteOffeneZeile == 0)
                ErsteOffeneZeile = i;
        }
    }
    if (!schiri)
        g.setColWidths(cErgebnisListeSchiri, 0);
    if (ErsteOffeneZeile == 0)
        ErsteOffeneZeile = 1;
    else
        g.setSelection(cErgebnisListeErgebnis, ErsteOffeneZeile);
}

void TErgebnisListeDlg::ErgebnissePruefen(bool ZweiGruppen) {
    TurnierDaten& d = kontext.daten;
    // The results before this pass are kept, both to detect a change of group results and to
    // restore them if the user declines.
    const auto vorher = d.Ergebnisse;
    NochKeinVorrundenSpiel = true;
    // Counters start from zero, so each pass recounts every result exactly once.
    ZaehlerZuruecksetzen(d);
    const TUebersichtDlg* plan = kontext.UebersichtDlg.get();
    const bool liga = kontext.daten.Parameter.ManuellePlanerstellung;
    const tWertung& wertung = d.Regeln.Wertung;
    for (int g = 1; g <= (ZweiGruppen ? 2 : 1); ++g) {
        TErgebnisListeDlg* liste = g == 1 ? kontext.ErgebnisListeDlg.get() : kontext.ErgebnisListeDlg2.get();
        if (!liste)
            continue;
        const int versatz = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
        // Matches per day are at least 1, so the match-day division never divides by zero. With 4
        // per day, row 9 belongs to day 3.
        const int proTag = qMax(1, d.Turniergruppe[g].AnzahlSpieleProTag);
        // Match-day boundaries use group A's matches per day; a value of 0 turns the per-day
        // positions off.
        const int proTagA = d.Turniergruppe[1].AnzahlSpieleProTag;
        const int n = qMin(d.Turniergruppe[g].TatsaechlicheSpielanzahl, MaxPaarungen);
        bool spieltagKomplett = true;
        for (int row = 1; row <= n; ++row) {
            const int spieltag = (row - 1) / proTag + 1;
            int h = -1, a = -1;
            const QString zelle = liste->ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, row);
            const tPaarungen alt = d.Ergebnisse[g][row];
            // A cell that does not parse keeps h and a at -1, so an empty cell clears the stored
            // result.
            bool gueltig = ErgebnissZerlegen(dienste, zelle, h, a);
            if (!gueltig && !zelle.trimmed().isEmpty()) {
                // A typo does not erase the result stored before: the cell shows
                // it again and it still counts. Only an emptied cell removes it.
                gueltig = ToreMoeglich(alt.Heim, alt.Gast);
                h = alt.Heim;
                a = alt.Gast;
                liste->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, row,
                                                    gueltig ? ErgebnisText(h, a) : QString());
            }
            if (gueltig) {
                d.Ergebnisse[g][row] = {h, a, false};
                NochKeinVorrundenSpiel = false;
                // Without a schedule, the match is counted for an empty pairing.
                const tPaarungen& p = plan ? plan->Sortiert[size_t(row + versatz)] : tPaarungen{};
                SpielUebersichtAktualisieren(d, p.Heim, p.Gast, h, a);
                ErgebnisZaehlen(d, p.Heim, p.Gast, h, a);
            } else {
                d.Ergebnisse[g][row] = {-1, -1, false};
                spieltagKomplett = false;
            }
            // The table position of every team after each match day whose
            // results are all in; a day with a missing result has none.
            if (liga && proTagA > 0 && row % proTagA == 0 && spieltag <= MaxSpieltage) {
                if (spieltagKomplett)
                    PlatzierungBestimmen(d, ZweiGruppen, wertung);
                for (int t = 1; t <= kontext.daten.Parameter.AnzMannschaften && t <= MaxAnzMannschaften; ++t) {
                    // SortierteTabelle[t].Nr is the team on place t, so that team gets place t for
                    // this day; an incomplete day writes 0 for every team by its own number.
                    const int nr = spieltagKomplett ? d.SortierteTabelle[t].Nr : t;
                    if (nr >= 1 && nr <= MaxAnzMannschaften)
                        d.Mannschaften[nr].TabellenPlatz[size_t(spieltag)] = spieltagKomplett ? t : 0;
                }
                // Completeness is reset for the next match day.
                spieltagKomplett = true;
            }
        }
    }
    // The final standings over all rows, whatever the match-day state.
    PlatzierungBestimmen(d, ZweiGruppen, wertung);
    const bool pktDif = d.Regeln.Wertung.MitPunktdifferenz;
    if (kontext.TabelleDlg)
        kontext.TabelleDlg->ErgebnisseInTabelleEintragen(pktDif);
    if (kontext.TabelleDlg2)
        kontext.TabelleDlg2->ErgebnisseInTabelleEintragen(pktDif);
    // The final-round hook returns the affected games as text lines, or nothing when it is unset.
    const QStringList betroffen = OnEndrundeAktualisieren ? OnEndrundeAktualisieren() : QStringList();
    // No question is asked during the undo pass, when no game is affected, or when no group result
    // actually moved.
    if (betroffen.isEmpty() || m_zuruecknehmen || !GruppenergebnisGeaendert(vorher))
        return;
    // A group result moved other teams into final-round games that already
    // have results: those results must not silently stand beside new teams.
    const TModalResult antwort = dienste.Meldung(
        QStringLiteral("Die Endrunde hat schon Ergebnisse. Mit dieser Änderung spielen in diesen Spielen andere "
                       "Mannschaften:\n\n") +
            betroffen.join(u'\n') +
            QStringLiteral("\n\nTrotzdem ändern? Die Ergebnisse dieser Spiele werden dann rot markiert, bis sie neu "
                           "eingetragen oder mit Enter bestätigt sind."),
        TMsgDlgType::mtWarning, mbYes | mbNo, Name());
    // Yes keeps the new results; marking the affected games is left to the final-round side.
    if (antwort == mrYes)
        return;
    // No restores the earlier results and refills both grids from them. The pass then runs again
    // with m_zuruecknehmen set, so it recounts without asking a second time.
    d.Ergebnisse = vorher;
    for (TErgebnisListeDlg* liste : {kontext.ErgebnisListeDlg.get(), kontext.ErgebnisListeDlg2.get()})
        if (liste)
            liste->InitialisiereTabelle(liste->WelcheGruppe,
                                        d.Turniergruppe[liste->WelcheGruppe].TatsaechlicheSpielanzahl, ZweiGruppen);
    m_zuruecknehmen = true;
    ErgebnissePruefen(ZweiGruppen);
    m_zuruecknehmen = false;
}

bool TErgebnisListeDlg::GruppenergebnisGeaendert(
    const std::array<std::array<tPaarungen, MaxPaarungen + 1>, MaxGruppen + 1>& vorher) const {
    const TurnierDaten& d = kontext.daten;
    // Index 0 of both levels is skipped, and only the goals are compared.
    for (size_t g = 1; g < vorher.size(); ++g)
        for (size_t i = 1; i < vorher[g].size(); ++i)
            if (vorher[g][i].Heim != d.Ergebnisse[g][i].Heim || vorher[g][i].Gast != d.Ergebnisse[g][i].Gast)
                return true;
    return false;
}

// Returns whether the key may enter the editor, and any key marks the tournament changed. Enter
// runs the take-over and is swallowed. The first separator appends " : " itself, so "3", "-", "1"
// give "3 : 1". A separator after a colon passes through as ':'. Other keys go through
// NurNumZeichen, and a key it nulls is refused.
bool TErgebnisListeDlg::ErgebnisseDerGruppeKeyPress(QChar& Key, QString& editorText) {
    kontext.daten.Geaendert = true;
    if (Key == QChar(u'\r') || Key == QChar(u'\n')) {
        CloseBtnClick();
        return false;
    }
    // A hyphen is the separator many people type; it must not vanish and glue "3-1" into "31".
    if (Key == QChar(u' ') || Key == QChar(u':') || Key == QChar(u'-')) {
        Key = u':';
        if (!editorText.contains(u':')) {
            editorText += QStringLiteral(" : ");
            return false;
        }
        return true;
    }
    NurNumZeichen(kontext.plattform, Key);
    return !Key.isNull();
}

void TErgebnisListeDlg::CloseBtnClick() {
    ErgebnissePruefen(kontext.daten.Parameter.ZweiGruppen);
}

// Runs the Enter path on a copy of the row's text, which repeats the full check. The row counts as
// accepted when it is empty or reads as a result.
bool TErgebnisListeDlg::EintragUebernehmen(int zeile) {
    QString text = ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, zeile);
    QChar enter = u'\r';
    ErgebnisseDerGruppeKeyPress(enter, text);
    return text.trimmed().isEmpty() || IstErgebnis(text);
}

// The timer starts even when no penalty window exists.
void TErgebnisListeDlg::ElfMeterBtnClick() {
    if (kontext.ElfmeterDlg)
        kontext.ElfmeterDlg->Show();
    TimerElfer.setAktiv(true);
}

// Takes the penalty goals over only while that window is visible and has edits not yet taken over,
// then recounts so the standings include them.
void TErgebnisListeDlg::TimerElferTimer() {
    TElfmeterDlg* elf = kontext.ElfmeterDlg.get();
    if (elf && elf->Visible() && elf->Geaendert != 0) {
        elf->ElferUebernehmen();
        ErgebnissePruefen(kontext.daten.Parameter.ZweiGruppen);
    }
}

// Recounts first, so the upload starts from the results in the grids.
void TErgebnisListeDlg::Button_FTPkopierenClick() {
    ErgebnissePruefen(kontext.daten.Parameter.ZweiGruppen);
    if (kontext.Veroeffentlichung.Hochladen)
        kontext.Veroeffentlichung.Hochladen(&Button_FTPkopieren);
}
