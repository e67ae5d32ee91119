#pragma once
// A label whose text, when it is wider than the label, ends in "…" instead of
// being cut at both edges; the whole text is then its tooltip. Windows keep
// their size for a long team name.

#include <QLabel>

class TKuerzendesLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The text as it is drawn.
    QString angezeigterText() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect textRechteck() const;
};
