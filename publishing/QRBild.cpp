/*
 * Renders a finished QR matrix as 24-bit RGB pictures in two ways. GetQRBitmap paints one pixel
 * per module inside a light quiet zone and stretches it with ScaleBitmap. GetQRBitmapEx draws each
 * module as a disc ten pixels wide, blurs eleven times to grow a halo and draws the discs again.
 * It then shrinks the result with SmoothResize to the size the plain rendering would have. Both
 * then pass through Nachbearbeiten for the blur passes, the centred logo and the border, and a
 * picture that cannot be allocated comes back null.
 */
#include "publishing/QRBild.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr QImage::Format Format24 = QImage::Format_RGB888;
constexpr int PunktRaster = 10;  // pixels per module of the dotted drawing
// Blur passes that give the dotted drawing its soft halo before the discs are drawn again on top
// of it.
constexpr int HofDurchgaenge = 11;

// p points at the pixel's first byte, and RGB888 keeps red, green and blue in that order.
void PixelSetzen(uchar* p, QRgb farbe) {
    p[0] = uchar(qRed(farbe));
    p[1] = uchar(qGreen(farbe));
    p[2] = uchar(qBlue(farbe));
}

QImage Flaeche(int breite, int hoehe, QRgb farbe) {
    QImage bild(breite, hoehe, Format24);
    if (!bild.isNull())
        bild.fill(QColor(farbe));
    return bild;
}

// Horizontal and vertical one-pixel lines, clipped to the picture.
void Rahmen(QImage& bild, int links, int oben, int rechts, int unten, QRgb farbe) {
    // Points outside the picture are skipped, so a frame may run past the picture's edges.
    auto punkt = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
            PixelSetzen(bild.scanLine(y) + 3 * x, farbe);
    };
    for (int x = links; x <= rechts; ++x) {
        punkt(x, oben);
        punkt(x, unten);
    }
    for (int y = oben; y <= unten; ++y) {
        punkt(links, y);
        punkt(rechts, y);
    }
}

// Blur passes, the overlay logo centred over the symbol, the outer border.
void Nachbearbeiten(QImage& bild, int groesse, const tQRDarstellung& d) {
    for (int i = 0; i < d.Blur; ++i)
        BitmapBlur(bild);
    if (d.ShowOverlay && !d.Overlay.isNull() && d.Overlay.width() > 0 && d.Overlay.height() > 0) {
        // one tenth of the symbol without quiet zone, in the logo's proportions
        const double flaeche = double((qint64(groesse) * d.Zoom) * (qint64(groesse) * d.Zoom) / 10);
        const double b0 = d.Overlay.width();
        const double h0 = d.Overlay.height();
        // For groesse 21 and Zoom 2: 42 × 42 = 1764, and integer division by 10 gives 176. A
        // square logo then gets b = h = trunc(√176) = 13, and a logo twice as wide as high gets b
        // = 18, h = 9.
        const int h = int(std::trunc(std::sqrt(h0 / b0 * flaeche)));
        const int b = int(std::trunc(std::sqrt(b0 / h0 * flaeche)));
        if (b > 0 && h > 0) {
            // transparent parts of a logo show the light colour
            QImage logo = Flaeche(d.Overlay.width(), d.Overlay.height(), QRFarbe(d.Color0));
            {
                QPainter p(&logo);
                p.drawImage(0, 0, d.Overlay);
            }
            SmoothResize(logo, b, h);
            // Centred by integer halving: a 58-pixel picture and a 13-pixel logo give ox = 22,
            // leaving 22 pixels to the left and 23 to the right.
            const int ox = (bild.width() - b) / 2;
            const int oy = (bild.height() - h) / 2;
            {
                QPainter p(&bild);
                p.drawImage(ox, oy, logo);
            }
            // The frame lies one pixel outside the logo, from ox − 1 to ox + b, in the light
            // colour.
            if (d.ShowOvlBorder)
                Rahmen(bild, ox - 1, oy - 1, ox + b, oy + h, QRFarbe(d.Color0));
        }
    }
    if (d.ShowBorder) {
        // Two pixels larger each way; if it cannot be allocated the result is emptied rather than
        // returned without border.
        QImage mitRand = Flaeche(bild.width() + 2, bild.height() + 2, QRFarbe(d.Color0));
        if (mitRand.isNull()) {
            bild = QImage();
            return;
        }
        // Each row goes one row down and three bytes (one pixel) right, leaving a one-pixel ring
        // that Rahmen then paints entirely in the dark colour.
        for (int y = 0; y < bild.height(); ++y)
            std::memcpy(mitRand.scanLine(y + 1) + 3, bild.constScanLine(y), std::size_t(3 * bild.width()));
        Rahmen(mitRand, 0, 0, mitRand.width() - 1, mitRand.height() - 1, QRFarbe(d.Color1));
        bild = std::move(mitRand);
    }
}

}  // namespace

// TColor keeps red in the low byte: 0x123456 gives red 0x56, green 0x34, blue 0x12.
QRgb QRFarbe(TColor farbe) {
    return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

QImage ScaleBitmap(const QImage& bild, int zoom) {
    // Converted first so the byte copies below can rely on three bytes per pixel; a zoom of 1
    // yields a plain copy.
    const QImage quelle = bild.convertToFormat(Format24);
    QImage ziel(quelle.width() * zoom, quelle.height() * zoom, Format24);
    if (ziel.isNull())
        return ziel;
    for (int y = 0; y < quelle.height(); ++y) {
        const uchar* q = quelle.constScanLine(y);
        // Only the first row of each zoom-high band is built pixel by pixel and then copied zoom −
        // 1 times; a 29 × 29 picture at zoom 2 becomes 58 × 58.
        uchar* z = ziel.scanLine(y * zoom);
        for (int x = 0; x < quelle.width(); ++x)
            for (int k = 0; k < zoom; ++k)
                std::memcpy(z + 3 * (x * zoom + k), q + 3 * x, 3);
        for (int k = 1; k < zoom; ++k)
            std::memcpy(ziel.scanLine(y * zoom + k), z, std::size_t(3 * ziel.width()));
    }
    return ziel;
}

namespace {

// Carries the above-plus-below sums of three columns and the middle row's values along the row, so
// each pixel reads one new column. The nine samples are divided by 9 and truncated: nine of 200
// stay 200, eight of 255 and one of 0 give 226.
void KanalWeichzeichnen(QImage& bild, int c) {
    const int b = bild.width();
    for (int y = 1; y + 1 < bild.height(); ++y) {
        // the row above is already blurred, the row below not yet; the pixel to
        // the left is taken after its own blur
        const uchar* oben = bild.constScanLine(y - 1);
        const uchar* unten = bild.constScanLine(y + 1);
        uchar* mitte = bild.scanLine(y);
        int spalteLinks = oben[c] + unten[c];
        int spalteMitte = oben[3 + c] + unten[3 + c];
        int links = mitte[c];
        int hier = mitte[3 + c];
        for (int x = 1; x + 1 < b; ++x) {
            const int i = 3 * x + c;
            const int spalteRechts = oben[i + 3] + unten[i + 3];
            const int rechts = mitte[i + 3];
            const int neu = (spalteLinks + spalteMitte + spalteRechts + links + hier + rechts) / 9;
            mitte[i] = uchar(neu);
            spalteLinks = spalteMitte;
            spalteMitte = spalteRechts;
            links = neu;
            hier = rechts;
        }
    }
}

// True only when every pixel has equal red, green and blue; an empty picture counts as grey.
bool Grau(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* z = bild.constScanLine(y);
        for (int x = 0; x < bild.width(); ++x, z += 3)
            if (z[0] != z[1] || z[1] != z[2])
                return false;
    }
    return true;
}

}  // namespace

void BitmapBlur(QImage& bild) {
    if (bild.isNull())
        return;
    // Converted before the size check, so even a picture too small to blur leaves in RGB888.
    if (bild.format() != Format24)
        bild = bild.convertToFormat(Format24);
    // Below 3 pixels in either direction there is no interior pixel to blur.
    if (bild.width() < 3 || bild.height() < 3)
        return;
    if (!Grau(bild)) {
        for (int c = 0; c < 3; ++c)
            KanalWeichzeichnen(bild, c);
        return;
    }
    // equal channels stay equal: blur one and copy it (black and white symbols)
    KanalWeichzeichnen(bild, 0);
    // The first and last rows were never changed and already have equal channels, so only the
    // interior rows need the copy.
    for (int y = 1; y + 1 < bild.height(); ++y) {
        uchar* z = bild.scanLine(y);
        for (int x = 0; x < bild.width(); ++x, z += 3)
            z[1] = z[2] = z[0];
    }
}

void SmoothResize(QImage& bild, int neueBreite, int neueHoehe) {
    if (bild.isNull() || neueBreite < 1 || neueHoehe < 1)
        return;
    const QImage quelle = bild.convertToFormat(Format24);
    QImage ziel(neueBreite, neueHoehe, Format24);
    // The emptied picture is what callers test with isNull.
    if (ziel.isNull()) {
        bild = QImage();
        return;
    }
    const int qb = quelle.width();
    const int qh = quelle.height();
    // source position of a target pixel: its integer part and the fraction
    auto teilen = [](int stelle, int neu, int alt, int& ganz, double& bruch) {
        // Source position = stelle × (alt − 1) / neu. Enlarging 4 pixels to 8, target x = 5 lands
        // at 1.875, giving ganz 1 and bruch 0.875. The last target pixel stays short of the last
        // source pixel, and a one-pixel source maps everything to 0.
        const double pos = alt > 1 ? double(stelle) / (double(neu) / double(alt - 1)) : 0.0;
        ganz = std::min(int(pos), alt - 1);
        bruch = pos - ganz;
    };
    // Column positions are the same for every row, so they are worked out once.
    std::vector<int> sx(std::size_t(neueBreite), 0);
    std::vector<double> fx(std::size_t(neueBreite), 0.0);
    for (int x = 0; x < neueBreite; ++x)
        teilen(x, neueBreite, qb, sx[std::size_t(x)], fx[std::size_t(x)]);
    for (int y = 0; y < neueHoehe; ++y) {
        int sy = 0;
        double fy = 0.0;
        teilen(y, neueHoehe, qh, sy, fy);
        const uchar* z1 = quelle.constScanLine(sy);
        // The clamp keeps the second row inside the source, which matters for a source one row
        // high.
        const uchar* z2 = quelle.constScanLine(std::min(sy + 1, qh - 1));
        uchar* z = ziel.scanLine(y);
        for (int x = 0; x < neueBreite; ++x) {
            const int x1 = 3 * sx[std::size_t(x)];
            const int x2 = 3 * std::min(sx[std::size_t(x)] + 1, qb - 1);
            const double f = fx[std::size_t(x)];
            // The four weights sum to 1: with f = 0.875 and fy = 0, only row z1 counts, its two
            // samples weighted 1/8 and 7/8.
            const double w11 = (1 - f) * (1 - fy), w21 = f * (1 - fy), w12 = (1 - f) * fy, w22 = f * fy;
            for (int c = 0; c < 3; ++c) {
                const double wert = z1[x1 + c] * w11 + z1[x2 + c] * w21 + z2[x1 + c] * w12 + z2[x2 + c] * w22;
                // Rounded to the nearest integer and held within the byte range.
                z[3 * x + c] = uchar(std::clamp(std::nearbyint(wert), 0.0, 255.0));
            }
        }
    }
    bild = std::move(ziel);
}

QImage GetQRBitmap(const TQRMatrix& m, const tQRDarstellung& d) {
    // A 21-module symbol with quiet zone 4 gives 29 pixels, then 58 after Zoom 2.
    const int seite = m.Groesse + 2 * d.QuietZone;
    QImage bild = Flaeche(seite, seite, QRFarbe(d.Color0));
    if (bild.isNull())
        return bild;
    const QRgb dunkel = QRFarbe(d.Color1);
    for (int y = 0; y < m.Groesse; ++y) {
        uchar* z = bild.scanLine(d.QuietZone + y) + 3 * d.QuietZone;
        for (int x = 0; x < m.Groesse; ++x)
            if (m.Dunkel(x, y))
                PixelSetzen(z + 3 * x, dunkel);
    }
    bild = ScaleBitmap(bild, d.Zoom);
    // Post-processing runs only when stretching succeeded; a null picture goes back as it is.
    if (!bild.isNull())
        Nachbearbeiten(bild, m.Groesse, d);
    return bild;
}

QImage GetQRBitmapEx(const TQRMatrix& m, const tQRDarstellung& d) {
    // Ten pixels per module plus one: 21 modules with quiet zone 4 give 291 pixels.
    const int seite = PunktRaster * m.Groesse + 2 * PunktRaster * d.QuietZone + 1;
    QImage bild = Flaeche(seite, seite, QRFarbe(d.Color0));
    if (bild.isNull())
        return bild;
    // the disc inscribed in a 10 × 10 square: pixel centres within radius 5
    static const std::vector<std::pair<int, int>> scheibe = [] {
        std::vector<std::pair<int, int>> s;
        const double r = PunktRaster / 2.0;
        for (int py = 0; py < PunktRaster; ++py) {
            // von and bis start past both ends of the row. In row 0 the centres within radius 5
            // are columns 3 to 6, and in rows 4 and 5 all ten columns are.
            int von = PunktRaster, bis = -1;
            for (int px = 0; px < PunktRaster; ++px)
                if ((px + 0.5 - r) * (px + 0.5 - r) + (py + 0.5 - r) * (py + 0.5 - r) <= r * r) {
                    von = std::min(von, px);
                    bis = std::max(bis, px);
                }
            s.emplace_back(von, bis);
        }
        return s;
    }();
    const QRgb dunkel = QRFarbe(d.Color1);
    auto punkteZeichnen = [&] {
        for (int y = 0; y < m.Groesse; ++y)
            for (int x = 0; x < m.Groesse; ++x) {
                if (!m.Dunkel(x, y))
                    continue;
                // Top-left pixel of the module's cell, with the quiet zone counted in modules.
                const int px = PunktRaster * (x + d.QuietZone);
                const int py = PunktRaster * (y + d.QuietZone);
                for (int k = 0; k < PunktRaster; ++k) {
                    uchar* z = bild.scanLine(py + k);
                    for (int i = scheibe[std::size_t(k)].first; i <= scheibe[std::size_t(k)].second; ++i)
                        PixelSetzen(z + 3 * (px + i), dunkel);
                }
            }
    };
    // Discs, then the halo from the blurs, then the discs again, so each module keeps a solid core
    // over its own blurred halo.
    punkteZeichnen();
    for (int i = 0; i < HofDurchgaenge; ++i)
        BitmapBlur(bild);
    punkteZeichnen();
    // Shrinks to the plain rendering's size, (21 + 8) × 2 = 58 pixels for the example above.
    const int ziel = (m.Groesse + 2 * d.QuietZone) * d.Zoom;
    SmoothResize(bild, ziel, ziel);
    if (!bild.isNull())
        Nachbearbeiten(bild, m.Groesse, d);
    return bild;
}
