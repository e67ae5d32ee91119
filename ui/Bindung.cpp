#include "ui/Bindung.h"

#include "support/Konventionen.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace Bindung {

QColor farbe(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor tcolor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

void allgemein(TSteuerelement& s, QWidget* w) {
    auto anwenden = [&s, w] {
        w->setEnabled(s.Enabled());
        w->setToolTip(s.Hint());
        if (w->isVisibleTo(w->parentWidget()) != s.Visible())
            w->setVisible(s.Visible());
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    if (w->objectName().isEmpty())
        w->setObjectName(s.objectName());
}

void spinEdit(TSpinEdit& s, QSpinBox* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        w->setRange(s.MinValue(), s.MaxValue());
        w->setSingleStep(s.Increment());
        w->setValue(s.Value());
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &QSpinBox::valueChanged, &s, [&s](int v) { s.setValue(v); });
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
    QObject::connect(w, &QCheckBox::toggled, &s, [&s](bool c) { s.setChecked(c); });
}

void edit(TEdit& s, QLineEdit* w) {
    allgemein(s, w);
    auto anwenden = [&s, w] {
        const QSignalBlocker sperre(w);
        if (w->text() != s.Text())
            w->setText(s.Text());
        if (s.MaxLength() > 0)
            w->setMaxLength(s.MaxLength());
        w->setReadOnly(s.ReadOnly());
        QPalette p = w->palette();
        p.setColor(QPalette::Base, farbe(s.Color()));
        p.setColor(QPalette::Text, farbe(s.FontColor()));
        w->setPalette(p);
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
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
        if (w->font().bold() != s.Bold()) {
            QFont f = w->font();
            f.setBold(s.Bold());
            w->setFont(f);
        }
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, farbe(s.FontColor()));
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
    auto anwenden = [&s, w] { w->setText(s.Caption()); };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(w, &QAbstractButton::clicked, &s, [&s] { s.Click(); });
}

void statusBar(TStatusBar& s, const QList<QLabel*>& panels) {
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

void radioGroup(TRadioGroup& s, QGroupBox* w) {
    allgemein(s, w);
    w->setTitle(s.Caption());
    auto* layout = new QVBoxLayout(w);
    auto* gruppe = new QButtonGroup(w);
    const QStringList items = s.Items();
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], w);
        r->setObjectName(s.objectName() + QString::number(i));
        gruppe->addButton(r, i);
        layout->addWidget(r);
    }
    auto anwenden = [&s, gruppe] {
        if (QAbstractButton* b = gruppe->button(s.ItemIndex())) {
            const QSignalBlocker sperre(gruppe);
            b->setChecked(true);
        }
    };
    anwenden();
    QObject::connect(&s, &TSteuerelement::geaendert, w, anwenden);
    QObject::connect(gruppe, &QButtonGroup::idClicked, &s, [&s](int id) { s.setItemIndex(id); });
}

}  // namespace Bindung
