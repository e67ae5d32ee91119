/*
 * Builds the match-day dialog: a bold day label with a slider choosing the day, ten home–guest
 * rows of team boxes plus one for the team without a match, two calendars for the day's first and
 * last date, a button that makes the plan, OK, and a status bar with one panel per model field.
 * Row visibility and box colours follow their model controls through the geaendert signal. Closing
 * the window goes through OK while the model is visible.
 */
#include "ui/SpielplanDlgView.h"

#include "scheduling/Spielplan.h"
#include "ui/Bindung.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Makes a combo box at least 190 px wide, bound to its model list, and restyles it each time that
// control changes.
QComboBox* partnerBox(TAuswahlBox& s, QWidget* eltern) {
    auto* w = new QComboBox(eltern);
    w->setMinimumWidth(190);
    Bindung::liste(s, w);
    // A repeated team shows red; the style sheet also colours the closed box.
    auto farbe = [&s, w] {
        // The text stays black whatever background colour the model gives.
        w->setStyleSheet(
            QStringLiteral("QComboBox { background-color: %1; color: black; }").arg(Bindung::farbe(s.Color()).name()));
    };
    farbe();
    QObject::connect(&s, &TSteuerelement::geaendert, w, farbe);
    return w;
}

QCalendarWidget* kalender(TDatumsFeld& s, QWidget* eltern, const std::function<void()>& beiWahl) {
    auto* w = new QCalendarWidget(eltern);
    w->setLocale(QLocale(QLocale::German, QLocale::Germany));
    w->setFirstDayOfWeek(Qt::Monday);
    w->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    w->setGridVisible(true);
    // Only a clicked day counts; paging to another month stores nothing.
    Bindung::datum(s, w, beiWahl);
    return w;
}

}  // namespace

TSpielplanDlgView::TSpielplanDlgView(TSpielplanDlg& modell) : TFensterView(modell), m(modell) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    auto* tagLabel = new QLabel(this);
    QFont gross = font();
    gross.setBold(true);
    gross.setPointSize(gross.pointSize() + 3);
    tagLabel->setFont(gross);
    tagLabel->setMinimumWidth(130);
    Bindung::label(m.SpieltagLabel, tagLabel);
    kopf->addWidget(tagLabel);
    auto* schieber = new QSlider(Qt::Horizontal, this);
    schieber->setTickPosition(QSlider::TicksBelow);
    schieber->setTickInterval(1);
    // A page step of 1 means a click beside the handle moves one day, matching the one-day ticks.
    schieber->setPageStep(1);
    Bindung::schieber(m.SpieltagTracker, schieber);
    kopf->addWidget(schieber, 1);
    layout->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    auto* paarungen = new QGroupBox(QStringLiteral("Paarungen"), this);
    auto* raster = new QGridLayout(paarungen);
    raster->addWidget(new QLabel(QStringLiteral("Heim"), paarungen), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Gast"), paarungen), 0, 3);
    // Row k uses Spielpartner[2k-1] for home and [2k] for guest: row 1 uses 1 and 2, row 10 uses
    // 19 and 20; index 0 is the box for the team without a match in row 11.
    for (int k = 1; k <= 10; ++k) {
        TAuswahlBox& heim = *m.Spielpartner[size_t(2 * k - 1)];
        auto* nr = new QLabel(QString::number(k) + u'.', paarungen);
        auto* strich = new QLabel(QStringLiteral("–"), paarungen);
        raster->addWidget(nr, k, 0);
        raster->addWidget(partnerBox(heim, paarungen), k, 1);
        raster->addWidget(strich, k, 2);
        raster->addWidget(partnerBox(*m.Spielpartner[size_t(2 * k)], paarungen), k, 3);
        // The row of a match the day does not have disappears with its boxes.
        auto zeile = [&heim, nr, strich] {
            nr->setVisible(heim.Visible());
            strich->setVisible(heim.Visible());
        };
        zeile();
        // Only the home box's changes update the row, so number and dash follow its Visible state.
        connect(&heim, &TSteuerelement::geaendert, nr, zeile);
    }
    auto* frei = new QLabel(paarungen);
    Bindung::label(m.SpielfreiLabel, frei);
    raster->addWidget(frei, 11, 0, 1, 1);
    raster->addWidget(partnerBox(*m.Spielpartner[0], paarungen), 11, 1);
    // The stretch below the last row keeps the rows packed at the top.
    raster->setRowStretch(12, 1);
    mitte->addWidget(paarungen);

    auto* daten = new QVBoxLayout;
    auto* datum = new QLabel(this);
    Bindung::label(m.DatumLabel, datum);
    daten->addWidget(datum);
    daten->addWidget(kalender(m.MonthCalendarSpielTagBegin, this, [this] { m.MonthCalendarSpielTagBeginClick(); }));
    daten->addWidget(kalender(m.MonthCalendarSpielTagEnd, this, [this] { m.MonthCalendarSpielTagEndClick(); }));
    daten->addStretch();
    mitte->addLayout(daten);
    layout->addLayout(mitte);

    auto* unten = new QHBoxLayout;
    auto* neu = new QPushButton(this);
    Bindung::button(m.SpielplanBtn, neu);
    unten->addWidget(neu);
    unten->addStretch();
    auto* ok = new QPushButton(this);
    Bindung::button(m.okBtn, ok);
    ok->setDefault(true);
    ok->setMinimumWidth(110);
    unten->addWidget(ok);
    layout->addLayout(unten);

    auto* status = new QStatusBar(this);
    // The status bar carries the model bar's object name.
    status->setObjectName(m.InfoBar.objectName());
    status->setSizeGripEnabled(false);
    QList<QLabel*> felder;
    for (int i = 0; i < m.InfoBar.PanelCount(); ++i) {
        auto* l = new QLabel(status);
        // Each panel is at least 95 px wide.
        l->setMinimumWidth(95);
        l->setFrameShape(QFrame::StyledPanel);
        status->addWidget(l);
        felder << l;
    }
    Bindung::statusBar(m.InfoBar, felder);
    layout->addWidget(status);
}

void TSpielplanDlgView::closeEvent(QCloseEvent* e) {
    // The window is never closed directly: while the model is visible the close is handed to OK,
    // otherwise the window is only hidden.
    e->ignore();
    if (m.Visible())
        m.okBtn.Click();
    else
        hide();
}
