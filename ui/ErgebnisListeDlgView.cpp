/*
 * Builds the result list window of a TErgebnisListeDlg model: a results table above a button bar,
 * with no margins or spacing between them. The table's result column is edited through a
 * TErgebnisEditor, which stores text into the model's grid and hands keys and Enter to the model.
 * Layout and colour changes are applied by geometrieAnwenden and farbeAnwenden, once at
 * construction and again on each model signal.
 */
#include "ui/ErgebnisListeDlgView.h"

#include "results/Ergebnisliste.h"
#include "ui/Bindung.h"
#include "ui/ErgebnisEditor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

void TErgebnisListeDlgView::messenEinrichten(TErgebnisListeDlg& m) {
    // Rows as high as the grid's font needs, editor frame included.
    m.ZeilenHoehe = qMax(m.ZeilenHoehe, QFontMetrics(QApplication::font("QAbstractItemView")).height() + 5);
    // The lambda captures nothing, so the model can keep measuring names without a view.
    m.NamensBreite = [](const QString& name) {
        QFont klein = QApplication::font();
        klein.setPointSize(9);
        return QFontMetrics(klein).horizontalAdvance(name);
    };
}

TErgebnisListeDlgView::TErgebnisListeDlgView(TErgebnisListeDlg& modell) : TFensterView(modell), m(modell) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabelle = new QTableWidget(this);
    Bindung::gitter(m.ErgebnisseDerGruppe, m_tabelle);
    new TErgebnisEditor(
        cErgebnisListeErgebnis,
        [this](int zeile, const QString& text) { m.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, text); },
        [this](int, QChar& taste, QString& text) { return m.ErgebnisseDerGruppeKeyPress(taste, text); },
        [this](int zeile) { return m.EintragUebernehmen(zeile); }, m_tabelle);
    // Rows take the model's height, which messenEinrichten raises to at least the font height plus
    // 5 when it has run.
    m_tabelle->verticalHeader()->setDefaultSectionSize(m.ZeilenHoehe);
    layout->addWidget(m_tabelle);
    // Only the row is range-checked before the model's cursor is copied to the table.
    connect(&m.ErgebnisseDerGruppe, &TSteuerelement::geaendert, m_tabelle, [this] {
        if (m.ErgebnisseDerGruppe.Row() < m_tabelle->rowCount())
            m_tabelle->setCurrentCell(m.ErgebnisseDerGruppe.Row(), m.ErgebnisseDerGruppe.Col());
    });

    m_knopfleiste = new QWidget(this);
    m_knopfleiste->setFixedHeight(TErgebnisListeDlg::ButtonPanelHoehe);
    // Without auto fill, the Window colour that farbeAnwenden sets in the bar's palette would not
    // be painted.
    m_knopfleiste->setAutoFillBackground(true);
    auto* knoepfe = new QHBoxLayout(m_knopfleiste);
    knoepfe->setContentsMargins(5, 5, 5, 5);
    knoepfe->setSpacing(5);
    auto knopf = [this](TButton& b) {
        auto* w = new QPushButton(m_knopfleiste);
        Bindung::button(b, w);
        return w;
    };
    knoepfe->addWidget(knopf(m.ElfMeterBtn));
    knoepfe->addStretch();
    knoepfe->addWidget(knopf(m.Button_FTPkopieren));
    knoepfe->addWidget(knopf(m.CloseBtn));
    layout->addWidget(m_knopfleiste);

    connect(&m, &TErgebnisListeDlg::layoutGeaendert, this, &TErgebnisListeDlgView::geometrieAnwenden);
    connect(&m, &TErgebnisListeDlg::farbeGeaendert, this, &TErgebnisListeDlgView::farbeAnwenden);
    farbeAnwenden();
    geometrieAnwenden();
}

void TErgebnisListeDlgView::farbeAnwenden() {
    QPalette p = m_knopfleiste->palette();
    // A negative ButtonPanelFarbe means no colour of its own, and the bar takes this window's
    // Window colour.
    p.setColor(QPalette::Window,
               m.ButtonPanelFarbe >= 0 ? Bindung::farbe(m.ButtonPanelFarbe) : palette().color(QPalette::Window));
    m_knopfleiste->setPalette(p);
}

void TErgebnisListeDlgView::geometrieAnwenden() {
    m_tabelle->setVerticalScrollBarPolicy(m.Rollbalken ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The scroll bar policy always follows the model; size and position apply only when both
    // dimensions are positive, and Left and Top place the frame's top left corner.
    if (m.ClientWidth > 0 && m.ClientHeight > 0) {
        resize(m.ClientWidth, m.ClientHeight);
        rahmenPlatzieren(QPoint(m.Left, m.Top));
    }
}
