/*
 * Drives the results-list dialog inside the running application. Each test first builds a plan
 * through the main window. It then types or injects cell texts into the list's result column and
 * checks that the stored results, the standings window and the game overview follow. planFuer must
 * run first, because it fills the list by pressing the compute and results buttons. liste picks
 * the dialog of group 1 or 2, and eintippen writes raw text into the result column as if it had
 * been typed. Results are taken over by Enter in the key handler, by EintragUebernehmen for one
 * row, or by CloseBtnClick for the whole list.
 */
#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Ergebniszerlegung.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Uebersicht.h"
#include "tests/common/AnwendungsTest.h"

#include <climits>

namespace {

class ErgebnislisteTest : public TAnwendungsTest {
protected:
    // Any g other than 1 selects the second group's dialog.
    TErgebnisListeDlg& liste(int g = 1) { return g == 1 ? *app->ErgebnisListeDlg : *app->ErgebnisListeDlg2; }
    // The boxes and the team count are set before BerechnenBtnClick computes the plan, and
    // ErgebnisBtnClick then opens the list built from it. The league test relies on liga ticking
    // ManuellePlanerstellung, which gives the list its Spieltag column.
    void planFuer(int teams, bool zweiGruppen = false, bool liga = false) {
        q().ManuellePlanerstellung.setChecked(liga);
        q().ZweiGruppen.setChecked(zweiGruppen);
        q().AnzMannschaften.setValue(teams);
        q().BerechnenBtnClick();
        q().ErgebnisBtnClick();
    }
    // Only sets the cell text. Nothing is parsed or stored until the key handler,
    // EintragUebernehmen or CloseBtnClick reads the row.
    void eintippen(int g, int zeile, const QString& text) {
        liste(g).ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, text);
    }
    // Home and guest of row i of group g, as the list shows them.
    QPair<QString, QString> paarung(int g, int zeile) {
        return {liste(g).ErgebnisseDerGruppe.Cells(cErgebnisListeHeim, zeile),
                liste(g).ErgebnisseDerGruppe.Cells(cErgebnisListeGast, zeile)};
    }
};

TEST_F(ErgebnislisteTest, ZeilenKommenAusDemPlan) {
    planFuer(4);
    const TStringGrid& g = liste().ErgebnisseDerGruppe;
    // Four teams give 4·3/2 = 6 games, plus header row 0, so the grid has 7 rows.
    ASSERT_EQ(g.RowCount(), 7);
    // Game numbers are padded to a fixed width, which is why row 3 reads with a leading blank.
    EXPECT_EQ(g.Cells(cErgebnisListeSpielNr, 3), QStringLiteral(" 3)"));
    EXPECT_EQ(g.Cells(cErgebnisListeSpielTag, 0), QStringLiteral("Anfang"));
    // Sortiert is indexed from 1 like the grid rows, so row 1 of the list shows the pairing of
    // Sortiert[1] by team name.
    const tPaarungen& p1 = app->UebersichtDlg->Sortiert[1];
    EXPECT_EQ(paarung(1, 1), qMakePair(d().TeamName(p1.Heim), d().TeamName(p1.Gast)));
    EXPECT_EQ(g.Cells(cErgebnisListeSpielTag, 1), app->UebersichtDlg->GruppeA.Cells(1, 1));
    // With one group only the first list opens, together with the standings window.
    EXPECT_TRUE(app->ErgebnisListeDlg->Visible());
    EXPECT_FALSE(app->ErgebnisListeDlg2->Visible());
    EXPECT_TRUE(app->TabelleDlg->Visible());
    EXPECT_EQ(app->ErgebnisListeDlg->Caption().left(13), QStringLiteral("Ergebnisse - "));
}

TEST_F(ErgebnislisteTest, EnterUebernimmtUndTabelleFolgtSofort) {
    planFuer(4);
    const tPaarungen& p1 = app->UebersichtDlg->Sortiert[1];
    QString text;
    QChar taste = u'3';
    // A digit is accepted unchanged (true), and the caller appends it itself, as the grid widget
    // would.
    EXPECT_TRUE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
    text += taste;
    // A blank after the home goals is swallowed (false), and the handler rewrites the text into
    // the "3 : " form instead.
    taste = u' ';
    EXPECT_FALSE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
    EXPECT_EQ(text, QStringLiteral("3 : "));
    text += QStringLiteral("1");
    // The completed "3 : 1" is written into row 1 so that Enter finds a full result in the cell.
    eintippen(1, 1, text);
    taste = u'\r';
    // Enter is consumed and takes the row over at once, without closing the list. The result is
    // stored, the home side gets 3 points and the standings window is refilled.
    EXPECT_FALSE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
    EXPECT_EQ(d().Ergebnisse[1][1].Heim, 3);
    EXPECT_EQ(d().Ergebnisse[1][1].Gast, 1);
    EXPECT_EQ(d().Mannschaften[p1.Heim].Punkte, 3);
    // With all other teams still at 0 points, the 3:1 winner takes table row 1.
    EXPECT_EQ(app->TabelleDlg->TabellenInhalt[1].Name->Caption(), d().TeamName(p1.Heim));
    EXPECT_EQ(app->TabelleDlg->TabellenInhalt[1].Tore->Caption(), QStringLiteral("3:1"));
    // The first stored result clears NochKeinVorrundenSpiel, and Geaendert marks the tournament as
    // modified.
    EXPECT_FALSE(liste().NochKeinVorrundenSpiel);
    EXPECT_TRUE(d().Geaendert);
}

TEST_F(ErgebnislisteTest, TastenRegelnDerErgebnisspalte) {
    planFuer(4);
    QString text = QStringLiteral("3 : ");
    QChar taste = u':';
    EXPECT_TRUE(liste().ErgebnisseDerGruppeKeyPress(taste, text));  // a second colon is typed normally
    EXPECT_EQ(taste, QChar(u':'));
    taste = u'x';
    // Letters are rejected: the key is nulled and the platform's beep counter p.piepser goes up.
    EXPECT_FALSE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
    EXPECT_TRUE(taste.isNull());
    EXPECT_GE(p.piepser, 1);
    // Character 8 (backspace) is let through so that corrections stay possible.
    taste = QChar(8);
    EXPECT_TRUE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
}

TEST_F(ErgebnislisteTest, BindestrichUndLeerzeichenStehenFuerDenDoppelpunkt) {
    planFuer(4);
    QString text = QStringLiteral("3");
    // A hyphen is treated like the blank: it is swallowed and replaced by the " : " separator.
    QChar taste = u'-';
    EXPECT_FALSE(liste().ErgebnisseDerGruppeKeyPress(taste, text));
    EXPECT_EQ(text, QStringLiteral("3 : "));
    // Pasted or left over from elsewhere: the cell text itself is read the same way.
    eintippen(1, 1, QStringLiteral("3-1"));
    eintippen(1, 2, QStringLiteral("0 2"));
    // Earlier messages are cleared so that only those raised by this close are counted.
    p.meldungen.clear();
    // Closing takes over every row, and "3-1" and "0 2" parse without an error box.
    liste().CloseBtnClick();
    EXPECT_TRUE(p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis")).isEmpty());
    EXPECT_EQ(qMakePair(d().Ergebnisse[1][1].Heim, d().Ergebnisse[1][1].Gast), qMakePair(3, 1));
    EXPECT_EQ(qMakePair(d().Ergebnisse[1][2].Heim, d().Ergebnisse[1][2].Gast), qMakePair(0, 2));
    // Hiding and showing rebuilds the cells from the stored results, so row 1 comes back in the
    // normalised "3 : 1" form.
    liste().Hide();
    liste().Show();
    EXPECT_EQ(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1), QStringLiteral("3 : 1"));
}

TEST_F(ErgebnislisteTest, UnsinnMeldetSichEinmalUndLoeschtKeinErgebnis) {
    planFuer(4);
    // Row 1 is valid, while rows 2 and 3 hold unreadable text and had no result stored before.
    eintippen(1, 1, QStringLiteral("2:1"));
    eintippen(1, 2, QStringLiteral("1:"));
    eintippen(1, 3, QStringLiteral("213"));
    p.meldungen.clear();
    liste().CloseBtnClick();
    // There is one box per bad row, in row order, quoting the text exactly as typed.
    EXPECT_EQ(p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis")),
              (QStringList{QStringLiteral("Fehler im Ergebnis: 1:"), QStringLiteral("Fehler im Ergebnis: 213")}));
    // Row 1 is stored despite the errors next to it. A value of -1 marks rows without a result.
    EXPECT_EQ(d().Ergebnisse[1][1].Heim, 2);
    EXPECT_EQ(d().Ergebnisse[1][2].Heim, -1);
    EXPECT_EQ(d().Ergebnisse[1][3].Heim, -1);
    // Rows without a result before show nothing again: the box is not repeated.
    EXPECT_TRUE(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 2).isEmpty());
    // A second close finds the bad cells already emptied and reports nothing.
    p.meldungen.clear();
    liste().CloseBtnClick();
    EXPECT_TRUE(p.meldungsTexte().isEmpty());

    // A typo over a stored result: the box, then the stored result again, still counting.
    const int punkteVorher = d().Mannschaften[app->UebersichtDlg->Sortiert[1].Heim].Punkte;
    // Three kinds of typo: a bare number, a result with a bracketed shoot-out, and a negative goal
    // count.
    for (const char* tippfehler : {"21", "1 : 1 (4:3)", "-1 : 0"}) {
        p.meldungen.clear();
        eintippen(1, 1, QString::fromUtf8(tippfehler));
        // A rejected row makes EintragUebernehmen return false and puts the stored result back
        // into the cell.
        EXPECT_FALSE(liste().EintragUebernehmen(1)) << tippfehler;
        EXPECT_EQ(p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis")).size(), 1) << tippfehler;
        EXPECT_EQ(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1), QStringLiteral("2 : 1"));
        EXPECT_EQ(d().Ergebnisse[1][1].Heim, 2);
        EXPECT_EQ(d().Ergebnisse[1][1].Gast, 1);
        EXPECT_EQ(d().Mannschaften[app->UebersichtDlg->Sortiert[1].Heim].Punkte, punkteVorher);
    }
    // Emptying the cell on purpose removes the result.
    eintippen(1, 1, QString());
    EXPECT_TRUE(liste().EintragUebernehmen(1));
    EXPECT_EQ(d().Ergebnisse[1][1].Heim, -1);
    // The list shows the stored results again when it is shown anew.
    eintippen(1, 3, QStringLiteral("0:0"));
    liste().CloseBtnClick();
    liste().Hide();
    liste().Show();
    EXPECT_EQ(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 3), QStringLiteral("0 : 0"));
    EXPECT_TRUE(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1).isEmpty());
    // Row 1 had its result removed and is the lowest row without one, so ErsteOffeneZeile is
    // expected there.
    EXPECT_EQ(liste().ErsteOffeneZeile, 1);
}

// A damaged file may store any number as goals: such a result counts as not
// played instead of overflowing the table's sums.
TEST_F(ErgebnislisteTest, UnmoeglicheToreAusDerDateiZaehlenNicht) {
    planFuer(4);
    // The list stays hidden while the data are changed directly, so that Show rebuilds the cells
    // from them.
    liste().Hide();
    for (int zeile = 1; zeile <= 6; ++zeile)
        d().Ergebnisse[1][zeile] = {INT_MAX, INT_MAX, false};
    // Row 1 gets exactly cHoechsteTorzahl, the largest count still accepted, which the list shows
    // as 999.
    d().Ergebnisse[1][1] = {cHoechsteTorzahl, 0, false};
    liste().Show();
    EXPECT_EQ(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1), QStringLiteral("999 : 0"));
    EXPECT_TRUE(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 2).isEmpty());
    p.meldungen.clear();
    // The INT_MAX rows show empty cells, so closing drops them silently and stores -1 for them.
    liste().CloseBtnClick();
    EXPECT_TRUE(p.meldungsTexte().isEmpty());
    EXPECT_EQ(d().Ergebnisse[1][2].Heim, -1);
    // Summing the goals of all four teams yields only row 1's goals, which shows the INT_MAX rows
    // were never counted.
    int tore = 0;
    for (int t = 1; t <= 4; ++t)
        tore += d().Mannschaften[t].Tore;
    EXPECT_EQ(tore, cHoechsteTorzahl);
}

TEST_F(ErgebnislisteTest, ZweiGruppenAuchGruppeB) {
    // Nine teams in two groups. Sortiert lists all of group A's games first, so group B's first
    // game comes directly after them.
    planFuer(9, true);
    ASSERT_TRUE(app->ErgebnisListeDlg2->Visible());
    const int spieleA = d().Turniergruppe[1].TatsaechlicheSpielanzahl;
    const tPaarungen& b1 = app->UebersichtDlg->Sortiert[size_t(spieleA + 1)];
    EXPECT_EQ(paarung(2, 1), qMakePair(d().TeamName(b1.Heim), d().TeamName(b1.Gast)));
    // A 0:4 away win in group B gives the guest 3 points and first place there.
    eintippen(2, 1, QStringLiteral("0:4"));
    liste(2).CloseBtnClick();
    EXPECT_EQ(d().Mannschaften[b1.Gast].Punkte, 3);
    EXPECT_EQ(d().Mannschaften[b1.Gast].Platz, 1);
    // The second list sits below the first and takes group B's colour for its button panel.
    EXPECT_GT(app->ErgebnisListeDlg2->Top, app->ErgebnisListeDlg->Top);
    EXPECT_EQ(app->ErgebnisListeDlg2->ButtonPanelFarbe, d().Turniergruppe[2].Gruppenfarbe);
}

TEST_F(ErgebnislisteTest, LigaMerktSichDenTabellenplatzNachJedemVollenSpieltag) {
    planFuer(8, false, true);
    // With 4 games per matchday, rows 1..10 fill matchdays 1 and 2 completely but only half of
    // matchday 3.
    ASSERT_EQ(d().Turniergruppe[1].AnzahlSpieleProTag, 4);
    EXPECT_EQ(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeSpielTag, 0), QStringLiteral("Spieltag"));
    EXPECT_TRUE(liste().ErgebnisseDerGruppe.Cells(cErgebnisListeSpielTag, 1).endsWith(u'.'));
    for (int i = 1; i <= 8; ++i)
        d().Mannschaften[i].TabellenPlatz[3] = 9;  // an old entry of a day no longer complete
    for (int zeile = 1; zeile <= 10; ++zeile)
        eintippen(1, zeile, QStringLiteral("1:0"));
    // Closing records TabellenPlatz for each complete matchday and sets it back to 0 for the
    // incomplete day 3.
    liste().CloseBtnClick();
    std::vector<int> plaetzeTag1, plaetzeTag3;
    for (int i = 1; i <= 8; ++i) {
        plaetzeTag1.push_back(d().Mannschaften[i].TabellenPlatz[1]);
        plaetzeTag3.push_back(d().Mannschaften[i].TabellenPlatz[3]);
        EXPECT_GT(d().Mannschaften[i].TabellenPlatz[2], 0);
    }
    // Sorted, the day-1 places form 1..8, so every team got a place of its own.
    std::sort(plaetzeTag1.begin(), plaetzeTag1.end());
    EXPECT_EQ(plaetzeTag1, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(plaetzeTag3, std::vector<int>(8, 0));
}

TEST_F(ErgebnislisteTest, SpieluebersichtMitRueckspielenUndDasTeamMenue) {
    // Return games must be ticked before planFuer computes the plan.
    q().MitHinRueckSpielen.setChecked(true);
    planFuer(10);
    // With return games, 10 teams play 10·9 = 90 games, which is 18 per team.
    ASSERT_EQ(d().Turniergruppe[1].TatsaechlicheSpielanzahl, 90);
    for (int zeile = 1; zeile <= 90; ++zeile)
        eintippen(1, zeile, QStringLiteral("2 : 2"));
    liste().CloseBtnClick();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(d().Spieluebersicht[i].SpielNr, 18) << i;
    // EditContextPopup(5) lists team 5's games, one entry each, with numbers padded so that "  1)"
    // lines up with "18)".
    const QStringList menue = q().EditContextPopup(5);
    ASSERT_EQ(menue.size(), 18);
    EXPECT_TRUE(menue.first().startsWith(QStringLiteral("  1)  2 : 2  ")));
    EXPECT_TRUE(menue.last().startsWith(QStringLiteral("18)  2 : 2  ")));
    // Eighteen draws at 1 point each give 18 points.
    EXPECT_EQ(d().Mannschaften[5].Punkte, 18);
}

TEST_F(ErgebnislisteTest, ElfmeterKnopfNurMitElfmeterRegelUndTimerUebernimmt) {
    planFuer(4);
    EXPECT_TRUE(liste().ElfMeterBtn.Enabled());
    // Organiser rules without the shoot-out box. Update(1, false) refreshes the list so that the
    // button state follows the rules.
    app->RegelnDlg->Regeln.setItemIndex(cnachVeranstalterRegeln);
    app->RegelnDlg->Mit9_11mSchiessen.setChecked(false);
    liste().Update(1, false);
    EXPECT_FALSE(liste().ElfMeterBtn.Enabled());
    // A direct click still opens the penalty window, since the test only changes the button's
    // enabled state.
    liste().ElfMeterBtnClick();
    EXPECT_TRUE(app->ElfmeterDlg->Visible());
    app->ElfmeterDlg->Elfer[2].Tore->setText(QStringLiteral("5"));
    // Firing TimerElfer takes the typed 5 over into team 2's penalty goals and resets the window's
    // change mark to 0.
    liste().TimerElfer.Ausloesen();
    EXPECT_EQ(d().Mannschaften[2].ElfmeterTore, 5);
    EXPECT_EQ(app->ElfmeterDlg->Geaendert, 0);
}

}  // namespace
