/*
 * Exposes the editor's current table as four columns: a read-only game number followed by Heim,
 * Gast and Schiri. The model stores nothing itself. Reads go to TMatrixEditor::Matrix(), edits and
 * moves go through the editor, and every change emits geaendert. A drag carries only the source
 * row number under a private MIME type. TMatrixTabelle decodes it on drop and calls verschieben
 * itself rather than using Qt's default row move. After the editor replaces its table, neuLaden
 * must be called.
 */
#include "paarwerk/ui/MatrixTabelle.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

namespace {

const QString cZeilenTyp = QStringLiteral("application/x-paarwerk-zeile");
// View column c (1..3) maps to cSpalten[c-1]; column 0 is the game number.
constexpr tMatrixListe cSpalten[3] = {tMatrixListe::Heim, tMatrixListe::Gast, tMatrixListe::Schiri};

}  // namespace

TMatrixTabellenModell::TMatrixTabellenModell(TMatrixEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), m_editor(editor) {}

int TMatrixTabellenModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_editor.Matrix().Spiele.size());
}

int TMatrixTabellenModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant TMatrixTabellenModell::data(const QModelIndex& index, int role) const {
    // Guards against indexes left over after the editor's table became shorter.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.column() == 0)
        return index.row() + 1;
    const tMatrixSpiel& s = m_editor.Matrix().Spiele[index.row()];
    switch (cSpalten[index.column() - 1]) {
        case tMatrixListe::Heim:
            return s.Heim;
        case tMatrixListe::Gast:
            return s.Gast;
        case tMatrixListe::Schiri:
            // Schiri leaves the switch, so every path returns a value.
            break;
    }
    return s.Schiri;
}

bool TMatrixTabellenModell::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() == 0 || role != Qt::EditRole)
        return false;
    // The text is trimmed before the editor stores it. dataChanged updates the cell, and geaendert
    // makes the window re-run the check.
    m_editor.ZelleSetzen(index.row(), cSpalten[index.column() - 1], value.toString().trimmed());
    Q_EMIT dataChanged(index, index);
    Q_EMIT geaendert();
    return true;
}

QVariant TMatrixTabellenModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titel[4] = {"Spiel", "Heim", "Gast", "Schiedsrichter"};
    return section >= 0 && section < 4 ? QString::fromUtf8(titel[section]) : QString();
}

Qt::ItemFlags TMatrixTabellenModell::flags(const QModelIndex& index) const {
    // Even the empty area below the rows accepts drops, so a drop there reaches the view and lands
    // on the last row.
    Qt::ItemFlags f = Qt::ItemIsDropEnabled;
    if (!index.isValid())
        return f;
    f |= Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() > 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList TMatrixTabellenModell::mimeTypes() const {
    return {cZeilenTyp};
}

QMimeData* TMatrixTabellenModell::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    // Only the row of the first index is encoded, as decimal text. With whole-row single
    // selection, every index shares that row.
    mime->setData(cZeilenTyp, QByteArray::number(indexes.first().row()));
    return mime;
}

Qt::DropActions TMatrixTabellenModell::supportedDropActions() const {
    return Qt::MoveAction;
}

int TMatrixTabellenModell::gezogeneZeile(const QMimeData* mime) {
    bool ok = false;
    // Yields -1 for null data, another format or a payload that is not a number.
    const int zeile = mime && mime->hasFormat(cZeilenTyp) ? mime->data(cZeilenTyp).toInt(&ok) : -1;
    return ok ? zeile : -1;
}

void TMatrixTabellenModell::neuLaden() {
    // An empty reset makes views requery row count and every cell from the editor.
    beginResetModel();
    endResetModel();
}

void TMatrixTabellenModell::verschieben(int von, int nach) {
    const int n = rowCount();
    // Out-of-range rows and moves onto themselves are ignored and emit nothing.
    if (von < 0 || von >= n || nach < 0 || nach >= n || von == nach)
        return;
    // Qt expects the row before which the item lands, counted before the move. So moving row 1 to
    // 3 passes 4, while moving row 3 to 1 passes 1.
    beginMoveRows({}, von, von, {}, nach > von ? nach + 1 : nach);
    // The editor moves between begin and end, so views see the table change in one step.
    m_editor.ZeileVerschieben(von, nach);
    endMoveRows();
    Q_EMIT geaendert();
}

TMatrixTabelle::TMatrixTabelle(TMatrixTabellenModell& modell, QWidget* parent) : QTableView(parent), m_modell(modell) {
    setModel(&modell);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    // Together with InternalMove, drops fall between rows instead of overwriting a row.
    setDragDropOverwriteMode(false);
    // Typing a number replaces the cell at once, as in a spreadsheet.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

bool TMatrixTabelle::ablegen(const QMimeData* daten, const QPoint& ort) {
    const int von = TMatrixTabellenModell::gezogeneZeile(daten);
    if (von < 0)
        return false;
    const QModelIndex ziel = indexAt(ort);
    // A drop outside any row moves the dragged row to the end.
    const int nach = ziel.isValid() ? ziel.row() : m_modell.rowCount() - 1;
    m_modell.verschieben(von, nach);
    selectRow(nach);
    return true;
}

void TMatrixTabelle::dropEvent(QDropEvent* event) {
    if (!ablegen(event->mimeData(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    // Not a move for the view: it would remove the dragged row once more.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
