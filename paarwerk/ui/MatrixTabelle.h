#pragma once
// The table of matches of the size being edited: an item model over the
// editor and a view whose rows can be dragged to another place.

#include "paarwerk/MatrixEditor.h"

#include <QAbstractTableModel>
#include <QTableView>

class TMatrixTabellenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TMatrixTabellenModell(TMatrixEditor& editor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;

    // After the editor's table was replaced or its size switched.
    void neuLaden();
    void verschieben(int von, int nach);
    static int gezogeneZeile(const QMimeData* mime);

Q_SIGNALS:
    void geaendert();

private:
    TMatrixEditor& m_editor;
};

class TMatrixTabelle : public QTableView {
    Q_OBJECT
public:
    explicit TMatrixTabelle(TMatrixTabellenModell& modell, QWidget* parent = nullptr);

    // The end of a drag: the row the data name goes to the row at `ort` (in
    // the viewport), or to the end below the last row. False for other data.
    bool ablegen(const QMimeData* daten, const QPoint& ort);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    TMatrixTabellenModell& m_modell;
};
