/*
 * Builds the referee dialog: a horizontal source choice, the known referees on the left with a >>
 * button beside them, the chosen referees on the right with up, down and remove buttons, a name
 * field with its own remove and enter buttons, a swap check box and an end button. A double click
 * in the known list acts as >>, and Delete or Backspace in either list calls that list's remove
 * action through the event filter.
 */
#include "ui/SchiriwahlDlgView.h"

#include "scheduling/Schiriwahl.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSchiriwahlDlgView::TSchiriwahlDlgView(TSchiriwahlDlg& modell) : TFensterView(modell), m(modell) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(Bindung::radioGruppe(m.SchiriAuswahl, this, Qt::Horizontal));

    // The fallback text is used only when the model button has no caption; an empty fallback
    // leaves the button blank in that case.
    auto knopf = [](TButton& b, const QString& text, QWidget* eltern) {
        auto* w = new QPushButton(eltern);
        Bindung::button(b, w);
        if (b.Caption().isEmpty())
            w->setText(text);
        return w;
    };
    auto* listen = new QGridLayout;
    listen->addWidget(new QLabel(m.BekannteSchiris.Caption(), this), 0, 0);
    listen->addWidget(new QLabel(m.AusgewaehlteSchiris.Caption(), this), 0, 2);
    m_bekannte = new QListWidget(this);
    Bindung::listBox(m.BekannteSchiris, m_bekannte);
    m_bekannte->installEventFilter(this);
    // A double click does what the >> button does.
    connect(m_bekannte, &QListWidget::itemDoubleClicked, this, [this] { m.AuswaehlenBtnClick(); });
    listen->addWidget(m_bekannte, 1, 0);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    mitte->addWidget(knopf(m.AuswaehlenBtn, QStringLiteral(">>"), this));
    mitte->addStretch();
    listen->addLayout(mitte, 1, 1);
    m_turnier = new QListWidget(this);
    Bindung::listBox(m.AusgewaehlteSchiris, m_turnier);
    m_turnier->installEventFilter(this);
    listen->addWidget(m_turnier, 1, 2);
    auto* ordnen = new QVBoxLayout;
    ordnen->addWidget(knopf(m.UpBtn, QStringLiteral("▲"), this));
    ordnen->addWidget(knopf(m.DownBtn, QStringLiteral("▼"), this));
    ordnen->addStretch();
    ordnen->addWidget(knopf(m.EntfernenBtn2, QStringLiteral("Entfernen"), this));
    listen->addLayout(ordnen, 1, 3);
    auto* neu = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    Bindung::edit(m.NeuerSchiriEdit, edit);
    neu->addWidget(edit);
    // This remove button calls the same action as Delete in the known list.
    neu->addWidget(knopf(m.EntfernenBtn1, QStringLiteral("Entfernen"), this));
    listen->addLayout(neu, 2, 0);
    listen->addWidget(knopf(m.EintragenBtn, QString(), this), 3, 0);
    layout->addLayout(listen);

    auto* tausch = new QCheckBox(this);
    Bindung::checkBox(m.CheckBox_SchiriPlatztausch, tausch);
    layout->addWidget(tausch);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(knopf(m.EndeBtn, QString(), this));
    layout->addLayout(unten);
    // Starting size only; the window stays resizable.
    resize(620, 420);
}

bool TSchiriwahlDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Both keys are consumed, so the lists never handle them themselves; only these two lists
        // have the filter installed.
        if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace) {
            if (o == m_bekannte)
                m.EntfernenBtn1Click();
            else if (o == m_turnier)
                m.EntfernenBtn2Click();
            return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}
