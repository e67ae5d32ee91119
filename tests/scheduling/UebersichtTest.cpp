// The plan: group records, pairing order, kick-off texts, names and referees
// in the three grids, the warning light and the names button.

#include "settings/Einstell.h"
#include "tests/scheduling/PlanUmgebung.h"

namespace {

// Expected text of a team's name cell; for example, 3 gives "3. Team".
QString name(int team) {
    return QString::number(team) + QStringLiteral(". Team");
}
// Expected match-number cell: four spaces, the number and ")"; for example, 4 gives "    4)".
QString nr(int r) {
    return QStringLiteral("    ") + QString::number(r) + u')';
}

class UebersichtTest : public PlanTest {};

// BerechnenInitialisieren derives the participant count and both group records from the
// parameters; each case compares nine count fields.
TEST_F(UebersichtTest, GruppenWerdenAusDenParameternAbgeleitet) {
    struct Fall {
        int teams;
        bool zweiGruppen;
        bool rueck;
        tTurniergruppen g1, g2;  // the count fields only
    };
    // Builds a record with only the nine count fields set, in the order the comparison below lists
    // them.
    auto g = [](int n, int tage, int ttage, int anf, int end, int spiele, int proTag, int tspiele, int proTeam) {
        tTurniergruppen t;
        t.GruppenTeilnehmer = n;
        t.AnzahlSpieltage = tage;
        t.TatsaechlicheAnzahlSpieltage = ttage;
        t.TeamAnfNr = anf;
        t.TeamEndNr = end;
        t.AnzahlSpiele = spiele;
        t.AnzahlSpieleProTag = proTag;
        t.TatsaechlicheSpielanzahl = tspiele;
        t.SpieleProTeilnehmer = proTeam;
        return t;
    };
    // The table follows a pattern. A group of n teams plays n(n−1)/2 matches, doubled in
    // TatsaechlicheSpielanzahl when there are return matches. Each team plays n−1 games, or twice
    // that, which gives −1 and −2 for an empty group. For example, 8 teams with return matches
    // play 28 and 56 matches, 14 each.
    const Fall faelle[] = {
        {5, false, false, g(5, 5, 5, 1, 5, 10, 2, 10, 4), g(0, 0, 0, 0, 0, 0, 0, 0, -1)},
        {8, false, true, g(8, 7, 14, 1, 8, 28, 4, 56, 14), g(0, 0, 0, 0, 0, 0, 0, 0, -2)},
        // The day count follows the total, not the group size.
        {7, true, false, g(4, 4, 4, 1, 4, 6, 2, 6, 3), g(3, 0, 0, 5, 7, 3, 1, 3, 2)},
        {18, true, true, g(9, 8, 16, 1, 9, 36, 4, 72, 16), g(9, 0, 0, 10, 18, 36, 4, 72, 16)},
    };
    for (const Fall& f : faelle) {
        // zweiPlaetze follows zweiGruppen in every case.
        einstellen(
            {.teams = f.teams, .zweiGruppen = f.zweiGruppen, .zweiPlaetze = f.zweiGruppen, .rueckspiele = f.rueck});
        plan().BerechnenInitialisieren();
        EXPECT_EQ(d().Teilnehmer, f.teams);
        // Groups are indexed from 1.
        for (int i = 1; i <= 2; ++i) {
            const tTurniergruppen& ist = d().Turniergruppe[i];
            const tTurniergruppen& soll = i == 1 ? f.g1 : f.g2;
            // Compared as lists, so a failure prints all nine fields at once.
            const QList<int> a = {ist.GruppenTeilnehmer,
                                  ist.AnzahlSpieltage,
                                  ist.TatsaechlicheAnzahlSpieltage,
                                  ist.TeamAnfNr,
                                  ist.TeamEndNr,
                                  ist.AnzahlSpiele,
                                  ist.AnzahlSpieleProTag,
                                  ist.TatsaechlicheSpielanzahl,
                                  ist.SpieleProTeilnehmer};
            const QList<int> b = {soll.GruppenTeilnehmer,
                                  soll.AnzahlSpieltage,
                                  soll.TatsaechlicheAnzahlSpieltage,
                                  soll.TeamAnfNr,
                                  soll.TeamEndNr,
                                  soll.AnzahlSpiele,
                                  soll.AnzahlSpieleProTag,
                                  soll.TatsaechlicheSpielanzahl,
                                  soll.SpieleProTeilnehmer};
            EXPECT_EQ(a, b) << f.teams << " Teams, Gruppe " << i;
        }
    }
}

TEST_F(UebersichtTest, BeispielFuenfTeamsMitMittagspause) {
    // 10 minutes of play, no half-time and 2 minutes between matches make 12-minute slots from
    // 11:00.
    einstellen({.teams = 5, .spieldauer = 10, .halbzeitPause = 0, .spielPause = 2});
    zeitAendern(tliTag1Start, 11, 0);
    zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(true);
    berechnen();
    struct Zeile {
        const char* anstoss;
        int heim, gast, schiri;
    };
    // After 11:48, the next slot at 12:00 falls into the break, so the second half starts at
    // 13:00. In every row the referee is neither the home nor the away team, and no team plays two
    // matches in a row.
    const Zeile erwartet[] = {
        {"11:00", 1, 2, 5}, {"11:12", 3, 4, 2}, {"11:24", 5, 1, 4}, {"11:36", 2, 3, 1}, {"11:48", 4, 5, 2},
        {"13:00", 1, 3, 5}, {"13:12", 2, 4, 1}, {"13:24", 3, 5, 2}, {"13:36", 4, 1, 3}, {"13:48", 5, 2, 4},
    };
    EXPECT_TRUE(p.meldungen.empty());
    ASSERT_EQ(plan().GruppeA.RowCount(), 11);
    EXPECT_EQ(plan().SchiriPlan.RowCount(), 11);
    // With one group, group B's grid keeps only its header.
    EXPECT_EQ(plan().GruppeB.RowCount(), 1);
    const QStringList kopf = {QStringLiteral("SpielNr."), QStringLiteral("Anfang"), QStringLiteral("Heimmannschaft"),
                              QStringLiteral("Gastmannschaft")};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(plan().GruppeA.Cells(c, 0), kopf[c]);
    for (int r = 1; r <= 10; ++r) {
        const Zeile& z = erwartet[r - 1];
        const QString anstoss = QStringLiteral("    ") + QString::fromLatin1(z.anstoss);
        EXPECT_EQ(plan().GruppeA.Cells(0, r), nr(r));
        EXPECT_EQ(plan().GruppeA.Cells(1, r), anstoss) << r;
        EXPECT_EQ(plan().GruppeA.Cells(2, r), name(z.heim)) << r;
        EXPECT_EQ(plan().GruppeA.Cells(3, r), name(z.gast)) << r;
        EXPECT_EQ(plan().Sortiert[size_t(r)].Heim, z.heim);
        EXPECT_EQ(plan().Sortiert[size_t(r)].Gast, z.gast);
        EXPECT_EQ(plan().SchiriSortiert[size_t(r)].Mannschaft, z.schiri);
        EXPECT_EQ(plan().SchiriPlan.Cells(0, r), nr(r));
        EXPECT_EQ(plan().SchiriPlan.Cells(1, r), anstoss);
        EXPECT_EQ(plan().SchiriPlan.Cells(2, r), name(z.schiri)) << r;
        // With one group, the second referee column shows "---".
        EXPECT_EQ(plan().SchiriPlan.Cells(3, r), QStringLiteral("---"));
    }
    EXPECT_FALSE(plan().Mannschaftswiederholungen);
    // Sortiert is used from index 1; entry 0 stays zero.
    EXPECT_FALSE(plan().Sortiert[0].Heim || plan().Sortiert[0].Gast || plan().Sortiert[0].Benutzt);
}

// Eight teams in two groups on two fields, with 12 minutes of play and 3 between: 15-minute slots
// from 10:00, with group B five minutes behind group A.
class ZweiGruppenBeispiel : public UebersichtTest {
protected:
    void SetUp() override {
        UebersichtTest::SetUp();
        einstellen({.teams = 8,
                    .zweiGruppen = true,
                    .zweiPlaetze = true,
                    .spieldauer = 12,
                    .spielPause = 3,
                    .zeitversatz = 5});
        zeitAendern(tliTag1Start, 10, 0);
        berechnen();
    }
};

TEST_F(ZweiGruppenBeispiel, ZweiPlaetzeMitZeitversatz) {
    struct Zeile {
        const char* anstossA;
        int heimA, gastA, schiriA;
        const char* anstossB;
        int heimB, gastB, schiriB;
    };
    // Referees come from their own group: teams 1–4 referee group A, and teams 5–8 referee group
    // B.
    const Zeile erwartet[] = {
        {"10:00", 1, 2, 3, "10:05", 5, 6, 7}, {"10:15", 3, 4, 1, "10:20", 7, 8, 5},
        {"10:30", 4, 1, 2, "10:35", 8, 5, 6}, {"10:45", 2, 3, 4, "10:50", 6, 7, 8},
        {"11:00", 1, 3, 2, "11:05", 5, 7, 6}, {"11:15", 2, 4, 1, "11:20", 6, 8, 5},
    };
    ASSERT_EQ(plan().GruppeB.RowCount(), 7);
    for (int r = 1; r <= 6; ++r) {
        const Zeile& z = erwartet[r - 1];
        EXPECT_EQ(plan().GruppeA.Cells(1, r), QStringLiteral("    ") + QString::fromLatin1(z.anstossA)) << r;
        // Group B's matches are numbered on from group A's six, 7 to 12, and are stored at the
        // same indices in Sortiert.
        EXPECT_EQ(plan().GruppeB.Cells(0, r), nr(r + 6));
        EXPECT_EQ(plan().GruppeB.Cells(1, r), QStringLiteral("    ") + QString::fromLatin1(z.anstossB)) << r;
        EXPECT_EQ(plan().GruppeA.Cells(2, r) + u'-' + plan().GruppeA.Cells(3, r), name(z.heimA) + u'-' + name(z.gastA));
        EXPECT_EQ(plan().GruppeB.Cells(2, r) + u'-' + plan().GruppeB.Cells(3, r), name(z.heimB) + u'-' + name(z.gastB));
        EXPECT_EQ(plan().Sortiert[size_t(r + 6)].Heim, z.heimB);
        // The referee grid's number cell pairs both groups' match numbers without leading spaces;
        // for example, row 1 reads "1 / 7)".
        EXPECT_EQ(plan().SchiriPlan.Cells(0, r),
                  QString::number(r) + QStringLiteral(" / ") + QString::number(r + 6) + u')');
        EXPECT_EQ(plan().SchiriPlan.Cells(2, r), name(z.schiriA)) << r;
        EXPECT_EQ(plan().SchiriPlan.Cells(3, r), name(z.schiriB)) << r;
    }
    // 3-4 is followed by 4-1 in the order of four teams.
    EXPECT_TRUE(plan().Mannschaftswiederholungen);
}

TEST_F(ZweiGruppenBeispiel, OhneFestenPlatzWechselnDieGruppenDiePlaetze) {
    // The planner follows the program setting, whether the settings window's
    // switch changed it or nothing but the data did.
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Schalter", [this] { app->EinstellDlg->CheckBoxGruppeAuf1Platz.setChecked(false); }},
        {"nur Einstellung", [this] { d().Einstellungen.GruppeAufEinemPlatz = false; }},
    };
    for (const auto& [name, ausschalten] : wege) {
        SCOPED_TRACE(name);
        // Each pass starts with fixed fields switched on, so the way under test is what turns them
        // off.
        app->EinstellDlg->CheckBoxGruppeAuf1Platz.setChecked(true);
        ausschalten();
        berechnen();
        // Without a fixed field the groups take turns on the fields. Group A alternates between
        // fields A and B, and group B takes the other field, still five minutes behind. The
        // referee grid shows group A's text, padded.
        const char* const a[] = {"A: 10:00", "B: 10:15", "A: 10:30", "B: 10:45", "A: 11:00", "B: 11:15"};
        const char* const b[] = {"B: 10:05", "A: 10:20", "B: 10:35", "A: 10:50", "B: 11:05", "A: 11:20"};
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(plan().GruppeA.Cells(1, r), QString::fromLatin1(a[r - 1]));
            EXPECT_EQ(plan().GruppeB.Cells(1, r), QString::fromLatin1(b[r - 1]));
            EXPECT_EQ(plan().SchiriPlan.Cells(1, r), QStringLiteral("    ") + QString::fromLatin1(a[r - 1]));
        }
    }
}

// With no second field, the groups share one: group A plays at 10:00 and group B at 10:15, each
// every 30 minutes. Once group B has no matches left, group A continues every 15 minutes: 11:30,
// 11:45, 12:00.
TEST_F(UebersichtTest, ZweiGruppenAufEinemPlatzWechselnSichAbBisGruppeBFertigIst) {
    struct Fall {
        int teams;
        QStringList a, b;
    };
    const Fall faelle[] = {
        {8, texte({"10:00", "10:30", "11:00", "11:30", "12:00", "12:30"}),
         texte({"10:15", "10:45", "11:15", "11:45", "12:15", "12:45"})},
        // Group B (three teams) runs out after its third match.
        {7, texte({"10:00", "10:30", "11:00", "11:30", "11:45", "12:00"}), texte({"10:15", "10:45", "11:15"})},
    };
    for (const Fall& f : faelle) {
        einstellen({.teams = f.teams, .zweiGruppen = true, .zweiPlaetze = false, .spieldauer = 12, .spielPause = 3});
        zeitAendern(tliTag1Start, 10, 0);
        berechnen();
        ASSERT_EQ(plan().GruppeA.RowCount(), f.a.size() + 1);
        ASSERT_EQ(plan().GruppeB.RowCount(), f.b.size() + 1);
        for (int r = 1; r <= f.a.size(); ++r)
            EXPECT_EQ(plan().GruppeA.Cells(1, r), QStringLiteral("    ") + f.a[r - 1]) << f.teams << " A" << r;
        for (int r = 1; r <= f.b.size(); ++r)
            EXPECT_EQ(plan().GruppeB.Cells(1, r), QStringLiteral("    ") + f.b[r - 1]) << f.teams << " B" << r;
    }
    // Rows beyond group B's matches carry only group A's number.
    EXPECT_EQ(plan().SchiriPlan.Cells(0, 3), QStringLiteral("3 / 9)"));
    // These checks come after the loop, so they concern the 7-team case: group B's third match is
    // number 9, after group A's six.
    EXPECT_EQ(plan().SchiriPlan.Cells(0, 4), nr(4));
    EXPECT_EQ(plan().GruppeB.Cells(0, 3), nr(9));
}

// One group on two fields: matches alternate between field A and field B, each field every 15
// minutes, with field B five minutes behind.
TEST_F(UebersichtTest, EineGruppeAufZweiPlaetzen) {
    einstellen({.teams = 5, .zweiPlaetze = true, .spieldauer = 12, .spielPause = 3, .zeitversatz = 5});
    zeitAendern(tliTag1Start, 10, 0);
    berechnen();
    const char* const erwartet[] = {"A: 10:00", "B: 10:05", "A: 10:15", "B: 10:20", "A: 10:30",
                                    "B: 10:35", "A: 10:45", "B: 10:50", "A: 11:00", "B: 11:05"};
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(plan().GruppeA.Cells(1, r), QString::fromLatin1(erwartet[r - 1])) << r;
}

TEST_F(UebersichtTest, RueckspieleTauschenHeimUndGastUndBehaltenDenSchiri) {
    einstellen({.teams = 4, .rueckspiele = true});
    berechnen();
    // Four teams play 6 first-leg matches; with return matches that makes 12, plus the header, 13
    // rows.
    ASSERT_EQ(plan().GruppeA.RowCount(), 13);
    for (int k = 1; k <= 6; ++k) {
        // Return match 6 + k swaps the home and away teams of match k and keeps its referee.
        EXPECT_EQ(plan().Sortiert[size_t(6 + k)].Heim, plan().Sortiert[size_t(k)].Gast);
        EXPECT_EQ(plan().Sortiert[size_t(6 + k)].Gast, plan().Sortiert[size_t(k)].Heim);
        EXPECT_EQ(plan().GruppeA.Cells(2, 6 + k), plan().GruppeA.Cells(3, k));
        EXPECT_FALSE(plan().SchiriPlan.Cells(2, k).isEmpty());
        EXPECT_EQ(plan().SchiriPlan.Cells(2, 6 + k), plan().SchiriPlan.Cells(2, k)) << k;
    }
}

// Three teams split into groups of two and one. Group A's only match is 1 against 2, with team 1
// listed as referee, and group B has no match, only its header.
TEST_F(UebersichtTest, ZweiergruppeHatEinSpielMitTeamEinsAlsSchiri) {
    einstellen({.teams = 3, .zweiGruppen = true, .zweiPlaetze = true});
    berechnen();
    EXPECT_EQ(plan().GruppeA.RowCount(), 2);
    EXPECT_EQ(plan().GruppeB.RowCount(), 1);
    EXPECT_EQ(plan().GruppeA.Cells(2, 1), name(1));
    EXPECT_EQ(plan().GruppeA.Cells(3, 1), name(2));
    EXPECT_EQ(plan().SchiriPlan.Cells(2, 1), name(1));
}

TEST_F(UebersichtTest, SchiriPlatztauschSchreibtInDieSpalteDerAnderenGruppe) {
    einstellen({.teams = 8, .zweiGruppen = true, .zweiPlaetze = true, .spieldauer = 12, .spielPause = 3});
    schiri().SetmitSchiriListe(SchirisVonTeams);
    // The swap box must be enabled once referees come from the teams, or the check below would
    // test nothing.
    ASSERT_TRUE(schiri().CheckBox_SchiriPlatztausch.Enabled());
    schiri().CheckBox_SchiriPlatztausch.setChecked(true);
    berechnen();
    // Group A's referee of slot 1 is team 3, group B's team 7.
    EXPECT_EQ(plan().SchiriPlan.Cells(3, 1), name(3));
    // Without the swap, column 2 holds group A's referee and column 3 group B's, as in
    // ZweiPlaetzeMitZeitversatz; here the two trade columns.
    EXPECT_EQ(plan().SchiriPlan.Cells(2, 1), name(7));
}

// With manual planning, the kick-off column is headed Spieltag and shows the match day. With eight
// teams, four matches share a day, so rows 1–4 show 1, rows 5–8 show 2 and rows 9–12 show 3.
TEST_F(UebersichtTest, LigaZeigtDenSpieltag) {
    q().ManuellePlanerstellung.setChecked(true);
    q().AnzMannschaften.setValue(8);
    berechnen();
    EXPECT_EQ(plan().GruppeA.Cells(1, 0), QStringLiteral("Spieltag"));
    EXPECT_EQ(plan().SchiriPlan.Cells(1, 0), QStringLiteral("Spieltag"));
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(plan().GruppeA.Cells(1, r), QStringLiteral("    ") + QString::number((r - 1) / 4 + 1)) << r;
}

// While repetitions are flagged, each tick shows the warning panel and switches the yellow light's
// visibility; once the flag is down, the next tick hides the panel.
TEST_F(UebersichtTest, WarnlichtBlinktNurBeiWiederholungen) {
    plan().Mannschaftswiederholungen = true;
    plan().LichtTimer.Ausloesen();
    EXPECT_TRUE(plan().WiederholPanel.Visible());
    const bool an = plan().LichtGelb.Visible();
    plan().LichtTimer.Ausloesen();
    EXPECT_NE(plan().LichtGelb.Visible(), an);
    plan().Mannschaftswiederholungen = false;
    plan().LichtTimer.Ausloesen();
    EXPECT_FALSE(plan().WiederholPanel.Visible());
}

// Each tick moves the button to the next label. "Auf-/Absteiger" stays for two ticks, so the
// sequence repeats every five ticks.
TEST_F(UebersichtTest, NamensknopfWechseltDieBeschriftung) {
    QStringList folge;
    for (int i = 0; i < 7; ++i) {
        plan().CaptionTimer.Ausloesen();
        folge << plan().GruppenBtn.Caption();
    }
    EXPECT_EQ(folge, texte({"Turniername", "Gruppenname", "Platzkennung", "Auf-/Absteiger", "Auf-/Absteiger",
                            "Turniername", "Gruppenname"}));
    // After four more ticks with manual planning on, the button reads Liganame.
    q().ManuellePlanerstellung.setChecked(true);
    for (int i = 0; i < 4; ++i)
        plan().CaptionTimer.Ausloesen();
    EXPECT_EQ(plan().GruppenBtn.Caption(), QStringLiteral("Liganame"));
}

TEST_F(UebersichtTest, ReiterFolgenGruppenUndSchiriModus) {
    // With one group and no referee list, only group A's tab can be chosen: setActivePageIndex
    // refuses the others. Two groups with referees from the teams make both other tabs selectable.
    schiri().SetmitSchiriListe(keineSchiriListe);
    berechnen();
    EXPECT_EQ(plan().PageControl.ActivePageIndex(), TUebersichtDlg::cSeiteGruppeA);
    EXPECT_FALSE(plan().PageControl.setActivePageIndex(TUebersichtDlg::cSeiteGruppeB));
    EXPECT_FALSE(plan().PageControl.setActivePageIndex(TUebersichtDlg::cSeiteSchiri));
    // The name is set before einstellen and still titles the first tab afterwards, so einstellen
    // leaves it in place; the second tab falls back to "Gruppe B".
    d().Turniergruppe[1].Gruppenname = QStringLiteral("Staffel Nord");
    einstellen({.teams = 8, .zweiGruppen = true, .zweiPlaetze = true});
    schiri().SetmitSchiriListe(SchirisVonTeams);
    berechnen();
    EXPECT_TRUE(plan().PageControl.setActivePageIndex(TUebersichtDlg::cSeiteGruppeB));
    EXPECT_TRUE(plan().PageControl.setActivePageIndex(TUebersichtDlg::cSeiteSchiri));
    EXPECT_EQ(plan().PageControl.SeitenCaption(0), QStringLiteral("Staffel Nord"));
    EXPECT_EQ(plan().PageControl.SeitenCaption(1), QStringLiteral("Gruppe B"));
}

}  // namespace
