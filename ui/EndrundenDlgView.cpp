/*
 * Builds the final-round window from a TEndrundenDlg model: bold title labels, one table per grid
 * the model lists, and buttons, each tied to its model element through Bindung. Each table gets a
 * TErgebnisEditor on its result column whose store, key and apply steps call the model with that
 * table's grid. Enter after a table's last row moves editing to the next usable table. Colours are
 * recomputed whenever the grid or the model's marking changes. Right-button releases on a table go
 * to the model, which can ask for the referee menu through schiriMenueZeigen.
 */
#include "ui/EndrundenDlgView.h"

#include "finals/Endrunden.h"
#include "ui/Bindung.h"
#include "ui/ErgebnisEditor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

void TEndrundenDlgView::messenEinrichten(TEndrundenDlg& m) {
    // The lambda captures nothing and measures with the application font, so it stays usable
    // before this view exists and after it is gone.
    m.TextBreite = [](const QString& text) { return QFontMetrics(QApplication::font()).horizontalAdvance(text); };
}

TEndrundenDlgView::TEndrundenDlgView(TEndrundenDlg& modell) : TFensterView(modell), m(modell) {
    QFont titelSchrift = font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSize(titelSchrift.pointSize() + 2);
    for (TLabel* l : {&m.ZwrLabel, &m.EndrundeLabel}) {
        auto* w = new QLabel(this);
        w->setFont(titelSchrift);
        Bindung::label(*l, w);
        Bindung::geometrie(*l, w);
    }
    // m_tabellen keeps the order of m.Gitter(); the Enter chain below walks it by index.
    for (TEndrundenGitter* g : m.Gitter())
        m_tabellen.append(tabelle(*g));
    // Enter in a grid's last game goes on to the first game of the next grid shown.
    for (qsizetype i = 0; i < m_tabellen.size(); ++i) {
        // The cast holds because tabelle() installs a TErgebnisEditor as each table's delegate.
        auto* editor = static_cast<TErgebnisEditor*>(m_tabellen[i]->itemDelegate());
        editor->NachDerLetztenZeile = [this, i] {
            for (qsizetype j = i + 1; j < m_tabellen.size(); ++j) {
                QTableWidget* t = m_tabellen[j];
                // Hidden tables and tables with only row 0 are skipped; row 0 takes no editor, so
                // editing starts at row 1.
                if (!t->isVisible() || t->rowCount() < 2)
                    continue;
                t->setFocus();
                t->setCurrentCell(1, cEndrundeErgebnis);
                t->edit(t->currentIndex());
                return;
            }
        };
    }
    for (TButton* b : {&m.BtnOk, &m.BtnDrucken, &m.Button_FTPkopieren, &m.SpeedButton_SpielplanImBrowser}) {
        auto* w = new QPushButton(this);
        Bindung::button(*b, w);
        Bindung::geometrie(*b, w);
    }
    // A zero width or height from the model leaves the size unchanged; the lambda runs now and
    // again on every layoutGeaendert.
    auto groesse = [this] {
        if (m.ClientWidth > 0 && m.ClientHeight > 0)
            setFixedSize(m.ClientWidth, m.ClientHeight);
    };
    groesse();
    connect(&m, &TEndrundenDlg::layoutGeaendert, this, groesse);
    connect(&m, &TEndrundenDlg::schiriMenueZeigen, this, &TEndrundenDlgView::schiriMenue);
}

QTableWidget* TEndrundenDlgView::tabelle(TEndrundenGitter& g) {
    auto* w = new QTableWidget(this);
    w->setFrameShape(QFrame::NoFrame);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bindung::gitter(g, w);
    Bindung::geometrie(g, w);
    w->verticalHeader()->setMinimumSectionSize(TEndrundenGitter::cZeilenHoehe);
    w->verticalHeader()->setDefaultSectionSize(TEndrundenGitter::cZeilenHoehe);
    // The editor becomes w's delegate with w as parent. Its lambdas hold g by reference, so the
    // grid must outlive the table.
    new TErgebnisEditor(
        cEndrundeErgebnis, [&g](int zeile, const QString& text) { g.setCells(cEndrundeErgebnis, zeile, text); },
        [this, &g](int zeile, QChar& taste, QString& text) {
            // The model returns the key to use; a null character means the key is swallowed, which
            // the editor reads as false.
            taste = m.Platz1KeyPress(g, zeile, text, taste);
            return !taste.isNull();
        },
        [this, &g](int zeile) { return m.EintragUebernehmen(g, zeile); }, w);
    // The grid binding paints its fixed cells first; the group colours follow.
    auto farben = [this, &g, w] { farbenAnwenden(g, w); };
    farben();
    connect(&g, &TStringGrid::strukturGeaendert, w, farben);
    connect(&g, &TSteuerelement::geaendert, w, farben);
    connect(&g, &TStringGrid::zelleGeaendert, w, [this, &g, w](int, int) { farbenAnwenden(g, w); });
    connect(&m, &TEndrundenDlg::markierungGeaendert, w, farben);
    // Follows the model's cursor only when that row and column exist in the table, so a cursor set
    // before the rows arrive is ignored.
    connect(&g, &TSteuerelement::geaendert, w, [&g, w] {
        if (g.Row() < w->rowCount() && g.Col() < w->columnCount())
            w->setCurrentCell(g.Row(), g.Col());
    });
    w->viewport()->installEventFilter(this);
    // The viewport receives the mouse events, so eventFilter looks the grid up by viewport.
    m_gitter.insert(w->viewport(), &g);
    return w;
}

// Fixed rows and columns take the grid's fixed colour. A result cell the model marks (row 1
// onwards) turns light red and gets a hint, and every other cell turns white. Row 0 and the time
// column are bold. Cells without an item are skipped.
void TEndrundenDlgView::farbenAnwenden(TEndrundenGitter& g, QTableWidget* w) {
    const QColor fest = Bindung::farbe(g.FixedColor());
    for (int r = 0; r < w->rowCount(); ++r) {
        for (int c = 0; c < w->columnCount(); ++c) {
            QTableWidgetItem* item = w->item(r, c);
            if (!item)
                continue;
            const bool fix = r < g.FixedRows() || c < g.FixedCols();
            const bool markiert = c == cEndrundeErgebnis && r > 0 && m.ErgebnisMarkiert(g, r);
            item->setBackground(fix ? QBrush(fest) : markiert ? QBrush(QColor(0xFF, 0x9C, 0x9C)) : QBrush(Qt::white));
            if (c == cEndrundeErgebnis)
                item->setToolTip(markiert ? QStringLiteral("Die Mannschaften dieses Spiels haben sich geändert. "
                                                           "Ergebnis prüfen und mit Enter bestätigen.")
                                          : QString());
            QFont f = w->font();
            f.setBold(r == 0 || c == cEndrundeZeit);
            item->setFont(f);
        }
    }
}

// Only right-button releases on a registered viewport are consumed and passed on in viewport
// coordinates; anything else reaches the base class.
bool TEndrundenDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(e);
        TEndrundenGitter* g = m_gitter.value(o);
        if (g && maus->button() == Qt::RightButton) {
            const QPoint p = maus->position().toPoint();
            m.Platz1MouseUp(*g, p.x(), p.y());
            return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}

// x and y are taken in this window's coordinates. exec blocks until a choice or dismissal, and the
// chosen action's text goes to the model.
void TEndrundenDlgView::schiriMenue(int x, int y) {
    QMenu menue(this);
    for (const QString& name : m.SchiriMenue)
        menue.addAction(name);
    connect(&menue, &QMenu::triggered, this, [this](const QAction* wahl) { m.SchiriAuswahl1Click(wahl->text()); });
    menue.exec(mapToGlobal(QPoint(x, y)));
}
