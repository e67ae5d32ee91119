// Every symbol the encoder makes must read back, with a real reader, as the
// prepared text: all lengths up to the largest version, umlauts, line ends,
// every fixed version and every mask.

#include "publishing/QRBild.h"
#include "publishing/QREncode.h"
#include "tests/publishing/QRPruefung.h"

#include <gtest/gtest.h>

namespace {

QString Text(int laenge) {
    // a results link, stretched or cut to the length
    const QString link = QStringLiteral(
        "https://ergebnisse.example.org/turnier/index.html?pfad=Hallencup_2024&jsondatei=hallencup_2024.json");
    QString t;
    while (t.size() < laenge)
        t += link + QStringLiteral("&teil=%1").arg(t.size());
    return t.left(laenge);
}

TEST(QRLesen, ZbarimgIstInstalliert) {
    // the set-up installs zbar-tools; without it the reading tests mean nothing
    ASSERT_FALSE(ZbarPfad().isEmpty()) << "zbarimg fehlt: Paket zbar-tools installieren";
}

TEST(QRLesen, TexteAllerLaengenKommenAlsVorbereiteterTextZurueck) {
    const struct {
        QString text;
        QByteArray erwartet;  // ISO 8859-1 bytes of the prepared text
        int version;
    } faelle[] = {
        {Text(1), Text(1).toLatin1(), 1},
        {Text(17), Text(17).toLatin1(), 3},
        {Text(98), Text(98).toLatin1(), 9},
        {Text(99), Text(99).toLatin1(), 10},
        {Text(150), Text(150).toLatin1(), 12},
        {Text(500), Text(500).toLatin1(), 24},
        {Text(1273), Text(1273).toLatin1(), 40},
        {QStringLiteral("Spielstätte: Sporthalle Süd, Mühlweg 3, Größenfeld – ½ Zeit"), QByteArray(), 0},
        {QStringLiteral("Grüße, Äpfel, Öl, Übermut, ß ©"),
         QByteArray("Gr\xfc\xdf"
                    "e, \xc4pfel, \xd6l, \xdc"
                    "bermut, \xdf \xa9"),
         4},
        {QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3"), QByteArray("Zeile 1\nZeile 2\nZeile 3"), 3},
        {QStringLiteral(" \t Hallencup 2024 \r\n"), QByteArray("Hallencup 2024"), 2},
    };
    for (const auto& f : faelle) {
        TQRBarcode qr;
        qr.setZoom(3);
        qr.setQRText(f.text);
        if (f.erwartet.isEmpty()) {
            // the en dash is not in ISO 8859-1: no symbol rather than a wrong one
            EXPECT_EQ(qr.Version(), 0);
            EXPECT_TRUE(qr.QRBitmap().isNull());
            continue;
        }
        EXPECT_EQ(qr.Version(), f.version) << f.text.size();
        const tGelesen g = QRLesen(qr.QRBitmap());
        ASSERT_TRUE(g.Ok) << g.Fehler.toStdString() << " bei Länge " << f.text.size();
        EXPECT_EQ(g.Bytes, f.erwartet) << f.text.size();
    }
}

TEST(QRLesen, JedeFesteVersionUndDiePunktdarstellung) {
    TQRBarcode qr;
    qr.setAutoVersion(false);
    qr.setQRText(QStringLiteral("Quorvel"));
    for (int v = 1; v <= 40; ++v) {
        qr.setVersion(v);
        ASSERT_EQ(qr.Version(), v);
        const tGelesen g = QRLesen(qr.QRBitmap());
        ASSERT_TRUE(g.Ok) << "Version " << v << ": " << g.Fehler.toStdString();
        EXPECT_EQ(g.Bytes, QByteArray("Quorvel")) << v;
    }
    // the round modules with their halo read as well
    qr.setAutoVersion(true);
    qr.setQRText(Text(150));
    qr.setZoom(4);
    qr.setDottedQR(true);
    const tGelesen g = QRLesen(qr.QRBitmap());
    ASSERT_TRUE(g.Ok) << g.Fehler.toStdString();
    EXPECT_EQ(g.Bytes, Text(150).toLatin1());
}

TEST(QRLesen, JedeMaske) {
    const QByteArray text = Text(60).toLatin1();
    for (int maske = 0; maske < 8; ++maske) {
        TQRMatrix m;
        ASSERT_TRUE(QRSymbolBauen(text, CalculateiQRVersion(int(text.size())), m, maske));
        const tGelesen g = QRLesen(GetQRBitmap(m, tQRDarstellung{}));
        ASSERT_TRUE(g.Ok) << "Maske " << maske << ": " << g.Fehler.toStdString();
        EXPECT_EQ(g.Bytes, text) << maske;
    }
}

}  // namespace
