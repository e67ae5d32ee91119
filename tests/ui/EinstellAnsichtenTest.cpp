// The settings, names, address book and about windows on screen (offscreen):
// they show their models, pass input on, and the Qt player and the hint switch
// of the desktop platform behave.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Klaenge.h"
#include "settings/Vereinsdaten.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/Ansichten.h"
#include "ui/GuiPlattform.h"
#include "ui/KlangSpieler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Uses the fully started program, so windows gain views on demand through fenster and children are
// found by object name.
class EinstellAnsichtenTest : public GestarteteAnsichten {
protected:
    // Screenshots for a look at the windows: TURNIER_BILDER=<folder>.
    void bild(QWidget* f, const QString& name) {
        // Each capture must be non-empty and wider than 300 pixels. It is saved only when the
        // environment variable names a folder.
        const QPixmap aufnahme = f->grab();
        EXPECT_FALSE(aufnahme.isNull());
        EXPECT_GT(aufnahme.width(), 300);
        const QString ordner = qEnvironmentVariable("TURNIER_BILDER");
        if (!ordner.isEmpty())
            aufnahme.save(ordner + u'/' + name + QStringLiteral(".png"));
    }
    // Runs `pruefen` while the modal window is up, then lets it close.
    void waehrendModal(const std::function<void()>& pruefen) { QTimer::singleShot(0, qApp, pruefen); }
};

// The settings window is shown without a modal loop, so the test works on it directly after Show.
TEST_F(EinstellAnsichtenTest, EinstellungenOhneSchliessfeldMitBindungen) {
    TEinstellDlg& m = *app->EinstellDlg;
    m.Show();
    QWidget* f = fenster(QStringLiteral("EinstellDlg"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Programmeinstellungen"));
    // The window flags must not include a close button.
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("DefaultMannschaft"))->text(), QStringLiteral("1. Team"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Platz5bEdit"))->text(), QStringLiteral("Platz 5 rechts"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Platz5bEdit"))->maxLength(), 25);
    EXPECT_EQ(kind<QPushButton>(f, QStringLiteral("FontDefBtn"))->text(), QStringLiteral(" &Defaultschrift : Arial"));

    QLineEdit* platz = kind<QLineEdit>(f, QStringLiteral("Platz1aEdit"));
    platz->selectAll();
    // Typed text reaches the model's Platz1aEdit at once, before OK is pressed.
    QTest::keyClicks(platz, QStringLiteral("Kunstrasen"));
    EXPECT_EQ(m.Platz1aEdit.Text(), QStringLiteral("Kunstrasen"));
    // The box starts checked. Clicking it clears the model's value and disables the matching sound
    // button.
    kind<QCheckBox>(f, QStringLiteral("CheckBoxMitSchlussMinutenSound"))->click();
    EXPECT_FALSE(m.CheckBoxMitSchlussMinutenSound.Checked());
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("SchlussMinutenSoundBtn"))->isEnabled());
    bild(f, QStringLiteral("Programmeinstellungen"));

    // OK hides both the model and its view. The new field name then appears as the first entry of
    // the names window's first field box.
    kind<QPushButton>(f, QStringLiteral("OkBtn"))->click();
    EXPECT_FALSE(m.Visible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(app->GrNameDlg->PlatzNameBox1.Items().first(), QStringLiteral("Kunstrasen"));
}

TEST_F(EinstellAnsichtenTest, NamensfensterModalMitPlatzlisten) {
    TGrNameDlg& m = *app->GrNameDlg;
    app->daten.VeranstalterInfo.Vereinsname = QStringLiteral("SV Ölbach");
    bool geprueft = false;
    // GrNameFormShow blocks until its window closes, so all checks run while it is up, and the OK
    // click ends it.
    waehrendModal([&] {
        QWidget* f = fenster(QStringLiteral("GrNameDlg"));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        auto* box = kind<QComboBox>(f, QStringLiteral("PlatzNameBox1"));
        // The first field box must be editable and hold ten entries.
        EXPECT_EQ(box->count(), 10);
        EXPECT_TRUE(box->isEditable());
        box->setCurrentIndex(2);
        // setCurrentIndex alone sends no activated signal, so the test emits it as a user's pick
        // would, and the model must follow with index and text.
        Q_EMIT box->activated(2);
        EXPECT_EQ(m.PlatzNameBox1.ItemIndex(), 2);
        EXPECT_EQ(m.PlatzNameBox1.Text(), QStringLiteral("Platz 2"));
        auto* box2 = kind<QComboBox>(f, QStringLiteral("PlatzNameBox2"));
        box2->lineEdit()->selectAll();
        QTest::keyClicks(box2->lineEdit(), QStringLiteral("Halle am See"));
        EXPECT_EQ(m.PlatzNameBox2.Text(), QStringLiteral("Halle am See"));
        // Typed text that matches no entry leaves the model's index at -1.
        EXPECT_EQ(m.PlatzNameBox2.ItemIndex(), -1);
        EXPECT_TRUE(kind<QSpinBox>(f, QStringLiteral("AbsteigerAbEdit"))->isEnabled());
        EXPECT_EQ(kind<QSpinBox>(f, QStringLiteral("AbsteigerAbEdit"))->maximum(), 8);
        EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label5"))->text(), QStringLiteral("Liganame"));
        EXPECT_FALSE(kind<QLineEdit>(f, QStringLiteral("Fusszeile1Edit"))->isEnabled());
        // With composed footer lines only the title's and subtitle's fonts are open.
        EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("Font1Btn"))->isEnabled());
        EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("Font2Btn"))->isEnabled());
        EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("Font3Btn"))->isEnabled());
        EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("Font4Btn"))->isEnabled());
        bild(f, QStringLiteral("Namen"));
        geprueft = true;
        kind<QPushButton>(f, QStringLiteral("OkBtn"))->click();
    });
    // Opens the names window modally. It returns only after the OK click in the timer callback
    // above.
    m.GrNameFormShow(false, true, true, 8);
    EXPECT_TRUE(geprueft);
    EXPECT_FALSE(m.Visible());
    EXPECT_EQ(m.ModalResult, mrOk);
}

TEST_F(EinstellAnsichtenTest, AdressbuchNeuerEintrag) {
    TVereinsdatenDlg& m = *app->VereinsdatenDlg;
    // The main window's button opens the address book without a modal loop. It starts read-only on
    // the sample venue.
    app->Quorvel->VereinDBBtn.Click();
    QWidget* f = fenster(QStringLiteral("VereinsdatenDlg"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    auto* name = kind<QLineEdit>(f, QStringLiteral("Edit_Name"));
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->text(), BeispielSpielort().Vereinsname);
    // "Neu" makes the name editable, but saving stays disabled until a name has been typed.
    kind<QPushButton>(f, QStringLiteral("SpeedButton_Neu"))->click();
    EXPECT_FALSE(name->isReadOnly());
    auto* speichern = kind<QPushButton>(f, QStringLiteral("SpeedButton_Speichern"));
    EXPECT_FALSE(speichern->isEnabled());
    QTest::keyClicks(name, QStringLiteral("FC Blau-Weiss"));
    EXPECT_TRUE(speichern->isEnabled());
    QTest::keyClicks(kind<QLineEdit>(f, QStringLiteral("Edit_Ort")), QStringLiteral("Bruchsal"));
    speichern->click();
    auto* auswahl = kind<QComboBox>(f, QStringLiteral("ComboBoxVereine"));
    // After saving there are two entries and the new one is selected. Choosing index 0 shows the
    // first club again, while the saved town stays at index 1 of Ort.
    EXPECT_EQ(auswahl->count(), 2);
    EXPECT_EQ(auswahl->currentText(), QStringLiteral("FC Blau-Weiss"));
    auswahl->setCurrentIndex(0);
    Q_EMIT auswahl->activated(0);
    EXPECT_EQ(name->text(), BeispielSpielort().Vereinsname);
    EXPECT_EQ(m.Verreinsdaten.Ort.at(1), QStringLiteral("Bruchsal"));
    bild(f, QStringLiteral("Vereinsdaten"));
}

// The about box is modal, so it is checked in a zero timer and closed directly through its widget.
TEST_F(EinstellAnsichtenTest, InfoFensterZeigtTexte) {
    bool geprueft = false;
    waehrendModal([&] {
        QWidget* f = fenster(QStringLiteral("AboutBox"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Wichtiger Hinweis ...."));
        EXPECT_TRUE(kind<QLabel>(f, QStringLiteral("Version"))->text().startsWith(QStringLiteral("Version: 8.")));
        bild(f, QStringLiteral("Info"));
        geprueft = true;
        f->close();
    });
    app->Quorvel->InfoBtn.Click();
    EXPECT_TRUE(geprueft);
    // Closing the view must also leave the model not visible.
    EXPECT_FALSE(app->AboutBox->Visible());
}

class GuiPlattformTest : public TTestMitHome {};

// An empty Oeffnen result means no error. Playback must then end or report an error within the
// timeout, whether or not an audio device exists.
TEST_F(GuiPlattformTest, QtSpielerEndetOderMeldetOhneZuHaengen) {
    const QString wav = datei(QStringLiteral("Song/Anpfiff.wav"));
    ASSERT_TRUE(KlangDateienBereitstellen(QFileInfo(wav).path()));
    TQtKlangSpieler s;
    bool ende = false;
    bool fehler = false;
    s.BeiEnde = [&ende] { ende = true; };
    s.BeiFehler = [&fehler](const TKlangFehler&) { fehler = true; };
    EXPECT_FALSE(s.Zustand());
    s.Laden(wav);
    ASSERT_FALSE(s.Oeffnen());
    s.Abspielen();
    EXPECT_TRUE(s.Spielt());
    // With or without an audio device the backend ends or reports; it never hangs.
    QTRY_VERIFY_WITH_TIMEOUT(ende || fehler, 20000);
    EXPECT_FALSE(s.Spielt());

    const QString kaputt = datei(QStringLiteral("Song/kaputt.wav"));
    // A file holding only the 12-byte RIFF/WAVE header must be refused as damaged.
    ASSERT_TRUE(DateiSchreiben(kaputt, QByteArray("RIFF\x04\0\0\0WAVE", 12)));
    s.Laden(kaputt);
    EXPECT_EQ(s.Oeffnen().Nummer, cKlangDateiBeschaedigt);
    s.Schliessen();
    EXPECT_FALSE(s.Spielt());
}

// Players made with a start gate accept a file and report that they are playing, but they get no
// backend until the gate opens.
TEST_F(GuiPlattformTest, KlangImStartWartetAufDasStartTor) {
    const QString wav = datei(QStringLiteral("Song/Anpfiff.wav"));
    ASSERT_TRUE(KlangDateienBereitstellen(QFileInfo(wav).path()));
    TStartTor tor;
    TQtKlangSpieler s(&tor);
    TQtKlangSpieler angehalten(&tor);
    bool ende = false;
    bool fehler = false;
    s.BeiEnde = [&ende] { ende = true; };
    s.BeiFehler = [&fehler](const TKlangFehler&) { fehler = true; };
    for (TQtKlangSpieler* p : {&s, &angehalten}) {
        EXPECT_FALSE(p->Zustand());
        p->Laden(wav);
        ASSERT_FALSE(p->Oeffnen());
        p->Abspielen();
        EXPECT_TRUE(p->Spielt());
    }
    // This player is stopped while the gate is still shut.
    angehalten.Anhalten();
    // A broken file is still refused at once.
    TQtKlangSpieler kaputt(&tor);
    const QString kaputtWav = datei(QStringLiteral("Song/kaputt.wav"));
    ASSERT_TRUE(DateiSchreiben(kaputtWav, QByteArray("RIFF\x04\0\0\0WAVE", 12)));
    kaputt.Laden(kaputtWav);
    EXPECT_EQ(kaputt.Oeffnen().Nummer, cKlangDateiBeschaedigt);
    // Pending events are processed to show that nothing but the gate creates the backend.
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.HatBackend());

    tor.Oeffnen();
    // Opening the gate gives the waiting player its backend. The player stopped before that must
    // get none.
    EXPECT_TRUE(s.HatBackend());
    // Stopped before the gate opened: nothing to load.
    EXPECT_FALSE(angehalten.HatBackend());
    QTRY_VERIFY_WITH_TIMEOUT(ende || fehler, 20000);
    EXPECT_FALSE(s.Spielt());
    // Once open, a new player loads at its first sound as before.
    TQtKlangSpieler spaeter(&tor);
    // After the gate is open, a new player creates its backend on its first Zustand call.
    spaeter.Zustand();
    EXPECT_TRUE(spaeter.HatBackend());
}

// Counts the tool tip events that reach a widget.
class TTooltipZaehler : public QObject {
public:
    // Number of tool tip events seen so far.
    int anzahl = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ToolTip)
            ++anzahl;
        // The base filter stops nothing, so every event still reaches the widget.
        return QObject::eventFilter(o, e);
    }
};

// While hints are off, the count stays at 1. A requested tool tip is stopped before it reaches the
// widget's own filter, and it gets through again once hints are switched back on.
TEST_F(GuiPlattformTest, HinweisschalterUnterdruecktTooltips) {
    TGuiPlattform gui;
    QLabel w(QStringLiteral("x"));
    w.setToolTip(QStringLiteral("Ein Hinweis"));
    TTooltipZaehler zaehler;
    w.installEventFilter(&zaehler);
    auto hinweisAnfordern = [&w] {
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&w, &e);
    };
    // The first request is made before the platform's switch is touched, and it reaches the
    // widget, so the count starts at 1.
    hinweisAnfordern();
    EXPECT_EQ(zaehler.anzahl, 1);
    gui.setHinweiseZeigen(false);
    EXPECT_FALSE(gui.HinweiseZeigen());
    hinweisAnfordern();
    EXPECT_EQ(zaehler.anzahl, 1);
    gui.setHinweiseZeigen(true);
    hinweisAnfordern();
    EXPECT_EQ(zaehler.anzahl, 2);
}

}  // namespace
