/*
 * Draws the label's text cut at the right with an ellipsis to fit the contents rectangle less the
 * margin, and shows the whole text as tooltip only while it is cut.
 */
#include "ui/KuerzendesLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

QRect TKuerzendesLabel::textRechteck() const {
    const int rand = margin();
    return contentsRect().adjusted(rand, rand, -rand, -rand);
}

QString TKuerzendesLabel::angezeigterText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRechteck().width());
}

void TKuerzendesLabel::paintEvent(QPaintEvent* e) {
    const QString kurz = angezeigterText();
    // When the text fits, QLabel paints as usual.
    if (kurz == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, textRechteck(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), kurz, foregroundRole());
}

bool TKuerzendesLabel::event(QEvent* e) {
    // Tooltip events for uncut text go to QLabel, which handles any tooltip set on the label.
    if (e->type() == QEvent::ToolTip && angezeigterText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}
