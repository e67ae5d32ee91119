// The printer of the desktop program: Qt's printers plus the "PDF" file entry.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "printing/DruckDlg.h"
#include "printing/Drutils.h"
#include "tests/common/TestUmgebung.h"
#include "ui/GuiPlattform.h"
#include "ui/QtDrucker.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTest>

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

// The desktop start asks the system for its printers and loads the print
// fonts only after the main window is shown, or earlier when something needs
// the printer (the print window, closing). Either way the start's printer
// settings (the printer of the last run, A4) come first, and the print window
// ends up as after a start that did everything at once.
TEST_F(QtDruckerTest, DerStartFragtNachDenDruckernErstNachDemHauptfenster) {
    ASSERT_TRUE(DateiSchreiben(myDocDir() + QStringLiteral("DruckParameter/Druckparameter.prn"), "PDF\r\n"));
    struct tDruckfenster {
        int ppi = 0;
        QList<QRect> slots;
        bool operator==(const tDruckfenster&) const = default;
    };
    const auto druckfenster = [](const TAnwendung& app) {
        tDruckfenster f{app.DruckDlg->Layout.DruBlParam.ppiBreite, {}};
        for (const tDruckText& t : app.DruckDlg->DruckTexte)
            f.slots << QRect(t.Left, t.Top, t.Width, t.Height);
        return f;
    };
    tDruckfenster sofort;
    {
        TGuiPlattform p;
        p.setUnbeaufsichtigt(true);
        TAnwendung app(p);
        app.Starten({}, false);
        sofort = druckfenster(app);
        app.Beenden();
        // Each start below reads only its own lines of the day's log.
        ASSERT_TRUE(QFile::remove(app.daten.LogFileName));
    }
    ASSERT_GT(sofort.slots.value(LTurnierName).width(), 0);

    for (const bool vorherGebraucht : {false, true}) {
        SCOPED_TRACE(vorherGebraucht);
        TGuiPlattform p;
        p.setUnbeaufsichtigt(true);
        p.StartBeginnt();
        TAnwendung app(p);
        app.Starten({}, false);
        const auto protokoll = [&app] { return QString::fromUtf8(DateiLesen(app.daten.LogFileName)); };
        const QString eingestellt = QStringLiteral("Printersettings aus DruckFileName: PDF");
        EXPECT_FALSE(p.DruckerBereit());
        EXPECT_FALSE(protokoll().contains(QStringLiteral("Printersettings"))) << protokoll().toStdString();
        // Until then the layout stands on A4 at 600 dpi and nothing is measured.
        EXPECT_EQ(app.DruckDlg->Layout.DruBlParam.ppiBreite, 600);
        EXPECT_EQ(app.DruckDlg->DruckTexte[LTurnierName].Width, 0);

        if (!vorherGebraucht) {
            p.StartBeendet();
            QTRY_VERIFY_WITH_TIMEOUT(protokoll().contains(eingestellt), 5000);
        }
        TDrucker* d = p.Drucker();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(p.DruckerBereit());
        EXPECT_TRUE(protokoll().contains(QStringLiteral("Printersettings vor DruckFileName: ")))
            << protokoll().toStdString();
        EXPECT_TRUE(protokoll().contains(eingestellt)) << protokoll().toStdString();
        EXPECT_TRUE(d->Printers().contains(TQtDrucker::PdfName()));
        EXPECT_EQ(d->DruckerName(), TQtDrucker::PdfName());
        EXPECT_EQ(d->Papierformat(), DMPAPER_A4);
        EXPECT_EQ(app.DruckDlg->Layout.DruBlParam.ppiBreite, d->Geometrie().PixelProInchX);
        EXPECT_TRUE(druckfenster(app) == sofort);
        app.Beenden();
        ASSERT_TRUE(QFile::remove(app.daten.LogFileName));
    }
}

// Closed before it needed the printer (right after the start), the program
// leaves the printer file of the last run as it is; without one it asks the
// system and writes it, as always.
TEST_F(QtDruckerTest, FruehesSchliessenLaesstDieDruckerdateiStehen) {
    const QString datei = myDocDir() + QStringLiteral("DruckParameter/Druckparameter.prn");
    for (const bool vorhanden : {true, false}) {
        SCOPED_TRACE(vorhanden);
        if (vorhanden)
            ASSERT_TRUE(DateiSchreiben(datei, "Gibt es nicht\r\n"));
        else
            ASSERT_TRUE(QFile::remove(datei));
        TGuiPlattform p;
        p.setUnbeaufsichtigt(true);
        p.StartBeginnt();
        TAnwendung app(p);
        app.Starten({}, false);
        EXPECT_TRUE(app.Quorvel->Close());
        EXPECT_EQ(p.DruckerBereit(), !vorhanden);
        const QByteArray erwartet =
            vorhanden ? QByteArray("Gibt es nicht\r\n") : p.Drucker()->DruckerName().toLatin1() + "\r\n";
        EXPECT_EQ(DateiLesen(datei), erwartet);
        app.Beenden();
    }
}

}  // namespace
