// Smoke tests of the views, offscreen: the windows come up, show the model and
// pass user input to it.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/Ansichten.h"
#include "ui/FensterView.h"
#include "ui/GuiPlattform.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

namespace {

class OberflaechenTest : public TTestMitHome {
protected:
    void SetUp() override { TTestMitHome::SetUp(); }
    QWidget* fenster(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    // The program started with views; its main window.
    QWidget* starten() {
        ansichtenEinsetzen(p, ansichten);
        anwendung = std::make_unique<TAnwendung>(p);
        anwendung->Starten({});
        return fenster(QStringLiteral("Quorvel"));
    }
    TTestPlattform p;
    TAnsichten ansichten;
    std::unique_ptr<TAnwendung> anwendung;
};

TEST_F(OberflaechenTest, HauptfensterZeigtModellUndLeitetEingabenWeiter) {
    QWidget* haupt = starten();
    ASSERT_NE(haupt, nullptr);
    TAnwendung& app = *anwendung;
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_EQ(haupt->windowTitle(), QStringLiteral("Quorvel    (Keine Datei geöffnet)"));
    // The splash and its view are gone once the main window is up.
    EXPECT_EQ(fenster(QStringLiteral("IntroFenster")), nullptr);

    auto* anzahl = haupt->findChild<QSpinBox*>(QStringLiteral("AnzMannschaften"));
    ASSERT_NE(anzahl, nullptr);
    EXPECT_EQ(anzahl->value(), 4);
    auto* edit6 = haupt->findChild<QLineEdit*>(QStringLiteral("Edit6"));
    ASSERT_NE(edit6, nullptr);
    EXPECT_FALSE(edit6->isEnabled());

    anzahl->setValue(6);
    EXPECT_EQ(app.Quorvel->AnzMannschaften.Value(), 6);
    EXPECT_TRUE(edit6->isEnabled());
    EXPECT_EQ(edit6->text(), QStringLiteral("6. Team"));

    auto* edit2 = haupt->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    edit2->selectAll();
    QTest::keyClicks(edit2, QStringLiteral("Eintracht"));
    EXPECT_EQ(app.daten.TeamName(2), QStringLiteral("Eintracht"));
    EXPECT_TRUE(app.daten.Geaendert);

    auto* zweiGruppen = haupt->findChild<QCheckBox*>(QStringLiteral("ZweiGruppen"));
    ASSERT_NE(zweiGruppen, nullptr);
    zweiGruppen->click();
    EXPECT_TRUE(app.Quorvel->ZweiGruppen.Checked());
    EXPECT_TRUE(app.Quorvel->ZweiPlaetze.Checked());
    EXPECT_EQ(anzahl->maximum(), 18);
    EXPECT_FALSE(haupt->grab().isNull());

    app.daten.Geaendert = false;
    haupt->close();
    EXPECT_FALSE(app.Quorvel->Visible());
    EXPECT_FALSE(haupt->isVisible());
}

// Number fields take typed numbers; the range applies when the field is left
// (a number beyond it becomes the nearer bound), and the window's rules follow.
// At the end every view goes, before the models it shows, without waiting for the event loop.
TEST_F(OberflaechenTest, AnsichtenGehenVorIhrenModellen) {
    ASSERT_NE(starten(), nullptr);
    QPointer<TForm> hauptfenster = anwendung->Quorvel;
    std::vector<QPointer<TFensterView>> ansichtenVorher;
    QStringList ohneModell;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* ansicht = qobject_cast<TFensterView*>(w)) {
            ansichtenVorher.emplace_back(ansicht);
            QObject::connect(ansicht, &QObject::destroyed, qApp, [&ohneModell, &hauptfenster, name = w->objectName()] {
                if (!hauptfenster)
                    ohneModell << name;
            });
        }
    }
    ASSERT_FALSE(ansichtenVorher.empty());
    anwendung.reset();
    for (const auto& ansicht : ansichtenVorher)
        EXPECT_TRUE(ansicht.isNull());
    EXPECT_TRUE(ohneModell.isEmpty()) << ohneModell.join(u',').toStdString();
}

TEST_F(OberflaechenTest, ZahlenfelderNehmenGetippteZahlen) {
    QWidget* haupt = starten();
    ASSERT_NE(haupt, nullptr);
    TAnwendung& app = *anwendung;
    haupt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(haupt));
    struct Fall {
        TSpinEdit TQuorvel::*feld;
        const char* tasten;
        int wert;
    };
    const Fall faelle[] = {
        {&TQuorvel::Spieldauer, "30", 30},    {&TQuorvel::Spieldauer, "95", 90},
        {&TQuorvel::Spieldauer, "2", 5},      {&TQuorvel::AnzMannschaften, "25", 10},
        {&TQuorvel::AnzMannschaften, "7", 7}, {&TQuorvel::AnzHalbzeiten, "2", 2},
        {&TQuorvel::Spieldauer, "25", 26},  // two halves keep the game length even
    };
    for (const Fall& f : faelle) {
        const TSpinEdit& modell = app.Quorvel->*f.feld;
        SCOPED_TRACE(modell.objectName().toStdString() + " " + f.tasten);
        auto* feld = haupt->findChild<QSpinBox*>(modell.objectName());
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(f.tasten));
        // Leaving the field, as a click into a team name does.
        haupt->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(feld->value(), f.wert);
        EXPECT_EQ(modell.Value(), f.wert);
    }
    app.daten.Geaendert = false;
}

// The file dialogs show German dates and sizes whatever the system's locale,
// and open in the folder they are given, or in the nearest one that exists.
TEST_F(OberflaechenTest, DateidialogDeutschImGegebenenOrdner) {
    const QString ordner = home() + QStringLiteral("/Documents/Quorvel/Turnierplan");
    const QString pfad = datei(QStringLiteral("Documents/Quorvel/Turnierplan/Hallen Cup.qvo"));
    ASSERT_TRUE(DateiSchreiben(pfad, QByteArray(1200, 'x')));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 12, 5), QTime(14, 3)), QFileDevice::FileModificationTime));
    f.close();
    TGuiPlattform gui;
    for (const QString& gegeben : {ordner, QString(ordner + QStringLiteral("/fehlt/auch"))}) {
        SCOPED_TRACE(gegeben.toStdString());
        QString gesehen, datum, groesse;
        // Looks at the dialog once the file is listed, then cancels it.
        QTimer blick;
        QElapsedTimer seit;
        seit.start();
        QObject::connect(&blick, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* liste = dlg->findChild<QTreeView*>();
            const QAbstractItemModel* m = liste ? liste->model() : nullptr;
            for (int r = 0; m && r < m->rowCount(liste->rootIndex()); ++r) {
                if (m->index(r, 0, liste->rootIndex()).data().toString() == QStringLiteral("Hallen Cup.qvo")) {
                    gesehen = dlg->directory().absolutePath();
                    groesse = m->index(r, 1, liste->rootIndex()).data().toString();
                    datum = m->index(r, 3, liste->rootIndex()).data().toString();
                }
            }
            if (!datum.isEmpty() || seit.elapsed() > 3000)
                dlg->reject();
        });
        blick.start(20);
        TDateiDialogAngaben a;
        a.Titel = QStringLiteral("Turnierplan speichern");
        a.Filter = QStringLiteral("Turnierplan|*.qvo");
        a.Verzeichnis = gegeben;
        a.DateiName = QStringLiteral("*.qvo");
        EXPECT_FALSE(gui.DateiSpeichernDialog(a).has_value());
        EXPECT_EQ(gesehen, ordner);
        EXPECT_EQ(datum, QStringLiteral("05.12.24 14:03"));
        EXPECT_TRUE(groesse.startsWith(QStringLiteral("1,2 "))) << groesse.toStdString();
    }
}

}  // namespace
