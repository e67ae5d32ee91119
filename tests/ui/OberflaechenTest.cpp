// Smoke tests of the views, offscreen: the windows come up, show the model and
// pass user input to it.

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "ui/Ansichten.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

class OberflaechenTest : public TTestMitHome {
protected:
    QWidget* fenster(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
};

TEST_F(OberflaechenTest, HauptfensterZeigtModellUndLeitetEingabenWeiter) {
    TTestPlattform p;
    p.beiAnsicht = [](TForm& f) { AnsichtFuer(f); };
    TAnwendung app(p);
    app.Starten({});
    QWidget* haupt = fenster(QStringLiteral("Quorvel"));
    ASSERT_NE(haupt, nullptr);
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_EQ(haupt->windowTitle(), QStringLiteral("Quorvel    (Keine Datei geöffnet)"));
    // The splash is gone once the main window is up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

}  // namespace
