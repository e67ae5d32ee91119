// Views come when first needed: start-up makes only the splash and the main
// window; every other window gets its view at its first show or when someone
// asks for it, and what a model needs from the GUI before that is there.

#include "printing/Spinnen.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/FensterView.h"

namespace {

class AnsichtBeiBedarfTest : public GestarteteAnsichten {
protected:
    // Without making it.
    static bool gibtEs(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && qobject_cast<TFensterView*>(w))
                return true;
        return false;
    }
};

TEST_F(AnsichtBeiBedarfTest, StartBautNurDasHauptfenster) {
    QStringList gebaut;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFensterView*>(w))
            gebaut << w->objectName();
    EXPECT_EQ(gebaut, QStringList{QStringLiteral("Quorvel")});

    // Every other window still gets its own view, hidden until it is shown.
    const QStringList namen = ansichten.namen();
    EXPECT_GE(namen.size(), 20);
    for (const QString& name : namen) {
        QWidget* w = ansichten.ansicht(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(w->objectName(), name);
        EXPECT_EQ(w->isVisible(), name == QLatin1String("Quorvel")) << name.toStdString();
        EXPECT_EQ(ansichten.ansicht(name), w) << name.toStdString() << " made twice";
    }
}

TEST_F(AnsichtBeiBedarfTest, ErstesZeigenBautDieAnsichtVorFormShow) {
    TTabelleDlg& tabelle = *app->TabelleDlg;
    ASSERT_FALSE(gibtEs(QStringLiteral("TabelleDlg")));
    bool ansichtBeimZeigen = false;
    QObject::connect(&tabelle, &TForm::sichtbarkeitGeaendert, &tabelle,
                     [&ansichtBeimZeigen] { ansichtBeimZeigen = gibtEs(QStringLiteral("TabelleDlg")); });
    tabelle.Show();
    EXPECT_TRUE(ansichtBeimZeigen);
    QWidget* w = fenster(QStringLiteral("TabelleDlg"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(AnsichtBeiBedarfTest, AbgewaehlteAnsichtEntstehtNicht) {
    TRegelnDlg& regeln = *app->RegelnDlg;
    regeln.setAnsicht(nullptr);
    // Without a view the modal window closes at once instead of waiting for a click.
    EXPECT_EQ(regeln.ShowModal(), mrOk);
    EXPECT_FALSE(gibtEs(QStringLiteral("RegelnDlg")));
    EXPECT_EQ(regeln.Ansicht(), nullptr);
}

TEST_F(AnsichtBeiBedarfTest, SaisonverlaufNachDerTabelleUndDruckbarOhneFenster) {
    // Printing draws the chart although its window was never opened.
    EXPECT_TRUE(app->SpinnenDlg->Zeichnen);
    EXPECT_FALSE(gibtEs(QStringLiteral("SpinnenDlg")));
    // The chart window goes under the standings window: that one comes first.
    ASSERT_FALSE(gibtEs(QStringLiteral("TabelleDlg")));
    ASSERT_NE(ansichten.ansicht(QStringLiteral("SpinnenDlg")), nullptr);
    EXPECT_TRUE(gibtEs(QStringLiteral("TabelleDlg")));
}

}  // namespace
