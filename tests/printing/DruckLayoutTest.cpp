// The page planner: matches per page and page counts, the print area on
// printers with and without unprintable margins, the preview sheets.

#include "printing/DruckLayout.h"

#include <gtest/gtest.h>

namespace {

TDruckerGeometrie a4(int ppi, QMargins raender = QMargins(), bool quer = false) {
    TDruckerGeometrie g;
    g.PixelProInchX = g.PixelProInchY = ppi;
    const int b = qRound(210 / 25.4 * ppi);
    const int h = qRound(297 / 25.4 * ppi);
    g.Papier = quer ? QSize(h, b) : QSize(b, h);
    g.Bedruckbar = QRect(QPoint(0, 0), g.Papier).marginsRemoved(raender);
    return g;
}

}  // namespace

TEST(DruckLayout, SpieleProSeiteUndSeitenzahl) {
    // clang-format off
    struct Fall {
        int spiele;      // the page's real match count
        int einfach;     // matches of the single round
        int proSeite;
        int paarZeile;   // mm
        int seiten;
    };
    const Fall faelle[] = {
        {66, 66, 22, 6, 3},  // 12 teams: exactly three pages
        {45, 45, 15, 7, 3},  // 10 teams
        {55, 55, 19, 6, 3},  // 11 teams: two full pages and the rest
        {28, 28, 14, 8, 2},
        {36, 36, 18, 6, 2},
        {20, 10, 21, 6, 1},  // 5 teams with return matches
        {30, 15, 15, 8, 2},  // 6 teams with return matches
        {10, 10, 15, 8, 1},  // any other count
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const tZeilenHoehen z = ZeilenHoehenFuer(f.spiele);
        EXPECT_EQ(z.PaarungenProSeite, f.proSeite) << f.spiele;
        EXPECT_EQ(z.PaarungZeile, f.paarZeile) << f.spiele;
        const int seiten = SeitenProGruppe(f.spiele, f.einfach, z.PaarungenProSeite);
        EXPECT_EQ(seiten, f.seiten) << f.spiele;
        // Every match has a row, and no page is left without one.
        EXPECT_GE(seiten * z.PaarungenProSeite, f.spiele) << f.spiele;
        EXPECT_LT((seiten - 1) * z.PaarungenProSeite, f.spiele) << f.spiele;
    }
}

TEST(DruckLayout, DruckbereichAufDemPapier) {
    // 10..200 mm across and 15..282 mm down, measured from the paper's edge.
    const tBlParam ohne = DruckerParameter(a4(600), false);
    EXPECT_EQ(ohne.DrBereich, (tRechteck{236, 354, 4724, 6661}));
    EXPECT_EQ(ohne.RandRechts, 0);

    // The printable area starts 50 and 60 pixels in: the area moves with it.
    const tBlParam mitRand = DruckerParameter(a4(600, QMargins(50, 60, 40, 70)), false);
    EXPECT_EQ(mitRand.DrBereich, (tRechteck{186, 294, 4674, 6601}));
    EXPECT_EQ(mitRand.RandRechts, 40);
    EXPECT_EQ(mitRand.RandUnten, 70);

    // A printer that cannot print the lowest 2 cm cuts the area there.
    const tBlParam kurz = DruckerParameter(a4(600, QMargins(0, 0, 0, 472)), false);
    EXPECT_EQ(kurz.DrBereich.Bottom, kurz.BereichHoehe);
    EXPECT_LT(kurz.DrBereich.Bottom, ohne.DrBereich.Bottom);

    const tBlParam quer = DruckerParameter(a4(600, QMargins(), true), true);
    EXPECT_EQ(quer.DrBereich, (tRechteck{354, 236, 6661, 4724}));
}

TEST(DruckLayout, VorschauBlattUndMassstab) {
    tDruckLayout l;
    DruckLayoutBerechnen(l, a4(600), a4(600, QMargins(), true), 45, true);
    EXPECT_EQ(l.VorschauBlParam.DrBereich, (tRechteck{20, 30, 400, 564}));
    EXPECT_EQ(l.VorschauBlParamQuer.DrBereich, (tRechteck{30, 20, 564, 400}));
    EXPECT_EQ(QSize(l.VorschauBlParamQuer.Breite, l.VorschauBlParamQuer.Hoehe), QSize(594, 420));
    // The preview draws printer pixels at 2 pixels per millimetre.
    EXPECT_EQ(MmZuPixel(l.DruBlParam.ppiBreite, 100, l.VorschauScala), 200);
    EXPECT_EQ(MmZuPixel(l.DruBlParam.ppiHoehe, 100, l.DruScala), 2362);
    // One footer line when the second reads "Leer", two otherwise.
    EXPECT_EQ(l.FussZeilenhoehe, l.VeranstalterZeilenhoehe);
    DruckLayoutBerechnen(l, a4(600), a4(600, QMargins(), true), 45, false);
    EXPECT_EQ(l.FussZeilenhoehe, 2 * l.VeranstalterZeilenhoehe);
    EXPECT_EQ(l.PaarungZeilenhoehe, MmZuPixel(600, 7, 1.0));
}
