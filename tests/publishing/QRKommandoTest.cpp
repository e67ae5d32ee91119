// The headless command, run as the built program: exit codes, the message
// line and the written picture.

#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"
#include "tests/publishing/QRPruefung.h"

#include <QFile>
#include <QImage>

namespace {

// Every case in this file launches the built program through this one wrapper around
// KommandoStarten.
class QRKommando : public TTestMitHome {
protected:
    tLauf starten(const QStringList& argumente) { return KommandoStarten(argumente); }
};

TEST_F(QRKommando, SchreibtDasBildDasZurueckgelesenWird) {
    const QString text = QStringLiteral(
        "https://ergebnisse.example.org/turnier/index.html?pfad=Hallencup_2024&"
        "jsondatei=hallencup_2024.json");
    // Each case pairs extra arguments with the zoom the picture must show. With no --zoom the zoom
    // is 2, and --zoom 0 is accepted and gives 1 pixel per module.
    const struct {
        QStringList zusatz;
        int zoom;
    } faelle[] = {{{}, 2},
                  {{QStringLiteral("--zoom"), QStringLiteral("3")}, 3},
                  {{QStringLiteral("--zoom"), QStringLiteral("0")}, 1}};
    for (const auto& f : faelle) {
        const QString ausgabe = datei(QStringLiteral("Ausgabe/Link QR.png"));
        // The file is removed first, so a picture left by the previous case cannot pass the size
        // check when this run writes nothing.
        QFile::remove(ausgabe);
        const tLauf l =
            starten(QStringList{QStringLiteral("--qr-code"), text, QStringLiteral("--out"), ausgabe} + f.zusatz);
        ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
        const QImage bild(ausgabe, "PNG");
        // 101 characters: version 10, 57 modules, quiet zone 4, no border
        ASSERT_EQ(bild.size(), QSize(65 * f.zoom, 65 * f.zoom));
        // Only zooms of two or more are read back, because zbarimg needs at least two pixels per
        // module.
        if (f.zoom >= 2) {
            const tGelesen g = QRLesenDatei(ausgabe);
            ASSERT_TRUE(g.Ok) << g.Fehler.toStdString();
            // QRLesenDatei returns raw bytes, so the expected value is the text as Latin-1 bytes.
            EXPECT_EQ(g.Bytes, text.toLatin1());
        }
    }
    // umlauts from the command line arrive as ISO 8859-1 bytes in the symbol
    const QString ausgabe = datei(QStringLiteral("umlaut.png"));
    // The trailing CR LF must not reach the symbol: the expected bytes end at "enfeld". ö and ß
    // each become one byte.
    ASSERT_EQ(starten({QStringLiteral("--qr-code"), QStringLiteral("Größenfeld\r\n"), QStringLiteral("--out"), ausgabe})
                  .exitCode,
              0);
    EXPECT_EQ(QRLesenDatei(ausgabe).Bytes, QByteArray("Gr\xf6\xdf"
                                                      "enfeld"));
}

// Every failure must exit with 2, write exactly one line to stderr that contains the case's
// keyword, and leave no picture behind.
TEST_F(QRKommando, FehlerMitExitZweiUndEinerZeile) {
    const QString ausgabe = datei(QStringLiteral("nichts.png"));
    // There are eight cases. 1274 characters is one more than the largest level-H byte capacity.
    // Whitespace alone counts as empty, and € has no ISO 8859-1 byte. A missing folder and a
    // folder as the target cannot be written. A missing --out or a missing value for it is a call
    // error, and so is a zoom that is not a number.
    const struct {
        QStringList argumente;
        const char* kennwort;
    } faelle[] = {
        {{QStringLiteral("--qr-code"), QString(1274, u'a'), QStringLiteral("--out"), ausgabe}, "zu lang"},
        {{QStringLiteral("--qr-code"), QStringLiteral(" \t "), QStringLiteral("--out"), ausgabe}, "leer"},
        {{QStringLiteral("--qr-code"), QStringLiteral("5 €"), QStringLiteral("--out"), ausgabe}, "ISO 8859-1"},
        {{QStringLiteral("--qr-code"), QStringLiteral("Text"), QStringLiteral("--out"),
          home() + QStringLiteral("/fehlt/x.png")},
         "nicht geschrieben"},
        {{QStringLiteral("--qr-code"), QStringLiteral("Text"), QStringLiteral("--out"), home()}, "nicht geschrieben"},
        {{QStringLiteral("--qr-code"), QStringLiteral("Text")}, "Aufruf"},
        {{QStringLiteral("--qr-code"), QStringLiteral("Text"), QStringLiteral("--out")}, "Aufruf"},
        {{QStringLiteral("--qr-code"), QStringLiteral("Text"), QStringLiteral("--out"), ausgabe,
          QStringLiteral("--zoom"), QStringLiteral("zwei")},
         "Zoom"},
    };
    for (const auto& f : faelle) {
        const tLauf l = starten(f.argumente);
        EXPECT_EQ(l.exitCode, 2) << f.kennwort;
        const QString meldung = QString::fromUtf8(l.fehler);
        // Exactly one newline means the message is a single terminated line.
        EXPECT_EQ(meldung.count(u'\n'), 1) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.kennwort))) << meldung.toStdString();
        // All cases share one target path, so a case that wrote the file would also fail every
        // later case here.
        EXPECT_FALSE(QFile::exists(ausgabe)) << f.kennwort;
    }
}

}  // namespace
