/*
 * Builds the widgets of the dialog on a TGrNameDlg model: a "Namen" grid for tournament name,
 * subtitle, two group names with colour buttons and two place-name boxes, a "Ligatabelle" grid for
 * the promotion and relegation limits, a "Fußzeilen" grid and a row of four font buttons, stacked
 * above the OK row. Each model control is handed to a Bausteine or Bindung helper, which returns
 * the Qt widget for it. The grid rows are numbered by hand, so a new row means shifting the row
 * numbers that follow it.
 */
#include "ui/GrNameDlgView.h"

#include "settings/GrName.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <tuple>

TGrNameDlgView::TGrNameDlgView(TGrNameDlg& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    using Bausteine::feld;
    using Bausteine::knopf;
    // Makes a plain label that takes the caption text once, when the dialog is built; Label5 and
    // the league labels go through Bindung::label instead.
    auto beschriftung = [](const QString& text, QWidget* eltern) { return new QLabel(text, eltern); };

    auto* namen = new QGroupBox(QStringLiteral("Namen"), this);
    auto* ng = new QGridLayout(namen);
    auto* label5 = new QLabel(namen);
    Bindung::label(m.Label5, label5);
    ng->addWidget(label5, 0, 0);
    // Spans columns 1 and 2 because rows 2 and 3 put their colour buttons in column 2, so the edit
    // fields line up with the group-name fields plus their buttons.
    ng->addWidget(feld(m.TurniernameEdit, namen), 0, 1, 1, 2);
    ng->addWidget(beschriftung(m.UntertitelEdit.Caption(), namen), 1, 0);
    ng->addWidget(feld(m.UntertitelEdit, namen), 1, 1, 1, 2);
    ng->addWidget(beschriftung(m.GrName1.Caption(), namen), 2, 0);
    ng->addWidget(feld(m.GrName1, namen), 2, 1);
    ng->addWidget(knopf(m.SpeedButton_ColorGr1, namen), 2, 2);
    ng->addWidget(beschriftung(m.GrName2.Caption(), namen), 3, 0);
    ng->addWidget(feld(m.GrName2, namen), 3, 1);
    ng->addWidget(knopf(m.SpeedButton_ColorGr2, namen), 3, 2);
    // The place-name boxes continue the grid at row 4, after the four fixed rows 0 to 3.
    int zeile = 4;
    for (TListe* box : {&m.PlatzNameBox1, &m.PlatzNameBox2}) {
        ng->addWidget(beschriftung(box->Caption(), namen), zeile, 0);
        auto* w = new QComboBox(namen);
        w->setEditable(true);
        // Editable, so any name can be typed, but NoInsert keeps typed text out of the list's own
        // entries.
        w->setInsertPolicy(QComboBox::NoInsert);
        Bindung::liste(*box, w);
        ng->addWidget(w, zeile, 1);
        ++zeile;
    }
    // Only the field column grows with the dialog; labels and colour buttons keep their natural
    // width.
    ng->setColumnStretch(1, 1);

    auto* liga = new QGroupBox(QStringLiteral("Ligatabelle"), this);
    auto* lg = new QGridLayout(liga);
    zeile = 0;
    // One tuple per league row (label, number field, colour button), so that both rows are built
    // by the same loop below.
    const std::tuple<TLabel*, TSpinEdit*, TButton*> reihen[] = {
        {&m.AufsteigerBisLabel, &m.AufsteigerBisEdit, &m.AufsteigerColorBtn},
        {&m.AbsteigerAbLabel, &m.AbsteigerAbEdit, &m.AbsteigerColorBtn}};
    for (const auto& [label, zahl, farbe] : reihen) {
        auto* l = new QLabel(liga);
        l->setMargin(3);
        Bindung::label(*label, l);
        lg->addWidget(l, zeile, 0);
        QSpinBox* s = Bausteine::zahl(*zahl, liga);
        lg->addWidget(s, zeile, 1);
        lg->addWidget(knopf(*farbe, liga), zeile, 2);
        ++zeile;
    }
    // Here the label column takes the spare width, so the spin boxes and colour buttons stay
    // narrow at the right.
    lg->setColumnStretch(0, 1);

    auto* fuss = new QGroupBox(QStringLiteral("Fußzeilen"), this);
    auto* fg = new QGridLayout(fuss);
    // The auto-footer check box spans both columns, above the two footer lines.
    fg->addWidget(Bausteine::haken(m.AutoFusszeile, fuss), 0, 0, 1, 2);
    fg->addWidget(beschriftung(m.Fusszeile1Edit.Caption(), fuss), 1, 0);
    fg->addWidget(feld(m.Fusszeile1Edit, fuss), 1, 1);
    fg->addWidget(beschriftung(m.Fusszeile2Edit.Caption(), fuss), 2, 0);
    fg->addWidget(feld(m.Fusszeile2Edit, fuss), 2, 1);
    fg->setColumnStretch(1, 1);

    // Created without a parent; it is owned once it is added to the outer layout further down.
    auto* schriften = new QHBoxLayout;
    for (TButton* b : {&m.Font1Btn, &m.Font2Btn, &m.Font3Btn, &m.Font4Btn})
        schriften->addWidget(knopf(*b, this));

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(namen);
    gesamt->addWidget(liga);
    gesamt->addWidget(fuss);
    gesamt->addLayout(schriften);
    gesamt->addLayout(Bausteine::okZeile(m.OkBtn, this));
    Bausteine::festeGroesse(gesamt, 560);
}
