/*
 * Builds the rules dialog as a grid: rule choice and table criteria in the first row, win and draw
 * points side by side in the second, the scoring and hint fields across both columns, the
 * match-matrix group with its file label and two buttons below, and OK at the bottom right. Every
 * widget is bound to its model control through Bindung.
 */
#include "ui/RegelnDlgView.h"

#include "results/Regeln.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRegelnDlgView::TRegelnDlgView(TRegelnDlg& m) : TFensterView(m) {
    // Top left corner of the work area.
    rahmenPlatzieren([](const QSize&, const QRect& bereich) { return bereich.topLeft(); });
    auto* raster = new QGridLayout(this);

    QGroupBox* regeln = Bindung::radioGruppe(m.Regeln, this, Qt::Vertical);
    regeln->setTitle(QStringLiteral("Regeln"));
    raster->addWidget(regeln, 0, 0);

    auto* kriterien = new QGroupBox(QStringLiteral("Tabellenberechnung"), this);
    auto* kl = new QVBoxLayout(kriterien);
    // The list order is the order of the check boxes on screen.
    for (TCheckBox* c : {&m.MitPunkten, &m.MitDirektemVergleich, &m.MitTorverhaeltnis, &m.Mit9_11mSchiessen,
                         &m.MitPunktdifferenz}) {
        auto* w = new QCheckBox(kriterien);
        Bindung::checkBox(*c, w);
        kl->addWidget(w);
    }
    raster->addWidget(kriterien, 0, 1);

    QGroupBox* sieg = Bindung::radioGruppe(m.SiegPktGroup, this, Qt::Vertical);
    sieg->setTitle(QStringLiteral("Sieg"));
    raster->addWidget(sieg, 1, 0);
    QGroupBox* remis = Bindung::radioGruppe(m.UnentPktGroup, this, Qt::Vertical);
    remis->setTitle(QStringLiteral("Unentschieden"));
    raster->addWidget(remis, 1, 1);

    auto* texte = new QFormLayout;
    auto* einheit = new QLineEdit(this);
    Bindung::edit(m.BewertungsArt, einheit);
    texte->addRow(QStringLiteral("Bewertung"), einheit);
    auto* hinweis = new QLineEdit(this);
    Bindung::edit(m.RegelText, hinweis);
    hinweis->setMinimumWidth(320);
    texte->addRow(QStringLiteral("Regelhinweis"), hinweis);
    // The text fields span both columns of row 2.
    raster->addLayout(texte, 2, 0, 1, 2);

    QGroupBox* matrix = Bindung::radioGruppe(m.TurnierMatrixGroup1, this, Qt::Vertical);
    matrix->setTitle(QStringLiteral("Spielmatrix"));
    // The group's layout is taken as a vertical box, so the file label and buttons follow the
    // radio buttons in the same column.
    auto* ml = static_cast<QVBoxLayout*>(matrix->layout());
    auto* datei = new QLabel(matrix);
    Bindung::label(m.LabelMatrixDatei, datei);
    ml->addWidget(datei);
    for (TButton* b : {&m.SpeedButtonMatrixWaehlen, &m.SpeedButtonPaarwerk}) {
        auto* w = new QPushButton(matrix);
        Bindung::button(*b, w);
        ml->addWidget(w);
    }
    raster->addWidget(matrix, 3, 0, 1, 2);

    auto* ok = new QPushButton(this);
    Bindung::button(m.OkBtn, ok);
    ok->setDefault(true);
    // OK sits in the right column, right-aligned, and Enter triggers it.
    raster->addWidget(ok, 4, 1, Qt::AlignRight);
}
