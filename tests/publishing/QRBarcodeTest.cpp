// TQRBarcode as the windows use it: properties and their limits, version
// choice, picture sizes, the bound picture and the generation event, and the
// picture operations (stretch, blur, resize, overlay, border).

#include "publishing/QREncode.h"

#include <gtest/gtest.h>
#include <QPainter>

#include <memory>

namespace {

// Exactly 150 characters: the 99-character results link plus filler parameters; several tests
// depend on it choosing version 12, which has 17 + 4·12 = 65 modules per side.
const QString Link150 = QStringLiteral(
    "https://ergebnisse.example.org/turnier/index.html?pfad=Hallencup_2024&jsondatei=hallencup_2024.json"
    "&x=0123456789&x=0123456789&x=0123456789&x=012345678");

// Masks off the alpha byte so that pixels of RGB888, RGB32 and ARGB32 pictures compare by colour
// alone.
QRgb Pixel(const QImage& b, int x, int y) {
    return b.pixel(x, y) & 0xFFFFFF;
}

// Without text there is no symbol: version 0 and a null bitmap stand for that state.
TEST(TQRBarcode, VorgabenOhneSymbol) {
    TQRBarcode qr;
    EXPECT_EQ(qr.Zoom(), 2);
    EXPECT_EQ(qr.QuietZone(), 4);
    EXPECT_EQ(qr.Blur(), 0);
    EXPECT_TRUE(qr.AutoVersion());
    EXPECT_FALSE(qr.DottedQR() || qr.ShowBorder() || qr.ShowOverlay() || qr.ShowOverlayBorder());
    EXPECT_EQ(qr.Color0(), 0xFFFFFF);
    EXPECT_EQ(qr.Color1(), 0x000000);
    EXPECT_TRUE(qr.QRText().isEmpty());
    EXPECT_EQ(qr.Version(), 0);
    EXPECT_TRUE(qr.QRBitmap().isNull());
}

TEST(TQRBarcode, GrenzenDerEigenschaften) {
    TQRBarcode qr;
    qr.setQRText(QStringLiteral("A"));
    const struct {
        void (TQRBarcode::*setzen)(int);
        int (TQRBarcode::*lesen)() const;
        int geschrieben, gelesen;
    } faelle[] = {
        {&TQRBarcode::setZoom, &TQRBarcode::Zoom, 0, 1},
        {&TQRBarcode::setZoom, &TQRBarcode::Zoom, -5, 1},
        {&TQRBarcode::setZoom, &TQRBarcode::Zoom, 100, 100},
        {&TQRBarcode::setZoom, &TQRBarcode::Zoom, 101, 100},
        {&TQRBarcode::setQuietZone, &TQRBarcode::QuietZone, 15, 10},
        {&TQRBarcode::setQuietZone, &TQRBarcode::QuietZone, 10, 10},
        {&TQRBarcode::setQuietZone, &TQRBarcode::QuietZone, -3, 0},
        {&TQRBarcode::setBlur, &TQRBarcode::Blur, 11, 10},
        {&TQRBarcode::setBlur, &TQRBarcode::Blur, 3, 3},
    };
    // Each row is written through a member pointer and read back: zoom is held to 1..100, quiet
    // zone to 0..10 and blur to at most 10.
    for (const auto& f : faelle) {
        (qr.*f.setzen)(f.geschrieben);
        EXPECT_EQ((qr.*f.lesen)(), f.gelesen) << f.geschrieben;
    }

    // Version writes the request: 0 stores 1, above 40 stores 40
    qr.setZoom(1);
    // Zoom 1 and quiet zone 0 make the bitmap width equal to the module count, so version 40 gives
    // 17 + 4·40 = 177 pixels.
    qr.setQuietZone(0);
    qr.setBlur(0);
    qr.setAutoVersion(false);
    qr.setVersion(5);
    EXPECT_EQ(qr.Version(), 5);
    qr.setVersion(0);
    EXPECT_EQ(qr.Version(), 1);
    qr.setVersion(77);
    EXPECT_EQ(qr.Version(), 40);
    EXPECT_EQ(qr.QRBitmap().width(), 177);
    // the version in use may be larger than the request
    qr.setVersion(0);
    // Twenty characters do not fit the requested version 1, so the smallest version that holds
    // them, 3, is used, although the version is fixed.
    qr.setQRText(QString(20, u'z'));
    EXPECT_EQ(qr.Version(), 3);
}

TEST(TQRBarcode, VersionswahlFestOderAutomatisch) {
    TQRBarcode qr;
    qr.setAutoVersion(false);
    qr.setVersion(20);
    qr.setQRText(QStringLiteral("kurz"));
    EXPECT_EQ(qr.Version(), 20);
    // Version 20 has 17 + 80 = 97 modules; with the default quiet zone of 4 on each side and zoom
    // 2 that is (97 + 8)·2 = 210 pixels.
    EXPECT_EQ(qr.QRBitmap().width(), (97 + 8) * 2);

    qr.setVersion(5);
    // The 80 characters push the version in use up to 8 while the request of 5 stays stored, so a
    // shorter text falls back to 5.
    qr.setQRText(QString(80, u'x'));  // needs version 8
    EXPECT_EQ(qr.Version(), 8);
    qr.setQRText(QStringLiteral("kurz"));
    EXPECT_EQ(qr.Version(), 5);  // the request outlives a longer text

    // a request written while the text is still empty (as a window loads its
    // properties one by one) holds for the text that follows
    TQRBarcode laden;
    laden.setAutoVersion(false);
    laden.setVersion(13);
    EXPECT_EQ(laden.Version(), 0);
    laden.setQRText(Link150);
    EXPECT_EQ(laden.Version(), 13);

    laden.setAutoVersion(true);
    // With the automatic choice the smallest fitting version wins, 12 for the 150 characters,
    // below the 13 requested earlier.
    EXPECT_EQ(laden.Version(), 12);
}

TEST(TQRBarcode, BildgroessenEinesErgebnislinks) {
    const struct {
        int zoom;
        bool rand;
        int seite;
    } faelle[] = {{1, false, 73}, {1, true, 75}, {2, false, 146}, {2, true, 148}};
    for (const auto& f : faelle) {
        for (bool punkte : {false, true}) {
            TQRBarcode qr;
            qr.setZoom(f.zoom);
            qr.setShowBorder(f.rand);
            qr.setDottedQR(punkte);
            qr.setQRText(Link150);
            ASSERT_EQ(qr.Version(), 12);
            EXPECT_EQ(qr.QRBitmap().size(), QSize(f.seite, f.seite)) << f.zoom << f.rand << punkte;
            EXPECT_EQ(qr.QRBitmapEx().size(), QSize(f.seite, f.seite));
            // Round modules change neither the size nor the 24-bit depth of the picture.
            EXPECT_EQ(qr.QRBitmap().depth(), 24);
        }
    }
}

TEST(TQRBarcode, LeererOderUnbrauchbarerTextLoeschtBildUndSymbol) {
    TQRBild bild;
    TQRBarcode qr;
    qr.setQRImage(&bild);
    // Whitespace only, 1274 characters (one beyond what version 40 holds in the reading tests) and
    // a euro sign outside Latin-1: each must yield no symbol at all.
    for (const QString& text : {QStringLiteral("   \r\n\t"), QString(1274, u'a'), QStringLiteral("Preis 5 €")}) {
        // Generating a picture first makes each case prove that an existing picture and symbol are
        // cleared, not merely that none was made.
        qr.setQRText(QStringLiteral("vorher"));
        ASSERT_FALSE(bild.Picture().isNull());
        qr.setQRText(text);
        EXPECT_EQ(qr.Version(), 0);
        EXPECT_TRUE(bild.Picture().isNull());
        EXPECT_TRUE(qr.QRBitmap().isNull());
        EXPECT_TRUE(qr.QRBitmapEx().isNull());
        EXPECT_NE(qr.Ergebnis(), tQRErgebnis::Ok);
        EXPECT_FALSE(qr.ErgebnisText().isEmpty());
    }
    // The euro-sign case runs last, so the stored result is its Latin-1 failure.
    EXPECT_EQ(qr.Ergebnis(), tQRErgebnis::NichtLatin1);
}

TEST(TQRBarcode, GebundenesBildUndEreignis) {
    TQRBarcode qr;
    int erzeugt = 0;
    QObject* absender = nullptr;
    qr.OnQRGenerated = [&](QObject* s) {
        ++erzeugt;
        absender = s;
    };
    auto erstes = std::make_unique<TQRBild>();
    qr.setQRText(QStringLiteral("Hallencup"));
    EXPECT_EQ(erzeugt, 1);
    EXPECT_EQ(absender, &qr);
    // Binding a picture generates again (second event) and hands the bitmap to it.
    qr.setQRImage(erstes.get());
    EXPECT_EQ(erzeugt, 2);
    EXPECT_EQ(erstes->Picture(), qr.QRBitmap());

    // unchanged values regenerate nothing, changed ones at once
    qr.setZoom(2);
    qr.setQRText(QStringLiteral("Hallencup"));
    qr.setQRImage(erstes.get());
    EXPECT_EQ(erzeugt, 2);
    qr.setZoom(3);
    EXPECT_EQ(erzeugt, 3);
    // "Hallencup" fits version 2 with 25 modules; (25 + 8)·3 = 99 pixels.
    EXPECT_EQ(erstes->Picture().width(), (25 + 8) * 3);
    qr.setDottedQR(true);
    // With round modules the bound picture gets QRBitmapEx, and QRBitmap returns that same
    // picture.
    EXPECT_EQ(erstes->Picture(), qr.QRBitmapEx());
    EXPECT_EQ(qr.QRBitmap(), qr.QRBitmapEx());

    // a new binding clears the old picture
    TQRBild zweites;
    qr.setQRImage(&zweites);
    EXPECT_TRUE(erstes->Picture().isNull());
    EXPECT_FALSE(zweites.Picture().isNull());

    // a destroyed picture unbinds itself
    qr.setQRImage(erstes.get());
    // After the picture is destroyed the binding is gone, so the next generation neither writes to
    // freed memory nor stops the event.
    erstes.reset();
    EXPECT_EQ(qr.QRImage(), nullptr);
    qr.setQRText(QStringLiteral("weiter"));
    EXPECT_GT(erzeugt, 3);
}

TEST(TQRBarcode, FarbenRandUndZeichenflaeche) {
    TQRBarcode qr;
    qr.setZoom(2);
    // In the 0x00BBGGRR form 0x00FFFF has full red and green and no blue, hence qRgb(255, 255, 0)
    // in the checks.
    qr.setColor0(0x00FFFF);  // yellow as 0x00BBGGRR
    qr.setColor1(0xFF0000);  // blue
    qr.setQRText(QStringLiteral("Farbe"));
    const QImage& b = qr.QRBitmap();
    EXPECT_EQ(Pixel(b, 0, 0), qRgb(255, 255, 0) & 0xFFFFFF);
    // At zoom 2 the quiet zone of 4 modules fills pixels 0..7, so the finder's dark outer ring
    // starts at pixel 8 and is 2 pixels wide.
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(0, 0, 255) & 0xFFFFFF);  // top-left finder corner
    EXPECT_EQ(Pixel(b, 9, 9), qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(Pixel(b, 10, 10), qRgb(255, 255, 0) & 0xFFFFFF);  // its light ring

    // The border is one pixel of Color1 all round and shifts the symbol by one pixel.
    qr.setShowBorder(true);
    const QImage& r = qr.QRBitmap();
    for (int i = 0; i < r.width(); ++i) {
        EXPECT_EQ(Pixel(r, i, 0), qRgb(0, 0, 255) & 0xFFFFFF);
        EXPECT_EQ(Pixel(r, r.width() - 1, i), qRgb(0, 0, 255) & 0xFFFFFF);
    }
    EXPECT_EQ(Pixel(r, 1, 1), qRgb(255, 255, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(r, 9, 9), qRgb(0, 0, 255) & 0xFFFFFF);  // everything moved by one pixel

    QImage flaeche(200, 200, QImage::Format_RGB32);
    flaeche.fill(Qt::green);
    {
        QPainter p(&flaeche);
        qr.QRDrawCanvas(30, 40, p);
    }
    // Pixel 29 lies left of the drawing origin and keeps the green fill; pixel 30 is the border.
    EXPECT_EQ(Pixel(flaeche, 29, 40), qRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(flaeche, 30, 40), qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(Pixel(flaeche, 31, 41), qRgb(255, 255, 0) & 0xFFFFFF);
}

TEST(TQRBarcode, UeberlagerungMittigInDenSeitenverhaeltnissen) {
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    TQRBarcode qr;
    qr.setOverlay(logo);
    qr.setQRText(Link150);  // 65 modules, zoom 2: 146 pixels
    const QImage ohne = qr.QRBitmap();
    qr.setShowOverlay(true);
    // area (65 · 2)² div 10 = 1690: height trunc(√845) = 29, width trunc(√3380) = 58
    const int ox = (146 - 58) / 2, oy = (146 - 29) / 2;
    const QImage& b = qr.QRBitmap();
    const QRgb rot = qRgb(255, 0, 0) & 0xFFFFFF;
    EXPECT_EQ(Pixel(b, ox, oy), rot);
    EXPECT_EQ(Pixel(b, ox + 57, oy + 28), rot);
    // The pixels just outside the 58 × 29 logo are the same as in the picture without overlay.
    EXPECT_EQ(Pixel(b, ox - 1, oy), Pixel(ohne, ox - 1, oy));
    EXPECT_EQ(Pixel(b, ox + 58, oy + 28), Pixel(ohne, ox + 58, oy + 28));
    EXPECT_EQ(Pixel(b, ox, oy + 29), Pixel(ohne, ox, oy + 29));

    // The outline lies one pixel outside the logo on every side, and here it reads white.
    qr.setShowOverlayBorder(true);
    const QImage& r = qr.QRBitmap();
    for (const QPoint p : {QPoint(ox - 1, oy - 1), QPoint(ox + 58, oy - 1), QPoint(ox - 1, oy + 29),
                           QPoint(ox + 58, oy + 29), QPoint(ox + 20, oy - 1)})
        EXPECT_EQ(Pixel(r, p.x(), p.y()), qRgb(255, 255, 255) & 0xFFFFFF) << p.x() << "," << p.y();
    EXPECT_EQ(Pixel(r, ox, oy), rot);

    // a logo of one pixel, or one far too flat for the area, must not break anything
    for (const QSize s : {QSize(1, 1), QSize(5000, 1)}) {
        QImage klein(s, QImage::Format_RGB32);
        klein.fill(Qt::red);
        qr.setOverlay(klein);
        EXPECT_EQ(qr.QRBitmap().width(), 146);
    }
}

TEST(BildOperationen, StreckenWeichzeichnenUndBilinear) {
    QImage m(2, 1, QImage::Format_RGB888);
    m.setPixel(0, 0, qRgb(10, 20, 30));
    m.setPixel(1, 0, qRgb(200, 100, 0));
    // Each pixel becomes a 3 × 3 block, so (2, 2) still belongs to the first pixel and (3, 0) to
    // the second.
    const QImage s = ScaleBitmap(m, 3);
    ASSERT_EQ(s.size(), QSize(6, 3));
    EXPECT_EQ(Pixel(s, 2, 2), qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_EQ(Pixel(s, 3, 0), qRgb(200, 100, 0) & 0xFFFFFF);

    // in place: the second pixel sees the already blurred first one
    QImage b(4, 3, QImage::Format_RGB888);
    b.fill(Qt::black);
    b.setPixel(0, 0, qRgb(90, 180, 9));
    // (1, 1) averages its 3 × 3 neighbourhood by integer division: 90/9 = 10, 180/9 = 20, 9/9 = 1;
    // (2, 1) then sees only that new (1, 1) in its neighbourhood: 10/9 = 1, 20/9 = 2, 1/9 = 0.
    BitmapBlur(b);
    EXPECT_EQ(Pixel(b, 1, 1), qRgb(10, 20, 1) & 0xFFFFFF);
    EXPECT_EQ(Pixel(b, 2, 1), qRgb(1, 2, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(b, 0, 0), qRgb(90, 180, 9) & 0xFFFFFF);  // the edges stay

    // scale factor new ÷ (old − 1); halves round to even
    const struct {
        int links, rechts, neu, x, erwartet;
    } faelle[] = {{0, 90, 3, 1, 30}, {0, 90, 3, 2, 60}, {0, 3, 2, 1, 2}, {0, 5, 2, 1, 2}, {0, 7, 2, 1, 4}};
    for (const auto& f : faelle) {
        QImage q(2, 1, QImage::Format_RGB888);
        q.setPixel(0, 0, qRgb(f.links, 0, 0));
        q.setPixel(1, 0, qRgb(f.rechts, 0, 0));
        SmoothResize(q, f.neu, 1);
        ASSERT_EQ(q.width(), f.neu);
        EXPECT_EQ(qRed(q.pixel(f.x, 0)), f.erwartet) << f.rechts << " " << f.neu << " " << f.x;
    }
    QImage punkt(1, 1, QImage::Format_RGB888);
    punkt.fill(Qt::red);
    // A single pixel has old − 1 = 0, yet it must stretch to 4 × 3 and stay red throughout.
    SmoothResize(punkt, 4, 3);
    EXPECT_EQ(punkt.size(), QSize(4, 3));
    EXPECT_EQ(Pixel(punkt, 3, 2), qRgb(255, 0, 0) & 0xFFFFFF);
}

TEST(TQRBarcode, WeichzeichnenVeraendertNurDasInnere) {
    TQRBarcode qr;
    qr.setQRText(QStringLiteral("Blur"));
    const QImage scharf = qr.QRBitmap();
    // Negative blur must leave the picture identical to the sharp one.
    qr.setBlur(-2);  // 0 or less: no blur
    EXPECT_EQ(qr.QRBitmap(), scharf);
    qr.setBlur(2);
    const QImage& weich = qr.QRBitmap();
    // the finder's corner module (pixels 8..9) shades into the light ring
    EXPECT_NE(weich, scharf);
    EXPECT_GT(qRed(weich.pixel(8, 8)), 0);
    EXPECT_LT(qRed(weich.pixel(8, 8)), 255);
    // The outer pixel (0, 0) is left unchanged by the blur.
    EXPECT_EQ(Pixel(weich, 0, 0), Pixel(scharf, 0, 0));
}

}  // namespace
