#include "ui/ErgebnisListeDlgView.h"

#include "results/Ergebnisliste.h"
#include "ui/Bindung.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The in-place editor of the result column: every key goes through the
// window's key rules; Enter stores the text and applies all results.
class TErgebnisEditor : public QStyledItemDelegate {
public:
    TErgebnisEditor(TErgebnisListeDlg& m, QObject* eltern) : QStyledItemDelegate(eltern), m(m) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        if (i.column() != cErgebnisListeErgebnis || i.row() < 1)
            return nullptr;
        auto* e = static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(eltern, o, i));
        e->setAlignment(Qt::AlignCenter);
        e->setProperty("zeile", i.row());
        e->installEventFilter(const_cast<TErgebnisEditor*>(this));
        return e;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const override {
        m.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, i.row(), static_cast<QLineEdit*>(editor)->text());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
        if (taste == QChar(u'\r'))
            m.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, editor->property("zeile").toInt(), editor->text());
        QString text = editor->text();
        const bool weiter = m.ErgebnisseDerGruppeKeyPress(taste, text);
        if (text != editor->text())
            editor->setText(text);
        if (weiter && taste == QChar(8))
            editor->backspace();
        else if (weiter && !taste.isNull())
            editor->insert(QString(taste));
        return true;
    }

private:
    TErgebnisListeDlg& m;
};

}  // namespace

TErgebnisListeDlgView::TErgebnisListeDlgView(TErgebnisListeDlg& modell) : TFensterView(modell), m(modell) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabelle = new QTableWidget(this);
    Bindung::gitter(m.ErgebnisseDerGruppe, m_tabelle);
    m_tabelle->setItemDelegate(new TErgebnisEditor(m, m_tabelle));
    m_tabelle->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_tabelle->verticalHeader()->setDefaultSectionSize(TErgebnisListeDlg::ZeilenHoehe);
    layout->addWidget(m_tabelle);
    m.NamensBreite = [this](const QString& name) {
        QFont klein = font();
        klein.setPointSize(9);
        return QFontMetrics(klein).horizontalAdvance(name);
    };
    connect(&m.ErgebnisseDerGruppe, &TSteuerelement::geaendert, m_tabelle, [this] {
        if (m.ErgebnisseDerGruppe.Row() < m_tabelle->rowCount())
            m_tabelle->setCurrentCell(m.ErgebnisseDerGruppe.Row(), m.ErgebnisseDerGruppe.Col());
    });

    m_knopfleiste = new QWidget(this);
    m_knopfleiste->setFixedHeight(TErgebnisListeDlg::ButtonPanelHoehe);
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
    geometrieAnwenden();
}

void TErgebnisListeDlgView::geometrieAnwenden() {
    QPalette p = m_knopfleiste->palette();
    p.setColor(QPalette::Window, m.ButtonPanelFarbe >= 0 ? Bindung::farbe(m.ButtonPanelFarbe)
                                                         : palette().color(QPalette::Window));
    m_knopfleiste->setPalette(p);
    m_tabelle->setVerticalScrollBarPolicy(m.Rollbalken ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (m.ClientWidth > 0 && m.ClientHeight > 0) {
        resize(m.ClientWidth, m.ClientHeight);
        move(m.Left, m.Top);
    }
}
