#include "ui/FensterView.h"

#include <QCloseEvent>
#include <QKeyEvent>

TFensterView::TFensterView(TForm& modell, QWidget* parent) : QWidget(parent, Qt::Window), m_modell(&modell) {
    setObjectName(modell.Name());
    setWindowTitle(modell.Caption());
    connect(&modell, &TForm::captionGeaendert, this, [this] { setWindowTitle(m_modell->Caption()); });
    // The model lives from start-up to program end; a view never outlives it.
    connect(&modell, &QObject::destroyed, this, [this] {
        if (m_schleife)
            m_schleife->quit();
        // Released windows (preview pages) vanish at once, not at the next event loop turn.
        hide();
        deleteLater();
    });
    modell.setAnsicht(this);
}

TFensterView::~TFensterView() {
    if (m_modell && m_modell->Ansicht() == this)
        m_modell->setAnsicht(nullptr);
}

void TFensterView::zeigen() {
    show();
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
    // The model decides (FormCloseQuery); hiding follows through verbergen().
    e->ignore();
    if (m_modell && m_modell->Visible())
        m_modell->Close(mrCancel);
    else
        hide();
}

void TFensterView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && m_modell) {
        m_modell->Hilfe();
        return;
    }
    QWidget::keyPressEvent(e);
}
