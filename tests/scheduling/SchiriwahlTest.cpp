// Referees: rotation in the plan, the known-referee file, list editing, the
// pitch-swap box and the close check.

#include "tests/scheduling/PlanUmgebung.h"

#include <QFile>

namespace {

// The fixture sets the tournament referee list, reads a plan column back as referee numbers and
// names the file that holds the known referees.
class SchiriwahlTest : public PlanTest {
protected:
    void schiris(int n) {
        QStringList namen;
        for (int i = 1; i <= n; ++i)
            namen << QStringLiteral("Schiri ") + QString::number(i);
        // With n = 0 the list is empty, which the tests use for the no-referee cases.
        schiri().SetTurnierSchiris(namen);
        // Referees are taken from this list, not from the teams.
        schiri().SetmitSchiriListe(SchirisGestellt);
    }
    // Positions (1-based) of the names in one referee column, rows von..bis.
    QList<int> spalte(int c, int von, int bis) {
        QList<int> l;
        for (int r = von; r <= bis; ++r) {
            const QString z = plan().SchiriPlan.Cells(c, r);
            // "Schiri 3" becomes 3 (the text after the seven-character prefix), while "---", empty
            // cells and team names become 0.
            l << (z.startsWith(QStringLiteral("Schiri ")) ? z.mid(7).toInt() : 0);
        }
        return l;
    }
    QString bekannteDatei() { return myDocDir() + QStringLiteral("Schiris/BekannteSchiris.txt"); }
};

TEST_F(SchiriwahlTest, RotationInZweiHaelften) {
    struct Fall {
        const char* name;
        int teams;
        bool zweiGruppen, zweiPlaetze;
        QList<int> spalte2, spalte3;  // first rows of the two referee columns
    };
    // With two groups, five referees split into a first half of two (column 2 cycles 1, 2) and a
    // second half of three (column 3 cycles 3, 4, 5).
    const Fall faelle[] = {
        // One group on two pitches: odd matches half 1, even matches half 2.
        {"eine Gruppe, zwei Plaetze", 5, false, true, {1, 3, 2, 4, 1, 5, 2, 3, 1, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zwei Gruppen", 8, true, true, {1, 2, 1, 2, 1, 2}, {3, 4, 5, 3, 4, 5}},
        {"eine Gruppe, ein Platz", 5, false, false, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellen({.teams = f.teams, .zweiGruppen = f.zweiGruppen, .zweiPlaetze = f.zweiPlaetze});
        schiris(5);
        berechnen();
        // The expected list sets the row count: ten rows for five teams in one group, six rows for
        // two groups.
        const int n = int(f.spalte2.size());
        EXPECT_EQ(spalte(2, 1, n), f.spalte2);
        EXPECT_EQ(spalte(3, 1, n), f.spalte3);
        if (!f.zweiGruppen) {
            // Without a second group the third column's first row reads "---".
            EXPECT_EQ(plan().SchiriPlan.Cells(3, 1), QStringLiteral("---"));
        }
        // Every computation starts the rotation again.
        berechnen();
        // An identical column after the second computation shows that the rotation state does not
        // carry over between runs.
        EXPECT_EQ(spalte(2, 1, n), f.spalte2);
    }
}

TEST_F(SchiriwahlTest, LeereHaelfteLiefertDieGanzeListeOderNichts) {
    einstellen({.teams = 8, .zweiGruppen = true, .zweiPlaetze = false});
    schiris(1);
    berechnen();
    // A single referee leaves the second half empty, and both columns then get that one referee.
    EXPECT_EQ(spalte(2, 1, 6), (QList<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(spalte(3, 1, 6), (QList<int>{1, 1, 1, 1, 1, 1}));
    schiris(0);
    berechnen();
    // With no referees the cells stay empty, yet the team names are still written, so the plan
    // itself is computed.
    EXPECT_TRUE(plan().SchiriPlan.Cells(2, 1).isEmpty());
    EXPECT_TRUE(plan().SchiriPlan.Cells(3, 6).isEmpty());
    EXPECT_EQ(plan().GruppeA.Cells(2, 1), QStringLiteral("1. Team"));
}

TEST_F(SchiriwahlTest, BekannteSchirisLebenInIhrerDatei) {
    // Created at start-up when missing.
    EXPECT_TRUE(QFile::exists(bekannteDatei()));
    EXPECT_EQ(schiri().SchiriDatei, bekannteDatei());
    // The names are entered unsorted and in mixed case to show that the list sorts them without
    // regard to case.
    for (const char* name : {"Zorn", "becker", "Adam"}) {
        schiri().NeuerSchiriEdit.setText(QString::fromUtf8(name));
        schiri().EintragenBtn.Click();
    }
    EXPECT_EQ(schiri().BekannteSchiris.Items(), texte({"Adam", "becker", "Zorn"}));
    p.meldungen.clear();
    // "ADAM" is refused as a duplicate of "Adam", so the check ignores case.
    schiri().NeuerSchiriEdit.setText(QStringLiteral("ADAM"));
    schiri().EintragenBtn.Click();
    EXPECT_EQ(p.meldungsTexte(), texte({"Dieser Schiri befindet sich bereits in der Liste !"}));
    EXPECT_EQ(schiri().BekannteSchiris.Count(), 3);
    // Closing writes the list to the file, one name per line with a plain "\n".
    ASSERT_TRUE(schiri().Close());
    QFile f(bekannteDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Adam\nbecker\nZorn\n"));
    f.close();

    // A second application reads the same file at start-up and gets the same sorted list.
    TAnwendung zweite(p);
    zweite.ModelleErzeugen();
    EXPECT_EQ(zweite.SchiriwahlDlg->BekannteSchiris.Items(), texte({"Adam", "becker", "Zorn"}));
}

TEST_F(SchiriwahlTest, ListenBearbeiten) {
    schiri().BekannteSchiris.setItems(texte({"Adam", "Berta", "Carl", "Dora"}));
    // Lowercase "carl" makes the later selection of "Carl" a case-insensitive duplicate that is
    // skipped.
    schiri().SetTurnierSchiris(texte({"carl"}));
    for (int i : {0, 2, 3})
        schiri().BekannteSchiris.setSelected(i, true);
    // Reset so the assertion shows that selecting marks the tournament as changed.
    d().Geaendert = false;
    schiri().AuswaehlenBtn.Click();
    // In the order of the known list; "Carl" is already there.
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"carl", "Adam", "Dora"}));
    EXPECT_TRUE(d().Geaendert);
    // All of them at once keep their order too.
    for (int i = 0; i < 4; ++i)
        schiri().BekannteSchiris.setSelected(i, true);
    // Only Berta is new, so she is appended after the existing three.
    schiri().AuswaehlenBtn.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"carl", "Adam", "Dora", "Berta"}));
    schiri().AusgewaehlteSchiris.setItemIndex(3);
    schiri().EntfernenBtn2.Click();
    ASSERT_EQ(schiri().GetTurnierSchiris(), texte({"carl", "Adam", "Dora"}));
    // Berta is deselected here so that EntfernenBtn1 later removes Adam, Carl and Dora from the
    // known list and leaves her.
    schiri().BekannteSchiris.setSelected(1, false);

    schiri().AusgewaehlteSchiris.setItemIndex(2);
    schiri().UpBtn.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"carl", "Dora", "Adam"}));
    // The selection follows the moved name from index 2 to index 1.
    EXPECT_EQ(schiri().AusgewaehlteSchiris.ItemIndex(), 1);
    schiri().AusgewaehlteSchiris.setItemIndex(2);
    schiri().UpBtn.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"carl", "Adam", "Dora"}));
    // The first Up moves Adam to the top; the second, at index 0, changes nothing.
    schiri().UpBtn.Click();
    schiri().UpBtn.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"Adam", "carl", "Dora"}));
    schiri().AusgewaehlteSchiris.setItemIndex(2);
    // Down on the last item leaves the list unchanged.
    schiri().DownBtn.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"Adam", "carl", "Dora"}));
    // Removes the selected item at index 2, Dora.
    schiri().EntfernenBtn2.Click();
    EXPECT_EQ(schiri().GetTurnierSchiris(), texte({"Adam", "carl"}));

    schiri().EntfernenBtn1.Click();
    EXPECT_EQ(schiri().BekannteSchiris.Items(), texte({"Berta"}));
}

TEST_F(SchiriwahlTest, PlatztauschNurMitZweiGleichGrossenGruppen) {
    struct Fall {
        int teams;
        bool zweiGruppen;
        bool moeglich;
    };
    // Seven teams give unequal groups, eight in two groups give equal ones, and eight in one group
    // have no second group.
    const Fall faelle[] = {{7, true, false}, {8, true, true}, {8, false, false}};
    for (const Fall& f : faelle) {
        einstellen({.teams = f.teams, .zweiGruppen = f.zweiGruppen, .zweiPlaetze = f.zweiGruppen});
        // The box is checked before the mode is applied; only the case where a swap is possible
        // keeps it checked.
        schiri().CheckBox_SchiriPlatztausch.setChecked(true);
        schiri().SetmitSchiriListe(SchirisVonTeams);
        EXPECT_EQ(schiri().CheckBox_SchiriPlatztausch.Enabled(), f.moeglich) << f.teams;
        EXPECT_EQ(schiri().CheckBox_SchiriPlatztausch.Checked(), f.moeglich) << f.teams;
    }
    // Modes 0 and 2 disable the box and keep its state; showing applies the rule again.
    schiri().SetmitSchiriListe(SchirisGestellt);
    EXPECT_FALSE(schiri().CheckBox_SchiriPlatztausch.Enabled());
    // A mode value outside the known ones falls back to keineSchiriListe.
    schiri().SetmitSchiriListe(7);
    EXPECT_EQ(schiri().GetmitSchiriListe(), keineSchiriListe);
}

TEST_F(SchiriwahlTest, SchliessenPrueftDieSchiriAnzahl) {
    struct Fall {
        const char* name;
        int teams;
        bool zweiGruppen, zweiPlaetze;
        int schiris;
        std::optional<TModalResult> antwort;
        bool schliesst;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"keiner", 4, false, false, 0, {}, false, "Es ist kein Schiri eingeteilt worden !!!"},
        {"einer auf zwei Plaetzen",
         4,
         false,
         true,
         1,
         {},
         false,
         "Es wird auf zwei Plätzen gespielt,\naber es ist nur ein Schiri eingeteilt worden !!!"},
        {"ungerade, bestaetigt", 8, true, false, 3, mrYes, true,
         "Es wird auf zwei Plätzen/Gruppen gespielt. \n"
         "Die Schiri Anzahl sollte durch zwei teilbar sein !!!\n"
         "Eingabe trotzdem beibehalten ?"},
        {"ungerade, abgelehnt", 8, true, false, 3, mrNo, false,
         "Es wird auf zwei Plätzen/Gruppen gespielt. \n"
         "Die Schiri Anzahl sollte durch zwei teilbar sein !!!\n"
         "Eingabe trotzdem beibehalten ?"},
        {"ein Platz, einer", 4, false, false, 1, {}, true, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellen({.teams = f.teams, .zweiGruppen = f.zweiGruppen, .zweiPlaetze = f.zweiPlaetze});
        schiris(f.schiris);
        schiri().Show();
        p.meldungen.clear();
        // The queued answer is given to the confirmation question, which only the odd-count cases
        // ask.
        if (f.antwort)
            p.antworten.push_back(*f.antwort);
        EXPECT_EQ(schiri().Close(), f.schliesst);
        // A refused close leaves the window visible.
        EXPECT_EQ(schiri().Visible(), !f.schliesst);
        EXPECT_EQ(p.meldungsTexte(), f.meldung ? texte({f.meldung}) : QStringList());
        // Hiding resets the window so the next case starts from the same state.
        schiri().Hide();
    }
    // Without a referee list nothing is checked.
    schiris(0);
    // With referees from the teams, even an empty list lets the window close.
    schiri().SetmitSchiriListe(SchirisVonTeams);
    EXPECT_TRUE(schiri().Close());
}

}  // namespace
