// The printer of the desktop program: Qt's printers plus the "PDF" file entry.

#include "printing/Drutils.h"
#include "tests/common/TestUmgebung.h"
#include "ui/GuiPlattform.h"
#include "ui/QtDrucker.h"

#include <QFile>
#include <QPrinterInfo>

namespace {

class QtDruckerTest : public TTestMitHome {};

TEST_F(QtDruckerTest, PdfEintragDrucktInDieDateiMitDerGemeldetenGeometrie) {
    const QString ausgabe = home() + QStringLiteral("/Ausdruck.pdf");
    TQtDrucker d(ausgabe);
    const int pdf = int(d.Printers().indexOf(TQtDrucker::PdfName()));
    ASSERT_GE(pdf, 0);
    EXPECT_EQ(d.Printers().size(), QPrinterInfo::availablePrinterNames().size() +
                                       (QPrinterInfo::availablePrinterNames().contains(TQtDrucker::PdfName()) ? 0 : 1));
    d.setPrinterIndex(pdf);
    EXPECT_EQ(d.PrinterIndex(), pdf);
    EXPECT_EQ(d.DruckerName(), TQtDrucker::PdfName());

    d.setPapierformat(1);  // Letter
    EXPECT_EQ(d.Papierformat(), 1);
    d.setPapierformat(DMPAPER_A4);
    EXPECT_EQ(d.Papierformat(), DMPAPER_A4);
    d.setOrientation(TPrinterOrientation::poPortrait);
    int b = 0, h = 0, x = 0, y = 0;
    GibPapierGroesse(&d, b, h);
    EXPECT_GT(b, 0);
    EXPECT_NEAR(double(h) / b, 297.0 / 210.0, 0.01);
    GibRaenderOffset(&d, x, y);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    d.setOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(d.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(GetDevCaps(&d, PHYSICALWIDTH), h);
    d.setOrientation(TPrinterOrientation::poPortrait);

    QPagedPaintDevice* geraet = d.Zeichenflaeche();
    ASSERT_NE(geraet, nullptr);
    EXPECT_EQ(geraet->width(), GetDevCaps(&d, HORZRES));
    EXPECT_EQ(geraet->logicalDpiX(), GetDevCaps(&d, LOGPIXELSX));
    d.setAuftrag(QStringLiteral("Turnier"), 1);
    {
        QPainter p(geraet);
        RechteckMitText(p, QRect(0, 0, 2000, 300), 0, QStringLiteral("Quorvel"), QString(), true, true, true, true,
                        PosMitte, false, false);
    }
    d.DruckEnde();
    QFile f(ausgabe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
}

TEST_F(QtDruckerTest, DesktopPlattformBringtIhrenDruckerMit) {
    TGuiPlattform p;
    TDrucker* d = p.Drucker();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(p.Drucker(), d);
    EXPECT_FALSE(d->DruckerName().isEmpty());
}

}  // namespace
