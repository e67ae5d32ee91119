// A file paarwerk writes, chosen in the rules window with "Matrix aus Datei ...",
// gives exactly that order with those referees: in the plan window of the
// whole program and in the data file of turnier --export-json.

#include "paarwerk/MatrixErzeugung.h"
#include "results/Regeln.h"
#include "tests/common/KommandoLauf.h"
#include "tests/scheduling/PlanUmgebung.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixture for the round trip from a written matrix file to the plan and the export; it builds on
// PlanTest, whose p, d(), datei(), einstellen() and berechnen() the tests use directly.
class RundreiseTest : public PlanTest {
protected:
    // Written by paarwerk, chosen as the user does in the rules window.
    void matrixWaehlen(const QVector<tSpielmatrix>& matrizen) {
        // The file goes below the test's own Documents folder, so choosing it follows the same
        // path a user's own file would take.
        const QString pfad = datei(QStringLiteral("Documents/Quorvel/Spielmatrix/Eigene Reihenfolge.spm"));
        QString fehler;
        // An ASSERT inside this void helper only ends the helper, so a caller that goes on still
        // runs with whatever the rules window holds at that point.
        ASSERT_TRUE(MatrizenSchreiben(pfad, matrizen, &fehler)) << fehler.toStdString();
        TRegelnDlg& r = *app->RegelnDlg;
        // The file option is selected before the click, and the dialog answer is queued in
        // p.dateiAntworten, so the click that asks for a file receives this path.
        r.TurnierMatrixGroup1.setItemIndex(cDatei_Matrix);
        p.dateiAntworten = {pfad};
        r.SpeedButtonMatrixWaehlenClick();
        // The chosen path has to land in the settings, as later plan calculations read the matrix
        // from there.
        ASSERT_EQ(d().MatrixDatei, pfad);
    }
    // Matrix entries are team numbers as text; the versatz shifts them into the second group, e.g.
    // team("3", 5) gives "8. Team". Text that is no number gives 0, as QString::toInt does.
    static QString team(const QString& nr, int versatz = 0) {
        return QStringLiteral("%1. Team").arg(nr.toInt() + versatz);
    }
};

TEST_F(RundreiseTest, PlanZeigtDieReihenfolgeMitDenSchiedsrichtern) {
    QVector<tSpielmatrix> alle;
    for (int n = cMinErzeugen; n <= cMaxGruppe; ++n)
        alle << MatrixErzeugen(n);
    // A hand-made change: match 1 of five teams gets another free referee.
    ASSERT_EQ(alle[2].Spiele[0].Schiri, QStringLiteral("4"));
    // A referee differing from the generated one shows that the plan takes the file's values and
    // does not generate its own order.
    alle[2].Spiele[0].Schiri = QStringLiteral("3");
    matrixWaehlen(alle);
    for (const tSpielmatrix& m : alle) {
        SCOPED_TRACE(m.n);
        for (const bool zweiGruppen : {false, true}) {
            // Two groups need 2n teams, so sizes past the two-group limit run only as one group.
            if (zweiGruppen && 2 * m.n > MaxAnzTurnierMannschaften2Gruppen)
                continue;
            einstellen({.teams = zweiGruppen ? 2 * m.n : m.n, .zweiGruppen = zweiGruppen});
            berechnen();
            EXPECT_TRUE(p.meldungen.empty()) << p.meldungsTexte().join(u'\n').toStdString();
            for (int g = 0; g < (zweiGruppen ? 2 : 1); ++g) {
                const int versatz = g * m.n;             // group B's teams follow group A's
                const int erstes = g * m.Spiele.size();  // and so do its matches
                for (int k = 0; k < m.Spiele.size(); ++k) {
                    const tMatrixSpiel& s = m.Spiele[k];
                    // Plan rows count from 1, and group B's matches follow all of group A's: with
                    // five teams (10 matches) group B's first match is row 11.
                    const size_t nr = size_t(erstes + k + 1);
                    EXPECT_EQ(plan().Sortiert[nr].Heim, s.Heim.toInt() + versatz) << k;
                    EXPECT_EQ(plan().Sortiert[nr].Gast, s.Gast.toInt() + versatz) << k;
                    EXPECT_EQ(plan().SchiriSortiert[nr].Mannschaft, s.Schiri.toInt() + versatz) << k;
                    // Row k+1 of the group's grid is match k, and column 2 holds its home team.
                    const TStringGrid& gitter = g == 0 ? plan().GruppeA : plan().GruppeB;
                    EXPECT_EQ(gitter.Cells(2, k + 1), team(s.Heim, versatz));
                    // The referee plan has one column per group, starting at column 2.
                    EXPECT_EQ(plan().SchiriPlan.Cells(g + 2, k + 1), team(s.Schiri, versatz));
                }
            }
            // The generated order needs no warning light from five teams on.
            if (m.n >= 5) {
                EXPECT_FALSE(plan().Mannschaftswiederholungen);
            }
        }
    }
}

// Checks the same order through a separate process: the saved tournament exported as JSON by the
// command line.
TEST_F(RundreiseTest, DatendateiDesBefehlsZeigtDieReihenfolge) {
    const tSpielmatrix m = MatrixErzeugen(7);
    matrixWaehlen({m});
    einstellen({.teams = 7});
    berechnen();
    const QString turnier = datei(QStringLiteral("Documents/Quorvel/Turniere/Rundreise.qvo"));
    // The command reads only files, so the calculated tournament must be saved first.
    ASSERT_TRUE(q().TurnierSpeichern(turnier));
    const QString json = datei(QStringLiteral("rundreise.json"));
    // A default QProcessEnvironment is empty, so the command sees only HOME, pointing at the
    // test's home, and nothing of the real user's settings.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home());
    const tLauf l = KommandoStarten({QStringLiteral("--export-json"), turnier, QStringLiteral("--out"), json}, env);
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    // A missing key along this path yields an empty array, which the size check below then reports
    // with the whole file.
    const QJsonArray spiele = QJsonDocument::fromJson(DateiLesen(json))
                                  .object()
                                  .value(QStringLiteral("Gruppen"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("Ergebnisse"))
                                  .toArray();
    // Equal counts must hold before the loop indexes the exported matches by k.
    ASSERT_EQ(spiele.size(), m.Spiele.size()) << DateiLesen(json).toStdString();
    for (int k = 0; k < m.Spiele.size(); ++k) {
        const QJsonObject s = spiele.at(k).toObject();
        EXPECT_EQ(s.value(QStringLiteral("Heim")).toString(), team(m.Spiele[k].Heim)) << k;
        EXPECT_EQ(s.value(QStringLiteral("Gast")).toString(), team(m.Spiele[k].Gast)) << k;
        EXPECT_EQ(s.value(QStringLiteral("Schiri")).toString(), team(m.Spiele[k].Schiri)) << k;
    }
}

}  // namespace
