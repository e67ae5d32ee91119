#include "ui/Bausteine.h"

#include "ui/Bindung.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

namespace {

class TZahlFeld : public QSpinBox {
public:
    explicit TZahlFeld(QWidget* eltern) : QSpinBox(eltern) {
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        // A typed number counts once it is complete: on Enter or when the field
        // is left, not for every digit (each value runs the window's handlers,
        // which may ask or warn).
        setKeyboardTracking(false);
    }

protected:
    // Every whole number may be typed; the range applies when the field is left.
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State zustand = QSpinBox::validate(text, pos);
        if (zustand != QValidator::Invalid)
            return zustand;
        return zahlAus(text) ? QValidator::Intermediate : QValidator::Invalid;
    }
    void fixup(QString& text) const override {
        if (const auto wert = zahlAus(text))
            text = textFromValue(qBound(minimum(), *wert, maximum()));
        else
            QSpinBox::fixup(text);
    }

private:
    std::optional<int> zahlAus(const QString& text) const {
        bool ok = false;
        const int wert = locale().toInt(text.trimmed(), &ok);
        return ok ? std::optional<int>(wert) : std::nullopt;
    }
};

}  // namespace

namespace Bausteine {

QLineEdit* feld(TEdit& e, QWidget* eltern) {
    auto* w = new QLineEdit(eltern);
    Bindung::edit(e, w);
    return w;
}

QCheckBox* haken(TCheckBox& c, QWidget* eltern) {
    auto* w = new QCheckBox(eltern);
    Bindung::checkBox(c, w);
    return w;
}

QPushButton* knopf(TButton& b, QWidget* eltern) {
    auto* w = new QPushButton(eltern);
    Bindung::button(b, w);
    return w;
}

QSpinBox* zahl(TSpinEdit& s, QWidget* eltern) {
    auto* w = new TZahlFeld(eltern);
    Bindung::spinEdit(s, w);
    return w;
}

void festeGroesse(QBoxLayout* gesamt, int mindestBreite) {
    const QMargins rand = gesamt->contentsMargins();
    gesamt->addStrut(mindestBreite - rand.left() - rand.right());
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* okZeile(TButton& ok, QWidget* eltern) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    QPushButton* w = knopf(ok, eltern);
    w->setDefault(true);
    w->setMinimumWidth(100);
    zeile->addWidget(w);
    return zeile;
}

}  // namespace Bausteine
