/*
 * Builds the FTP accounts window from a TFTPverwaltungDlg model. An access radio group sits left,
 * and the model's edit fields with three buttons sit right. Below them come the upload check box,
 * the browser button and the OK row. The whole is fixed in size through Bausteine::festeGroesse
 * and centred on the work area.
 */
#include "ui/FTPverwaltungDlgView.h"

#include "publishing/FTPVerwaltung.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Bausteine::feld;
using Bausteine::knopf;

TFTPverwaltungDlgView::TFTPverwaltungDlgView(TFTPverwaltungDlg& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QGroupBox* zugaenge = Bindung::radioGruppe(m.RadioGroup_FTPzugang, this, Qt::Vertical);

    auto* formular = new QFormLayout;
    formular->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (TEdit* e : m.Felder()) {
        QLineEdit* w = feld(*e, this);
        w->setMinimumWidth(320);
        auto* beschriftung = new QLabel(e->Caption(), this);
        // The caption label becomes the field's buddy, so the label's mnemonic moves focus to the
        // field.
        beschriftung->setBuddy(w);
        formular->addRow(beschriftung, w);
    }
    auto* knoepfe = new QHBoxLayout;
    for (TButton* b : {&m.SpeedButton_Aendern, &m.SpeedButton_FTPpruefen, &m.SpeedButton_HTTPpruefen})
        knoepfe->addWidget(knopf(*b, this));
    knoepfe->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(formular);
    rechts->addLayout(knoepfe);
    rechts->addStretch();

    auto* oben = new QHBoxLayout;
    oben->addWidget(zugaenge);
    oben->addSpacing(8);
    // Stretch 1 gives the right column all spare width beside the radio group.
    oben->addLayout(rechts, 1);

    auto* unten = new QHBoxLayout;
    unten->addWidget(Bausteine::haken(m.CheckBox_MitFTPUpload, this));
    unten->addSpacing(12);
    unten->addWidget(knopf(m.SpeedButton_SpielplanImBrowser, this));
    unten->addLayout(Bausteine::okZeile(m.BitBtn_ok, this), 1);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(oben);
    gesamt->addLayout(unten);
    Bausteine::festeGroesse(gesamt, 700);
    rahmenPlatzieren(&TFensterView::mittig);
}
