#pragma once
// Between the season chart's window and pages (SpinnenGrafik, SpinnenDlgView)
// and the module quorvel_spinne (SpinnenModul.cpp), which alone links Qt
// Charts (and with it OpenGL). The module gets what the chart shows as data.

#include "printing/Spinnen.h"

#include <QList>
#include <QRect>
#include <functional>
#include <optional>

class QPainter;
class QRectF;
class QWidget;

// What the chart shows: the window model's title, axes and lines in chart
// order (a missing line keeps its place, and so the colours stay).
struct tSpinnenBild {
    QString Titel;
    tSpinnenAchse LinkeAchse;
    tSpinnenAchse UntereAchse;
    QList<std::optional<tSpinnenSerie>> Serien;
};

// The chart in the window: a QChartView owned by its parent widget.
class TSpinnenAnsichtKern {
public:
    virtual ~TSpinnenAnsichtKern() = default;
    virtual QWidget* Widget() = 0;
    // Where the mouse moves (the view's viewport).
    virtual QWidget* Flaeche() = 0;
    // Replaces everything on the chart.
    virtual void Aufbauen(const tSpinnenBild& bild) = 0;
    // The plot rectangle in viewport pixels.
    virtual QRect Plot() const = 0;
    // The plot rectangle moved (resize, new axes).
    std::function<void()> PlotGeaendert;
};

// The module's C functions.
using tSpinnenAnsichtErzeugen = TSpinnenAnsichtKern*(QWidget* eltern);
// Draws the chart scaled into the rectangle, laid out for its proportions.
using tSpinnenZeichnen = void(const tSpinnenBild* bild, QPainter* maler, const QRectF* ziel);
