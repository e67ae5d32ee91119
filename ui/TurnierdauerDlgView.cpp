/*
 * Builds the tournament duration window and draws its timeline. Three day boxes hold four time
 * fields each, for indices 4·(day−1) to 4·(day−1)+3, beside the radio group and a calendar. Two
 * more fields show the end of the group games and the start of the final round, and their allowed
 * range is recomputed from the model whenever the radio group changes. Each time field carries its
 * index as a property, so the event filter can pass the hovered field to ZeitHintSetzen.
 * TZeitleisteView repaints on every timeline change and spreads marker labels over six lanes.
 */
#include "ui/TurnierdauerDlgView.h"

#include "scheduling/Turnierdauer.h"
#include "ui/Bindung.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The last-game check comes first, then every index from the final round's first is green. The
// rest cycle by position in their group of four: positions 1 and 2 are orange, 0 and 3 blue. For
// example, index 5 gives 5 % 4 = 1, so orange.
QColor markenFarbe(int i) {
    if (i == tliLetztesSpiel)
        return QColor(200, 40, 40);
    if (i >= tliErstesEndrSpiel)
        return QColor(30, 120, 50);
    return i % 4 == 1 || i % 4 == 2 ? QColor(200, 130, 20) : QColor(40, 80, 160);
}

}  // namespace

TTurnierdauerDlgView::TTurnierdauerDlgView(TTurnierdauerDlg& modell) : TFensterView(modell), m(modell) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* titel = new QLabel(m.Caption(), this);
    QFont fett = font();
    fett.setBold(true);
    fett.setPointSize(fett.pointSize() + 2);
    titel->setFont(fett);
    layout->addWidget(titel);

    auto* oben = new QHBoxLayout;
    auto zeitFeld = [this](int index, QWidget* eltern) {
        auto* w = new QDateTimeEdit(eltern);
        w->setDisplayFormat(QStringLiteral("HH:mm"));
        // Edits go back through ZeitpunktAendern with the field's own index captured.
        Bindung::zeitFeld(m.Zeitpunkt(index), w, [this, index](TDateTime wert) { m.ZeitpunktAendern(index, wert); });
        w->setProperty("zeitpunkt", index);
        // The index property is what the event filter looks for on hover.
        w->installEventFilter(this);
        return w;
    };
    for (int t = 1; t <= 3; ++t) {
        auto* box = new QGroupBox(QString::number(t) + QStringLiteral(". Turniertag"), this);
        auto* raster = new QGridLayout(box);
        // Base index of the day: day 2 gives 4, so its fields are 4 to 7.
        const int b = 4 * (t - 1);
        raster->addWidget(new QLabel(QStringLiteral("Beginn"), box), 0, 0);
        raster->addWidget(zeitFeld(b, box), 0, 1);
        auto* pause = new QCheckBox(box);
        // The day's checkbox sits in the label column of the second row.
        Bindung::checkBox(m.PausenSchalter(t), pause);
        raster->addWidget(pause, 1, 0);
        raster->addWidget(zeitFeld(b + 1, box), 1, 1);
        raster->addWidget(new QLabel(QStringLiteral("Pause Ende"), box), 2, 0);
        raster->addWidget(zeitFeld(b + 2, box), 2, 1);
        raster->addWidget(new QLabel(QStringLiteral("Ende"), box), 3, 0);
        raster->addWidget(zeitFeld(b + 3, box), 3, 1);
        oben->addWidget(box);
    }
    oben->addWidget(Bindung::radioGruppe(m.AdvOfficeRadioGroupTurnierdauer, this, Qt::Vertical));
    auto* kalender = new QCalendarWidget(this);
    kalender->setObjectName(QStringLiteral("Turniertag"));
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    kalender->setMaximumWidth(300);
    // A date click also calls TurniertagClick after the binding.
    Bindung::datum(m.Turniertag, kalender, [this] { m.TurniertagClick(); });
    oben->addWidget(kalender);
    layout->addLayout(oben);

    // The two computed points: end of the group games, start of the final round.
    auto* punkte = new QGridLayout;
    const std::pair<TLabel*, int> zeilen[] = {{&m.LabelLetztesGrSpiel, tliLetztesSpiel},
                                              {&m.LabelErstesEndrSpiel, tliErstesEndrSpiel}};
    for (int zeile = 0; zeile < 2; ++zeile) {
        auto* text = new QLabel(this);
        Bindung::label(*zeilen[zeile].first, text);
        const int index = zeilen[zeile].second;
        auto* w = new QDateTimeEdit(this);
        w->setDisplayFormat(QStringLiteral("d'. Tag' HH:mm"));
        w->setProperty("zeitpunkt", index);
        w->installEventFilter(this);
        Bindung::zeitFeld(m.Zeitpunkt(index), w, [this, index](TDateTime wert) { m.ZeitpunktAendern(index, wert); });
        // Reads the model's current limits for this index, so the range follows the radio group's
        // choice.
        auto grenzen = [this, w, index] {
            const auto [von, bis] = m.ZeitGrenzen(index);
            w->setDateTimeRange(Konventionen::zuQDateTime(von), Konventionen::zuQDateTime(bis));
        };
        grenzen();
        // With w as context, the connection ends with the field.
        connect(&m.AdvOfficeRadioGroupTurnierdauer, &TSteuerelement::geaendert, w, grenzen);
        punkte->addWidget(text, zeile, 0);
        punkte->addWidget(w, zeile, 1);
    }
    punkte->setColumnStretch(2, 1);
    layout->addLayout(punkte);

    auto* leiste = new TZeitleisteView(m.Zeitleiste, this);
    layout->addWidget(leiste);

    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    // The only button; it closes with mrOk.
    connect(schliessen, &QPushButton::clicked, this, [this] { m.Close(mrOk); });
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(schliessen);
    layout->addLayout(unten);
}

bool TTurnierdauerDlgView::eventFilter(QObject* o, QEvent* e) {
    // Only Enter events on objects carrying the index property set a hint. All events still go on
    // to the base filter.
    if (e->type() == QEvent::Enter && o->property("zeitpunkt").isValid())
        m.ZeitHintSetzen(o->property("zeitpunkt").toInt());
    return TFensterView::eventFilter(o, e);
}

TZeitleisteView::TZeitleisteView(TZeitleiste& zeitleiste, QWidget* parent) : QWidget(parent), z(zeitleiste) {
    setObjectName(zeitleiste.objectName());
    setMinimumHeight(160);
    // qOverload picks the argument-free update() slot, so every change schedules a repaint.
    connect(&z, &TSteuerelement::geaendert, this, qOverload<>(&QWidget::update));
}

void TZeitleisteView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The band is 28 px high at y 64 with 10 px side margins. The third label row above sits at
    // baseline 28, and the third below at 92 + 18 + 28 = 138, inside the 160 px minimum height.
    const QRectF band(10, 64, width() - 20, 28);
    const double spanne = z.Bis() - z.Von();
    // An empty or reversed span, or no divisions, draws nothing at all.
    if (spanne <= 0 || z.Teilungen() < 1)
        return;
    // Maps time linearly: Von lands on the band's left edge and Bis on its right.
    auto x = [&](TDateTime t) { return band.left() + (t - z.Von()) / spanne * band.width(); };
    const QStringList abschnitte = z.Abschnitte();
    // Equal divisions: a 620 px widget gives a 600 px band, so three divisions are 200 px each.
    const double tagBreite = band.width() / z.Teilungen();
    for (int t = 0; t < z.Teilungen(); ++t) {
        const QRectF tag(band.left() + t * tagBreite, band.top(), tagBreite, band.height());
        p.fillRect(tag, t % 2 ? QColor(225, 235, 250) : QColor(240, 245, 255));
        p.setPen(QColor(120, 130, 150));
        p.drawRect(tag);
        // With fewer section texts than divisions, value() yields an empty string.
        p.drawText(tag, Qt::AlignCenter, abschnitte.value(t));
        // Every third hour as a tick.
        for (int h = 3; h < 24; h += 3) {
            // Each division counts as 24 hours: at 200 px, h = 3 falls 25 px into the division.
            const double hx = tag.left() + tagBreite * h / 24.0;
            p.drawLine(QPointF(hx, tag.bottom()), QPointF(hx, tag.bottom() + 4));
        }
    }
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    p.setFont(klein);
    const QFontMetricsF fm(klein);

    // Labels go into the first lane (three above, three below) where they do
    // not run into a label placed before, markers taken from left to right.
    QList<int> reihenfolge;
    for (int i = 0; i < AnzMarken; ++i) {
        const tZeitMarke& marke = z.Marke(i);
        // Only markers inside the span that have a label or a line take part.
        if (marke.Zeit >= z.Von() && marke.Zeit <= z.Bis() && (!marke.Label.isEmpty() || marke.Strich))
            reihenfolge << i;
    }
    // A stable sort keeps markers with equal times in index order.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [this](int a, int b) { return z.Marke(a).Zeit < z.Marke(b).Zeit; });
    constexpr int cBahnen = 6;
    double belegtBis[cBahnen];
    // A far-negative end marks every lane as free.
    std::fill(std::begin(belegtBis), std::end(belegtBis), -1e9);
    for (int i : reihenfolge) {
        const tZeitMarke& marke = z.Marke(i);
        const double mx = x(marke.Zeit);
        const QString text = marke.Label + u' ' + Konventionen::zuQTime(marke.Zeit).toString(QStringLiteral("HH:mm"));
        const double breite = fm.horizontalAdvance(text);
        // Keeps the label inside the widget while centring it on the marker where possible.
        const double links = qBound(0.0, mx - breite / 2, width() - breite);
        int bahn = 0;
        // A lane is free when its last label ended more than 4 px before this one starts. If all
        // are busy, the last lane is used anyway.
        while (bahn < cBahnen - 1 && belegtBis[bahn] > links - 4)
            ++bahn;
        belegtBis[bahn] = links + breite;
        // Even lanes go above the band, odd ones below. Lane 3, for example, is below at level 1:
        // baseline bottom + 18 + 14.
        const bool oben = bahn % 2 == 0;
        const int stufe = bahn / 2;
        const double y = oben ? band.top() - 8 - 14 * stufe : band.bottom() + 18 + 14 * stufe;
        // Markers with a line are drawn 2 px thick, the others 1 px.
        p.setPen(QPen(markenFarbe(i), marke.Strich ? 2 : 1));
        // The line joins label and band: from just below an upper label down to the band's bottom,
        // or from the band's top down to the top of a lower label.
        p.drawLine(QPointF(mx, oben ? y + 3 : band.top()), QPointF(mx, oben ? band.bottom() : y - fm.ascent()));
        p.drawText(QPointF(links, y), text);
    }
}
