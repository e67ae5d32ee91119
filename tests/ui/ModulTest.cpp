// Sound, season chart and results server live in modules loaded on first use
// (support/Modul). Without its module each piece says why where it is used –
// the sound check, the chart window, a chart page, switching the server on –
// and nothing else breaks.

#include "printing/Spinnen.h"
#include "publishing/ErgebnisServer.h"
#include "support/Klang.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/KlangSpieler.h"
#include "ui/SpinnenGrafik.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <functional>

namespace {

// Every test here runs with QUORVEL_MODULORDNER pointing at an empty temporary folder, so no
// module file can be found and each piece must report that its module is missing.
class ModulTest : public AnsichtenUmgebung {
protected:
    void SetUp() override {
        AnsichtenUmgebung::SetUp();
        // The earlier value is kept so TearDown can put it back before the base fixture tears
        // down.
        m_vorher = qgetenv("QUORVEL_MODULORDNER");
        qputenv("QUORVEL_MODULORDNER", m_leer.path().toUtf8());
    }
    void TearDown() override {
        qputenv("QUORVEL_MODULORDNER", m_vorher);
        AnsichtenUmgebung::TearDown();
    }

private:
    // The folder stays empty and lives as long as the fixture, so the path given to the variable
    // stays valid for the whole test.
    QTemporaryDir m_leer;
    QByteArray m_vorher;
};

// One case per piece: stueck names it in the trace, datei is the module file the message must
// name, meldung is text the message must contain, and zeigt uses the piece and returns what it
// shows.
struct tFall {
    const char* stueck;
    QString datei;
    QString meldung;
    std::function<QString()> zeigt;
};

TEST_F(ModulTest, FehlendesModulGibtSeineMeldung) {
    const QList<tFall> faelle = {
        {"Klang", QStringLiteral("quorvel_klang.so"), QStringLiteral("Keine Medienwiedergabe verfügbar"),
         [] {
             TQtKlangSpieler spieler;
             const TKlangFehler f = spieler.Zustand();
             EXPECT_EQ(f.Nummer, cKlangKeineWiedergabe);
             EXPECT_FALSE(spieler.HatBackend());
             return f.Text;
         }},
        {"Ergebnisserver", QStringLiteral("quorvel_server.so"), QStringLiteral("Der Ergebnisserver kann nicht starten"),
         [] {
             TErgebnisServer server;
             QString fehler;
             // Start is asked for on loopback with port 0, and it must fail; the reason is written
             // into fehler.
             EXPECT_FALSE(server.Starten(QStringLiteral("127.0.0.1"), 0, &fehler));
             EXPECT_FALSE(server.Laeuft());
             return fehler;
         }},
        {"Saisonverlauf im Fenster", QStringLiteral("quorvel_spinne.so"),
         QStringLiteral("Der Saisonverlauf kann nicht gezeigt werden"),
         [this] {
             app->SpinnenDlg->Show();
             QWidget* w = fenster(QStringLiteral("SpinnenDlg"));
             // An empty string when the window or the label is missing makes both contains checks
             // fail.
             auto* meldung = w ? w->findChild<QLabel*>(QStringLiteral("Spinne")) : nullptr;
             return meldung ? meldung->text() : QString();
         }},
    };
    for (const tFall& fall : faelle) {
        SCOPED_TRACE(fall.stueck);
        const QString text = fall.zeigt();
        EXPECT_TRUE(text.contains(fall.meldung)) << text.toStdString();
        EXPECT_TRUE(text.contains(fall.datei)) << text.toStdString();
    }
}

TEST_F(ModulTest, SeiteOhneDiagrammmodulZeigtDenGrund) {
    QImage seite(600, 400, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        // The painter is scoped so painting ends before the pixels are read.
        QPainter maler(&seite);
        SpinneZeichnen(*app->SpinnenDlg, maler, QRectF(0, 0, 600, 400));
    }
    // The page starts all white, so any pixel darker than gray 128 comes from SpinneZeichnen; more
    // than 100 of them means it painted something visible, such as the reason.
    int dunkel = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 100);
}

}  // namespace
