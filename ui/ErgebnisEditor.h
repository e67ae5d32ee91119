#pragma once
// The in-place editor of a grid's result column, shared by the result lists
// and the final round: every key goes through the window's key rules, Enter
// stores the text first and then lets the window apply all results.

#include <QStyledItemDelegate>
#include <functional>

class TErgebnisEditor : public QStyledItemDelegate {
public:
    // Stores the editor's text into the cell of a row.
    using Speichern = std::function<void(int zeile, const QString& text)>;
    // The window's key rule: may change key and text; false swallows the key.
    using Taste = std::function<bool(int zeile, QChar& key, QString& text)>;

    TErgebnisEditor(int spalte, Speichern speichern, Taste taste, QObject* eltern);

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& i) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int m_spalte;
    Speichern m_speichern;
    Taste m_taste;
};
