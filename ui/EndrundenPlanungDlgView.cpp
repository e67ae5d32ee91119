/*
 * Builds the final-round planning window from a TEndrundenPlanungDlg model. Three group boxes are
 * stacked vertically: round options, pitch choice and game times, followed by a bold game-count
 * label and the OK row. Widgets come from Bausteine helpers or are tied to model elements through
 * Bindung. A left click on either pitch picture calls the model, and each show asks the model to
 * update its one-pitch action.
 */
#include "ui/EndrundenPlanungDlgView.h"

#include "finals/EndrundenPlanung.h"
#include "ui/Bausteine.h"
#include "ui/Bilder.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Every number field of this window goes through here, so all share the 60-pixel minimum width.
QSpinBox* zahl(TSpinEdit& s, QWidget* eltern) {
    QSpinBox* w = Bausteine::zahl(s, eltern);
    w->setMinimumWidth(60);
    return w;
}

}  // namespace

TEndrundenPlanungDlgView::TEndrundenPlanungDlgView(TEndrundenPlanungDlg& modell) : TFensterView(modell), m(modell) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* runden = new QGroupBox(QStringLiteral("Endrunde"), this);
    auto* r = new QGridLayout(runden);
    // MitEndrunde spans all three columns; the two rows below pair a check box in column 0 with a
    // right-aligned label and a number field.
    r->addWidget(Bausteine::haken(m.MitEndrunde, runden), 0, 0, 1, 3);
    r->addWidget(Bausteine::haken(m.MitZwRunde, runden), 1, 0);
    auto* zwLabel = new QLabel(runden);
    Bindung::label(m.LabelZwiRundenPlaetze, zwLabel);
    r->addWidget(zwLabel, 1, 1, Qt::AlignRight);
    r->addWidget(zahl(m.AdvSpinEditAnzZwiRundenPlaetze, runden), 1, 2);
    r->addWidget(Bausteine::haken(m.MitPlatzierungsspielen, runden), 2, 0);
    auto* plLabel = new QLabel(runden);
    Bindung::label(m.LabelPlatzierungsspiele, plLabel);
    r->addWidget(plLabel, 2, 1, Qt::AlignRight);
    r->addWidget(zahl(m.AdvSpinEditAnzPlatzierungsPlaetze, runden), 2, 2);
    layout->addWidget(runden);

    auto* plaetze = new QGroupBox(QStringLiteral("Spielfelder"), this);
    auto* p = new QHBoxLayout(plaetze);
    p->addWidget(Bausteine::haken(m.CheckBoxEndrEinPlatz, plaetze));
    // Both pictures are drawn 96 by 60 with their number as text; the filter installed on each
    // turns a click into the model's call.
    const std::pair<TSteuerelement*, const char*> bilder[] = {{&m.ImagePlatz1, "1"}, {&m.ImagePlatz2, "2"}};
    for (const auto& [bild, text] : bilder) {
        auto* w = new QLabel(plaetze);
        w->setPixmap(Bilder::spielfeld(96, 60, QString::fromLatin1(text)));
        w->setCursor(Qt::PointingHandCursor);
        Bindung::allgemein(*bild, w);
        w->installEventFilter(this);
        p->addWidget(w);
    }
    p->addStretch();
    layout->addWidget(plaetze);

    auto* zeiten = new QGroupBox(QStringLiteral("Zeiten der Endrundenspiele"), this);
    auto* z = new QVBoxLayout(zeiten);
    auto* panel = new QWidget(zeiten);
    Bindung::allgemein(m.PanelEndrZeiten, panel);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    // Each row's label is the spin edit's own caption.
    for (TSpinEdit* s : {&m.Spieldauer, &m.SpielPause, &m.Zeitversatz})
        form->addRow(s->Caption(), zahl(*s, panel));
    z->addWidget(panel);
    z->addWidget(Bausteine::haken(m.CheckBoxEndrundenZeitManuell, zeiten));
    layout->addWidget(zeiten);

    auto* anzahl = new QLabel(this);
    Bindung::label(m.LabelAnzEndrundenSpiele, anzahl);
    QFont fett = anzahl->font();
    fett.setBold(true);
    anzahl->setFont(fett);
    layout->addWidget(anzahl);
    layout->addLayout(Bausteine::okZeile(m.OkBtn, this));
}

// Pictures are matched by the model elements' object names. A left release on an enabled picture,
// either one, calls ImagePlatz1Click and is consumed.
bool TEndrundenPlanungDlgView::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && e->type() == QEvent::MouseButtonRelease && w->isEnabled() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        (w->objectName() == m.ImagePlatz1.objectName() || w->objectName() == m.ImagePlatz2.objectName())) {
        m.ImagePlatz1Click();
        return true;
    }
    return TFensterView::eventFilter(o, e);
}

void TEndrundenPlanungDlgView::showEvent(QShowEvent* e) {
    // The base placement runs before the model updates its action.
    TFensterView::showEvent(e);
    // The toolkit refreshes its actions when a window appears.
    m.ActionEndrAuf1PlatzUpdate();
}
