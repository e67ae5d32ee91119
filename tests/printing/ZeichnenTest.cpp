/*
 * Draws with the helpers of printing/Drutils.h on white images and judges the result by its
 * pixels. The bounding box of dark pixels, the "ink", gives where and how large something was
 * drawn. The ink of the same text drawn plainly at a known point size is the yardstick for the
 * size RechteckMitText chose. Most tests also check that the call leaves the painter's font as it
 * was.
 */
#include "printing/Drutils.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

namespace {

// Sheets at the printer's 600 pixels per inch.
QImage blatt(int b, int h, QColor grund = Qt::white) {
    QImage img(b, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(23622);
    img.setDotsPerMeterY(23622);
    img.fill(grund);
    return img;
}

// One fixed family, so ink sizes compare between drawings; the point size becomes pixels through
// the sheet's resolution.
QFont schrift(int groesse) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(groesse);
    return f;
}

// A grey level below 160 of 255 counts as ink, so only the darker antialiased edge pixels join the
// text.
bool istTinte(QRgb p) {
    return qGray(p) < 160;
}

// Bounding box of the ink (dark pixels) on a white sheet.
QRect tinte(const QImage& img) {
    // Starts as an empty rectangle, so a sheet without ink gives an invalid QRect, which the tests
    // read as nothing drawn.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (istTinte(img.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Both bounds are inclusive: bottom() and right() are the last pixel row and column.
int tintenMenge(const QImage& img, const QRect& bereich) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += istTinte(img.pixel(x, y));
    return n;
}

// The ink of a text drawn plainly at a given size, for comparing heights.
QRect tinteBeiGroesse(const QString& text, int groesse) {
    // 4000 pixels wide so even long texts at size 10 are not clipped; the baseline sits at y 300.
    QImage img = blatt(4000, 400);
    QPainter p(&img);
    p.setFont(schrift(groesse));
    p.drawText(QPoint(100, 300), text);
    p.end();
    return tinte(img);
}

struct Kasten {
    QImage img;
    QFont schriftDanach;
    QBrush pinselDanach;
};

Kasten zeichnen(QSize blattGroesse, QRect r, int hoehe, const QString& text, bool rand, bool fuellen, bool anpassen,
                tTextPos pos, bool gedreht, bool fussnote, int groesse = 10, QColor grund = Qt::white, int stift = 1) {
    // Records the painter's font and brush after the call, so tests can see what RechteckMitText
    // leaves behind.
    Kasten k{blatt(blattGroesse.width(), blattGroesse.height(), grund), {}, {}};
    QPainter p(&k.img);
    p.setFont(schrift(groesse));
    p.setPen(QPen(Qt::black, stift));
    RechteckMitText(p, r, hoehe, text, QStringLiteral("nicht dieser"), true, rand, fuellen, anpassen, pos, gedreht,
                    fussnote);
    k.schriftDanach = p.font();
    k.pinselDanach = p.brush();
    return k;
}

TEST(RechteckMitText, ZuBreiterTextSchrumpftBisGroesseFuenfUndWirdGekuerzt) {
    // Smaller only down to the footnote size; then cut with "…" inside the box,
    // never over the neighbouring cells.
    const QString text = QStringLiteral("Sehr langer Mannschaftsname FC Musterstadt 1899 e.V. Jugend");
    const QRect r(1500, 200, 300, 100);
    // The 300 pixel box is narrower than the text even at size 5, so the text is shrunk to 5 and
    // then cut: its ink is as tall as at size 5 but narrower.
    const Kasten k = zeichnen({3300, 500}, r, 0, text, false, false, true, PosMitte, false, false);
    const QRect t = tinte(k.img);
    EXPECT_GE(t.left(), r.left());
    EXPECT_LE(t.right(), r.right());
    EXPECT_NEAR(t.height(), tinteBeiGroesse(text, 5).height(), 1);
    EXPECT_LT(t.width(), tinteBeiGroesse(text, 5).width());
    // The painter's font is back at 10 after the call.
    EXPECT_EQ(k.schriftDanach.pointSize(), 10);
}

TEST(RechteckMitText, TextPasstNachDemSchrumpfenInDenRahmen) {
    const QString text = QStringLiteral("FC Musterstadt");
    const QRect r(100, 100, 1200, 150);
    const Kasten k = zeichnen({1500, 400}, r, 0, text, true, false, true, PosMitte, false, false, 20);
    // Largest size whose text cell fits the room inside the frame.
    int erwartet = 20;
    // Counts down from 20 to the first size whose text cell fits the box less the frame pixel and
    // a margin: 150 − 1 − 2 = 147 pixels high, 1200 − 1 − 6 = 1193 wide.
    for (;; --erwartet) {
        QFontMetrics fm(schrift(erwartet), &k.img);
        if (fm.height() <= r.height() - 1 - 2 && fm.horizontalAdvance(text) <= r.width() - 1 - 6)
            break;
    }
    ASSERT_LT(erwartet, 20);
    // Cuts the one-pixel frame off, so only text ink is measured.
    QImage ohneRahmen = k.img.copy(r.adjusted(1, 1, -1, -1));
    const QRect t = tinte(ohneRahmen);
    EXPECT_NEAR(t.height(), tinteBeiGroesse(text, erwartet).height(), 1);
    EXPECT_EQ(k.schriftDanach.pointSize(), 20);
}

TEST(RechteckMitText, FussnoteSitztInFuenfPunktZentriertAufDerUnterkante) {
    const QString text = QStringLiteral("Änderungen vorbehalten");
    const QRect r(200, 100, 1600, 400);
    const Kasten k = zeichnen({2000, 600}, r, 0, text, false, false, true, PosMitte, false, true, 12);
    const QRect t = tinte(k.img);
    const QFontMetrics fm(schrift(5), &k.img);
    // The text cell ends one pixel above the box's bottom edge.
    const int zellenUnterkante = r.top() + r.height() - 1;
    EXPECT_LE(t.bottom(), zellenUnterkante);
    // The ink ends no higher than a descent and two pixels above that row, so the baseline sits
    // near the bottom edge.
    EXPECT_GE(t.bottom(), zellenUnterkante - fm.descent() - 2);
    EXPECT_NEAR(t.center().x(), r.center().x(), 4);
    EXPECT_NEAR(t.height(), tinteBeiGroesse(text, 5).height(), 1);
    EXPECT_EQ(k.schriftDanach.pointSize(), 12);
}

TEST(RechteckMitText, WaagerechteLageUndHoeheZumZentrieren) {
    const QString text = QStringLiteral("Tabelle");
    const QRect r(100, 100, 2000, 400);
    const auto tinteBei = [&](tTextPos pos, int hoehe) {
        return tinte(zeichnen({2300, 700}, r, hoehe, text, false, false, true, pos, false, false).img);
    };
    const QRect links = tinteBei(PosLinks, 0);
    const QRect mitte = tinteBei(PosMitte, 0);
    const QRect rechts = tinteBei(PosRechts, 0);
    EXPECT_GE(links.left(), r.left());
    // Left alignment leaves at most 15 pixels to the box edge; right alignment likewise below.
    EXPECT_LE(links.left(), r.left() + 15);
    EXPECT_LE(rechts.right(), r.left() + r.width() - 1);
    EXPECT_GE(rechts.right(), r.left() + r.width() - 1 - 15);
    EXPECT_NEAR(mitte.center().x(), r.center().x(), 4);
    // Vertically centred in Hoehe, or in the box when Hoehe is 0.
    EXPECT_NEAR(mitte.center().y(), r.center().y(), 25);
    const QRect obenZentriert = tinteBei(PosMitte, 100);
    // With Hoehe 100 the text centres in the top 100 pixels instead of the whole 400, so its top
    // moves up by (400 − 100) / 2 = 150.
    EXPECT_NEAR(mitte.top() - obenZentriert.top(), 150, 1);
}

TEST(RechteckMitText, OhneAnpassenStehtDerTextObenLinksInVollerGroesse) {
    const QString text = QStringLiteral("Viel zu langer Text");
    const QRect r(100, 100, 300, 60);
    const Kasten k = zeichnen({3000, 400}, r, 0, text, false, false, false, PosMitte, false, false);
    const QRect t = tinte(k.img);
    EXPECT_GE(t.left(), r.left());
    EXPECT_LE(t.left(), r.left() + 15);
    EXPECT_GE(t.top(), r.top());
    EXPECT_LE(t.top(), r.top() + 40);
    // Without anpassen the text keeps size 10 and runs past the 300 pixel box to the right.
    EXPECT_NEAR(t.width(), tinteBeiGroesse(text, 10).width(), 2);
}

TEST(RechteckMitText, RahmenUndFuellungLiegenInnerhalbDesRechtecks) {
    // The sheet is blue so every untouched pixel shows; grau is the fill colour.
    const QRgb blau = qRgb(0, 0, 255), schwarz = qRgb(0, 0, 0), grau = qRgb(0xF4, 0xF4, 0xF4);
    struct Fall {
        bool rand, fuellen;
        QRgb amRand, innen;
        Qt::BrushStyle pinsel;
    };
    const Fall faelle[] = {
        {true, true, schwarz, grau, Qt::SolidPattern},
        {true, false, schwarz, blau, Qt::NoBrush},
        {false, true, blau, grau, Qt::SolidPattern},  // the fill keeps a pen width off the edge
        {false, false, blau, blau, Qt::NoBrush},
    };
    const QRect r(100, 100, 400, 200);
    for (const Fall& f : faelle) {
        const Kasten k =
            zeichnen({600, 400}, r, 0, QString(), f.rand, f.fuellen, true, PosMitte, false, false, 10, QColor(blau), 3);
        const std::string fall = std::to_string(f.rand) + std::to_string(f.fuellen);
        // With the 3 pixel pen the frame covers x 100 to 102 and 497 to 499, all inside r; the
        // third pixel in, such as 103, is already inside.
        for (const QPoint rand : {QPoint(100, 200), QPoint(102, 200), QPoint(499, 200), QPoint(497, 200),
                                  QPoint(300, 100), QPoint(300, 102), QPoint(300, 299), QPoint(300, 297)})
            EXPECT_EQ(k.img.pixel(rand), f.amRand) << fall << " bei " << rand.x() << ',' << rand.y();
        for (const QPoint innen : {QPoint(103, 200), QPoint(496, 200), QPoint(300, 103), QPoint(300, 296)})
            EXPECT_EQ(k.img.pixel(innen), f.innen) << fall << " bei " << innen.x() << ',' << innen.y();
        // One pixel outside r stays blue in every case.
        for (const QPoint aussen : {QPoint(99, 200), QPoint(500, 200), QPoint(300, 99), QPoint(300, 300)})
            EXPECT_EQ(k.img.pixel(aussen), blau) << fall;
        // Unlike the font, the brush set for the fill stays on the painter.
        EXPECT_EQ(k.pinselDanach.style(), f.pinsel) << fall;
        if (f.fuellen) {
            EXPECT_EQ(k.pinselDanach.color(), QColor(grau));
        }
    }
}

TEST(RechteckMitText, GedrehterTextLiestNachObenUndBeginntAnDerUnterkante) {
    // Heavy letters first and light dots after, so the ink's distribution shows which way the text
    // reads.
    const QString text = QStringLiteral("WWWW..........");
    const QRect r(300, 200, 300, 2500);
    struct Fall {
        tTextPos pos;
        bool untenBuendig;
    };
    for (const Fall f : {Fall{PosLinks, true}, Fall{PosRechts, false}}) {
        const Kasten k = zeichnen({1000, 3000}, r, 0, text, false, false, true, f.pos, true, false);
        const QRect t = tinte(k.img);
        ASSERT_TRUE(t.isValid());
        // A vertical strip: more than three times as tall as wide.
        EXPECT_GT(t.height(), 3 * t.width());
        EXPECT_GE(t.left(), r.left());
        EXPECT_LE(t.right(), r.right());
        // The heavy "W"s come first, so reading upwards they sit below the dots.
        const QRect obereHaelfte(t.left(), t.top(), t.width(), t.height() / 2);
        const QRect untereHaelfte(t.left(), t.top() + t.height() / 2, t.width(), t.height() - t.height() / 2);
        EXPECT_GT(tintenMenge(k.img, untereHaelfte), 2 * tintenMenge(k.img, obereHaelfte));
        // PosLinks puts the start of the upward text at the box's bottom edge, PosRechts puts its
        // end at the top.
        if (f.untenBuendig) {
            EXPECT_LE(t.bottom(), r.top() + r.height());
            EXPECT_GE(t.bottom(), r.top() + r.height() - 20);
        } else {
            // Measured in the canvas font, drawn in the slightly smaller rotated
            // one: the end falls a little short of the top edge.
            EXPECT_GE(t.top(), r.top());
            EXPECT_LE(t.top(), r.top() + t.height() / 10);
        }
        EXPECT_EQ(k.schriftDanach.pointSize(), 10);
    }
}

TEST(TextOutRotated, NimmtWederFettNochKursivMitUndZeichnetLeerNichts) {
    const auto zeichne = [](bool fett, const QString& text) {
        QImage img = blatt(600, 600);
        QPainter p(&img);
        QFont f = schrift(10);
        f.setBold(fett);
        f.setItalic(fett);
        p.setFont(f);
        TextOutRotated(p, 200, 500, 900, 9.0, text);
        return img;
    };
    const QImage normal = zeichne(false, QStringLiteral("Abc"));
    // Compared pixel by pixel: bold and italic change nothing.
    EXPECT_EQ(zeichne(true, QStringLiteral("Abc")), normal);
    // Empty text leaves the sheet without ink.
    EXPECT_FALSE(tinte(zeichne(false, QString())).isValid());
    // Height round(Faktor × size) is the cell height: 90 pixels across, drawn right of x.
    const QRect t = tinte(normal);
    EXPECT_GE(t.left(), 200);
    EXPECT_LE(t.right(), 200 + 90);
    EXPECT_LE(t.bottom(), 500);
}

TEST(CenterText, ZuGrosserTextErgibtNegativeVersaetze) {
    QImage img = blatt(100, 100);
    QPainter p(&img);
    p.setFont(schrift(10));
    tText t;
    t.Zeile = QStringLiteral("Ein ziemlich langer Text");
    // CenterText stores the text's size in Br and Hi and the offsets that centre it in a 20 × 10
    // area in x and y; a text 200 wide gives x = (20 − 200) / 2 = −90.
    CenterText(p, 20, 10, t);
    EXPECT_GT(t.Br, 20);
    EXPECT_GT(t.Hi, 10);
    EXPECT_LT(t.x, 0);
    EXPECT_LT(t.y, 0);
    // Twice the offset plus the size equals the area within a pixel, which allows for rounding an
    // odd difference.
    EXPECT_LE(std::abs(2 * t.x + t.Br - 20), 1);
    EXPECT_LE(std::abs(2 * t.y + t.Hi - 10), 1);
}

TEST(BitmapDrucken, StrecktDasGanzeBildInDasRechteck) {
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.setPixel(0, 0, qRgb(255, 0, 0));
    bild.setPixel(1, 0, qRgb(0, 255, 0));
    bild.setPixel(0, 1, qRgb(0, 0, 255));
    bild.setPixel(1, 1, qRgb(0, 0, 0));
    QImage img = blatt(200, 200);
    QPainter p(&img);
    // The 2 × 2 image stretched to 100 × 100 gives each source pixel a 50 × 50 quarter, sampled at
    // the quarters' centres.
    BitmapDrucken(p, QRect(50, 50, 100, 100), bild);
    // An empty image draws nothing.
    BitmapDrucken(p, QRect(0, 0, 40, 40), QImage());
    p.end();
    // Smoothed stretching may blend a few levels at the sample points.
    const auto nahe = [&](QPoint pt, QRgb soll) {
        const QRgb ist = img.pixel(pt);
        return std::abs(qRed(ist) - qRed(soll)) <= 8 && std::abs(qGreen(ist) - qGreen(soll)) <= 8 &&
               std::abs(qBlue(ist) - qBlue(soll)) <= 8;
    };
    EXPECT_TRUE(nahe({75, 75}, qRgb(255, 0, 0)));
    EXPECT_TRUE(nahe({125, 75}, qRgb(0, 255, 0)));
    EXPECT_TRUE(nahe({75, 125}, qRgb(0, 0, 255)));
    EXPECT_TRUE(nahe({125, 125}, qRgb(0, 0, 0)));
    // Columns 49 and 150 lie just outside the target rectangle and stay white.
    EXPECT_EQ(img.pixel(49, 100), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(150, 100), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255));
}

}  // namespace
