/*
 * Builds the plan window from its model: three grids on tab pages, a status panel with a lamp, and
 * a row of buttons. Tab captions, enabled pages and the active page follow the model's
 * PageControl. Tab clicks are passed back to the model, which may refuse them. The lamp picture is
 * chosen from the visibility of the model's LichtGelb each time that control reports a change.
 */
#include "ui/UebersichtDlgView.h"

#include "scheduling/Uebersicht.h"
#include "ui/Bindung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Draws a 26 by 26 round lamp on a transparent background: a 22-pixel circle with a dark rim,
// whose radial gradient is brightest near its upper left and fades to the given colour at the
// edge.
QPixmap licht(const QColor& farbe) {
    QPixmap bild(26, 26);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient verlauf(QPointF(10, 9), 14);
    verlauf.setColorAt(0, farbe.lighter(160));
    verlauf.setColorAt(1, farbe);
    p.setBrush(verlauf);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawEllipse(QRectF(2, 2, 22, 22));
    return bild;
}

}  // namespace

TUebersichtDlgView::TUebersichtDlgView(TUebersichtDlg& modell) : TFensterView(modell), m(modell) {
    auto* layout = new QVBoxLayout(this);
    auto* reiter = new QTabWidget(this);
    reiter->setObjectName(QStringLiteral("PageControl"));
    int breite = 0;
    for (TStringGrid* g : {&m.GruppeA, &m.GruppeB, &m.SchiriPlan}) {
        auto* tabelle = new QTableWidget(reiter);
        tabelle->setObjectName(g->objectName());
        Bindung::gitter(*g, tabelle);
        reiter->addTab(tabelle, QString());
        breite = 0;
        for (int c = 0; c < g->ColCount(); ++c)
            breite += g->ColWidths(c);
    }
    // The window sizes itself to the grid.
    reiter->setMinimumSize(breite + 40, 420);
    // Copies captions, enabled states and the active page from the model; the blocker stops
    // setCurrentIndex from firing currentChanged and sending the index straight back to the model.
    auto reiterAnwenden = [this, reiter] {
        const QSignalBlocker sperre(reiter);
        for (int i = 0; i < reiter->count(); ++i) {
            reiter->setTabText(i, m.PageControl.SeitenCaption(i));
            reiter->setTabEnabled(i, m.PageControl.SeiteWaehlbar(i));
        }
        reiter->setCurrentIndex(m.PageControl.ActivePageIndex());
    };
    reiterAnwenden();
    connect(&m.PageControl, &TSteuerelement::geaendert, reiter, reiterAnwenden);
    connect(reiter, &QTabWidget::currentChanged, &m.PageControl, [this, reiterAnwenden](int i) {
        // When the model refuses the page, the tabs are reset from the model, so the widget
        // returns to the page the model holds.
        if (!m.PageControl.setActivePageIndex(i))
            reiterAnwenden();
    });
    layout->addWidget(reiter);

    auto* unten = new QHBoxLayout;
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("WiederholPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(6, 2, 6, 2);
    auto* lampe = new QLabel(panel);
    lampe->setObjectName(QStringLiteral("LichtGelb"));
    auto* text = new QLabel(m.WiederholPanel.Caption(), panel);
    panelLayout->addWidget(lampe);
    panelLayout->addWidget(text);
    Bindung::allgemein(m.WiederholPanel, panel);
    // Both pictures are made once and captured by value. The lamp widget itself is not hidden:
    // only its picture switches between bright and dark, following LichtGelb's visibility.
    const QPixmap gelb = licht(QColor(255, 205, 0));
    const QPixmap dunkel = licht(QColor(70, 60, 20));
    auto lampeAnwenden = [this, lampe, gelb, dunkel] {
        lampe->setPixmap(m.LichtGelb.Visible() ? gelb : dunkel);
        lampe->setToolTip(m.LichtGelb.Hint());
    };
    lampeAnwenden();
    connect(&m.LichtGelb, &TSteuerelement::geaendert, lampe, lampeAnwenden);
    unten->addWidget(panel);
    unten->addStretch();
    for (TButton* b : {&m.GruppenBtn, &m.OkBtn, &m.AbbruchBtn}) {
        auto* knopf = new QPushButton(this);
        knopf->setMinimumWidth(110);
        Bindung::button(*b, knopf);
        unten->addWidget(knopf);
    }
    layout->addLayout(unten);
    adjustSize();
}
