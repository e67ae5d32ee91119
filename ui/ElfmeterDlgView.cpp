/*
 * Builds the penalty window from widgets placed where the model says: one name label and one goals
 * field per team, plus OK, each bound to its control's content and geometry. The model's minimum
 * width is measured here with Qt fonts, and keys typed into the goals fields pass through the
 * model's key handler before the field sees them.
 */
#include "ui/ElfmeterDlgView.h"

#include "results/Elfmeter.h"
#include "ui/Bindung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TElfmeterDlgView::messenEinrichten(TElfmeterDlg& m) {
    // The caption must be readable in the title bar (next to the frame's
    // buttons), and every team name in its label.
    m.MindestBreite = [&m] {
        // The 8-point font matches the team labels the constructor makes.
        QFont klein = QApplication::font();
        klein.setPointSize(8);
        QFont titel = QApplication::font();
        titel.setBold(true);
        // The title gets 110 extra pixels for the frame's buttons, each name 10 plus 50; the
        // widest of title and names wins.
        int breite = QFontMetrics(titel).horizontalAdvance(m.Caption()) + 110;
        const QFontMetrics namen(klein);
        for (int i = 1; i <= MaxAnzMannschaften; ++i)
            breite = qMax(breite, namen.horizontalAdvance(m.Elfer[i].Name->Caption()) + 10 + 50);
        return breite;
    };
}

TElfmeterDlgView::TElfmeterDlgView(TElfmeterDlg& modell) : TFensterView(modell), m(modell) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    QFont klein = font();
    klein.setPointSize(8);
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        auto* name = new QLabel(this);
        name->setFont(klein);
        name->setAlignment(Qt::AlignCenter);
        name->setAutoFillBackground(true);
        Bindung::label(*m.Elfer[i].Name, name);
        Bindung::geometrie(*m.Elfer[i].Name, name);
        auto* tore = new QLineEdit(this);
        tore->setFont(klein);
        tore->setAlignment(Qt::AlignCenter);
        tore->setFrame(false);
        Bindung::edit(*m.Elfer[i].Tore, tore);
        Bindung::geometrie(*m.Elfer[i].Tore, tore);
        tore->installEventFilter(this);
    }
    auto* ok = new QPushButton(this);
    ok->setDefault(true);
    Bindung::button(m.OkBtn, ok);
    Bindung::geometrie(m.OkBtn, ok);
    // The size applies only once the model has a client width, and it follows each layout change.
    auto groesse = [this] {
        if (m.ClientWidth > 0)
            setFixedSize(m.ClientWidth, m.ClientHeight);
    };
    connect(&m, &TElfmeterDlg::layoutGeaendert, this, groesse);
    groesse();
}

bool TElfmeterDlgView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Typed characters go through the window's filter; Backspace too, and
        // control keys (Ctrl+A, Ctrl+C ...) are left to the edit.
        const bool zeichen = !k->text().isEmpty() && (k->text().front().isPrint() || k->key() == Qt::Key_Backspace);
        if (zeichen && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Tab) {
            // Backspace goes to the model as character 8; if the character is null after the call,
            // the key is swallowed, else the edit gets it.
            QChar taste = k->key() == Qt::Key_Backspace ? QChar(8) : k->text().front();
            m.Edit1KeyPress(taste);
            if (taste.isNull())
                return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}
