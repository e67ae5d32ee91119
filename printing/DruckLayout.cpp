/*
 * Computes page geometry: a table of column edges and row heights in mm, row heights chosen by
 * match count, mm-to-pixel conversion, and parameter sets for the printer and the editor-sized
 * preview sheet. DruckLayoutBerechnen fills the printer and preview sets first. It then converts
 * the chosen row heights into printer pixels with the portrait printer's vertical resolution.
 */
#include "printing/DruckLayout.h"

#include "printing/DrutilsDrucker.h"

// clang-format off
const tTabParam cTabParam = {
    10, 10, 15, 30, 75, 125, 145,  // insets and column edges
    6,  6,  6,  6,                 // 20, 21, 42 matches
    5,  7,  8,  6,                 // 28
    5,  6,  6,  6,                 // 17, 36
    5,  6,  7,  6,                 // 45
    6,  6,  6,  6,                 // 55, 56
    6,  6,  6,  6,                 // 66
    7,  7,  8,  6,                 // any other count
};
// clang-format on

tZeilenHoehen ZeilenHoehenFuer(int RundenSpiele) {
    const tTabParam& t = cTabParam;
    // Several counts share a row set. For example, 28 matches give 14 per page with 5, 7, 8 and 6
    // mm, and an unlisted count such as 30 falls to 15 per page with 7, 7, 8 and 6 mm.
    switch (RundenSpiele) {
        case 20:
        case 21:
        case 42:
            return {21, t.HTeilnZeile_21, t.HTabZeile_21, t.HPaarZeile_21, t.HVeranstZeile_21};
        case 28:
            return {14, t.HTeilnZeile_28, t.HTabZeile_28, t.HPaarZeile_28, t.HVeranstZeile_28};
        case 17:
        case 36:
            return {18, t.HTeilnZeile_36, t.HTabZeile_36, t.HPaarZeile_36, t.HVeranstZeile_36};
        case 45:
            return {15, t.HTeilnZeile_45, t.HTabZeile_45, t.HPaarZeile_45, t.HVeranstZeile_45};
        case 55:
        case 56:
            return {19, t.HTeilnZeile_55, t.HTabZeile_55, t.HPaarZeile_55, t.HVeranstZeile_55};
        case 66:
            return {22, t.HTeilnZeile_66, t.HTabZeile_66, t.HPaarZeile_66, t.HVeranstZeile_66};
        default:
            return {15, t.HTeilnZeile_def, t.HTabZeile_def, t.HPaarZeile_def, t.HVeranstZeile_def};
    }
}

int SeitenProGruppe(int TatsaechlicheSpielanzahl, int AnzahlSpiele, int PaarungenProSeite) {
    // A non-positive page size yields zero pages instead of dividing by zero.
    if (PaarungenProSeite <= 0)
        return 0;
    // The quotient uses the real match count, but the extra page depends on AnzahlSpiele. With 28
    // and 28 at 14 per page, 2 + 0 gives 2 pages. With 20 and 20 at 21 per page, 0 + 1 gives 1
    // page.
    return TatsaechlicheSpielanzahl / PaarungenProSeite + (AnzahlSpiele % PaarungenProSeite != 0 ? 1 : 0);
}

int MmZuPixel(int ppi, double mm, double Scala) {
    // ppi / 25.4 is pixels per mm, computed in long double and rounded with RundeHalbGerade. For
    // example, 600 ppi, 10 mm and scale 1 give 236.22, so 236 pixels.
    return RundeHalbGerade((static_cast<long double>(ppi) / 25.4L * mm) * Scala);
}

namespace {

int randPixel(int ppi, double mm, int offset) {
    // Subtracting the unprintable margin moves the origin to the printable area's corner. For
    // example, 600 ppi, 10 mm and an offset of 100 give 136.22, so 136.
    return RundeHalbGerade(static_cast<long double>(ppi) / 25.4L * mm - offset);
}

}  // namespace

tBlParam DruckerParameter(const TDruckerGeometrie& g, bool quer) {
    tBlParam p;
    p.Breite = g.Papier.width();
    p.Hoehe = g.Papier.height();
    p.BereichBreite = g.Bedruckbar.width();
    p.BereichHoehe = g.Bedruckbar.height();
    p.RandLinks = g.Bedruckbar.left();
    p.RandOben = g.Bedruckbar.top();
    p.ppiBreite = g.PixelProInchX;
    p.ppiHoehe = g.PixelProInchY;
    p.RandRechts = p.Breite - p.BereichBreite - p.RandLinks;
    p.RandUnten = p.Hoehe - p.BereichHoehe - p.RandOben;
    // The print area in mm from the paper's edges; a landscape page turns it.
    const double links = quer ? RandO : RandL;
    // Portrait gives 10, 15, 200 and 282 mm for left, top, right and bottom. Landscape gives 15,
    // 10, 282 and 200: the portrait margins turned onto the 297 mm width.
    const double oben = quer ? RandL : RandO;
    const double rechts = quer ? 297 - RandU : 210 - RandR;
    const double unten = quer ? 210 - RandR : 297 - RandU;
    p.DrBereich = {randPixel(p.ppiBreite, links, p.RandLinks), randPixel(p.ppiHoehe, oben, p.RandOben),
                   randPixel(p.ppiBreite, rechts, p.RandLinks), randPixel(p.ppiHoehe, unten, p.RandOben)};
    // The area's coordinates start at the printable area, so its own height
    // is the limit; a printer whose printable area ends higher cuts the page.
    if (p.DrBereich.Bottom > p.BereichHoehe && p.BereichHoehe > 0)
        p.DrBereich.Bottom = p.BereichHoehe;
    return p;
}

tBlParam VorschauParameter(bool quer) {
    const int b = cEditorBlattBreite;
    const int h = cEditorBlattHoehe;
    // The editor sheet has 2 px/mm, so portrait is 420 x 594 with margins of 20 and 30 and an area
    // of 380 x 534. Its origin is the paper corner, so DrBereich starts at the margins themselves.
    const int rl = RandL * cEditorPixelProMm;
    const int ro = RandO * cEditorPixelProMm;
    tBlParam p;
    p.Breite = quer ? h : b;
    p.Hoehe = quer ? b : h;
    p.RandLinks = p.RandRechts = quer ? ro : rl;
    p.RandOben = p.RandUnten = quer ? rl : ro;
    p.BereichBreite = p.Breite - 2 * p.RandLinks;
    p.BereichHoehe = p.Hoehe - 2 * p.RandOben;
    p.ppiBreite = p.ppiHoehe = RundeHalbGerade(static_cast<long double>(cEditorPpi));
    p.DrBereich = {p.RandLinks, p.RandOben, p.RandLinks + p.BereichBreite, p.RandOben + p.BereichHoehe};
    return p;
}

void DruckLayoutBerechnen(tDruckLayout& l, const TDruckerGeometrie& hoch, const TDruckerGeometrie& quer,
                          int RundenSpiele, bool zweiteFusszeileLeer) {
    l.DruBlParam = DruckerParameter(hoch, false);
    l.DruScala = 1.0;
    l.VorschauBlParam = VorschauParameter(false);
    // The preview scale times printer pixels per mm gives editor pixels per mm. For example, an A4
    // printer at 600 ppi is 4960 wide, so the scale is 420/4960 = 0.0847, and 10 mm becomes 236.22
    // × 0.0847 = 20 pixels. An unknown paper width gives scale 0.
    l.VorschauScala = l.DruBlParam.Breite > 0 ? double(cEditorBlattBreite) / l.DruBlParam.Breite : 0.0;
    l.VorschauBlParamQuer = VorschauParameter(true);
    // The turned preview's 594-pixel width maps onto the portrait paper's height, so the portrait
    // printer's Hoehe divides here.
    l.VorschauScalaQuer = l.DruBlParam.Hoehe > 0 ? double(cEditorBlattHoehe) / l.DruBlParam.Hoehe : 0.0;
    l.DruBlParamQuer = DruckerParameter(quer, true);

    const tZeilenHoehen z = ZeilenHoehenFuer(RundenSpiele);
    l.PaarungenProSeite = z.PaarungenProSeite;
    l.TeilnehmerZeilenhoehe = z.TeilnehmerZeile;
    l.TZHmm = z.TabellenZeile;
    l.PZHmm = z.PaarungZeile;
    l.VZHmm = z.VeranstalterZeile;
    const int ppi = l.DruBlParam.ppiHoehe;
    l.TabellenZeilenhoehe = MmZuPixel(ppi, l.TZHmm, l.DruScala);
    l.PaarungZeilenhoehe = MmZuPixel(ppi, l.PZHmm, l.DruScala);
    l.VeranstalterZeilenhoehe = MmZuPixel(ppi, l.VZHmm, l.DruScala);
    // For example, 6 mm at 600 ppi is 142 pixels, so the footer band is 142 with an empty second
    // line and 284 otherwise.
    l.FussZeilenhoehe = zweiteFusszeileLeer ? l.VeranstalterZeilenhoehe : 2 * l.VeranstalterZeilenhoehe;
}
