/*
 * Lays out the address book: a club selector on top, then one form row per editable field beside a
 * column of action buttons with the logo beneath. Below come a button to take over the venue and a
 * box of venue labels. Each widget is tied to its model control through Bindung or Bausteine.
 */
#include "ui/VereinsdatenDlgView.h"

#include "settings/Vereinsdaten.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVereinsdatenDlgView::TVereinsdatenDlgView(TVereinsdatenDlg& m) : TFensterView(m) {
    // Only the title bar and close button hints are set, so no minimise or maximise buttons are
    // requested.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* auswahl = new QComboBox(this);
    Bindung::liste(m.ComboBoxVereine, auswahl);

    auto* formular = new QFormLayout;
    for (TEdit* e : m.Felder())
        formular->addRow(e->Caption(), Bausteine::feld(*e, this));
    auto* logo = new QLabel(this);
    logo->setFixedSize(96, 96);
    logo->setFrameShape(QFrame::StyledPanel);
    logo->setAlignment(Qt::AlignCenter);
    Bindung::bild(m.ImageVereinsLogo, logo);

    auto* knoepfe = new QVBoxLayout;
    for (TButton* b : {&m.SpeedButton_Neu, &m.SpeedButton_Bearbeiten, &m.SpeedButton_Speichern, &m.SpeedButton_Loeschen,
                       &m.SpeedButton_LogoSuchen, &m.SpeedButton_Abbruch}) {
        auto* w = new QPushButton(this);
        Bindung::button(*b, w);
        knoepfe->addWidget(w);
    }
    // The stretch pushes the logo to the bottom of the button column, centred horizontally.
    knoepfe->addStretch();
    knoepfe->addWidget(logo, 0, Qt::AlignHCenter);

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(formular, 1);
    mitte->addSpacing(8);
    mitte->addLayout(knoepfe);

    auto* ort = new QGroupBox(m.Label_Spielort.Caption(), this);
    auto* og = new QVBoxLayout(ort);
    for (TLabel* l : m.SpielortLabels()) {
        auto* w = new QLabel(ort);
        // Venue lines cannot be edited but can be selected with the mouse, so their text can be
        // copied.
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Bindung::label(*l, w);
        og->addWidget(w);
    }
    QPushButton* uebernehmen = Bausteine::knopf(m.SpeedButton_Spielort, this);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(auswahl);
    gesamt->addLayout(mitte);
    gesamt->addWidget(uebernehmen);
    gesamt->addWidget(ort);
    Bausteine::festeGroesse(gesamt, 520);
}
