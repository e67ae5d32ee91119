#include "ui/Bausteine.h"

#include "ui/Bindung.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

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
