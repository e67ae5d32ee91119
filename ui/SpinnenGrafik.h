#pragma once
// The season chart, drawn by the module quorvel_spinne (Qt Charts) from the
// window model. The window shows it; pages and pictures get a chart built the
// same way, laid out for their rectangle. Without the module, the window and
// the pages say why instead.

#include <QString>

class QPainter;
class QRectF;
class TSpinnenDlg;
struct tSpinnenBild;

// What the chart shows, taken from the model.
tSpinnenBild SpinnenBild(const TSpinnenDlg& modell);
// Why there is no chart (the module cannot be loaded) instead of a chart.
QString SpinneFehlt(const QString& grund);
// Draws the chart scaled into the rectangle, laid out for its proportions.
void SpinneZeichnen(const TSpinnenDlg& modell, QPainter& maler, const QRectF& ziel);
// Lets the window model draw itself this way (pages, pictures), also without a view.
void SpinneZeichnerEinsetzen(TSpinnenDlg& modell);
