// The module quorvel_spinne: the season chart on Qt Charts, for the window
// and for pages and pictures, loaded the first time a chart is shown or drawn.

#include "ui/SpinnenKern.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

namespace {

// Fonts in pixels: a chart rendered into a page scales as a whole, whereas
// point sizes would be resolved again at the page's resolution.
QFont schrift(int punkte, bool fett) {
    QFont f;
    f.setPixelSize(qRound(punkte * 96.0 / 72.0));
    f.setBold(fett);
    return f;
}

QValueAxis* achse(const tSpinnenAchse& a) {
    auto* ax = new QValueAxis;
    ax->setTitleText(a.Titel);
    ax->setTitleFont(schrift(TSpinnenDlg::AchsenTitelGroesse, true));
    ax->setLabelsFont(schrift(TSpinnenDlg::AchsenTitelGroesse, false));
    ax->setLabelFormat(QStringLiteral("%d"));
    ax->setReverse(a.Invertiert);
    // The range from Minimum to Maximum covers only its share of the plot;
    // the axis is widened so that the share falls where it should.
    const int spanne = a.Maximum - a.Minimum;
    const double anteil = (a.EndProzent - a.StartProzent) / 100.0;
    const double proEinheit = spanne > 0 && anteil > 0 ? spanne / anteil : 1.0;
    const double vor = spanne > 0 ? a.StartProzent / 100.0 * proEinheit : 0.5;
    const double nach = spanne > 0 ? (100.0 - a.EndProzent) / 100.0 * proEinheit : 0.5;
    ax->setRange(a.Minimum - vor, qMax(a.Maximum, a.Minimum) + nach);
    ax->setTickType(QValueAxis::TicksDynamic);
    ax->setTickAnchor(a.Minimum);
    ax->setTickInterval(1);
    ax->setMinorTickCount(0);
    return ax;
}

// Twenty colours that stay apart from each other on screen and paper; the
// chart theme repeats after five.
QColor farbeFuer(int index) {
    static const QRgb farben[] = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2,
                                  0x17becf, 0x7f7f7f, 0xbcbd22, 0x000080, 0x800000, 0x008080, 0xff00ff,
                                  0x6b8e23, 0x00c000, 0x4b0082, 0xff6347, 0x2f4f4f, 0xdaa520};
    return QColor(farben[index % 20]);
}

QImage quadrat(const QColor& farbe) {
    const int seite = 2 * TSpinnenDlg::MarkerGroesse + 1;
    QImage bild(seite, seite, QImage::Format_ARGB32);
    bild.fill(farbe);
    QPainter p(&bild);
    p.setPen(farbe.darker(150));
    p.drawRect(0, 0, seite - 1, seite - 1);
    return bild;
}

void aufbauen(const tSpinnenBild& m, QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* a : chart.axes()) {
        chart.removeAxis(a);
        delete a;
    }
    chart.setTitle(m.Titel);
    chart.setTitleFont(schrift(TSpinnenDlg::TitelGroesse, true));
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setFont(schrift(TSpinnenDlg::LegendenGroesse, false));
    chart.legend()->setVisible(true);
    chart.setAnimationOptions(QChart::NoAnimation);

    QValueAxis* x = achse(m.UntereAchse);
    QValueAxis* y = achse(m.LinkeAchse);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);

    for (qsizetype i = 0; i < m.Serien.size(); ++i) {
        const std::optional<tSpinnenSerie>& s = m.Serien[i];
        if (!s)
            continue;
        // A line with gaps is drawn as one series per unbroken run; only the
        // first run shows in the legend.
        QList<QList<QPointF>> stuecke{{}};
        for (int j = 0; j < s->Werte.size(); ++j) {
            if (s->Werte[j] > 0)
                stuecke.back().append(QPointF(j + 1, s->Werte[j]));
            else if (!stuecke.back().isEmpty())
                stuecke.append(QList<QPointF>());
        }
        if (stuecke.size() > 1 && stuecke.back().isEmpty())
            stuecke.removeLast();
        const QColor farbe = farbeFuer(int(i));
        for (qsizetype k = 0; k < stuecke.size(); ++k) {
            auto* serie = new QLineSeries;
            serie->setName(s->Titel);
            serie->append(stuecke[k]);
            chart.addSeries(serie);
            QPen stift = serie->pen();
            stift.setColor(farbe);
            stift.setWidthF(2);
            serie->setPen(stift);
            serie->setLightMarker(quadrat(farbe));
            serie->setMarkerSize(2 * TSpinnenDlg::MarkerGroesse + 1);
            serie->attachAxis(x);
            serie->attachAxis(y);
            if (k > 0)
                for (QLegendMarker* lm : chart.legend()->markers(serie))
                    lm->setVisible(false);
        }
    }
}

void zeichnen(const tSpinnenBild& m, QPainter& maler, const QRectF& ziel) {
    if (ziel.width() <= 0 || ziel.height() <= 0)
        return;
    // Laid out at a screen-like size of the target's proportions, then scaled.
    const double hoehe = 620.0;
    const QSizeF logisch(hoehe * ziel.width() / ziel.height(), hoehe);
    QGraphicsScene szene;
    auto* chart = new QChart;
    szene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logisch));
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    aufbauen(m, *chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logisch));
    szene.setSceneRect(QRectF(QPointF(0, 0), logisch));
    // The chart lays out its axes, labels and legend in posted events; a
    // chart drawn at once must have them done first.
    if (chart->layout())
        chart->layout()->activate();
    QCoreApplication::sendPostedEvents();
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    szene.render(&maler, ziel, QRectF(QPointF(0, 0), logisch), Qt::IgnoreAspectRatio);
    maler.restore();
}

class TChartAnsicht : public QChartView, public TSpinnenAnsichtKern {
public:
    explicit TChartAnsicht(QWidget* eltern) : QChartView(new QChart, eltern) {
        chart()->setBackgroundRoundness(0);
        setRenderHint(QPainter::Antialiasing);
        connect(chart(), &QChart::plotAreaChanged, this, [this] {
            if (PlotGeaendert)
                PlotGeaendert();
        });
    }
    // The chart goes with the view, after the callback.
    ~TChartAnsicht() override { disconnect(chart(), nullptr, this, nullptr); }
    QWidget* Widget() override { return this; }
    QWidget* Flaeche() override { return viewport(); }
    void Aufbauen(const tSpinnenBild& bild) override { aufbauen(bild, *chart()); }
    QRect Plot() const override { return mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect(); }
};

}  // namespace

extern "C" Q_DECL_EXPORT TSpinnenAnsichtKern* quorvel_spinne_ansicht(QWidget* eltern) {
    return new TChartAnsicht(eltern);
}

extern "C" Q_DECL_EXPORT void quorvel_spinne_zeichnen(const tSpinnenBild* bild, QPainter* maler, const QRectF* ziel) {
    zeichnen(*bild, *maler, *ziel);
}
