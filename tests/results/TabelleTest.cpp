/*
 * Checks the standings window TTabelleDlg: row and group layout, captions, colours, bold marks,
 * column widths and font size, and that the second window mirrors the first. gruppen sets the
 * groups directly in the data, as the plan computation would, and resets the counters. spiel
 * counts one game in both the overview and the counters. eintragen ranks the teams and then fills
 * the window, so tests call the three in that order. zeile returns the window's row i, where row 0
 * is the header.
 */
#include "results/Elfmeter.h"
#include "results/Platzierung.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "settings/Einstell.h"
#include "tests/common/AnwendungsTest.h"

#include <functional>

namespace {

class TabelleTest : public TAnwendungsTest {
protected:
    // Groups as the plan computation sets them: n1 teams in A, n2 in B.
    void gruppen(int n1, int n2) {
        q().ZweiGruppen.setChecked(n2 > 0);
        q().AnzMannschaften.setValue(n1 + n2);
        d().Teilnehmer = n1 + n2;
        d().Turniergruppe[1].TeamAnfNr = 1;
        d().Turniergruppe[1].TeamEndNr = n1;
        d().Turniergruppe[1].GruppenTeilnehmer = n1;
        d().Turniergruppe[2].TeamAnfNr = n1 + 1;
        d().Turniergruppe[2].TeamEndNr = n1 + n2;
        d().Turniergruppe[2].GruppenTeilnehmer = n2;
        d().SiegPkt = 3;
        d().UnentPkt = 1;
        ZaehlerZuruecksetzen(d());
    }
    void spiel(int h, int g, int th, int tg) {
        SpielUebersichtAktualisieren(d(), h, g, th, tg);
        ErgebnisZaehlen(d(), h, g, th, tg);
    }
    void eintragen(bool pktDif = false) {
        // Default criteria are used, and the two-groups box decides whether the groups are ranked
        // apart.
        PlatzierungBestimmen(d(), q().ZweiGruppen.Checked(), tWertung{});
        app->TabelleDlg->ErgebnisseInTabelleEintragen(pktDif);
    }
    const tTabellenZeile& zeile(int i) { return app->TabelleDlg->TabellenInhalt[i]; }
};

TEST_F(TabelleTest, FarbenUndEinheitKommenAusDenDatenNichtAusFremdenFenstern) {
    gruppen(4, 0);
    spiel(1, 2, 3, 1);
    // Set in the data alone: the main window's fields and the rules window
    // keep their old values.
    d().TeamFarben[1] = 0x123456;
    d().Regeln.BewertungsArt = QStringLiteral("Körbe");
    // Initialisieren reads the colour and the unit from the data before the table is filled.
    app->TabelleDlg->Initialisieren();
    eintragen();
    EXPECT_EQ(zeile(1).Name->Caption(), QStringLiteral("1. Team"));
    EXPECT_EQ(zeile(1).Name->Color(), 0x123456);
    // The main window's edit keeps its own colour.
    EXPECT_NE(q().Edit[1]->Color(), 0x123456);
    EXPECT_EQ(zeile(0).Tore->Caption(), QStringLiteral("Körbe"));
    EXPECT_EQ(app->RegelnDlg->BewertungsArt.Text(), QStringLiteral("Tore"));
    // The main window writes the colours it shows.
    q().TeamFarbenSetzen();
    EXPECT_EQ(d().TeamFarben[1], q().Edit[1]->Color());
    EXPECT_EQ(d().TeamFarben[5], q().Edit[5]->Color());
}

TEST_F(TabelleTest, EineGruppeZeigtNurIhreZeilenOhneAbstand) {
    gruppen(6, 0);
    spiel(1, 2, 3, 1);
    eintragen();
    EXPECT_TRUE(app->TabelleDlg->Visible());
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(zeile(i).Name->Visible()) << i;
    for (int i = 7; i <= 20; ++i)
        EXPECT_FALSE(zeile(i).Name->Visible()) << i;
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(zeile(i).Name->Top(), zeile(i - 1).Name->Unten() + 1) << i;
    EXPECT_EQ(zeile(1).Name->Caption(), QStringLiteral("1. Team"));
    EXPECT_EQ(zeile(1).Tore->Caption(), QStringLiteral("3:1"));
    EXPECT_EQ(zeile(1).Punkte->Caption(), QStringLiteral("3"));
    EXPECT_EQ(zeile(1).Platz->Caption(), QStringLiteral("1)"));
    EXPECT_EQ(zeile(6).Spiele->Caption(), QStringLiteral("1"));  // team 2, last
    EXPECT_EQ(zeile(0).Tore->Caption(), QStringLiteral("Tore"));
    // WelcherSpieltagIstHeute is 1 after the first game.
    EXPECT_EQ(app->TabelleDlg->WelcherSpieltagIstHeute, 1);
}

TEST_F(TabelleTest, ZweiteGruppeSiebenPixelTieferUndGruppenfarben) {
    gruppen(5, 4);
    eintragen();
    // Row 6 is group B's first team, set 7 pixels below group A instead of the 1-pixel gap inside
    // a group.
    EXPECT_EQ(zeile(6).Name->Top(), zeile(5).Name->Unten() + 7);
    EXPECT_EQ(zeile(5).Name->Top(), zeile(4).Name->Unten() + 1);
    // The points cells of groups A and B take their own group colours.
    EXPECT_EQ(zeile(1).Punkte->Color(), 0x00FFFF);
    EXPECT_EQ(zeile(9).Punkte->Color(), 0x00FF00);
    EXPECT_EQ(zeile(0).Name->Color(), 0xFFFFFF);
    EXPECT_TRUE(zeile(9).Name->Visible());
    EXPECT_FALSE(zeile(10).Name->Visible());
}

TEST_F(TabelleTest, BreiteDerTorspaltenNachTextlaenge) {
    gruppen(4, 0);
    spiel(1, 2, 1000, 999);  // "1000:999": 8 characters
    eintragen();
    // Widths are compared as a ratio to the games column times 1000, so the check does not depend
    // on font size. 8 characters give 45 to 35.
    EXPECT_EQ(zeile(1).Tore->Width() * 1000 / zeile(1).Spiele->Width(), 45 * 1000 / 35);
    spiel(1, 3, 9000, 0);  // "10000:999": 9 characters
    eintragen();
    // The extra 9000:0 makes it 10000:999, 9 characters, and the column widens to 70 to 35.
    EXPECT_EQ(zeile(1).Tore->Width() * 1000 / zeile(1).Spiele->Width(), 70 * 1000 / 35);
}

TEST_F(TabelleTest, PunktdifferenzVeranstalterFettUndHeimAuswSpalten) {
    gruppen(4, 0);
    q().ManuellePlanerstellung.setChecked(true);
    q().AnzMannschaften.setValue(4);
    // Under manual planning, clicking team 2's number label makes it the organiser team.
    q().TeamNrLabel[2]->Click();
    ASSERT_EQ(d().VeranstalterMannschaft, 2);
    d().Teilnehmer = 4;
    spiel(1, 2, 2, 0);  // team 1 beats the organiser at home
    spiel(2, 3, 2, 0);
    spiel(3, 4, 1, 1);
    spiel(4, 1, 1, 0);
    // true shows points as plus:minus: team 1 won once and lost once, so it shows 3:3.
    eintragen(true);
    // Team 1: 3 plus, 3 minus points.
    int zeile1 = 0;
    for (int i = 1; i <= 4; ++i)
        if (app->TabelleDlg->TabellenInhalt[i].Name->Caption() == d().TeamName(1))
            zeile1 = i;
    ASSERT_GT(zeile1, 0);
    EXPECT_EQ(zeile(zeile1).Punkte->Caption(), QStringLiteral("3:3"));
    // The home-wins cell is bold because of the home win over the organiser, while the name stays
    // plain, since only the organiser's name is bold.
    EXPECT_TRUE(zeile(zeile1).HGew->Bold());
    EXPECT_FALSE(zeile(zeile1).Name->Bold());
    bool organisatorFett = false;
    for (int i = 1; i <= 4; ++i)
        if (zeile(i).Name->Caption() == d().TeamName(2))
            organisatorFett = zeile(i).Name->Bold();
    EXPECT_TRUE(organisatorFett);
    // Home and away columns only with the program setting (on by default).
    app->EinstellDlg->CheckBox_TabHeimAusw.setChecked(false);
    eintragen();
    EXPECT_FALSE(zeile(1).HSpiele->Visible());
    // Without the home and away columns the window ends 5 pixels right of the penalty column.
    EXPECT_EQ(app->TabelleDlg->ClientWidth, zeile(1).Elfer->Rechts() + 5);
    app->EinstellDlg->CheckBox_TabHeimAusw.setChecked(true);
    eintragen();
    EXPECT_TRUE(zeile(1).HSpiele->Visible());
    EXPECT_EQ(zeile(1).HSpiele->Left(), zeile(1).Elfer->Rechts() + 5);
    // With them, the home columns start 5 pixels after the penalty column and the window ends 5
    // pixels after ATore.
    EXPECT_EQ(app->TabelleDlg->ClientWidth, zeile(1).ATore->Rechts() + 5);
}

TEST_F(TabelleTest, SeiteHochUndRunterUndDoppelklick) {
    gruppen(4, 0);
    eintragen();
    const int breite = zeile(1).Name->Width();
    app->TabelleDlg->SchriftGroesser();
    EXPECT_GT(zeile(1).Name->Width(), breite);
    for (int i = 0; i < 20; ++i)
        app->TabelleDlg->SchriftGroesser();
    // The font size is clamped: 20 steps up stop at 16, and 20 steps down stop at 7.
    EXPECT_EQ(app->TabelleDlg->Schriftgroesse, 16);
    for (int i = 0; i < 20; ++i)
        app->TabelleDlg->SchriftKleiner();
    EXPECT_EQ(app->TabelleDlg->Schriftgroesse, 7);
    EXPECT_FALSE(app->TabelleDlg2->Visible());
    // A double click on the first window opens the second.
    app->TabelleDlg->FormDblClick();
    EXPECT_TRUE(app->TabelleDlg2->Visible());
}

// The second window repeats the first one's standings whenever it is open,
// also when it opens after the results changed.
TEST_F(TabelleTest, ZweitesFensterZeigtDieselbeTabelleSobaldEsOffenIst) {
    TTabelleDlg& erstes = *app->TabelleDlg;
    TTabelleDlg& zweites = *app->TabelleDlg2;
    // Both windows are filled from the same ranking.
    auto beide = [&](bool pktDif) {
        PlatzierungBestimmen(d(), q().ZweiGruppen.Checked(), tWertung{});
        erstes.ErgebnisseInTabelleEintragen(pktDif);
        zweites.ErgebnisseInTabelleEintragen(pktDif);
    };
    // Compares all 16 labels of every row, header included, plus the window height and the number
    // of digits in the goal column.
    auto gleich = [&] {
        for (int i = 0; i <= MaxAnzMannschaften; ++i) {
            const std::array<TLabel*, 16> a = erstes.TabellenInhalt[i].alle();
            const std::array<TLabel*, 16> b = zweites.TabellenInhalt[i].alle();
            for (size_t k = 0; k < a.size(); ++k) {
                SCOPED_TRACE(testing::Message() << "Zeile " << i << ", Feld " << k);
                EXPECT_EQ(b[k]->Caption(), a[k]->Caption());
                EXPECT_EQ(b[k]->Color(), a[k]->Color());
                EXPECT_EQ(b[k]->Bold(), a[k]->Bold());
                EXPECT_EQ(b[k]->Visible(), a[k]->Visible());
                EXPECT_EQ(b[k]->Width(), a[k]->Width());
            }
        }
        EXPECT_EQ(zweites.ClientHeight, erstes.ClientHeight);
        EXPECT_EQ(zweites.TorVerhStellenzahl, erstes.TorVerhStellenzahl);
    };
    const struct {
        const char* name;
        std::function<void()> vorher;
        bool pktDif;
    } faelle[] = {
        {"erstes Öffnen",
         [&] {
             gruppen(5, 4);
             spiel(1, 2, 3, 1);
         },
         false},
        {"offen: folgt jedem Ergebnis", [&] { spiel(6, 7, 10000, 0); }, true},
        {"wieder geöffnet nach einem Ergebnis",
         [&] {
             zweites.Hide();
             spiel(3, 4, 2, 2);
         },
         false},
    };
    // The cases run in order and build on each other, since later ones add games to the groups set
    // up by the first.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorher();
        beide(f.pktDif);
        // A hidden second window is opened by double click, so the first and third cases check a
        // window that opens after the results.
        if (!zweites.Visible())
            erstes.FormDblClick();
        ASSERT_TRUE(zweites.Visible());
        gleich();
    }
}

TEST_F(TabelleTest, ElfmeterFensterUebernimmtWerte) {
    gruppen(5, 4);
    TElfmeterDlg& e = *app->ElfmeterDlg;
    e.InitialisiereLayout();
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(e.Elfer[i].Tore->Visible()) << i;
    // Nine teams show nine penalty rows, and row 10 stays hidden.
    EXPECT_FALSE(e.Elfer[10].Tore->Visible());
    // Row 6 starts 5 pixels below the rhythm of rows 1..5 (19 + 1 per row).
    EXPECT_EQ(e.Elfer[6].Name->Top() - e.Elfer[5].Name->Top(), 20 + 5);
    EXPECT_EQ(e.Elfer[5].Name->Top() - e.Elfer[4].Name->Top(), 20);
    EXPECT_EQ(e.Elfer[3].Name->Caption(), QStringLiteral("3. Team"));
    EXPECT_EQ(e.Elfer[7].Tore->Color(), 0x00FF00);
    // Show reads the stored penalty goals into the edits and resets the change mark to 0.
    d().Mannschaften[2].ElfmeterTore = 4;
    e.Show();
    EXPECT_EQ(e.Elfer[2].Tore->Text(), QStringLiteral("4"));
    EXPECT_EQ(e.Geaendert, 0);
    e.Elfer[2].Tore->setText(QString());
    e.Elfer[3].Tore->setText(QStringLiteral("7"));
    // Editing sets Geaendert to -1.
    EXPECT_EQ(e.Geaendert, -1);
    QChar taste = u'x';
    // Letters are rejected by nulling the key.
    e.Edit1KeyPress(taste);
    EXPECT_TRUE(taste.isNull());
    d().Geaendert = false;
    // OK takes over every edit, an empty one as 0, resets the mark and hides the window.
    e.OkBtn.Click();
    EXPECT_EQ(d().Mannschaften[2].ElfmeterTore, 0);
    EXPECT_EQ(d().Mannschaften[3].ElfmeterTore, 7);
    EXPECT_EQ(e.Geaendert, 0);
    EXPECT_FALSE(e.Visible());
    // Taken-over penalty goals are a change of the tournament; the same values again are none.
    EXPECT_TRUE(d().Geaendert);
    d().Geaendert = false;
    e.Show();
    e.OkBtn.Click();
    EXPECT_FALSE(d().Geaendert);
}

}  // namespace
