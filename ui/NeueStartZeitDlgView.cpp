/*
 * Builds the kick-off dialog: labels for the match and the pitch, two time fields for the old and
 * the new time, and OK and cancel buttons at the right, each widget bound to its model control
 * through Bindung.
 */
#include "ui/NeueStartZeitDlgView.h"

#include "scheduling/NeueStartZeit.h"
#include "ui/Bindung.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TNeueStartZeitDlgView::TNeueStartZeitDlgView(TNeueStartZeitDlg& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* begegnung = new QLabel(this);
    Bindung::label(m.LabelBegegnung, begegnung);
    form->addRow(QStringLiteral("Begegnung:"), begegnung);
    auto* platz = new QLabel(this);
    Bindung::label(m.LabelPlatz, platz);
    form->addRow(QStringLiteral("auf Platz:"), platz);
    // The row captions come from the model fields, so each time field's label follows its field.
    for (TDatumsFeld* feld : {&m.AdvDateTimePickerAlteZeit, &m.AdvDateTimePickerNeueZeit}) {
        auto* zeit = new QDateTimeEdit(this);
        // Only hours and minutes are shown and editable.
        zeit->setDisplayFormat(QStringLiteral("HH:mm"));
        Bindung::zeitFeld(*feld, zeit);
        form->addRow(feld->Caption(), zeit);
    }
    layout->addLayout(form);
    auto* knoepfe = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    knoepfe->addStretch();
    auto* ok = new QPushButton(this);
    // Enter in the dialog triggers OK.
    ok->setDefault(true);
    Bindung::button(m.BitBtnOk, ok);
    auto* abbrechen = new QPushButton(this);
    Bindung::button(m.BitBtnCancel, abbrechen);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
}
