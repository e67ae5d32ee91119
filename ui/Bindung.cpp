/*
 * Binds model controls to Qt widgets. Each binder applies the model's state once and again on
 * every geaendert signal, and input widgets write user changes back to the model. While state is
 * applied, the widget's signals are blocked, so the widget's change signals do not write that
 * state back into the model. The widget is the receiver of each connection, so the binding ends
 * when the widget is destroyed. TColor keeps red in the lowest byte.
 */
#include "ui/Bindung.h"

#include "support/Konventionen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Bindung {

// For example 0x123456 gives red 0x56, green 0x34 and blue 0x12.
QColor farbe(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The reverse of farbe; the alpha channel is dropped.
TColor tcolor(const QColor& c) {
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QFont qfont(const TFont& f) {
    QFont q(f.Name);
    // A size below 1 becomes 1, so a zero or negative size never reaches Qt.
    q.setPointSize(qMax(1, f.Size));
    // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out; Style 5 is bold and underlined.
    q.setBold(f.Style & 1);
    q.setItalic(f.Style & 2);
    q.setUnderline(f.Style & 4);
    q.setStrikeOut(f.Style & 8);
    return q;
}

TFont tfont(const QFont& q, quint32 farbe) {
    const int stil = (q.bold() ? 1 : 0) | (q.italic() ? 2 : 0) | (q.underline() ? 4 : 0) | (q.strikeOut() ? 8 : 0);
    // pointSize() is -1 for a font sized in pixels, so such a font is stored as 10 points.
    return TFont{q.family(), q.pointSize() > 0 ? q.pointSize() : 10, stil, farbe};
}

void allgemein(TSteuerelement& s, QWidget* w) {
    auto anwenden = [&s, w] {
        w->setEnabled(s.Enabled());
        // The part after "|" is the long hint of the status line, not the tooltip.
        w->setToolTip(s.Hint().section(u'|', 0, 0));
        // setVisible is called only when the widget's own visibility differs from the model's.
        if (w->isVisibleTo(w->parentWidget()) != s.Visible())
            w->setVisible(s.Visible());
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    // A widget without a name takes the model control's, so it can be found by that name.
    if (w->objectName().isEmpty())
        w->setObjectName(s.objectName());
}

namespace {

// Spin boxes and sliders: a number inside the control's range.
template <class W>
void zahl(TSpinEdit& s, W* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        // Range comes before value, so the value is not clamped by the old range; the blocker
        // keeps the clamping and setValue from writing back.
        const QSignalBlocker sperre(w);
        w->setRange(s.MinValue(), s.MaxValue());
        w->setSingleStep(s.Increment());
        w->setValue(s.Value());
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &W::valueChanged, &s, [&s](int v) { s.setValue(v); });
}

}  // namespace

void spinEdit(TSpinEdit& s, QSpinBox* w) {
    zahl(s, w);
}

void schieber(TSpinEdit& s, QSlider* w) {
    zahl(s, w);
}

void checkBox(TCheckBox& s, QCheckBox* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        w->setChecked(s.Checked());
        w->setText(s.Caption());
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    // The apply step blocks toggled, so only the user's changes reach the model.
    QObject::connect(w, &QCheckBox::toggled, &s, [&s](bool c) { s.setChecked(c); });
}

void edit(TEdit& s, QLineEdit* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        // setText moves the cursor to the end, so it is skipped when the text already matches.
        if (w->text() != s.Text())
            w->setText(s.Text());
        // A MaxLength of 0 or less leaves the widget's limit as it is.
        if (s.MaxLength() > 0)
            w->setMaxLength(s.MaxLength());
        w->setReadOnly(s.ReadOnly());
        // Any non-null password character masks the input; the character itself is not used.
        w->setEchoMode(s.PasswordChar().isNull() ? QLineEdit::Normal : QLineEdit::Password);
        // The font changes only when the model's font string parses.
        if (const auto schrift = StrToFont(s.FontStr()))
            w->setFont(qfont(*schrift));
        QPalette p = w->palette();
        p.setColor(QPalette::Base, farbe(s.Color()));
        p.setColor(QPalette::Text, farbe(s.FontColor()));
        w->setPalette(p);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    // textEdited, not textChanged, so setText from the model is never sent back.
    QObject::connect(w, &QLineEdit::textEdited, &s, [&s](const QString& t) { s.setText(t); });
}

void geometrie(TSteuerelement& s, QWidget* w) {
    auto anwenden = [&s, w] { w->setGeometry(s.Left(), s.Top(), s.Width(), s.Height()); };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
}

void label(TLabel& s, QLabel* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        w->setText(s.Caption());
        // Font replaced only when boldness differs, keeping any other font settings.
        if (w->font().bold() != s.Bold()) {
            QFont f = w->font();
            f.setBold(s.Bold());
            w->setFont(f);
        }
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, farbe(s.FontColor()));
        // A negative Color means no own background; the label then keeps its current fill.
        if (s.Color() >= 0) {
            w->setAutoFillBackground(true);
            p.setColor(QPalette::Window, farbe(s.Color()));
        }
        w->setPalette(p);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
}

void button(TButton& s, QAbstractButton* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        w->setText(s.Caption());
        // Room for the whole caption: the style's size hint leaves only a few
        // pixels beside the text, and with some fonts the last letter is cut.
        if (qobject_cast<QPushButton*>(w) && !w->text().isEmpty()) {
            // The & marks a mnemonic and is not drawn. For a text 60 px wide and a 16 px icon, the
            // minimum is 60 + 20 + 20 = 100.
            const int text = w->fontMetrics().horizontalAdvance(QString(w->text()).remove(u'&'));
            const int symbol = w->icon().isNull() ? 0 : w->iconSize().width() + 4;
            w->setMinimumWidth(text + symbol + 20);
        }
        // Disabled buttons keep the style's grey text.
        const QColor text = s.FontColor() == 0 ? QApplication::palette(w).color(QPalette::Active, QPalette::ButtonText)
                                               : farbe(s.FontColor());
        QPalette p = w->palette();
        // Only Active and Inactive are set; Disabled keeps the style's colour.
        p.setColor(QPalette::Active, QPalette::ButtonText, text);
        p.setColor(QPalette::Inactive, QPalette::ButtonText, text);
        w->setPalette(p);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &QAbstractButton::clicked, &s, [&s] { s.Click(); });
}

void statusBar(TStatusBar& s, const QList<QLabel*>& panels) {
    // The panel list is copied into the lambda; panel i shows the model's Panel(i).
    auto anwenden = [&s, panels] {
        for (int i = 0; i < panels.size(); ++i)
            panels[i]->setText(s.Panel(i));
    };
    anwenden();
    for (QLabel* l : panels)
        QObject::connect(&s, &TSteuerelement::geaendert, l, anwenden);
}

void datum(TDatumsFeld& s, QCalendarWidget* w, const std::function<void()>& beiBenutzerWahl) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        w->setSelectedDate(Konventionen::zuQDate(s.Wert()));
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    // clicked comes only from the user, so the callback runs after the model has the new date.
    QObject::connect(w, &QCalendarWidget::clicked, &s, [&s, beiBenutzerWahl](QDate d) {
        s.setWert(Konventionen::ausQDate(d));
        if (beiBenutzerWahl)
            beiBenutzerWahl();
    });
}

void fortschritt(TProgressBar& s, QProgressBar* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] { w->setValue(s.Position()); };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
}

void gitter(TStringGrid& s, QTableWidget* w) {
    allgemein(s, w);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    // Rows are the font's height plus 6 px.
    w->verticalHeader()->setDefaultSectionSize(w->fontMetrics().height() + 6);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    auto ausrichtung = [&s](int c) -> Qt::Alignment {
        switch (s.SpaltenAusrichtung(c)) {
            case TStringGrid::Ausrichtung::Mitte:
                return Qt::AlignCenter;
            case TStringGrid::Ausrichtung::Rechts:
                return Qt::AlignRight | Qt::AlignVCenter;
            case TStringGrid::Ausrichtung::Links:
                break;
        }
        return Qt::AlignLeft | Qt::AlignVCenter;
    };
    auto zelle = [&s, w, ausrichtung](int c, int r) {
        QTableWidgetItem* item = w->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            w->setItem(r, c, item);
        }
        const QString text = s.Cells(c, r);
        item->setText(text);
        item->setTextAlignment(ausrichtung(c));
        // The view ends a text wider than its column in "…"; the tooltip has all of it.
        item->setToolTip(w->fontMetrics().horizontalAdvance(text) > w->columnWidth(c) - 8 ? text : QString());
        // Fixed rows are bold; fixed rows and columns both get the button background.
        if (r < s.FixedRows() || c < s.FixedCols()) {
            QFont f = w->font();
            f.setBold(r < s.FixedRows());
            item->setFont(f);
            item->setBackground(w->palette().button());
        }
    };
    auto aufbauen = [&s, w, zelle] {
        w->setColumnCount(s.ColCount());
        w->setRowCount(s.RowCount());
        for (int c = 0; c < s.ColCount(); ++c) {
            w->setColumnWidth(c, s.ColWidths(c));
            for (int r = 0; r < s.RowCount(); ++r)
                zelle(c, r);
        }
    };
    aufbauen();
    // A structure change rebuilds every cell; a single cell change updates only that one.
    QObject::connect(&s, &TStringGrid::strukturGeaendert, w, aufbauen);
    QObject::connect(&s, &TStringGrid::zelleGeaendert, w, [w, zelle](int c, int r) {
        // Cells outside the widget's current size are ignored.
        if (r < w->rowCount() && c < w->columnCount())
            zelle(c, r);
    });
}

QGroupBox* radioGruppe(TRadioGroup& s, QWidget* eltern, Qt::Orientation richtung) {
    auto* box = new QGroupBox(s.Caption(), eltern);
    box->setObjectName(s.objectName());
    QBoxLayout* layout = richtung == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    QList<QRadioButton*> knoepfe;
    // Buttons are made once, one per item at creation; value(i) gives an empty text for a missing
    // item.
    for (int i = 0; i < s.Items().size(); ++i) {
        knoepfe << new QRadioButton(box);
        layout->addWidget(knoepfe.last());
    }
    auto anwenden = [&s, knoepfe, box] {
        box->setEnabled(s.Enabled());
        box->setToolTip(s.Hint());
        for (int i = 0; i < knoepfe.size(); ++i) {
            const QSignalBlocker sperre(knoepfe[i]);
            knoepfe[i]->setText(s.Items().value(i));
            // An ItemIndex of -1 leaves every button unchecked.
            knoepfe[i]->setChecked(i == s.ItemIndex());
        }
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, box, anwenden);
    for (int i = 0; i < knoepfe.size(); ++i)
        QObject::connect(knoepfe[i], &QRadioButton::clicked, &s, [&s, i] { s.setItemIndex(i); });
    return box;
}

void listBox(TListBox& s, QListWidget* w) {
    allgemein(s, w);
    w->setSelectionMode(s.MultiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        // Items are rebuilt only when the count or any text differs, which keeps the widget's list
        // otherwise.
        if (w->count() != s.Count() || [&] {
                for (int i = 0; i < s.Count(); ++i)
                    if (w->item(i)->text() != s.Item(i))
                        return true;
                return false;
            }()) {
            w->clear();
            w->addItems(s.Items());
        }
        for (int i = 0; i < s.Count(); ++i)
            w->item(i)->setSelected(s.Selected(i));
        if (s.ItemIndex() >= 0)
            w->setCurrentRow(s.ItemIndex(), QItemSelectionModel::NoUpdate);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &QListWidget::itemSelectionChanged, &s, [&s, w] {
        // The model's signals are blocked, so writing the user's choice back does not rerun
        // anwenden on this widget.
        const QSignalBlocker sperre(&s);
        if (!s.MultiSelect()) {
            s.setItemIndex(w->currentRow());
            return;
        }
        for (int i = 0; i < s.Count() && i < w->count(); ++i)
            if (s.Selected(i) != w->item(i)->isSelected())
                s.setSelected(i, w->item(i)->isSelected());
    });
}

void zeitFeld(TDatumsFeld& s, QDateTimeEdit* w, const std::function<void(TDateTime)>& beiBenutzerAenderung) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        const QDateTime wert = Konventionen::zuQDateTime(s.Wert());
        // Set only when different, so a value being edited is not reset.
        if (w->dateTime() != wert)
            w->setDateTime(wert);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &QDateTimeEdit::editingFinished, &s, [&s, w, beiBenutzerAenderung] {
        const TDateTime wert = Konventionen::ausQDateTime(w->dateTime());
        // An unchanged value is ignored. A given callback takes the new value in place of setWert.
        if (wert == s.Wert())
            return;
        if (beiBenutzerAenderung)
            beiBenutzerAenderung(wert);
        else
            s.setWert(wert);
    });
}

void liste(TListe& s, QComboBox* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        QStringList jetzt;
        for (int i = 0; i < w->count(); ++i)
            jetzt << w->itemText(i);
        // The list is rebuilt only when its texts differ from the model's.
        if (jetzt != s.Items()) {
            w->clear();
            w->addItems(s.Items());
        }
        w->setCurrentIndex(s.ItemIndex());
        if (w->isEditable()) {
            if (s.MaxLength() > 0)
                w->lineEdit()->setMaxLength(s.MaxLength());
            if (w->currentText() != s.Text())
                w->setEditText(s.Text());
        }
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    // activated fires only for the user's choice, not for setCurrentIndex.
    QObject::connect(w, &QComboBox::activated, &s, [&s](int i) { s.setItemIndex(i); });
    if (w->isEditable())
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, &s, [&s](const QString& t) { s.setText(t); });
}

void bild(TImage& s, QLabel* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QPixmap bild(s.Datei());
        // The file is loaded on each apply and scaled to the label's current size, keeping its
        // aspect; a file that cannot be loaded leaves the label empty.
        w->setPixmap(bild.isNull() ? QPixmap() : bild.scaled(w->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
}

}  // namespace Bindung
