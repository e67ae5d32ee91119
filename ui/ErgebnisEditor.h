#pragma once
// The in-place editor of a grid's result column, shared by the result lists
// and the final round: every key goes through the window's key rules; Enter,
// and leaving a cell whose text was changed, store the text and then let the
// window apply all results.

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

class TErgebnisEditor : public QStyledItemDelegate {
public:
    // Stores the editor's text into the cell of a row.
    using Speichern = std::function<void(int zeile, const QString& text)>;
    // The window's key rule: may change key and text; false swallows the key.
    using Taste = std::function<bool(int zeile, QChar& key, QString& text)>;
    // Applies the stored entry of a row as Enter does (may show messages); true
    // when the entry was taken, so that Enter moves on to the next row.
    using Uebernehmen = std::function<bool(int zeile)>;

    // Becomes the view's item delegate and sets how editing starts.
    TErgebnisEditor(int spalte, Speichern speichern, Taste taste, Uebernehmen uebernehmen, QAbstractItemView* view);

    // Enter in the last row: where the cursor goes on (the next grid of a window).
    std::function<void()> NachDerLetztenZeile;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& i) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void uebernehmen(int zeile, bool weiter);
    int m_spalte;
    Speichern m_speichern;
    Taste m_taste;
    Uebernehmen m_uebernehmen;
    QPointer<QAbstractItemView> m_view;
};
