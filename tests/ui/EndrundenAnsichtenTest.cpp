// The final-round views offscreen: the 10-team example in both layouts with
// results typed into the grids, the settings window and the final standings.
// With TURNIER_BILDER_ORDNER set, the windows are saved there as PNG files.

#include "scheduling/Uebersicht.h"
#include "tests/finals/EndrundenUmgebung.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class EndrundenAnsichtenTest : public EndrundenHilfe<AnsichtenUmgebung> {
protected:
    void SetUp() override {
        EndrundenHilfe<AnsichtenUmgebung>::SetUp();
        // The plan overview would wait for the user after every computation.
        app->UebersichtDlg->setAnsicht(nullptr);
    }
    TurnierDaten& d() { return app->daten; }
    // Types into the result cell of a grid widget and presses Enter.
    static void tippen(QTableWidget* t, int zeile, const char* tasten) {
        t->setCurrentCell(zeile, cEndrundeErgebnis);
        t->editItem(t->item(zeile, cEndrundeErgebnis));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : t->findChildren<QLineEdit*>())
            if (e->property("zeile").toInt() == zeile && e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(tasten));
        QTest::keyClick(editor, Qt::Key_Return);
        // The entry is applied once the key event is over.
        QCoreApplication::processEvents();
    }
    // The window shown and active, a result cell clicked, keys typed with Enter.
    QWidget* aktivesFenster() {
        e().Show();
        QWidget* w = fenster(QStringLiteral("EndrundenDlg"));
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
    static void klicken(QTableWidget* t, int zeile) {
        const QRect zelle = t->visualRect(t->model()->index(zeile, cEndrundeErgebnis));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zelle.center());
    }
    static void eingeben(const QString& tasten) {
        QTest::keyClicks(QApplication::focusWidget(), tasten);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(50);
    }
    QTableWidget* gitter(QWidget* w, const char* name) {
        return w->findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    QStringList endstandZeilen() {
        QStringList l;
        QWidget* w = fenster(QStringLiteral("EndergebnisDlg"));
        if (!w)
            return l;
        const QTreeWidgetItem* kopf = w->findChild<QTreeWidget*>()->topLevelItem(0);
        for (int i = 0; i < kopf->childCount(); ++i)
            l << kopf->child(i)->text(0);
        return l;
    }
};

// Enter in a result cell goes on to the next game's result, the keyboard with
// it, as in the group lists; the final standings window that comes up on the
// way does not take the focus.
TEST_F(EndrundenAnsichtenTest, EnterGehtZumNaechstenErgebnis) {
    turnier(10, false);
    endrunde({false, 4, true, 6, true});
    gruppenTabellen();
    QWidget* w = aktivesFenster();
    ASSERT_NE(w, nullptr);
    QTableWidget* endr = gitter(w, "Platz1");
    ASSERT_NE(endr, nullptr);
    klicken(endr, 1);
    for (int zeile = 1; zeile <= 2; ++zeile) {
        eingeben(QStringLiteral("2 1"));
        EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, zeile), QStringLiteral("2 : 1"));
        EXPECT_EQ(endr->currentIndex().row(), zeile + 1);
        EXPECT_TRUE(w->isActiveWindow());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->property("zeile").toInt(), zeile + 1);
    }
}

// After a grid's last game Enter goes on to the first game of the next grid.
TEST_F(EndrundenAnsichtenTest, EnterNachDemLetztenSpielGehtInsNaechsteGitter) {
    turnier(10, true);
    endrunde({false, 4, true, 6, false});
    gruppenTabellen();
    QWidget* w = aktivesFenster();
    ASSERT_NE(w, nullptr);
    QTableWidget* platz1 = gitter(w, "Platz1");
    QTableWidget* platz2 = gitter(w, "Platz2");
    ASSERT_TRUE(platz1 && platz2 && platz2->isVisible());
    const int letzte = platz1->rowCount() - 1;
    klicken(platz1, letzte);
    eingeben(QStringLiteral("1 0"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, letzte), QStringLiteral("1 : 0"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget()->parentWidget(), platz2);
    EXPECT_EQ(platz2->currentIndex().row(), 1);
}

// The two-group day on two pitches from its file, typed as on the day: a drawn
// 5th-place game and its shoot-out, the final, then a typo over the final. The
// final standings view follows each entry at once and keeps the last valid
// standings behind the error box and after it.
TEST_F(EndrundenAnsichtenTest, TurniertagAusDerDateiImEndstand) {
    const QString pfad = datei(QStringLiteral("tag.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_zwei_gruppen.qvo")), pfad));
    d().LetzteDatei = pfad;
    d().LetzterPfad = QFileInfo(pfad).path() + u'/';
    app->Quorvel->TurnierOeffnenBtnClick(false);
    QWidget* w = aktivesFenster();
    ASSERT_NE(w, nullptr);
    QTableWidget* platz1 = gitter(w, "Platz1");
    ASSERT_NE(platz1, nullptr);
    ASSERT_EQ(platz1->item(2, 1)->text().trimmed(), QStringLiteral("1 .Platz"));
    klicken(platz1, 1);
    eingeben(QStringLiteral("2:2"));
    klicken(platz1, 1);
    eingeben(QStringLiteral("2:2 (4:3)"));
    EXPECT_EQ(endstandZeilen().mid(0, 6),
              texte({"1: Dachse", "1: Igel", "3: Hirsche", "3: Cobras", "5: Bären", "6: Geier"}));
    klicken(platz1, 2);
    eingeben(QStringLiteral("1:0"));
    const QStringList endstand = endstandZeilen();
    EXPECT_EQ(endstand.mid(0, 2), texte({"1: Dachse", "2: Igel"}));
    EXPECT_EQ(endstand.mid(6), texte({"7: Adler", "7: Elche", "7: Füchse", "7: Jaguare"}));

    QStringList waehrendDerMeldung;
    p.beiMeldung = [&] { waehrendDerMeldung = endstandZeilen(); };
    p.meldungen.clear();
    klicken(platz1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    eingeben(QStringLiteral("3:x"));
    EXPECT_EQ(p.meldungsTexte(), texte({"Fehler im Ergebnis: 3 : "}));
    EXPECT_EQ(waehrendDerMeldung, endstand);
    EXPECT_EQ(endstandZeilen(), endstand);
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QStringLiteral("1 : 0"));
}

TEST_F(EndrundenAnsichtenTest, ZehnTeamsEinPlatzMitErgebnissen) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    endrundenStart(14, 0);
    e().Show();
    QWidget* w = fenster(QStringLiteral("EndrundenDlg"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Endrunden Planung   -   Schiris über rechte Maustaste einfügen"));
    QTableWidget* zwr = gitter(w, "ZwrPlatz1");
    QTableWidget* endr = gitter(w, "Platz1");
    ASSERT_TRUE(zwr && endr);
    EXPECT_FALSE(gitter(w, "Platz2")->isVisible());
    EXPECT_EQ(endr->rowCount(), 4);
    EXPECT_EQ(endr->height(), e().Platz1.GitterHoehe());
    EXPECT_EQ(endr->item(1, 2)->text(), QStringLiteral("A3"));

    tippen(zwr, 1, "1 2");
    EXPECT_EQ(e().ZwrPlatz1.Cells(cZwrErgebnis, 1), QStringLiteral("1 : 2"));
    tippen(zwr, 2, "3:0");
    EXPECT_EQ(endr->item(3, 2)->text(), QStringLiteral("B1"));
    EXPECT_EQ(endr->item(3, 3)->text(), QStringLiteral("A1"));
    tippen(endr, 3, "2 1");
    // The final standings view shows the final's result at once.
    const QStringList endstand = endstandZeilen();
    ASSERT_EQ(endstand.size(), 10);
    EXPECT_EQ(endstand.mid(0, 2), texte({"1: B1", "2: A1"}));

    // A referee through the right mouse button in the referee column.
    int x = 0;
    for (int c = 0; c < cEndrundeSchiri; ++c)
        x += e().Platz1.ColWidths(c);
    // Chooses the third entry as soon as the menu is up; gives up after a second.
    auto* waehlen = new QTimer(qApp);
    int versuche = 0;
    QObject::connect(waehlen, &QTimer::timeout, qApp, [waehlen, &versuche] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* menue = qobject_cast<QMenu*>(t); menue && menue->isVisible()) {
                if (QAction* a = menue->actions().value(2))
                    a->trigger();
                menue->close();
                waehlen->deleteLater();
                return;
            }
        }
        if (++versuche > 100)
            waehlen->deleteLater();
    });
    waehlen->start(10);
    QTest::mouseClick(endr->viewport(), Qt::RightButton, {}, QPoint(x + 10, 3 * TEndrundenGitter::cZeilenHoehe + 5));
    EXPECT_EQ(endr->item(3, cEndrundeSchiri)->text(), d().TeamName(3));
    bildSpeichern(w, QStringLiteral("Endrunde-ein-Platz"));
    bildSpeichern(fenster(QStringLiteral("EndergebnisDlg")), QStringLiteral("Endstand"));
}

TEST_F(EndrundenAnsichtenTest, ZehnTeamsZweiPlaetzeMitErgebnissen) {
    turnier(10, true);
    endrunde({true, 4, true, 6, false});
    gruppenTabellen();
    endrundenStart(14, 0);
    e().Show();
    QWidget* w = fenster(QStringLiteral("EndrundenDlg"));
    ASSERT_NE(w, nullptr);
    for (const char* name : {"ZwrPlatz1", "ZwrPlatz2", "Platz1", "Platz2"})
        EXPECT_TRUE(gitter(w, name)->isVisible()) << name;
    tippen(gitter(w, "ZwrPlatz1"), 1, "1 2");
    tippen(gitter(w, "ZwrPlatz2"), 1, "3 0");
    tippen(gitter(w, "Platz2"), 1, "0 1");
    EXPECT_EQ(gitter(w, "Platz1")->item(2, 2)->text(), QStringLiteral("B1"));
    EXPECT_EQ(endstandZeilen().mid(2, 2), texte({"3: B2", "4: A2"}));
    // Fixed cells carry the group colours.
    EXPECT_EQ(gitter(w, "Platz2")->item(1, 1)->background().color(), QColor(0, 255, 0));  // group B's default colour
    EXPECT_LE(w->width(), 1200);
    bildSpeichern(w, QStringLiteral("Endrunde-zwei-Plaetze"));
}

TEST_F(EndrundenAnsichtenTest, EinstellungsfensterUndEndstand) {
    turnier(10, true);
    pl().Show();
    QWidget* w = fenster(QStringLiteral("EndrundenPlanungDlg"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Endrunden Einstellungen"));
    auto* zwr = w->findChild<QSpinBox*>(QStringLiteral("AdvSpinEditAnzZwiRundenPlaetze"));
    ASSERT_NE(zwr, nullptr);
    pl().MitZwRunde.setChecked(true);
    EXPECT_TRUE(zwr->isEnabled());
    EXPECT_EQ(zwr->maximum(), 8);
    EXPECT_EQ(zwr->singleStep(), 4);
    zwr->stepBy(1);
    EXPECT_EQ(d().ZwischenrundeBisPlatz, 8);
    pl().CheckBoxEndrEinPlatz.setChecked(false);
    QWidget* platz2 = w->findChild<QWidget*>(QStringLiteral("ImagePlatz2"));
    ASSERT_NE(platz2, nullptr);
    EXPECT_TRUE(platz2->isVisible());
    QTest::mouseClick(platz2, Qt::LeftButton);
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_FALSE(platz2->isVisible());
    bildSpeichern(w, QStringLiteral("Endrunden-Einstellungen"));
    pl().OkBtn.Click();
    EXPECT_FALSE(w->isVisible());

    // Page Up in the final standings enlarges the font; a double click opens the second view.
    QWidget* stand = fenster(QStringLiteral("EndergebnisDlg"));
    ASSERT_NE(stand, nullptr);
    auto* liste = stand->findChild<QTreeWidget*>();
    const int vorher = liste->font().pointSize();
    QTest::keyClick(liste, Qt::Key_PageUp);
    EXPECT_EQ(liste->font().pointSize(), vorher + 1);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton);
    EXPECT_NE(fenster(QStringLiteral("EndergebnisDlg2")), nullptr);
}

}  // namespace
