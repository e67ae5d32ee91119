#pragma once
// The season chart on Qt Charts, built from the window model. The window shows
// it; pages and pictures get a chart built the same way, laid out for their
// rectangle.

class QChart;
class QPainter;
class QRectF;
class TSpinnenDlg;

// Replaces everything on the chart by the model's title, axes and lines.
void SpinnenChartAufbauen(const TSpinnenDlg& modell, QChart& chart);
// Draws the chart scaled into the rectangle, laid out for its proportions.
void SpinneZeichnen(const TSpinnenDlg& modell, QPainter& maler, const QRectF& ziel);
// Lets the window model draw itself this way (pages, pictures), also without a view.
void SpinneZeichnerEinsetzen(TSpinnenDlg& modell);
