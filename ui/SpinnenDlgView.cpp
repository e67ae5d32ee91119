/*
 * Builds the season chart window: the chart from the module's factory, or a message label when the
 * module cannot be loaded, then a status bar of fixed-width panels bound to the model plus a save
 * button. The model's dargestellt signal rebuilds the chart from SpinnenBild(m), and each rebuild
 * or plot-area change copies the plot rectangle into m.Plot. Mouse moves over the chart's viewport
 * reach the model through the event filter, and a context menu there offers saving the picture.
 */
#include "ui/SpinnenDlgView.h"

#include "printing/Spinnen.h"
#include "support/Modul.h"
#include "ui/Bindung.h"
#include "ui/SpinnenGrafik.h"
#include "ui/SpinnenKern.h"

#include <QApplication>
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
    QString grund;
    QWidget* ansicht = nullptr;
    // When the lookup fails, grund carries the text shown in the chart's place.
    if (auto* erzeugen =
            ModulFunktion<tSpinnenAnsichtErzeugen>(QStringLiteral("spinne"), "quorvel_spinne_ansicht", &grund)) {
        m_chart = erzeugen(this);
        ansicht = m_chart->Widget();
        ansicht->setContextMenuPolicy(Qt::DefaultContextMenu);
        m_chart->Flaeche()->setMouseTracking(true);
        // The filter goes on the viewport, where mouse events arrive. Mouse tracking delivers
        // moves without a pressed button.
        m_chart->Flaeche()->installEventFilter(this);
    } else {
        auto* meldung = new QLabel(SpinneFehlt(grund), this);
        meldung->setAlignment(Qt::AlignCenter);
        meldung->setWordWrap(true);
        ansicht = meldung;
    }
    ansicht->setObjectName(QStringLiteral("Spinne"));
    layout->addWidget(ansicht, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(true);
    QList<QLabel*> panels;
    // One panel per entry of PanelBreiten, fixed at that width and passed to Bindung::statusBar in
    // the same order.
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
    // From here on, every plot-area change keeps m.Plot current, not only rebuilds.
    if (m_chart)
        m_chart->PlotGeaendert = [this] { plotMerken(); };
    resize(760, 470);

    // Under the standings window, on the right edge of the screen.
    rahmenPlatzieren([](const QSize& rahmen, const QRect& bereich) {
        int oben = bereich.top();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tabelle = qobject_cast<TFensterView*>(w);
            if (!tabelle || tabelle->objectName() != QLatin1String("TabelleDlg"))
                continue;
            const QRect r = tabelle->rahmenGeometrie();
            // The last matching window wins. Example: area top 0 and a visible standings frame at
            // top 0, height 400, gives 401. A hidden one counts from the area's top instead of its
            // own.
            oben = (tabelle->isVisible() ? r.top() : bereich.top()) + r.height() + 1;
        }
        // Right-aligned: a 780-wide frame on an area whose right edge is 1919 starts at 1140.
        return QPoint(bereich.right() + 1 - rahmen.width(), oben);
    });
}

void TSpinnenDlgView::aufbauen() {
    // Without the module the message label stays and there is nothing to build.
    if (!m_chart)
        return;
    m_chart->Aufbauen(SpinnenBild(m));
    plotMerken();
}

void TSpinnenDlgView::plotMerken() {
    // Stored in viewport pixels, the same space as the positions the filter passes to
    // SpinneMouseMove.
    m.Plot = m_chart->Plot();
}

bool TSpinnenDlgView::eventFilter(QObject* o, QEvent* e) {
    if (m_chart && o == m_chart->Flaeche()) {
        if (e->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
            m.SpinneMouseMove(pos.x(), pos.y());
        } else if (e->type() == QEvent::ContextMenu) {
            QMenu menue(this);
            menue.addAction(QStringLiteral("Bild speichern …"), &m, [this] { m.BildSpeichern(); });
            menue.exec(static_cast<QContextMenuEvent*>(e)->globalPos());
            // Consumed, so the view does no context handling of its own. Every other event goes on
            // to the base filter.
            return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}
