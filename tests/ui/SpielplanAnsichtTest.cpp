// The league plan window's view, offscreen: slider, boxes with their marking,
// calendars that store only a picked day, the status bar, leaving the window.
// With TURNIER_BILDER_ORDNER set, the window is saved there as a PNG file.

#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

class SpielplanAnsichtTest : public AnsichtenUmgebung {
protected:
    void SetUp() override {
        p.festeZeit = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
        AnsichtenUmgebung::SetUp();
    }
};

TEST_F(SpielplanAnsichtTest, NeunzehnTeamsAmZweitenSpieltagMitWiederholtemTeam) {
    TQuorvel& q = *app->Quorvel;
    q.TurnierInitialisieren(true);
    q.AnzMannschaften.setValue(19);
    TSpielplanDlg& liga = *app->SpielplanDlg;
    liga.Initialisieren(19, false, true);
    liga.Show();
    QWidget* w = fenster(QStringLiteral("SpielplanDlg"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Liga Spielplan Erstellung"));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);

    auto* schieber = w->findChild<QSlider*>(QStringLiteral("SpieltagTracker"));
    ASSERT_NE(schieber, nullptr);
    EXPECT_EQ(schieber->maximum(), 38);
    EXPECT_EQ(schieber->toolTip(), QStringLiteral("Aktuellen Liga-Spieltag auswählen."));
    schieber->setValue(2);
    EXPECT_EQ(liga.DerSpielTag, 2);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("SpieltagLabel"))->text(), QStringLiteral("2. Spieltag"));
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("SpielplanBtn"))->isEnabled());

    auto box = [w](int j) { return w->findChild<QComboBox*>(QStringLiteral("SpielPartner") + QString::number(j)); };
    for (int j = 0; j <= 20; ++j) {
        ASSERT_NE(box(j), nullptr) << j;
        EXPECT_EQ(box(j)->isVisible(), j <= 18) << j;
    }
    EXPECT_EQ(box(1)->currentText(), app->daten.TeamName(10));
    EXPECT_EQ(box(0)->currentText(), app->daten.TeamName(7));
    EXPECT_EQ(box(0)->count(), 19);

    // The user gives the bye to team 10, who plays match 1: both boxes turn red.
    box(0)->setCurrentIndex(9);
    Q_EMIT box(0)->activated(9);
    EXPECT_EQ(liga.SpielfreiIst[2], 10);
    EXPECT_TRUE(box(0)->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(box(1)->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(box(2)->styleSheet().contains(QStringLiteral("#ffffff")));

    // Paging the begin calendar to another month stores nothing; a picked day does.
    auto* beginn = w->findChild<QCalendarWidget*>(QStringLiteral("MonthCalendarSpielTagBegin"));
    ASSERT_NE(beginn, nullptr);
    EXPECT_EQ(beginn->selectedDate(), QDate(2024, 3, 1));
    app->daten.Geaendert = false;
    beginn->showNextMonth();
    beginn->showNextMonth();
    EXPECT_EQ(liga.SpieltagDatum[2].SpTagBeginnt, Konventionen::EncodeDate(2024, 3, 1));
    EXPECT_FALSE(app->daten.Geaendert);
    Q_EMIT beginn->clicked(QDate(2024, 5, 4));
    EXPECT_EQ(liga.SpieltagDatum[2].SpTagBeginnt, Konventionen::EncodeDate(2024, 5, 4));
    EXPECT_EQ(liga.SpieltagDatum[2].SpTagEndet, Konventionen::EncodeDate(2024, 5, 4));
    EXPECT_EQ(w->findChild<QCalendarWidget*>(QStringLiteral("MonthCalendarSpielTagEnd"))->selectedDate(),
              QDate(2024, 5, 4));

    auto* status = w->findChild<QStatusBar*>(QStringLiteral("InfoBar"));
    ASSERT_NE(status, nullptr);
    QStringList felder;
    for (QLabel* l : status->findChildren<QLabel*>())
        felder << l->text();
    EXPECT_EQ(felder,
              (QStringList{QStringLiteral("19 Teams"), QStringLiteral("1 Gruppe"), QStringLiteral("36 Spiele/Team"),
                           QStringLiteral("9 Spiele/Tag"), QStringLiteral("38 Spieltage")}));
    // Put the bye back so that the picture shows one repeated team only.
    liga.Spielpartner[0]->setItemIndex(6);
    box(3)->setCurrentIndex(0);
    Q_EMIT box(3)->activated(0);  // match 2: team 1 at home, who also plays match 8
    EXPECT_TRUE(box(3)->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(box(16)->styleSheet().contains(QStringLiteral("#ff0000")));
    bildSpeichern(w, QStringLiteral("Ligaspielplan-19-Teams-Spieltag-2"));

    // Leaving the window without OK still takes the plan over.
    w->close();
    EXPECT_FALSE(liga.Visible());
    EXPECT_EQ(liga.ModalResult, mrOk);
    EXPECT_EQ(app->UebersichtDlg->Sortiert[11].Heim, 1);
}

}  // namespace
