// Every window on the small screen of a club laptop (1366×768, offscreen with a
// window frame): opened with the largest contents a tournament or league
// gives, each lies with its frame wholly inside the work area, so that its
// title bar can be reached with the mouse.

#include "finals/Endergebnis.h"
#include "printing/DruckDlg.h"
#include "results/Elfmeter.h"
#include "results/Regeln.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Vereinsdaten.h"
#include "tests/finals/EndrundenUmgebung.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

class PlatzierungTest : public EndrundenHilfe<AnsichtenUmgebung> {
protected:
    // Computing shows the plan (and the league plan) modally: here without
    // waiting for the user, the windows are looked at afterwards.
    void berechnen() {
        IAnsicht* plan = app->UebersichtDlg->Ansicht();
        IAnsicht* liga = app->SpielplanDlg->Ansicht();
        app->UebersichtDlg->setAnsicht(nullptr);
        app->SpielplanDlg->setAnsicht(nullptr);
        app->Quorvel->BerechnenBtnClick();
        app->UebersichtDlg->setAnsicht(plan);
        app->SpielplanDlg->setAnsicht(liga);
    }

    // Shows the windows one after the other, as a user opens them, then checks
    // where their frames lie once every window is placed.
    void pruefen(const std::vector<TForm*>& fenster) {
        const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(bereich.size(), QSize(1366, 768)) << "the test runs on the laptop screen";
        for (TForm* f : fenster) {
            f->Show();
            QWidget* w = fensterNamens(f->Name());
            ASSERT_NE(w, nullptr) << f->Name().toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        QTest::qWait(450);  // the second placement, once the frame is known
        for (TForm* f : fenster) {
            const QWidget* w = fensterNamens(f->Name());
            ASSERT_NE(w, nullptr) << f->Name().toStdString();
            const QRect rahmen = w->frameGeometry();
            EXPECT_LT(rahmen.top(), w->geometry().top()) << f->Name().toStdString() << " has no frame";
            EXPECT_TRUE(bereich.contains(rahmen)) << f->Name().toStdString() << ": frame " << rahmen.x() << ','
                                                  << rahmen.y() << ' ' << rahmen.width() << 'x' << rahmen.height();
        }
    }
    QWidget* fensterNamens(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(PlatzierungTest, TurnierMitZweiGruppenUndEndrunde) {
    TQuorvel& q = *app->Quorvel;
    q.Show();
    q.ZweiGruppen.setChecked(true);
    q.AnzMannschaften.setValue(18);
    berechnen();
    endrunde({true, 4, true, 6, false});
    endrundenStart(14, 0);
    q.ErgebnisBtnClick();
    app->RegelnDlg->Mit9_11mSchiessen.setChecked(true);
    gruppenTabellen();
    pruefen({app->Quorvel, app->ErgebnisListeDlg.get(), app->ErgebnisListeDlg2.get(), app->TabelleDlg.get(),
             app->TabelleDlg2.get(), app->EndrundenDlg.get(), app->EndergebnisDlg.get(), app->EndergebnisDlg2.get(),
             app->ElfmeterDlg.get(), app->UebersichtDlg.get(), app->RegelnDlg.get(), app->EndrundenPlanungDlg.get(),
             app->TurnierdauerDlg.get(), app->SchiriwahlDlg.get(), app->GrNameDlg.get(), app->EinstellDlg.get(),
             app->DruckDlg.get(), app->VereinsdatenDlg.get(), app->AboutBox.get()});
}

TEST_F(PlatzierungTest, LigaMitZwanzigMannschaften) {
    TQuorvel& q = *app->Quorvel;
    q.Show();
    q.TurnierInitialisieren(true);
    q.AnzMannschaften.setValue(20);
    q.MitHinRueckSpielen.setChecked(true);
    berechnen();
    q.ErgebnisBtnClick();
    pruefen({app->Quorvel, app->ErgebnisListeDlg.get(), app->TabelleDlg.get(), app->SpielplanDlg.get(),
             app->UebersichtDlg.get(), app->GrNameDlg.get()});
}

}  // namespace
