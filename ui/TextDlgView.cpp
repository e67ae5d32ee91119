/*
 * Lays out the text window: an entry field, a preview label, two info labels, then font and colour
 * buttons with OK and cancel. The preview is redrawn from the model's test label and font string
 * when the model reports a preview change, when the test label changes, and once at the end of
 * construction. zeigen moves the window to the top-left of the primary screen's available area
 * before showing it.
 */
#include "ui/TextDlgView.h"

#include "printing/Drutils.h"
#include "settings/TextDlg.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TTextDlgView::TTextDlgView(TTextDlg& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* spalte = new QVBoxLayout(this);
    QLineEdit* eintrag = Bausteine::feld(m.NeuerEintrag, this);
    spalte->addWidget(eintrag);

    auto* vorschau = new QLabel(this);
    // The preview takes the model label's object name, so it can be found under the same name as
    // the label it mirrors.
    vorschau->setObjectName(m.TestLabel.objectName());
    vorschau->setAutoFillBackground(true);
    vorschau->setAlignment(Qt::AlignCenter);
    vorschau->setMinimumSize(420, 70);
    vorschau->setFrameShape(QFrame::Box);
    spalte->addWidget(vorschau);
    const auto vorschauZeigen = [vorschau, &m] {
        // An unparseable font string falls back to a default TFont instead of keeping the previous
        // font.
        const TFont f = StrToFont(m.TestLabelFont).value_or(TFont{});
        vorschau->setText(m.TestLabel.Caption());
        vorschau->setFont(Bindung::qfont(f));
        QPalette pal = vorschau->palette();
        // Background from the label's colour, text colour from the font's own colour.
        pal.setColor(QPalette::Window, Bindung::farbe(m.TestLabel.Color()));
        pal.setColor(QPalette::WindowText, FarbeAusWert(f.Color));
        vorschau->setPalette(pal);
    };
    // With the preview as context, both connections end when the preview is destroyed.
    connect(&m, &TTextDlg::vorschauGeaendert, vorschau, vorschauZeigen);
    connect(&m.TestLabel, &TSteuerelement::geaendert, vorschau, vorschauZeigen);

    auto* info = new QHBoxLayout;
    for (TLabel* l : {&m.SchriftName, &m.InfoLabel}) {
        auto* w = new QLabel(this);
        Bindung::label(*l, w);
        info->addWidget(w);
    }
    spalte->addLayout(info);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Bausteine::knopf(m.SchriftBtn, this));
    knoepfe->addWidget(Bausteine::knopf(m.FarbeBtn, this));
    knoepfe->addStretch();
    QPushButton* ok = Bausteine::knopf(m.OKBtn, this);
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(Bausteine::knopf(m.AbbruchBtn, this));
    spalte->addLayout(knoepfe);
    vorschauZeigen();
}

void TTextDlgView::zeigen() {
    // The window opens at the screen's top-left corner, beside the editor.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().topLeft());
    TFensterView::zeigen();
}
