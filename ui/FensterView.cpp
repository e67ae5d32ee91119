#include "ui/FensterView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace {

QMargins rahmenVon(const QWidget* w) {
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

}  // namespace

TFensterView::TFensterView(TForm& modell, QWidget* parent) : QWidget(parent, Qt::Window), m_modell(&modell) {
    setObjectName(modell.Name());
    setWindowTitle(modell.Caption());
    connect(&modell, &TForm::captionGeaendert, this, [this] { setWindowTitle(m_modell->Caption()); });
    // The owner of the views (TAnsichten) destroys a view with its model; a modal loop ends first.
    connect(&modell, &QObject::destroyed, this, [this] {
        if (m_schleife)
            m_schleife->quit();
        // Released windows (preview pages) vanish at once, also one still in its modal loop.
        hide();
    });
    modell.setAnsicht(this);
}

TFensterView::~TFensterView() {
    if (m_modell && m_modell->Ansicht() == this)
        m_modell->setAnsicht(nullptr);
}

void TFensterView::zeigen() {
    const bool warSichtbar = isVisible();
    show();
    // Windows that only show results (standings, final standings) appear
    // without taking the keyboard from the window the user types into.
    if (testAttribute(Qt::WA_ShowWithoutActivating) || (warSichtbar && isActiveWindow()))
        return;
    raise();
    activateWindow();
}

void TFensterView::modalZeigen() {
    setWindowModality(Qt::ApplicationModal);
    zeigen();
    QEventLoop schleife;
    m_schleife = &schleife;
    if (m_modell && m_modell->Visible())
        schleife.exec();
    m_schleife = nullptr;
    setWindowModality(Qt::NonModal);
}

void TFensterView::verbergen() {
    hide();
    if (m_schleife)
        m_schleife->quit();
}

void TFensterView::closeEvent(QCloseEvent* e) {
    // A field still being typed in ends its input first, so that it counts.
    if (QWidget* eingabe = focusWidget())
        eingabe->clearFocus();
    // The model decides (FormCloseQuery); hiding follows through verbergen().
    if (m_modell && m_modell->Visible())
        m_modell->Close(mrCancel);
    // Qt learns whether the window closed: closing all windows at the end of a
    // session stops at the first window that stays open.
    if (m_modell && m_modell->Visible())
        e->ignore();
    else
        e->accept();
}

void TFensterView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && m_modell) {
        m_modell->Hilfe();
        return;
    }
    QWidget::keyPressEvent(e);
}

QMargins TFensterView::bekannterRahmen() {
    // Asked of the windows themselves: a hidden window keeps the frame the
    // window manager last told it, so nothing needs remembering here.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!qobject_cast<const TFensterView*>(w) || (w->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins r = rahmenVon(w);
        if (!r.isNull())
            return r;
    }
    return {};
}

QMargins TFensterView::rahmen() const {
    const QMargins eigener = rahmenVon(this);
    if (!eigener.isNull())
        return eigener;
    if (windowFlags() & Qt::FramelessWindowHint)
        return {};
    return bekannterRahmen();
}

void TFensterView::rahmenPlatzieren(TRahmenZiel ziel) {
    m_rahmenZiel = std::move(ziel);
    if (isVisible())
        platzierungAnwenden();
}

void TFensterView::rahmenPlatzieren(const QPoint& obenLinks) {
    rahmenPlatzieren([obenLinks](const QSize&, const QRect&) { return obenLinks; });
}

QPoint TFensterView::mittig(const QSize& rahmen, const QRect& arbeitsbereich) {
    return arbeitsbereich.center() - QPoint(rahmen.width() / 2, rahmen.height() / 2);
}

void TFensterView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    platzierungAnwenden();
    // The window manager tells the frame only after the window is up: place
    // again then, with the real frame.
    for (const int ms : {100, 400}) {
        QTimer::singleShot(ms, this, [this] {
            if (isVisible())
                platzierungAnwenden();
        });
    }
}

void TFensterView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isVisible() && !m_haelt)
        imBildschirmHalten();
}

// Positions are set through the client area: what move() means for a window
// whose frame the window manager has not told yet differs between platforms.
void TFensterView::platzierungAnwenden() {
    if (m_rahmenZiel) {
        const QMargins r = rahmen();
        const QSize aussen = size() + QSize(r.left() + r.right(), r.top() + r.bottom());
        const QPoint innen = m_rahmenZiel(aussen, arbeitsbereich()) + QPoint(r.left(), r.top());
        if (geometry().topLeft() != innen)
            setGeometry(QRect(innen, size()));
    }
    imBildschirmHalten();
}

QRect TFensterView::arbeitsbereich() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
}

void TFensterView::imBildschirmHalten() {
    if (isMaximized() || isFullScreen() || m_haelt)
        return;
    const QScopedValueRollback<bool> sperre(m_haelt, true);
    const QRect bereich = arbeitsbereich();
    const QMargins r = rahmen();
    const QSize zusatz(r.left() + r.right(), r.top() + r.bottom());
    // Too big for the work area: a resizable window becomes smaller.
    QSize innen = size();
    const QSize hoechstens = bereich.size() - zusatz;
    if (innen.width() > hoechstens.width() || innen.height() > hoechstens.height()) {
        const QSize neu = innen.boundedTo(hoechstens).expandedTo(minimumSize());
        if (neu != innen) {
            resize(neu);
            innen = size();
        }
    }
    const QPoint client = geometry().topLeft();
    QRect aussen(client - QPoint(r.left(), r.top()), innen + zusatz);
    int x = aussen.left();
    int y = aussen.top();
    x = qMax(bereich.left(), qMin(x, bereich.right() + 1 - aussen.width()));
    y = qMax(bereich.top(), qMin(y, bereich.bottom() + 1 - aussen.height()));
    if (x != aussen.left() || y != aussen.top())
        setGeometry(QRect(client + QPoint(x - aussen.left(), y - aussen.top()), innen));
}
