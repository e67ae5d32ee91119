/*
 * Builds the standings window over the model's table. Each model label gets a shortening label
 * bound for text and geometry, on a black background, and the window is fixed to the model's
 * client size whenever the layout changes. PageUp and PageDown change the model's font size. A
 * double-click on the window or any label goes to FormDblClick. Only the instance named TabelleDlg
 * places itself at the screen's top-right and pushes the visible main window below itself when
 * shown.
 */
#include "ui/TabelleDlgView.h"

#include "results/Tabelle.h"
#include "ui/Bindung.h"
#include "ui/KuerzendesLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

void TTabelleDlgView::messenEinrichten(TTabelleDlg& m) {
    // Measures with the application font at the requested point size: width by advance, height by
    // line height. No widget is needed, so the model can lay out before the view exists.
    m.Messen = [](const QString& text, int groesse) {
        QFont f = QApplication::font();
        f.setPointSize(groesse);
        const QFontMetrics fm(f);
        return QSize(fm.horizontalAdvance(text), fm.height());
    };
}

TTabelleDlgView::TTabelleDlgView(TTabelleDlg& modell) : TFensterView(modell), m(modell) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    QFont labelSchrift = font();
    labelSchrift.setPointSize(9);
    for (const tTabellenZeile& z : m.TabellenInhalt) {
        for (TLabel* l : z.alle()) {
            // A long name keeps its column and ends in "…", not cut at both edges.
            auto* w = new TKuerzendesLabel(this);
            w->setFont(labelSchrift);
            w->setAlignment(Qt::AlignCenter);
            w->setAutoFillBackground(true);
            Bindung::label(*l, w);
            Bindung::geometrie(*l, w);
            // The filter turns double-clicks on a label into the model's double-click action.
            w->installEventFilter(this);
        }
    }
    connect(&m, &TTabelleDlg::layoutGeaendert, this, &TTabelleDlgView::groesseAnwenden);
    groesseAnwenden();
    // A window to look at, often on a projector: it must not take the keyboard
    // from the result list the next result is typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (objectName() == QLatin1String("TabelleDlg"))
        rahmenPlatzieren([](const QSize& rahmen, const QRect& bereich) {
            return QPoint(bereich.right() + 1 - rahmen.width(), bereich.top());
        });
}

void TTabelleDlgView::groesseAnwenden() {
    // While the model has no size yet (zero in either dimension), the window keeps its current
    // size.
    if (m.ClientWidth > 0 && m.ClientHeight > 0)
        setFixedSize(m.ClientWidth, m.ClientHeight);
}

void TTabelleDlgView::showEvent(QShowEvent* e) {
    TFensterView::showEvent(e);
    if (objectName() != QLatin1String("TabelleDlg"))
        return;
    // The main window moves below the standings when they would cover it.
    const QRect eigen = rahmenGeometrie();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* haupt = qobject_cast<TFensterView*>(w);
        if (!haupt || haupt->objectName() != QLatin1String("Quorvel") || !haupt->isVisible())
            continue;
        const QRect r = haupt->rahmenGeometrie();
        // Example: a standings frame whose bottom is 399 moves a main window with top 100 to y
        // 400. Its left edge is kept.
        if (r.top() < eigen.bottom() + 1)
            haupt->rahmenPlatzieren(QPoint(r.left(), eigen.bottom() + 1));
    }
}

void TTabelleDlgView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_PageUp)
        m.SchriftGroesser();
    else if (e->key() == Qt::Key_PageDown)
        m.SchriftKleiner();
    else
        TFensterView::keyPressEvent(e);
}

void TTabelleDlgView::mouseDoubleClickEvent(QMouseEvent*) {
    m.FormDblClick();
}

bool TTabelleDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        m.FormDblClick();
        // Only double-clicks are consumed; the filter is installed on the labels only.
        return true;
    }
    return TFensterView::eventFilter(o, e);
}
