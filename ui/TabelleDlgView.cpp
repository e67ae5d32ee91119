#include "ui/TabelleDlgView.h"

#include "results/Tabelle.h"
#include "ui/Bindung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

TTabelleDlgView::TTabelleDlgView(TTabelleDlg& modell) : TFensterView(modell), m(modell) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    m.Messen = [this](const QString& text, int groesse) {
        QFont f = font();
        f.setPointSize(groesse);
        const QFontMetrics fm(f);
        return QSize(fm.horizontalAdvance(text), fm.height());
    };
    QFont labelSchrift = font();
    labelSchrift.setPointSize(9);
    for (const tTabellenZeile& z : m.TabellenInhalt) {
        for (TLabel* l : z.alle()) {
            auto* w = new QLabel(this);
            w->setFont(labelSchrift);
            w->setAlignment(Qt::AlignCenter);
            w->setAutoFillBackground(true);
            Bindung::label(*l, w);
            Bindung::geometrie(*l, w);
            w->installEventFilter(this);
        }
    }
    connect(&m, &TTabelleDlg::layoutGeaendert, this, &TTabelleDlgView::groesseAnwenden);
    groesseAnwenden();
}

void TTabelleDlgView::groesseAnwenden() {
    if (m.ClientWidth > 0 && m.ClientHeight > 0)
        setFixedSize(m.ClientWidth, m.ClientHeight);
}

void TTabelleDlgView::showEvent(QShowEvent* e) {
    TFensterView::showEvent(e);
    // Top right of the work area; the main window moves below it when covered.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect bereich = s->availableGeometry();
    move(bereich.right() - frameGeometry().width() + 1, bereich.top());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Quorvel") && w->frameGeometry().top() < frameGeometry().bottom() + 1)
            w->move(w->x(), frameGeometry().bottom() + 1);
}

void TTabelleDlgView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_PageUp)
        m.SchriftGroesser();
    else if (e->key() == Qt::Key_PageDown)
        m.SchriftKleiner();
    else
        TFensterView::keyPressEvent(e);
}

void TTabelleDlgView::mouseDoubleClickEvent(QMouseEvent*) { m.FormDblClick(); }

bool TTabelleDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        m.FormDblClick();
        return true;
    }
    return TFensterView::eventFilter(o, e);
}
