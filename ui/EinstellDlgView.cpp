/*
 * Builds the settings window from the model's controls: names and place identifiers on the left,
 * sounds, font, help and log options on the right, and an OK row under both halves. Each widget
 * comes from a Bausteine helper given its control, so input reaches the model through the
 * controls.
 */
#include "ui/EinstellDlgView.h"

#include "settings/Einstell.h"
#include "ui/Bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Bausteine::feld;
using Bausteine::haken;
using Bausteine::knopf;

TEinstellDlgView::TEinstellDlgView(TEinstellDlg& m) : TFensterView(m) {
    // OK is the only way out: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* links = new QVBoxLayout;
    auto* namen = new QGridLayout;
    namen->addWidget(new QLabel(m.DefaultMannschaft.Caption(), this), 0, 0);
    namen->addWidget(feld(m.DefaultMannschaft, this), 0, 1);
    namen->addWidget(new QLabel(m.NameVeranstalter.Caption(), this), 1, 0);
    namen->addWidget(feld(m.NameVeranstalter, this), 1, 1);
    links->addLayout(namen);

    auto* plaetze = new QGroupBox(QStringLiteral("Platzkennungen :"), this);
    auto* platzGitter = new QGridLayout(plaetze);
    // The place fields fill a two-column grid row by row: index 3 goes to row 1, column 1, and
    // index 4 to row 2, column 0.
    const auto platzfelder = m.Platzfelder();
    for (int i = 0; i < int(platzfelder.size()); ++i)
        platzGitter->addWidget(feld(*platzfelder[size_t(i)], plaetze), i / 2, i % 2);
    links->addWidget(plaetze);
    links->addWidget(haken(m.CheckBoxGruppeAuf1Platz, this));
    links->addStretch();

    auto* rechts = new QVBoxLayout;
    auto* klaenge = new QGroupBox(QStringLiteral("Klänge"), this);
    auto* klangGitter = new QGridLayout(klaenge);
    int zeile = 0;
    // Each sound row holds a label, a checkbox for whether the sound plays and a left-aligned
    // button, all on the same grid row.
    for (const TEinstellDlg::tKlangZeile& z : m.KlangZeilen()) {
        klangGitter->addWidget(new QLabel(z.Label, klaenge), zeile, 0);
        klangGitter->addWidget(haken(*z.MitSound, klaenge), zeile, 1);
        QPushButton* b = knopf(*z.Knopf, klaenge);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        klangGitter->addWidget(b, zeile, 2);
        ++zeile;
    }
    rechts->addWidget(klaenge);
    QPushButton* schrift = knopf(m.FontDefBtn, this);
    schrift->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
    rechts->addWidget(schrift);
    rechts->addWidget(haken(m.HilfeZeigen, this));
    rechts->addWidget(haken(m.CheckBox_TabHeimAusw, this));
    auto* logZeile = new QHBoxLayout;
    logZeile->addWidget(haken(m.MitDebugFileSenden, this));
    logZeile->addStretch();
    logZeile->addWidget(knopf(m.LogPfadBtn, this));
    logZeile->addWidget(knopf(m.LogZeigenBtn, this));
    rechts->addLayout(logZeile);
    rechts->addStretch();

    auto* haelften = new QHBoxLayout;
    // Both halves get the same stretch factor, so they share the width equally.
    haelften->addLayout(links, 1);
    haelften->addSpacing(12);
    haelften->addLayout(rechts, 1);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(haelften);
    gesamt->addLayout(Bausteine::okZeile(m.OkBtn, this));
    Bausteine::festeGroesse(gesamt, 820);
}
