#include "ui/ErgebnisEditor.h"

#include <QKeyEvent>
#include <QLineEdit>

TErgebnisEditor::TErgebnisEditor(int spalte, Speichern speichern, Taste taste, QObject* eltern)
    : QStyledItemDelegate(eltern), m_spalte(spalte), m_speichern(std::move(speichern)), m_taste(std::move(taste)) {}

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
    m_speichern(i.row(), static_cast<QLineEdit*>(editor)->text());
}

bool TErgebnisEditor::eventFilter(QObject* o, QEvent* e) {
    auto* editor = qobject_cast<QLineEdit*>(o);
    if (!editor || e->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    QChar taste;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        taste = u'\r';
    else if (k->key() == Qt::Key_Backspace)
        taste = QChar(8);
    else if (!k->text().isEmpty() && k->text().front().isPrint())
        taste = k->text().front();
    else
        return QStyledItemDelegate::eventFilter(o, e);  // arrows, Tab, Escape
    const int zeile = editor->property("zeile").toInt();
    if (taste == QChar(u'\r'))
        m_speichern(zeile, editor->text());
    QString text = editor->text();
    const bool weiter = m_taste(zeile, taste, text);
    if (text != editor->text())
        editor->setText(text);
    if (weiter && taste == QChar(8))
        editor->backspace();
    else if (weiter && !taste.isNull())
        editor->insert(QString(taste));
    return true;
}
