#include "ui/ErgebnisEditor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

TErgebnisEditor::TErgebnisEditor(int spalte, Speichern speichern, Taste taste, Uebernehmen uebernehmen,
                                 QAbstractItemView* view)
    : QStyledItemDelegate(view),
      m_spalte(spalte),
      m_speichern(std::move(speichern)),
      m_taste(std::move(taste)),
      m_uebernehmen(std::move(uebernehmen)),
      m_view(view) {
    view->setItemDelegate(this);
    // A click into a result cell opens the editor at once: the view's delayed
    // start on the current cell (it waits for a possible double click) would
    // hand a digit typed in the meantime to its keyboard search, and the digit
    // would be lost. A cursor the window moves itself opens no editor, so that
    // nothing typed lands in a cell the user did not choose; typing into the
    // current cell starts editing it.
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (m_view && i.column() == m_spalte && m_view->currentIndex() == i)
            m_view->edit(i);
    });
}

QWidget* TErgebnisEditor::createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    if (i.column() != m_spalte || i.row() < 1)
        return nullptr;
    auto* e = static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(eltern, o, i));
    e->setAlignment(Qt::AlignCenter);
    e->setProperty("zeile", i.row());
    e->installEventFilter(const_cast<TErgebnisEditor*>(this));
    return e;
}

void TErgebnisEditor::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    const bool enter = editor->property("enter").toBool();
    editor->setProperty("enter", false);
    if (!enter && text == i.data(Qt::EditRole).toString())
        return;  // left without a change
    m_speichern(i.row(), text);
    // Applying may show a message box. Its event loop closes and deletes the
    // editor, so it runs only after the event that ended the editing is over.
    const QPointer<TErgebnisEditor> selbst(const_cast<TErgebnisEditor*>(this));
    const int zeile = i.row();
    QMetaObject::invokeMethod(
        selbst.data(),
        [selbst, zeile, enter] {
            if (selbst)
                selbst->uebernehmen(zeile, enter);
        },
        Qt::QueuedConnection);
}

void TErgebnisEditor::uebernehmen(int zeile, bool weiter) {
    const QPointer<TErgebnisEditor> selbst(this);
    const bool angenommen = m_uebernehmen(zeile);
    if (!selbst || !weiter || !angenommen || !m_view || !m_view->model())
        return;
    // A wrong entry keeps the cursor on its row for the correction.
    const QModelIndex naechste = m_view->model()->index(zeile + 1, m_spalte);
    if (naechste.isValid()) {
        m_view->setCurrentIndex(naechste);
        m_view->edit(naechste);
    } else if (NachDerLetztenZeile) {
        NachDerLetztenZeile();
    }
}

bool TErgebnisEditor::eventFilter(QObject* o, QEvent* e) {
    auto* editor = qobject_cast<QLineEdit*>(o);
    if (!editor || e->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        editor->setProperty("enter", true);
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    QChar taste;
    if (k->key() == Qt::Key_Backspace)
        taste = QChar(8);
    else if (!k->text().isEmpty() && k->text().front().isPrint())
        taste = k->text().front();
    else
        return QStyledItemDelegate::eventFilter(o, e);  // arrows, Tab, Escape
    const QPointer<QLineEdit> waechter(editor);
    const int zeile = editor->property("zeile").toInt();
    QString text = editor->text();
    const bool weiter = m_taste(zeile, taste, text);
    if (!waechter)
        return true;
    if (text != editor->text())
        editor->setText(text);
    if (weiter && taste == QChar(8))
        editor->backspace();
    else if (weiter && !taste.isNull())
        editor->insert(QString(taste));
    return true;
}
