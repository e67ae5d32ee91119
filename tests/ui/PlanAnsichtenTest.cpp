// Smoke tests of the plan, time planner, referee and kick-off views, offscreen.
// With TURNIER_BILDER_ORDNER set, the windows are saved there as PNG files.

#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class PlanAnsichtenTest : public AnsichtenUmgebung {
protected:
    // Day 1 is TurnierTag1 itself, so tag - 1 is added to it before the encoded clock time; um(2,
    // 9, 0) gives TurnierTag1 + 1 plus the encoded 9:00.
    TDateTime um(int tag, int stunde, int minute) {
        return app->daten.TurnierTag1 + (tag - 1) + Konventionen::EncodeTime(stunde, minute, 0, 0);
    }
};

// Two groups of four teams each play 4·3/2 = 6 matches, which is why group B's table has a heading
// row plus six match rows (7 rows).
TEST_F(PlanAnsichtenTest, PlanfensterZeigtZweiGruppenAufZweiPlaetzen) {
    TQuorvel& q = *app->Quorvel;
    q.ZweiGruppen.setChecked(true);
    q.AnzMannschaften.setValue(8);
    q.Spieldauer.setValue(12);
    q.SpielPause.setValue(3);
    q.Zeitversatz.setValue(5);
    // The start is set before computing so that the computed kick-offs begin at 10:00; the
    // 5-minute Zeitversatz is expected to put group B's first match at 10:05.
    app->TurnierdauerDlg->ZeitpunktAendern(tliTag1Start, um(1, 10, 0));
    TUebersichtDlg& plan = *app->UebersichtDlg;
    // BerechnenInitialisieren runs before Berechnen, and the window is shown only after both have
    // run, matching the order the test relies on.
    plan.BerechnenInitialisieren();
    plan.Berechnen();
    plan.Show();
    QWidget* w = fenster(QStringLiteral("UebersichtDlg"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Turnier-/Liga-Spielplan als Übersicht"));
    auto* gruppeB = w->findChild<QTableWidget*>(QStringLiteral("GruppeB"));
    ASSERT_NE(gruppeB, nullptr);
    EXPECT_EQ(gruppeB->rowCount(), 7);
    EXPECT_EQ(gruppeB->item(1, 1)->text(), QStringLiteral("    10:05"));
    EXPECT_EQ(gruppeB->item(6, 3)->text(), QStringLiteral("8. Team"));
    auto* reiter = w->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    ASSERT_NE(reiter, nullptr);
    EXPECT_TRUE(reiter->isTabEnabled(1));
    // Switching the Qt tab must also move the dialog's own PageControl, so the two tab indexes
    // stay in step.
    reiter->setCurrentIndex(2);
    EXPECT_EQ(plan.PageControl.ActivePageIndex(), TUebersichtDlg::cSeiteSchiri);
    bildSpeichern(w, QStringLiteral("Planfenster-Schiris"));
    // The repetition light is up (four-team order) and blinks with the timer.
    plan.LichtTimer.Ausloesen();
    // The panel's visibility is checked after the timer has fired once, not right after Show.
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("WiederholPanel"))->isVisible());
    reiter->setCurrentIndex(0);
    bildSpeichern(w, QStringLiteral("Planfenster"));
    // OK hides the window; the check goes through the Qt widget, not the dialog object.
    plan.OkBtn.Click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PlanAnsichtenTest, ZeitplanerPrueftEingabenUndZeigtDieZeitleiste) {
    TTurnierdauerDlg& z = *app->TurnierdauerDlg;
    z.AdvOfficeRadioGroupTurnierdauer.setItemIndex(1);
    z.ZeitpunktAendern(tliTag1Start, um(1, 9, 0));
    z.ZeitpunktAendern(tliTag1Ende, um(1, 17, 0));
    z.AdvOfficeCheckBoxTag1mitPause.setChecked(true);
    z.ZeitpunktAendern(tliTag2Start, um(2, 9, 0));
    z.ZeitpunktAendern(tliTag2Ende, um(2, 17, 0));
    TQuorvel& q = *app->Quorvel;
    q.AnzHalbzeiten.setValue(2);
    q.Spieldauer.setValue(20);
    q.HalbzeitPause.setValue(5);
    q.SpielPause.setValue(5);
    q.AnzMannschaften.setValue(6);
    z.Show();
    QWidget* w = fenster(QStringLiteral("TurnierdauerDlg"));
    ASSERT_NE(w, nullptr);
    // Several date-time edits share this window; only their "zeitpunkt" property tells which
    // moment each edits, and the last match wins.
    QDateTimeEdit* ende = nullptr;
    for (QDateTimeEdit* e : w->findChildren<QDateTimeEdit*>())
        if (e->property("zeitpunkt").toInt() == tliTag1Ende)
            ende = e;
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->time(), QTime(17, 0));
    // Earlier messages are cleared so that value(0) is the one caused by this edit.
    p.meldungen.clear();
    ende->setTime(QTime(8, 30));
    // setTime alone is not enough; the test emits editingFinished itself, as leaving the field
    // would, to run the check. The rejected 8:30 is replaced by 13:05, not by the former 17:00.
    Q_EMIT ende->editingFinished();
    EXPECT_EQ(p.meldungsTexte().value(0), QStringLiteral("Das Turnierende muss nach der Pause liegen."));
    EXPECT_EQ(ende->time(), QTime(13, 5));
    // The end is put back to 17:00 so that the saved picture shows the normal day.
    z.ZeitpunktAendern(tliTag1Ende, um(1, 17, 0));
    EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("Zeitleiste")), nullptr);
    bildSpeichern(w, QStringLiteral("Zeitplaner"));
    z.Close();
}

TEST_F(PlanAnsichtenTest, SchiriFensterUndAnstosszeitFenster) {
    TSchiriwahlDlg& s = *app->SchiriwahlDlg;
    s.BekannteSchiris.setItems({QStringLiteral("Adam"), QStringLiteral("Berta"), QStringLiteral("Carl")});
    s.Show();
    QWidget* w = fenster(QStringLiteral("SchiriwahlDlg"));
    ASSERT_NE(w, nullptr);
    auto* bekannte = w->findChild<QListWidget*>(QStringLiteral("BekannteSchiris"));
    auto* turnier = w->findChild<QListWidget*>(QStringLiteral("AusgewaehlteSchiris"));
    ASSERT_TRUE(bekannte && turnier);
    // Rows 0 and 2 are Adam and Carl, so Berta stays among the known referees.
    bekannte->item(0)->setSelected(true);
    bekannte->item(2)->setSelected(true);
    w->findChild<QPushButton*>(QStringLiteral("AuswaehlenBtn"))->click();
    EXPECT_EQ(s.GetTurnierSchiris(), (QStringList{QStringLiteral("Adam"), QStringLiteral("Carl")}));
    EXPECT_EQ(turnier->count(), 2);
    turnier->setCurrentRow(0);
    // Delete on the current row removes Adam, leaving only Carl for the tournament.
    QTest::keyClick(turnier, Qt::Key_Delete);
    EXPECT_EQ(s.GetTurnierSchiris(), QStringList{QStringLiteral("Carl")});
    bildSpeichern(w, QStringLiteral("Schiriwahl"));
    s.Close();

    TNeueStartZeitDlg& n = *app->NeueStartZeitDlg;
    // A grid with one match row: column 0 holds the kick-off, and columns 2 and 3 the two sides of
    // row 1, which AktRow points at.
    TStringGrid gitter(QStringLiteral("Platz1"));
    gitter.setColCount(4);
    gitter.setRowCount(2);
    gitter.setCells(0, 1, QStringLiteral(" 9:45"));
    gitter.setCells(2, 1, QStringLiteral("Sieger A"));
    gitter.setCells(3, 1, QStringLiteral("Sieger B"));
    // pPlatz points at a local object, so it is reset at the end before gitter goes out of scope.
    n.pPlatz = &gitter;
    n.AktRow = 1;
    n.Show();
    QWidget* nw = fenster(QStringLiteral("NeueStartZeitDlg"));
    ASSERT_NE(nw, nullptr);
    const auto felder = nw->findChildren<QDateTimeEdit*>();
    ASSERT_EQ(felder.size(), 2);
    EXPECT_EQ(felder[0]->time(), QTime(9, 45));
    // The caption joins columns 2 and 3 with a colon.
    EXPECT_EQ(n.LabelBegegnung.Caption(), QStringLiteral("Sieger A:Sieger B"));
    felder[1]->setTime(QTime(10, 5));
    Q_EMIT felder[1]->editingFinished();
    // The new kick-off is stored as "10:05", without the leading space the grid uses for " 9:45".
    EXPECT_EQ(n.NeueStartzeit, QStringLiteral("10:05"));
    EXPECT_TRUE(app->daten.EndrundeGeaendert);
    n.BitBtnOk.Click();
    EXPECT_EQ(n.ModalResult, mrOk);
    n.pPlatz = nullptr;
}

}  // namespace
