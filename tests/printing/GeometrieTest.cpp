/*
 * Tests the conversions between millimetres and device pixels, with optional margin offset and
 * scale, the round-half-to-even rule, the minimum pen width, and the device values reported by
 * TTestDrucker and TPdfDrucker, including zeros for a null printer. TTestDrucker is given 300 ppi
 * vertically while keeping 600 ppi horizontally, so X and Y results differ. TPdfDrucker is checked
 * for its size and orientation values and for the PDF it produces from a painted device.
 */
#include "printing/DrutilsDrucker.h"
#include "printing/PdfDrucker.h"
#include "tests/printing/TestDrucker.h"

#include <gtest/gtest.h>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// One conversion case with the expected X and Y results for the test printer.
struct MmFall {
    double mm;
    bool mitRand;
    double scal;
    int x;  // 600 ppi, offset 50
    int y;  // 300 ppi, offset 30
};

TEST(Geometrie, MillimeterZuPixelMitUndOhneRandUndSkalierung) {
    TTestDrucker d;
    d.geometrie.PixelProInchY = 300;
    d.geometrie.Bedruckbar.moveTo(50, 30);
    // The cases follow (mm / 25.4 · ppi − offset) · scale, rounded. For 10 mm with margin at scale
    // 0.5: X is (236.22 − 50) · 0.5 = 93.11, giving 93, and Y is (118.11 − 30) · 0.5 = 44.06,
    // giving 44. For 297 mm, X is 7015.7, giving 7016.
    const MmFall faelle[] = {
        {10, false, 1, 236, 118},   // 236.22 / 118.11
        {10, true, 1, 186, 88},     // offset subtracted before scaling
        {10, false, 0.5, 118, 59},  // 118.11 / 59.06
        {10, true, 0.5, 93, 44},    // 93.11 / 44.06
        {0, true, 0.5, -25, -15},   // -25 / -15
        {297, false, 1, 7016, 3508}, {0, false, 1, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(X_mmToPixel(&d, f.mm, f.mitRand, f.scal), f.x) << f.mm << ' ' << f.mitRand << ' ' << f.scal;
        EXPECT_EQ(Y_mmToPixel(&d, f.mm, f.mitRand, f.scal), f.y) << f.mm << ' ' << f.mitRand << ' ' << f.scal;
    }
}

TEST(Geometrie, HalbeWerteRundenZurGeradenZahl) {
    TTestDrucker d;
    // At scale 0.5 the result is −offset/2. Offset 5 gives −2.5, rounded to −2; offset 15 gives
    // −7.5, rounded to −8; offset 1 gives −0.5, rounded to 0; halves always go to the even
    // neighbour.
    const std::pair<int, int> offsetUndErgebnis[] = {{5, -2}, {15, -8}, {3, -2}, {1, 0}, {7, -4}};
    for (const auto& [offset, erwartet] : offsetUndErgebnis) {
        d.geometrie.Bedruckbar.moveTo(offset, offset);
        EXPECT_EQ(X_mmToPixel(&d, 0, true, 0.5), erwartet) << offset;
        EXPECT_EQ(Y_mmToPixel(&d, 0, true, 0.5), erwartet) << offset;
    }
    EXPECT_EQ(RundeHalbGerade(2.5L), 2);
    EXPECT_EQ(RundeHalbGerade(7.5L), 8);
    EXPECT_EQ(RundeHalbGerade(-0.5L), 0);
    // A value beyond the int range saturates at INT_MAX.
    EXPECT_EQ(RundeHalbGerade(1e30L), std::numeric_limits<int>::max());
}

TEST(Geometrie, PenGroesseRundetUndBleibtMindestensEins) {
    // The width is soll · scal rounded half to even, but never below 1. For example, 5 · 0.5 = 2.5
    // gives 2, 7 · 0.5 = 3.5 gives 4, and both 0 · 1 and 2 · 0.25 = 0.5 give 1.
    const std::tuple<int, double, int> faelle[] = {
        {1, 0.2, 1}, {3, 0.5, 2}, {5, 0.5, 2}, {7, 0.5, 4}, {10, 1, 10}, {0, 1, 1}, {2, 0.25, 1}, {10, 0.16, 2},
    };
    for (const auto& [soll, scal, breite] : faelle)
        EXPECT_EQ(PenGroesse(soll, scal), breite) << soll << ' ' << scal;
}

TEST(Geometrie, GeraeteabfragenLiefernDieWerteDesDruckers) {
    TTestDrucker d;
    d.geometrie.PixelProInchY = 300;
    int b = 0, h = 0;
    // The paper stays at 4961 × 7016 although Y is set to 300 ppi; only the resolution changes.
    // The printable area is the paper less 50 px on each side and 60 px at top and bottom.
    GibPapierGroesse(&d, b, h);
    EXPECT_EQ(QSize(b, h), QSize(4961, 7016));
    GibBedruckbarenBereich(&d, b, h);
    EXPECT_EQ(QSize(b, h), QSize(4861, 6896));
    GibRaenderOffset(&d, b, h);
    EXPECT_EQ(QPoint(b, h), QPoint(50, 60));
    GibPixelProInch(&d, b, h);
    EXPECT_EQ(QPoint(b, h), QPoint(600, 300));
    // 4861 / 600 · 25.4 = 205.8, giving 206; 6896 / 300 · 25.4 = 583.9, giving 584.
    EXPECT_EQ(GetDevCaps(&d, HORZSIZE), 206);  // 4861 px at 600 ppi
    EXPECT_EQ(GetDevCaps(&d, VERTSIZE), 584);  // 6896 px at 300 ppi
    // An unknown index yields 0.
    EXPECT_EQ(GetDevCaps(&d, 12345), 0);
    // 118 / 300 · 25.4 = 9.99, giving 10.
    EXPECT_EQ(Y_PixelToMm(&d, 118), 10);
    EXPECT_EQ(Y_PixelToMm(&d, 3508), 297);
}

TEST(Geometrie, OhneDruckerIstAllesNullStattAbsturz) {
    int b = -1, h = -1;
    // With a null printer the output references are set to 0, not left at −1.
    GibPapierGroesse(nullptr, b, h);
    EXPECT_EQ(QPoint(b, h), QPoint(0, 0));
    EXPECT_EQ(X_mmToPixel(nullptr, 10, true, 1), 0);
    EXPECT_EQ(Y_PixelToMm(nullptr, 500), 0);
    TTestDrucker ohneAufloesung;
    ohneAufloesung.geometrie.PixelProInchY = 0;
    // A zero vertical resolution yields 0 instead of dividing by it.
    EXPECT_EQ(Y_PixelToMm(&ohneAufloesung, 500), 0);
}

TEST(PdfDrucker, A4MitFesterAufloesungUndRaendernAlsDruckversatz) {
    // The margins are in millimetres, as the offsets below show: 5 mm at 600 ppi is about 118 px.
    TPdfDrucker pdf(QMarginsF(5, 4, 5, 4));
    EXPECT_EQ(pdf.Printers(), QStringList{QStringLiteral("PDF")});
    EXPECT_EQ(pdf.DruckerName(), QStringLiteral("PDF"));
    EXPECT_EQ(pdf.Papierformat(), DMPAPER_A4);
    EXPECT_EQ(GetDevCaps(&pdf, LOGPIXELSX), 600);
    EXPECT_EQ(GetDevCaps(&pdf, LOGPIXELSY), 600);
    // A PDF page is measured in whole points: 595 × 842 for A4, so a few
    // pixels off 210 × 297 mm (4961 × 7016); margins likewise.
    EXPECT_NEAR(GetDevCaps(&pdf, PHYSICALWIDTH), 4961, 4);
    EXPECT_NEAR(GetDevCaps(&pdf, PHYSICALHEIGHT), 7016, 4);
    EXPECT_NEAR(GetDevCaps(&pdf, PHYSICALOFFSETX), 118, 3);  // 5 mm
    EXPECT_NEAR(GetDevCaps(&pdf, PHYSICALOFFSETY), 94, 3);   // 4 mm
    EXPECT_EQ(GetDevCaps(&pdf, HORZRES), GetDevCaps(&pdf, PHYSICALWIDTH) - 2 * GetDevCaps(&pdf, PHYSICALOFFSETX));
    // The printable width in millimetres is 210 − 2 · 5.
    EXPECT_EQ(GetDevCaps(&pdf, HORZSIZE), 200);
    const int breite = GetDevCaps(&pdf, PHYSICALWIDTH), hoehe = GetDevCaps(&pdf, PHYSICALHEIGHT);

    // Landscape swaps the reported width and height.
    pdf.setOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(GetDevCaps(&pdf, PHYSICALWIDTH), hoehe);
    EXPECT_EQ(GetDevCaps(&pdf, PHYSICALHEIGHT), breite);
    pdf.setOrientation(TPrinterOrientation::poPortrait);

    pdf.setPapierformat(8);  // A3
    EXPECT_EQ(pdf.Papierformat(), 8);
    // A3 is as wide as A4 is high.
    EXPECT_EQ(GetDevCaps(&pdf, PHYSICALWIDTH), hoehe);
    pdf.setPapierformat(4711);  // unknown to the device: unchanged
    EXPECT_EQ(pdf.Papierformat(), 8);
}

TEST(PdfDrucker, ZeichenflaecheHatDieGemeldeteGeometrieUndErgibtEinPdf) {
    TPdfDrucker pdf(QMarginsF(5, 5, 5, 5));
    pdf.setAuftrag(QStringLiteral("Hallenturnier"), 1);
    QPagedPaintDevice* geraet = pdf.Zeichenflaeche();
    ASSERT_NE(geraet, nullptr);
    EXPECT_EQ(geraet->width(), GetDevCaps(&pdf, HORZRES));
    EXPECT_EQ(geraet->height(), GetDevCaps(&pdf, VERTRES));
    EXPECT_EQ(geraet->logicalDpiY(), 600);
    {
        QPainter p(geraet);
        p.drawText(QPoint(100, 200), QStringLiteral("Seite 1"));
        geraet->newPage();
        p.drawText(QPoint(100, 200), QStringLiteral("Seite 2"));
    }
    pdf.DruckEnde();
    const QByteArray daten = pdf.PdfDaten();
    EXPECT_TRUE(daten.startsWith("%PDF"));
    // The trailing newline, CR or space keeps "/Type /Pages" from being counted, so the sum is the
    // number of page objects.
    EXPECT_EQ(daten.count("/Type /Page\n") + daten.count("/Type /Page\r") + daten.count("/Type /Page "), 2);
    // The next job is a document of its own.
    EXPECT_NE(pdf.Zeichenflaeche(), nullptr);
}

}  // namespace
