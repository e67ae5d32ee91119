/*
 * Tests the season chart dialog for a league of six with return matches: its axes and title, the
 * series of table places per match day, the gap a line gets on an incomplete day, the status bar
 * readout under the mouse and the button that opens the chart. The fixture queues a yes answer,
 * makes a new league plan through the application, computes it and opens the results list.
 * ergebnisse() then types results into that list and closes it, and each test calls Darstellen
 * before reading the chart's state.
 */
#include "printing/Spinnen.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "tests/common/AnwendungsTest.h"

namespace {

// A league of six with return matches: ten match days of three matches.
class SpinnenTest : public TAnwendungsTest {
protected:
    void SetUp() override {
        TAnwendungsTest::SetUp();
        // Queued before the click, so a question the click raises is answered yes.
        p.antworten.push_back(mrYes);
        q().NeuerLigaPlanBtnClick();
        q().AnzMannschaften.setValue(6);
        q().BerechnenBtnClick();
        q().ErgebnisBtnClick();
    }
    TSpinnenDlg& spinne() { return *app->SpinnenDlg; }
    // Home wins in the first `spiele` matches of the season.
    void ergebnisse(int spiele) {
        TErgebnisListeDlg& l = *app->ErgebnisListeDlg;
        // Row n is the n-th match of the season, three per day; its result is n%4+1 : n%3, so row
        // 1 reads 2:1 and row 4 reads 1:1.
        for (int zeile = 1; zeile <= spiele; ++zeile)
            l.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile,
                                           QStringLiteral("%1:%2").arg(zeile % 4 + 1).arg(zeile % 3));
        l.CloseBtnClick();
    }
};

TEST_F(SpinnenTest, AchsenUndTitel) {
    d().DerTurniername = QStringLiteral("Kreisliga Nord Winterrunde mit einem sehr langen Namen xx");
    // Five days is one round for six teams, each meeting the other five; return matches make ten,
    // as the x axis shows.
    ASSERT_EQ(d().Turniergruppe[1].AnzahlSpieltage, 5);  // one round; the season has ten
    spinne().Darstellen();
    // The long name makes the title reach exactly TitelLaenge characters.
    EXPECT_EQ(spinne().Titel.size(), TSpinnenDlg::TitelLaenge);
    EXPECT_TRUE(spinne().Titel.startsWith(QStringLiteral("Saisonverlauf : Kreisliga Nord")));
    const tSpinnenAchse& y = spinne().LinkeAchse;
    EXPECT_EQ(y.Titel, QStringLiteral("Tabellenplatz"));
    // Places run 1 to 6 on an inverted axis, so place 1 is drawn at the top, within 4 % and 96 %
    // of the height.
    EXPECT_EQ(std::make_tuple(y.Minimum, y.Maximum, y.Invertiert, y.StartProzent, y.EndProzent),
              std::make_tuple(1, 6, true, 4.0, 96.0));
    const tSpinnenAchse& x = spinne().UntereAchse;
    EXPECT_EQ(x.Titel, QStringLiteral("Spieltag"));
    EXPECT_EQ(std::make_tuple(x.Minimum, x.Maximum, x.Invertiert, x.StartProzent, x.EndProzent),
              std::make_tuple(1, 10, false, 2.0, 99.0));
}

TEST_F(SpinnenTest, VorDemErstenErgebnisNurLuecken) {
    spinne().Darstellen();
    ASSERT_EQ(spinne().AnzSerien, 6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(spinne().Serie(i), nullptr);
        EXPECT_EQ(spinne().Serie(i)->Titel, d().TeamName(i + 1));
        // Before any result every one of the ten days is 0, the value for a gap.
        EXPECT_EQ(spinne().Serie(i)->Werte, QVector<int>(10, 0));
    }
}

TEST_F(SpinnenTest, LinieEndetAmLetztenVollstaendigenSpieltag) {
    // Days 1 to 3 complete, day 4 with one of its three results.
    ergebnisse(10);
    ASSERT_EQ(app->TabelleDlg->WelcherSpieltagIstHeute, 4);
    spinne().Darstellen();
    QVector<int> erstePlaetze;
    for (int i = 0; i < 6; ++i) {
        const QVector<int>& w = spinne().Serie(i)->Werte;
        ASSERT_EQ(w.size(), 10);
        for (int tag = 1; tag <= 3; ++tag) {
            EXPECT_EQ(w[tag - 1], d().Mannschaften[size_t(i + 1)].TabellenPlatz[size_t(tag)]);
            EXPECT_GE(w[tag - 1], 1);
            EXPECT_LE(w[tag - 1], 6);
        }
        // Day 4 stays a gap although it has one result, as do days 5 to 10.
        EXPECT_EQ(w.mid(3), QVector<int>(7, 0)) << "Team " << i + 1;
        erstePlaetze << w[2];
    }
    std::sort(erstePlaetze.begin(), erstePlaetze.end());
    // On a complete day every place 1 to 6 is held by exactly one team.
    EXPECT_EQ(erstePlaetze, (QVector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SpinnenTest, EinSpaeterVollerSpieltagWirdNachDerLueckeWiederGezeigt) {
    // Day 4 lacks a result, day 5 is complete: the line breaks at day 4 only.
    ergebnisse(15);
    app->ErgebnisListeDlg->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 11, QString());
    app->ErgebnisListeDlg->CloseBtnClick();
    spinne().Darstellen();
    for (int i = 0; i < 6; ++i) {
        const QVector<int>& w = spinne().Serie(i)->Werte;
        EXPECT_GE(w[2], 1);
        EXPECT_EQ(w[3], 0);
        EXPECT_GE(w[4], 1);
        // Day 6 has no results at all.
        EXPECT_EQ(w[5], 0);
    }
}

TEST_F(SpinnenTest, MausAnzeigeInDerStatusleiste) {
    ergebnisse(9);
    spinne().Darstellen();
    // Ten days over 600 pixels, six places over 300.
    spinne().Plot = QRect(100, 50, 600, 300);
    int ersterTag3 = 0;
    for (int t = 1; t <= 6; ++t)
        if (d().Mannschaften[size_t(t)].TabellenPlatz[3] == 1)
            ersterTag3 = t;
    ASSERT_GT(ersterTag3, 0);
    const QString spitze = d().TeamName(ersterTag3);
    struct Fall {
        int x, y;
        QString mannschaft, tag, platz;
    };
    // Nine results fill only days 1 to 3, so a point on day 5 shows the plain headings, as do
    // points on the plot's outer edges.
    const Fall faelle[] = {
        {100 + 2 * 60 + 30, 50 + 10, spitze, QStringLiteral("3. Spieltag"), QStringLiteral("1. Platz")},
        {100 + 2 * 60 + 59, 50 + 49, spitze, QStringLiteral("3. Spieltag"), QStringLiteral("1. Platz")},
        {100 + 4 * 60 + 5, 50 + 10, QStringLiteral("Mannschaft"), QStringLiteral("5. Spieltag"),
         QStringLiteral("Platz")},
        {100, 60, QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz")},
        {700, 60, QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz")},
        {400, 50, QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz")},
        {400, 350, QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz")},
    };
    for (const Fall& f : faelle) {
        spinne().SpinneMouseMove(f.x, f.y);
        EXPECT_EQ(spinne().StatusBar.Panel(0), f.mannschaft) << f.x << "," << f.y;
        EXPECT_EQ(spinne().StatusBar.Panel(1), f.tag) << f.x << "," << f.y;
        EXPECT_EQ(spinne().StatusBar.Panel(2), f.platz) << f.x << "," << f.y;
    }
    // Every team is found on its own place of day 2.
    for (int t = 1; t <= 6; ++t) {
        const int platz = d().Mannschaften[size_t(t)].TabellenPlatz[2];
        // The middle of day 2's column and of the row for this team's place on that day.
        spinne().SuchePosition(100 + 60 + 30, 50 + (platz - 1) * 50 + 25);
        EXPECT_EQ(spinne().StatusBar.Panel(0), d().TeamName(t));
        EXPECT_EQ(spinne().StatusBar.Panel(2), QString::number(platz) + QStringLiteral(". Platz"));
    }
}

TEST_F(SpinnenTest, SaisonKnopfUndErgebnisbefehl) {
    EXPECT_TRUE(q().SpinnenBtn.Enabled());
    EXPECT_FALSE(spinne().Activated);
    ergebnisse(3);
    q().SpinnenBtn.Click();
    EXPECT_TRUE(spinne().Visible());
    EXPECT_TRUE(spinne().Activated);
    EXPECT_EQ(spinne().Caption(), QStringLiteral("Saisonverlauf"));
    EXPECT_GE(spinne().Serie(0)->Werte[0], 1);
    // Opening the results list hides the chart, but it stays Activated.
    q().ErgebnisBtnClick();
    EXPECT_FALSE(spinne().Visible());
    EXPECT_TRUE(spinne().Activated);

    // A tournament has no season.
    q().ManuellePlanerstellung.setChecked(false);
    q().BerechnenBtnClick();
    EXPECT_FALSE(q().SpinnenBtn.Enabled());
}

}  // namespace
