// The season chart window offscreen: the Qt chart shows the model's lines,
// the mouse read-out finds the team under a drawn point, and the picture is
// saved as a PNG file.

#include "printing/Spinnen.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QValueAxis>

namespace {

// The fixture builds a six-team plan, enters results for three match days and one more match, then
// opens the chart window. Each test starts from that window.
class SpinnenAnsichtTest : public AnsichtenUmgebung {
protected:
    void SetUp() override {
        AnsichtenUmgebung::SetUp();
        // The league plan and the plan overview would wait for the user.
        app->SpielplanDlg->setAnsicht(nullptr);
        app->UebersichtDlg->setAnsicht(nullptr);
        // The plan is computed and the result list opened before results can be written into its
        // grid.
        TQuorvel& q = *app->Quorvel;
        app->Quorvel->TurnierInitialisieren(true);
        q.AnzMannschaften.setValue(6);
        q.BerechnenBtnClick();
        q.ErgebnisBtnClick();
        // Three complete match days and one result of the fourth.
        for (int zeile = 1; zeile <= 10; ++zeile)
            app->ErgebnisListeDlg->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile,
                                                                QStringLiteral("%1:%2").arg(zeile % 4).arg(zeile % 3));
        // The loop above writes row 1 as 1:1, row 3 as 3:0 and row 4 as 0:1. The list is closed
        // before the chart button is clicked, so the chart is built after these results.
        app->ErgebnisListeDlg->CloseBtnClick();
        q.SpinnenBtn.Click();
        fensterW = fenster(QStringLiteral("SpinnenDlg"));
        // An ASSERT in SetUp stops the test, so the test bodies can use fensterW and ansicht
        // without checks.
        ASSERT_NE(fensterW, nullptr);
        ansicht = fensterW->findChild<QChartView*>(QStringLiteral("Spinne"));
        ASSERT_NE(ansicht, nullptr);
        // Pending events are handled here so that the chart has been laid out before positions are
        // mapped.
        QCoreApplication::processEvents();
    }
    QChart* chart() const { return ansicht->chart(); }
    // Returns an empty string when the status bar has fewer than i + 1 labels, so a missing panel
    // fails the comparison instead of crashing.
    QString panel(int i) const {
        const QList<QLabel*> panels = fensterW->findChild<QStatusBar*>()->findChildren<QLabel*>();
        return panels.value(i) ? panels.value(i)->text() : QString();
    }
    // A move with no button pressed is sent straight to the viewport. sendEvent delivers it at
    // once, so the panels can be read right after.
    void mausAuf(const QPoint& pos) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(pos), ansicht->viewport()->mapToGlobal(QPointF(pos)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ansicht->viewport(), &ev);
    }

    QWidget* fensterW = nullptr;
    QChartView* ansicht = nullptr;
};

TEST_F(SpinnenAnsichtTest, LinienAchsenUndLegende) {
    const TSpinnenDlg& m = *app->SpinnenDlg;
    EXPECT_EQ(fensterW->windowTitle(), QStringLiteral("Saisonverlauf"));
    EXPECT_TRUE(chart()->title().startsWith(QStringLiteral("Saisonverlauf : ")));
    auto* y = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).value(0));
    auto* x = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(x && y);
    EXPECT_TRUE(y->isReverse());
    EXPECT_FALSE(x->isReverse());
    EXPECT_EQ(y->titleText(), QStringLiteral("Tabellenplatz"));
    EXPECT_EQ(x->titleText(), QStringLiteral("Spieltag"));
    // Places 1..6 between 4 % and 96 % of the plot height, days 1..10 between 2 % and 99 %.
    EXPECT_NEAR((1 - y->min()) / (y->max() - y->min()), 0.04, 1e-9);
    // Worked: both margins at 4 % give a span of 5 / 0.92 ≈ 5.435, so min ≈ 0.783 and max ≈ 6.217.
    // For x, 9 / 0.97 ≈ 9.278 gives min ≈ 0.814 and max ≈ 10.093.
    EXPECT_NEAR((y->max() - 6) / (y->max() - y->min()), 0.04, 1e-9);
    EXPECT_NEAR((1 - x->min()) / (x->max() - x->min()), 0.02, 1e-9);
    EXPECT_NEAR((x->max() - 10) / (x->max() - x->min()), 0.01, 1e-9);

    QStringList legende;
    for (QLegendMarker* lm : chart()->legend()->markers())
        if (lm->isVisible())
            legende << lm->label();
    QStringList namen;
    for (int t = 1; t <= 6; ++t)
        namen << app->daten.TeamName(t);
    EXPECT_EQ(legende, namen);
    EXPECT_EQ(chart()->legend()->alignment(), Qt::AlignBottom);
    for (QAbstractSeries* s : chart()->series()) {
        auto* linie = qobject_cast<QLineSeries*>(s);
        ASSERT_NE(linie, nullptr);
        // indexOf gives -1 for an unknown name, which becomes 0 and fails the check below.
        const int team = int(namen.indexOf(linie->name())) + 1;
        ASSERT_GE(team, 1);
        const QList<QPointF> punkte = linie->points();
        // Only three days are complete. The single result of day 4 adds no point.
        ASSERT_EQ(punkte.size(), 3) << "Linie endet am dritten Spieltag";
        for (const QPointF& pt : punkte)
            EXPECT_EQ(int(pt.y()), m.Serie(team - 1)->Werte[int(pt.x()) - 1]);
    }
}

TEST_F(SpinnenAnsichtTest, MausUeberEinemPunktNenntMannschaftTagUndPlatz) {
    const QList<QAbstractSeries*> reihen = chart()->series();
    ASSERT_FALSE(reihen.isEmpty());
    for (QAbstractSeries* s : reihen) {
        auto* linie = qobject_cast<QLineSeries*>(s);
        const QPointF punkt = linie->points().at(1);  // match day 2
        // The data point goes through chart position and scene coordinates into view coordinates,
        // where the mouse event is sent.
        const QPointF szene = chart()->mapToScene(chart()->mapToPosition(punkt, linie));
        mausAuf(ansicht->mapFromScene(szene));
        EXPECT_EQ(panel(0), linie->name());
        EXPECT_EQ(panel(1), QStringLiteral("2. Spieltag"));
        EXPECT_EQ(panel(2), QString::number(int(punkt.y())) + QStringLiteral(". Platz"));
    }
    // The corner lies away from every point, so the panels fall back to their captions.
    mausAuf(QPoint(2, 2));
    EXPECT_EQ(panel(0), QStringLiteral("Mannschaft"));
    EXPECT_EQ(panel(1), QStringLiteral("Spieltag"));
    EXPECT_EQ(panel(2), QStringLiteral("Platz"));
}

TEST_F(SpinnenAnsichtTest, BildSpeichernAlsPng) {
    // The process id keeps runs at the same time from writing the same file.
    const QString datei = QDir::temp().filePath(QStringLiteral("spinne-%1").arg(QCoreApplication::applicationPid()));
    p.dateiAntworten.push_back(datei);  // without extension: ".png" is added
    fensterW->findChild<QPushButton*>(QStringLiteral("BildSpeichernBtn"))->click();
    QImage bild(datei + QStringLiteral(".png"));
    QFile::remove(datei + QStringLiteral(".png"));
    ASSERT_FALSE(bild.isNull());
    // The picture has a fixed size, independent of the window on screen.
    EXPECT_EQ(bild.size(), QSize(1600, 1000));
    // Lines in several colours, not an empty sheet.
    QSet<QRgb> farben;
    // Every fourth pixel is sampled. Grey, white and dark pixels fail the saturation and value
    // limits. Hues are grouped in 30° steps, so four groups mean at least four clearly different
    // line colours.
    for (int yy = 0; yy < bild.height(); yy += 4)
        for (int xx = 0; xx < bild.width(); xx += 4) {
            const QColor c = bild.pixelColor(xx, yy);
            if (c.saturation() > 120 && c.value() > 80)
                farben.insert(QColor::fromHsv(c.hue() / 30 * 30, 255, 255).rgb());
        }
    EXPECT_GE(farben.size(), 4);

    // A folder that does not exist: the user is told, nothing is claimed.
    p.meldungen.clear();
    p.dateiAntworten.push_back(QStringLiteral("/nicht/vorhanden/bild.png"));
    // The path's folder does not exist, so saving fails, BildSpeichern returns false and exactly
    // one message is shown.
    EXPECT_FALSE(app->SpinnenDlg->BildSpeichern());
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_TRUE(p.meldungen.front().text.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden")));
}

}  // namespace
