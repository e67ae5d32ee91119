#pragma once
// The page geometry of every printed page: the parameter record of a drawing
// surface, the parameter sets of printer and preview (portrait and landscape),
// and the row heights chosen by the number of matches on a page. Millimetres
// are planned on A4 and turned into surface pixels only here and when drawing.

#include "printing/Drucker.h"

#include <QRect>
#include <QtGlobal>

// A rectangle as the page planner keeps it: right and bottom are the first
// pixel outside, so width = Right - Left.
struct tRechteck {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect qrect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    bool operator==(const tRechteck&) const = default;
};

// All integers are pixels of the target surface.
struct tBlParam {
    int Breite = 0;  // physical sheet
    int Hoehe = 0;
    int RandLinks = 0;  // unprintable margins
    int RandOben = 0;
    int RandRechts = 0;
    int RandUnten = 0;
    int BereichBreite = 0;  // printable area
    int BereichHoehe = 0;
    int ppiBreite = 0;
    int ppiHoehe = 0;
    tRechteck DrBereich;  // everything is drawn inside it
    bool operator==(const tBlParam&) const = default;
};

// Column edges of the match list (mm from the print area's left edge), the
// group table's insets, and the row heights per match count (mm).
struct tTabParam {
    quint16 AbstTabL, AbstTabR, BrNr, BrZeit, BrMannschaft, BrErgebnis, BrSchiri;
    quint16 HTeilnZeile_21, HTabZeile_21, HPaarZeile_21, HVeranstZeile_21;
    quint16 HTeilnZeile_28, HTabZeile_28, HPaarZeile_28, HVeranstZeile_28;
    quint16 HTeilnZeile_36, HTabZeile_36, HPaarZeile_36, HVeranstZeile_36;
    quint16 HTeilnZeile_45, HTabZeile_45, HPaarZeile_45, HVeranstZeile_45;
    quint16 HTeilnZeile_55, HTabZeile_55, HPaarZeile_55, HVeranstZeile_55;
    quint16 HTeilnZeile_66, HTabZeile_66, HPaarZeile_66, HVeranstZeile_66;
    quint16 HTeilnZeile_def, HTabZeile_def, HPaarZeile_def, HVeranstZeile_def;
};
extern const tTabParam cTabParam;

// Print area on portrait A4 in mm, and the width of a printed team slot.
constexpr int RandL = 10;
constexpr int RandR = 10;
constexpr int RandO = 15;
constexpr int RandU = 15;
constexpr int TeilnehmerZeilenBreite = 75;

// The page editor: A4 at 2 pixels per millimetre, the print area inset by the
// margins above. Its resolution is also that of the preview pages, so that a
// font keeps its printed size on both.
constexpr int cEditorPixelProMm = 2;
constexpr int cEditorBlattBreite = 210 * cEditorPixelProMm;
constexpr int cEditorBlattHoehe = 297 * cEditorPixelProMm;
constexpr QRect cEditorBereich(RandL* cEditorPixelProMm, RandO* cEditorPixelProMm,
                               cEditorBlattBreite - (RandL + RandR) * cEditorPixelProMm,
                               cEditorBlattHoehe - (RandO + RandU) * cEditorPixelProMm);
constexpr double cEditorPpi = cEditorPixelProMm * 25.4;

// Matches per page and row heights in mm for a page of RundenSpiele matches.
struct tZeilenHoehen {
    int PaarungenProSeite = 0;
    int TeilnehmerZeile = 0;
    int TabellenZeile = 0;
    int PaarungZeile = 0;
    int VeranstalterZeile = 0;
};
tZeilenHoehen ZeilenHoehenFuer(int RundenSpiele);

// Pages of one group: the real match count divided by the page's matches,
// one more when the single round does not fill its last page.
int SeitenProGruppe(int TatsaechlicheSpielanzahl, int AnzahlSpiele, int PaarungenProSeite);

// The unit-level state of the page planner.
struct tDruckLayout {
    tBlParam DruBlParam;
    tBlParam DruBlParamQuer;
    tBlParam VorschauBlParam;
    tBlParam VorschauBlParamQuer;
    double DruScala = 1.0;
    double VorschauScala = 0.0;
    double VorschauScalaQuer = 0.0;
    int PaarungenProSeite = 15;
    int TeilnehmerZeilenhoehe = 7;  // mm
    int TZHmm = 7;
    int PZHmm = 8;
    int VZHmm = 6;
    // Printer pixels (scale 1).
    int TabellenZeilenhoehe = 0;
    int PaarungZeilenhoehe = 0;
    int VeranstalterZeilenhoehe = 0;
    int FussZeilenhoehe = 0;
};

// The printer's parameter set for its geometry; DrBereich is the print area
// (the editor's, in mm: 10..200 across, 15..282 down; turned for landscape),
// measured from the paper edge and clamped to the printable area's bottom.
tBlParam DruckerParameter(const TDruckerGeometrie& g, bool quer);
// Fills every parameter set from the printer's portrait and landscape geometry
// and the editor sheet, and the row heights for RundenSpiele matches.
// zweiteFusszeileLeer: the second footer line reads "Leer" (half footer band).
void DruckLayoutBerechnen(tDruckLayout& l, const TDruckerGeometrie& hoch, const TDruckerGeometrie& quer,
                          int RundenSpiele, bool zweiteFusszeileLeer);
// Millimetres as pixels of a surface drawn with scale Scala for a printer of
// ppi pixels per inch (the printer's resolution, also on the preview).
int MmZuPixel(int ppi, double mm, double Scala);

// The preview and editor sheet's parameter sets.
tBlParam VorschauParameter(bool quer);
