// Pairing orders from the matrix file: reading, count check, fallbacks, the
// 99-character cut, and entries that stop the computation.

#include "results/Regeln.h"
#include "tests/scheduling/PlanUmgebung.h"

#include <QFile>

namespace {

// Each compute reads the pairing order from the matrix file, because the fixture points
// MatrixDatei at the documents copy and selects the file source in the rules dialog.
class SpielmatrixTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        d().MatrixDatei = myDocDir() + QStringLiteral("Spielmatrix/Spielmatrix.spm");
        app->RegelnDlg->TurnierMatrixGroup1.setItemIndex(cDatei_Matrix);
    }
    void matrix(const QString& zeilen) {
        // Overwrites the file with a "[Spielmatrix]" header and the given key lines, written as
        // UTF-8 with CRLF line ends.
        QFile f(datei(QStringLiteral("Documents/Quorvel/Spielmatrix/Spielmatrix.spm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Spielmatrix]\r\n");
        f.write(zeilen.toUtf8());
        f.close();
    }
    QList<QPair<int, int>> paarungen(int von, int bis) {
        QList<QPair<int, int>> l;
        // Sortiert is indexed from 1, so von..bis are match numbers.
        for (int m = von; m <= bis; ++m)
            l << qMakePair(plan().Sortiert[size_t(m)].Heim, plan().Sortiert[size_t(m)].Gast);
        return l;
    }
    QString anzahlFehler(int q) {
        return QStringLiteral("Fehler in Spielmatrixdatei. Anzahl der Paarungen muss ") + QString::number(q) +
               QStringLiteral(" betragen !");
    }
    // The order that both the shipped matrix file and the missing-file fallback give for four
    // teams.
    const QList<QPair<int, int>> eingebaut4 = {{1, 2}, {3, 4}, {4, 1}, {2, 3}, {1, 3}, {2, 4}};
};

TEST_F(SpielmatrixTest, ReihenfolgeUndSchirisAusDerDatei) {
    // Spaces after commas are accepted. Match 1 pairs Heim4's 1 with Gast4's 3, and Schiri4's
    // sixth entry 4 appears as "4. Team" in row 6.
    matrix(QStringLiteral("Heim4=1, 2,3,4,1,2\r\nGast4=3,4,1,2,4,3\r\nSchiri4=2,1,4,3,3,4\r\n"));
    berechnen();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(paarungen(1, 6), (QList<QPair<int, int>>{{1, 3}, {2, 4}, {3, 1}, {4, 2}, {1, 4}, {2, 3}}));
    EXPECT_EQ(plan().SchiriSortiert[1].Mannschaft, 2);
    EXPECT_EQ(plan().SchiriPlan.Cells(2, 6), QStringLiteral("4. Team"));
    EXPECT_TRUE(plan().Sortiert[1].Benutzt);
}

TEST_F(SpielmatrixTest, FehlendeDateiMeldetJedeGruppeUndNimmtDieEingebauteReihenfolge) {
    ASSERT_TRUE(QFile::remove(d().MatrixDatei));  // the start-up shipped one
    p.meldungen.clear();
    berechnen();
    const QString fehlt = QStringLiteral("Spielmatrixdatei existiert nicht: ") + d().MatrixDatei;
    // Once for group A and once for the empty second group.
    EXPECT_EQ(meldungen(fehlt), 2);
    // The count error reports six pairings, 4 * 3 / 2.
    EXPECT_EQ(meldungen(anzahlFehler(6)), 1);
    EXPECT_EQ(p.meldungen.front().art, TMsgDlgType::mtError);
    EXPECT_EQ(paarungen(1, 6), eingebaut4);
}

TEST_F(SpielmatrixTest, MitgelieferteMatrixDateiGibtDieEingebauteReihenfolge) {
    p.meldungen.clear();
    berechnen();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(paarungen(1, 6), eingebaut4);
}

TEST_F(SpielmatrixTest, FalscheAnzahlFuehrtZurEingebautenReihenfolge) {
    struct Fall {
        int teams;
        QString inhalt;
        int q;
    };
    const QString zehnLang = QStringLiteral(
        "1,3,5,7,9,1,2,4,6,8,5,3,2,10,6,7,9,10,8,4,1,7,5,3,2,10,8,6,4,2,1,6,9,7,3,1,"
        "4,10,9,5,4,2,8,5,7");
    // Each case is one entry off: five Heim entries, six Gast numbers plus a trailing comma, and
    // 46 entries for ten teams, which need 10 * 9 / 2 = 45.
    const Fall faelle[] = {
        {4, QStringLiteral("Heim4=1,3,4,2,1\r\n"), 6},
        {4, QStringLiteral("Gast4=2,4,1,3,3,4,\r\n"), 6},
        // A missing 10-team key takes the built-in string, which is longer than 99 characters.
        {10, QString(), 45},
        {10, QStringLiteral("Heim10=") + zehnLang + QStringLiteral(",1\r\n"), 45},
    };
    for (const Fall& f : faelle) {
        matrix(f.inhalt);
        einstellen({.teams = f.teams});
        berechnen();
        EXPECT_EQ(meldungen(anzahlFehler(f.q)), 1) << f.inhalt.toStdString();
        // The fallback is checked against the built-in lists by comparing the first home team and
        // the last guest.
        const tPaarungsListen t = EingebautePaarungen(f.teams, cQuorvelMatrix);
        EXPECT_EQ(plan().Sortiert[1].Heim, PaarungslisteZerlegen(t.Heim).first().toInt());
        EXPECT_EQ(plan().Sortiert[size_t(f.q)].Gast, PaarungslisteZerlegen(t.Gast).last().toInt());
    }
}

TEST_F(SpielmatrixTest, HoechstensNeunundneunzigZeichenWerdenGelesen) {
    // 98 characters are read whole; written with a leading zero the last
    // entry crosses the cut and loses its final digit.
    const QString heim = QStringLiteral(
        "1, 3, 5, 7, 9, 1,2,4,6,8,5,3,2,10,6,7,9,10,8,4,1,7,5,3,2,10,8,6,4,2,1,6,9,7,3,1,4,10,9,5,4,2,8,5,7");
    const QString gast = QStringLiteral(
        "2,4,6,8,10,3,5,7,9,10,1,7,9,4,8,1,5,3,2,6,9,10,8,6,4,1,9,7,5,3,8,10,4,2,5,6,8,2,3,7,1,6,3,10,9");
    const QString schiri = QStringLiteral(
        "5,7,1,3,4,8,9,10,2,7,6,4,1,3,5,10,2,6,9,5,8,4,1,10,9,6,2,3,8,7,5,3,4,8,10,7,9,6,1,2,10,5,7,2,8");
    // At 98 characters the whole string fits under the 99-character cut.
    ASSERT_EQ(heim.size(), 98);
    matrix(QStringLiteral("Heim10=") + heim + QStringLiteral("\r\nGast10=") + gast + QStringLiteral("\r\nSchiri10=") +
           schiri + QStringLiteral("\r\n"));
    einstellen({.teams = 10});
    berechnen();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(plan().Sortiert[45].Heim, 7);

    // Replacing the final "7" with "007" makes 100 characters. The cut keeps "00", so the count
    // stays 45 and no count error is raised.
    matrix(QStringLiteral("Heim10=") + heim.left(heim.size() - 1) + QStringLiteral("007\r\nGast10=") + gast +
           QStringLiteral("\r\nSchiri10=") + schiri + QStringLiteral("\r\n"));
    berechnen();
    // Cut to "...,5,00": still 45 entries, the last one read as 0.
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(plan().Sortiert[45].Heim, 0);
}

TEST_F(SpielmatrixTest, UngueltigerEintragBrichtAbUndBehaeltDenBisherigenPlan) {
    matrix(QStringLiteral("Heim4=1,3,x,2,1,2\r\nGast4=2,4,1,3,3,4\r\nSchiri4=3,1,2,4,2,1\r\n"));
    // A direct call reports the failure, and the button call after it must add exactly one
    // message.
    EXPECT_FALSE(plan().Berechnen());
    berechnen();
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtError);
    EXPECT_TRUE(p.meldungen[0].text.contains(QStringLiteral("\"x\" (Heim4, Spiel 3)")))
        << p.meldungen[0].text.toStdString();
    // Matches 1 and 2 were placed before the bad third entry stopped reading; match 3 onward stays
    // 0.
    EXPECT_EQ(paarungen(1, 3), (QList<QPair<int, int>>{{1, 2}, {3, 4}, {0, 0}}));
    // The times were computed before the pairings; names were not written.
    EXPECT_EQ(plan().GruppeA.Cells(1, 6), QStringLiteral("     7:00"));
    EXPECT_TRUE(plan().GruppeA.Cells(2, 1).isEmpty());
}

// Team numbers are checked against the table range 0 to 20 before they are placed.
TEST_F(SpielmatrixTest, MannschaftsnummernAusserhalbDerTabelleBrechenAb) {
    struct Fall {
        int teams;
        QString inhalt;
        bool ok;
        int spiel, heim;  // expected placement when ok
    };
    // The cases are 25 and -1 in Heim, 21 in Schiri, then 0 and a group B entry that lands in
    // range.
    const Fall faelle[] = {
        {4, QStringLiteral("Heim4=1,3,25,2,1,2\r\n"), false, 0, 0},
        {4, QStringLiteral("Heim4=-1,3,4,2,1,2\r\n"), false, 0, 0},
        {4, QStringLiteral("Schiri4=3,1,2,4,2,21\r\n"), false, 0, 0},
        // Within the team table: placed unchanged (0 is the hidden dummy team).
        {4, QStringLiteral("Heim4=0,3,4,2,1,2\r\n"), true, 1, 0},
        // Group B's numbers are shifted by group A's four teams.
        {7, QStringLiteral("Heim3=-1,3,2\r\n"), true, 7, 3},
    };
    for (const Fall& f : faelle) {
        matrix(f.inhalt);
        // Seven teams are split into groups of four and three on two pitches. Group B's first
        // match is then match 7, and its -1 shifted by four becomes home team 3.
        einstellen({.teams = f.teams, .zweiGruppen = f.teams == 7, .zweiPlaetze = f.teams == 7});
        // Cleared here because Berechnen is called directly, not through berechnen().
        p.meldungen.clear();
        EXPECT_EQ(plan().Berechnen(), f.ok) << f.inhalt.toStdString();
        if (f.ok) {
            EXPECT_TRUE(p.meldungen.empty());
            EXPECT_EQ(plan().Sortiert[size_t(f.spiel)].Heim, f.heim);
        } else {
            ASSERT_EQ(p.meldungen.size(), 1u);
            EXPECT_TRUE(p.meldungen[0].text.contains(QStringLiteral("außerhalb der Mannschaften 0 bis 20")));
        }
    }
}

}  // namespace
