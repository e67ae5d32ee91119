#include "ui/SpinnenDlgView.h"

#include "printing/Spinnen.h"
#include "ui/Bindung.h"
#include "ui/SpinnenGrafik.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TSpinnenDlgView::TSpinnenDlgView(TSpinnenDlg& modell) : TFensterView(modell), m(modell) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_chart = new QChart;
    m_chart->setBackgroundRoundness(0);
    m_ansicht = new QChartView(m_chart, this);
    m_ansicht->setObjectName(QStringLiteral("Spinne"));
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_ansicht->viewport()->setMouseTracking(true);
    m_ansicht->viewport()->installEventFilter(this);
    layout->addWidget(m_ansicht, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(true);
    QList<QLabel*> panels;
    for (int breite : TSpinnenDlg::PanelBreiten) {
        auto* l = new QLabel(status);
        l->setFixedWidth(breite);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(l);
        panels << l;
    }
    Bindung::statusBar(m.StatusBar, panels);
    auto* speichern = new QPushButton(QStringLiteral("Bild speichern …"), status);
    speichern->setObjectName(QStringLiteral("BildSpeichernBtn"));
    speichern->setToolTip(QStringLiteral("Den Saisonverlauf als PNG-Bild speichern"));
    status->addPermanentWidget(speichern);
    connect(speichern, &QPushButton::clicked, &m, [this] { m.BildSpeichern(); });
    layout->addWidget(status);

    connect(&m, &TSpinnenDlg::dargestellt, this, &TSpinnenDlgView::aufbauen);
    // Made on first need: the season may have been drawn for printing already.
    if (m.AnzSerien > 0)
        aufbauen();
    connect(m_chart, &QChart::plotAreaChanged, this, &TSpinnenDlgView::plotMerken);
    resize(760, 470);

    // Under the standings window, on the right edge of the screen.
    rahmenPlatzieren([](const QSize& rahmen, const QRect& bereich) {
        int oben = bereich.top();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tabelle = qobject_cast<TFensterView*>(w);
            if (!tabelle || tabelle->objectName() != QLatin1String("TabelleDlg"))
                continue;
            const QRect r = tabelle->rahmenGeometrie();
            oben = (tabelle->isVisible() ? r.top() : bereich.top()) + r.height() + 1;
        }
        return QPoint(bereich.right() + 1 - rahmen.width(), oben);
    });
}

void TSpinnenDlgView::aufbauen() {
    SpinnenChartAufbauen(m, *m_chart);
    plotMerken();
}

void TSpinnenDlgView::plotMerken() {
    m.Plot = m_ansicht->mapFromScene(m_chart->mapToScene(m_chart->plotArea())).boundingRect();
}

bool TSpinnenDlgView::eventFilter(QObject* o, QEvent* e) {
    if (o == m_ansicht->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
            m.SpinneMouseMove(pos.x(), pos.y());
        } else if (e->type() == QEvent::ContextMenu) {
            QMenu menue(this);
            menue.addAction(QStringLiteral("Bild speichern …"), &m, [this] { m.BildSpeichern(); });
            menue.exec(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}
