#pragma once
// Pictures of a finished QR code matrix: the plain rendering (one pixel per
// module, then stretched) and the dotted one (round modules with a soft halo),
// both followed by blur passes, the overlay logo and the border. All pictures
// are 24 bits per pixel.

#include "publishing/QRSymbol.h"
#include "support/Plattform.h"

#include <QImage>

struct tQRDarstellung {
    int QuietZone = 4;
    int Zoom = 2;
    int Blur = 0;
    TColor Color0 = 0xFFFFFF;
    TColor Color1 = 0x000000;
    bool ShowBorder = false;
    bool ShowOverlay = false;
    bool ShowOvlBorder = false;
    QImage Overlay;
};

QImage GetQRBitmap(const TQRMatrix& matrix, const tQRDarstellung& d);
QImage GetQRBitmapEx(const TQRMatrix& matrix, const tQRDarstellung& d);

// Each pixel becomes a zoom × zoom square.
QImage ScaleBitmap(const QImage& bild, int zoom);
// One in-place 3 × 3 box blur pass; the outermost rows and columns stay.
void BitmapBlur(QImage& bild);
// Bilinear resampling to the new size (nothing happens for a size below 1).
void SmoothResize(QImage& bild, int neueBreite, int neueHoehe);

QRgb QRFarbe(TColor farbe);
