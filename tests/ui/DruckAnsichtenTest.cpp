// The print dialog on screen (offscreen): buttons and boxes, preview windows
// over two runs, the text window opened from the sheet, and a team slot dragged
// on the sheet landing at the same place on the printed PDF page.

#include "printing/DruckDlg.h"
#include "scheduling/Uebersicht.h"
#include "settings/TextDlg.h"
#include "tests/printing/PdfPruefung.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/DruckDlgView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Short helper for QStrings from UTF-8 literals, which carry umlauts elsewhere in this file.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class DruckAnsichtenTest : public AnsichtenUmgebung {
protected:
    // Each test starts from a computed plan for six teams, so the print dialog has content to
    // show.
    void SetUp() override {
        AnsichtenUmgebung::SetUp();
        const QStringList namen{u8("Anker"), u8("Biber"), u8("Condor"), u8("Delfin"), u8("Eule"), u8("Falke")};
        // The count is set before the names. Edit is indexed from 1, so name i goes into Edit[i +
        // 1].
        app->Quorvel->AnzMannschaften.setValue(int(namen.size()));
        for (int i = 0; i < namen.size(); ++i)
            app->Quorvel->Edit[size_t(i + 1)]->setText(namen[i]);
        // The plan window comes up modally after computing.
        QTimer::singleShot(0, qApp, [this] { app->UebersichtDlg->Close(); });
        // The zero timer fires inside the modal loop of the plan window and closes it, so this
        // call returns.
        app->Quorvel->BerechnenBtnClick();
    }
    TDruckDlg& druck() { return *app->DruckDlg; }
    // Missing children are recorded as a test failure but returned as null, so the caller's ASSERT
    // can stop the test.
    template <class W>
    W* kind(QWidget* f, const QString& name) {
        W* w = f ? f->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Only visible top-level windows with the preview object name count as open previews.
    QList<QWidget*> vorschauFenster() {
        QList<QWidget*> liste;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("DruckVorschau") && w->isVisible())
                liste << w;
        return liste;
    }
    // The event carries the widget-local point and its global equivalent. sendEvent delivers it at
    // once, so the handler has finished when maus returns.
    static void maus(QWidget* w, QEvent::Type art, QPoint punkt, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt) {
        QMouseEvent e(art, QPointF(punkt), QPointF(w->mapToGlobal(punkt)), knopf, gedrueckt, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

}  // namespace

// The print dialog runs modally from AusdruckBtnClick. The checks therefore run in a zero timer
// inside its loop, and clicking the cancel button ends that loop.
TEST_F(DruckAnsichtenTest, DruckfensterUndVorschauUeberZweiLaeufe) {
    bool geprueft = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* f = fenster(QStringLiteral("DruckDlg"));
        ASSERT_NE(f, nullptr);
        auto* drucken = kind<QPushButton>(f, QStringLiteral("DruckBtn"));
        auto* vorschau = kind<QPushButton>(f, QStringLiteral("VorschauBtn"));
        EXPECT_TRUE(drucken->isEnabled());
        EXPECT_TRUE(vorschau->isEnabled());
        EXPECT_TRUE(drucken->toolTip().startsWith(u8("Ausdruck starten an: \n")));
        EXPECT_FALSE(kind<QCheckBox>(f, QStringLiteral("MitSpieltagListe"))->isEnabled());
        EXPECT_FALSE(kind<QCheckBox>(f, QStringLiteral("MitSpinne"))->isEnabled());
        EXPECT_TRUE(kind<QCheckBox>(f, QStringLiteral("MitTabelle"))->isChecked());
        // Opening the preview twice must still leave exactly one preview window and a count of
        // one. This shows the second run replaces the first page and does not stack a second one
        // on it.
        for (int lauf = 1; lauf <= 2; ++lauf) {
            vorschau->click();
            const QList<QWidget*> seiten = vorschauFenster();
            ASSERT_EQ(seiten.size(), 1) << lauf;
            EXPECT_EQ(seiten[0]->windowTitle(), u8("Vorschau Seite: 1"));
            EXPECT_EQ(seiten[0]->size(), QSize(420, 594));
            // A page of its own would lie under the modal dialog, blocked.
            EXPECT_EQ(seiten[0]->parentWidget(), f);
            EXPECT_EQ(druck().Vorschau.GetDrVCount(), 1);
            bildSpeichern(seiten[0], QStringLiteral("Vorschau"));
        }
        bildSpeichern(f, QStringLiteral("Druckfenster"));
        geprueft = true;
        kind<QPushButton>(f, QStringLiteral("AbbruchBtn"))->click();
    });
    app->Quorvel->AusdruckBtnClick();
    EXPECT_TRUE(geprueft);
    // Closed windows may only be queued for deletion, so the queue is flushed before the previews
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vorschauFenster().isEmpty());
    EXPECT_EQ(druck().Vorschau.GetDrVCount(), 0);
}

TEST_F(DruckAnsichtenTest, TextfensterVomBlatt) {
    druck().Show();
    QWidget* f = fenster(QStringLiteral("DruckDlg"));
    auto* blatt = kind<TDruckBlatt>(f, QStringLiteral("Druckbereich"));
    ASSERT_NE(blatt, nullptr);
    // EditorRechteck is measured inside the editor area, so adding cEditorBereich's top-left gives
    // a point on the sheet widget.
    const QPoint titel = druck().EditorRechteck(LTurnierName).center() + cEditorBereich.topLeft();
    const QString lang = u8("Das allergroesste Hallenturnier des ganzen Winters 2026");
    bool geprueft = false;
    // The click on the title opens the text window modally, so its checks run in a zero timer.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* t = fenster(QStringLiteral("TextDlg"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(kind<QLabel>(t, QStringLiteral("InfoLabel"))->text().startsWith(u8("Schrifthöhe : ")));
        EXPECT_NE(kind<QPushButton>(t, QStringLiteral("FarbeBtn")), nullptr);
        auto* eintrag = kind<QLineEdit>(t, QStringLiteral("NeuerEintrag"));
        eintrag->selectAll();
        QTest::keyClicks(eintrag, lang);
        // The entry takes at most 45 characters, so the longer text is cut off.
        EXPECT_EQ(eintrag->text(), lang.left(45));
        bildSpeichern(t, QStringLiteral("Textfenster"));
        geprueft = true;
        kind<QPushButton>(t, QStringLiteral("OKBtn"))->click();
    });
    maus(blatt, QEvent::MouseButtonPress, titel, Qt::LeftButton, Qt::LeftButton);
    maus(blatt, QEvent::MouseButtonRelease, titel, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(geprueft);
    // After OK, the shortened text must reach the print text and the tournament name, and the data
    // must be marked as changed.
    EXPECT_EQ(druck().DruckTexte[LTurnierName].Caption, lang.left(45));
    EXPECT_EQ(app->daten.DerTurniername.text(), lang.left(45));
    EXPECT_TRUE(app->daten.Geaendert);
}

TEST_F(DruckAnsichtenTest, GezogenerSlotStehtImPdfAnDerselbenStelle) {
    druck().Show();
    QWidget* f = fenster(QStringLiteral("DruckDlg"));
    auto* blatt = kind<TDruckBlatt>(f, QStringLiteral("Druckbereich"));
    ASSERT_NE(blatt, nullptr);
    // Grab "Condor" (slot 3) a little inside its text and drag it down and right.
    const QRect vorher = druck().EditorRechteck(3);
    const QPoint griff = vorher.topLeft() + QPoint(6, 5) + cEditorBereich.topLeft();
    const QPoint ziel = griff + QPoint(117, 161);
    // A right-button press on a slot starts the drag and shows the position panel.
    maus(blatt, QEvent::MouseButtonPress, griff, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(kind<QWidget>(f, QStringLiteral("PosPanel"))->isVisible());
    // The move in between keeps the drag going. The slot must end exactly at the release point's
    // offset, (117, 161), from where it started.
    maus(blatt, QEvent::MouseMove, griff + QPoint(40, 50), Qt::NoButton, Qt::RightButton);
    maus(blatt, QEvent::MouseMove, ziel, Qt::NoButton, Qt::RightButton);
    maus(blatt, QEvent::MouseButtonRelease, ziel, Qt::RightButton, Qt::NoButton);
    const tDruckText& slot = druck().DruckTexte[3];
    ASSERT_EQ(QPoint(slot.Left, slot.Top), vorher.topLeft() + QPoint(117, 161));
    EXPECT_EQ(druck().DruckTexte[4].Top, druck().EditorRechteck(4).top());  // the others stay
    bildSpeichern(f, QStringLiteral("DruckfensterGezogen"));

    const QString pdf = datei(QStringLiteral("gezogen.pdf"));
    ASSERT_TRUE(druck().SeitenAusgeben(AufDemDrucker, druck().SeitenDerAuswahl(), pdf));
    // Editor pixels are half millimetres from the print area (10 mm, 15 mm);
    // the name stands left in its row, centred in the row's height. The name
    // is also in the group table and the match list: take the nearest one.
    const double links = 10 + slot.Left / 2.0;
    const double mitte = 15 + slot.Top / 2.0 + druck().TeilnehmerZeilenhoehe / 2.0;
    // Distance from the expected point to the word's left edge and vertical middle.
    const auto abstand = [&](const tPdfWort& w) { return std::hypot(w.Links - links, (w.Oben + w.Unten) / 2 - mitte); };
    tPdfWort wort;
    // Among all "Condor" words on page 1, the one nearest the expected place is kept.
    for (const tPdfWort& w : PdfWoerter(pdf, 1))
        if (w.Text == u8("Condor") && (wort.Text.isEmpty() || abstand(w) < abstand(wort)))
            wort = w;
    ASSERT_FALSE(wort.Text.isEmpty());
    EXPECT_NEAR(wort.Links, links, 0.6);
    EXPECT_NEAR((wort.Oben + wort.Unten) / 2, mitte, 0.75);
    // The editor shows the name there too: its sheet has ink at the new place.
    QImage bild;
    druck().EditorZeichnen(bild);
    // The strip is 30 pixels wide and one slot high, starting at the slot's new top-left on the
    // editor image.
    const QRect stelle(cEditorBereich.topLeft() + QPoint(slot.Left, slot.Top), QSize(30, slot.Height));
    int dunkel = 0;
    for (int y = stelle.top(); y < stelle.bottom(); ++y)
        for (int x = stelle.left(); x < stelle.right(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 10);
}
