/*
 * Shows the final standings as a one-level tree: the model's first entry is the top item, the rest
 * are its children. The tree is updated in place whenever the list control changes, and the window
 * grows to fit the rows once the model is initialised. Page Up, Page Down and double clicks, on
 * the window, the tree or its viewport, go to the model's handlers.
 */
#include "ui/EndergebnisDlgView.h"

#include "finals/Endergebnis.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TEndergebnisDlgView::TEndergebnisDlgView(TEndergebnisDlg& modell) : TFensterView(modell), m(modell) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(m.TreeViewEndstand.objectName());
    m_liste->setHeaderHidden(true);
    m_liste->setIndentation(19);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->installEventFilter(this);
    // The viewport gets the filter too, since a tree's mouse events reach its viewport rather than
    // the tree widget.
    m_liste->viewport()->installEventFilter(this);
    layout->addWidget(m_liste);
    eintraegeAnwenden();
    connect(&m.TreeViewEndstand, &TSteuerelement::geaendert, this, &TEndergebnisDlgView::eintraegeAnwenden);
    connect(&m, &TEndergebnisDlg::groesseGeaendert, this, &TEndergebnisDlgView::groesseAnwenden);
    // The height is at least 100 pixels until the first size signal.
    resize(m.ClientWidth, qMax(m.ClientHeight, 100));
    // A window to look at: it must not take the keyboard from the final round's grids.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only the window named EndergebnisDlg is placed at the model's Left and Top.
    if (objectName() == QLatin1String("EndergebnisDlg"))
        rahmenPlatzieren([this](const QSize&, const QRect&) { return QPoint(m.Left, m.Top); });
}

// The sized height holds 16.5 pixels per line; a taller font (Page Up) gets
// the lines and the width it needs, so that no place and no name is cut.
void TEndergebnisDlgView::groesseAnwenden() {
    const int zeilen = m.TreeViewEndstand.Anzahl();
    const int gemessen = m_liste->sizeHintForRow(0);
    // Uses the first row's hint, or the font height plus 4 when no row exists; 12 entries at 18
    // pixels with a 1-pixel frame give 12 × 18 + 2 = 218.
    const int zeile = gemessen > 0 ? gemessen : m_liste->fontMetrics().height() + 4;
    const int rand = 2 * m_liste->frameWidth();
    const int hoehe = zeilen * zeile + rand;
    // The cast calls QAbstractItemView's public method; QTreeView's override still runs.
    const int breite = static_cast<const QAbstractItemView*>(m_liste)->sizeHintForColumn(0) + rand + 4;
    // Never shrinks below the model's client size.
    resize(qMax(m.ClientWidth, breite), qMax(m.ClientHeight, hoehe));
}

void TEndergebnisDlgView::eintraegeAnwenden() {
    const TEndstandListe& l = m.TreeViewEndstand;
    QFont f = font();
    f.setPointSize(l.Schriftgroesse());
    m_liste->setFont(f);
    // The one top item is made once and reused; children are trimmed or added to Anzahl() minus 1,
    // so a list of zero or one entry leaves none.
    if (m_liste->topLevelItemCount() == 0)
        m_liste->addTopLevelItem(new QTreeWidgetItem);
    QTreeWidgetItem* kopf = m_liste->topLevelItem(0);
    kopf->setText(0, l.Eintrag(0));
    const int kinder = qMax(0, l.Anzahl() - 1);
    while (kopf->childCount() > kinder)
        delete kopf->takeChild(kopf->childCount() - 1);
    while (kopf->childCount() < kinder)
        kopf->addChild(new QTreeWidgetItem);
    for (int i = 1; i <= kinder; ++i)
        kopf->child(i - 1)->setText(0, l.Eintrag(i));
    m_liste->expandAll();
    // Before initialisation the size is the one the constructor set.
    if (m.initialisiert)
        groesseAnwenden();
}

void TEndergebnisDlgView::showEvent(QShowEvent* e) {
    TFensterView::showEvent(e);
    m_liste->expandAll();
}

bool TEndergebnisDlgView::taste(QKeyEvent* e) {
    const int code = e->key() == Qt::Key_PageUp     ? TEndergebnisDlg::cTasteBildAuf
                     : e->key() == Qt::Key_PageDown ? TEndergebnisDlg::cTasteBildAb
                                                    : 0;
    // Other keys give false and get default handling; for Page keys the model's answer decides
    // whether the key is consumed.
    return code != 0 && m.TreeViewEndstandKeyDown(true, code);
}

void TEndergebnisDlgView::keyPressEvent(QKeyEvent* e) {
    if (!taste(e))
        TFensterView::keyPressEvent(e);
}

void TEndergebnisDlgView::mouseDoubleClickEvent(QMouseEvent*) {
    m.FormDblClick();
}

bool TEndergebnisDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        m.FormDblClick();
        // Every double click the filter sees is consumed after the model handles it.
        return true;
    }
    if (e->type() == QEvent::KeyPress && o == m_liste && taste(static_cast<QKeyEvent*>(e)))
        return true;
    return TFensterView::eventFilter(o, e);
}
