// Checking sound files before they are played.

#include "support/Klang.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>

namespace {

// Builds a small WAV file. It has the 12-byte RIFF/WAVE header with a zero size field, then an
// optional 8-byte fmt chunk header with a 16-byte body, then a "data" chunk header and datenLaenge
// bytes of 0x01. For example, wav(100) is 12 + 24 + 8 + 100 = 144 bytes, and wav(100, false) is
// 120 bytes.
QByteArray wav(quint32 datenLaenge, bool mitFormat = true) {
    QByteArray b("RIFF\0\0\0\0WAVE", 12);
    if (mitFormat) {
        b += QByteArray("fmt \x10\0\0\0", 8);
        b += QByteArray("\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0", 16);
    }
    b += "data";
    // The length is written low byte first, so 100 becomes the bytes 100, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        b += char((datenLaenge >> (8 * i)) & 0xFF);
    b += QByteArray(int(datenLaenge), '\x01');
    return b;
}

struct tFall {
    const char* name;
    QByteArray inhalt;
    int fehler;
};

class KlangTest : public TTestMitHome {};

TEST_F(KlangTest, DateiPruefen) {
    QByteArray langerVorspann("RIFF\0\0\0\0WAVE", 12);
    // Only a long LIST chunk follows the header, with no fmt or data chunk behind it.
    langerVorspann += QByteArray("LIST\x00\x00\x01\x00", 8) + QByteArray(0x10000, 'x');
    // wav(100).left(30) cuts inside the fmt body, which runs from byte 20 to byte 36. Files that
    // are not WAV are judged by their first bytes alone.
    const tFall faelle[] = {
        {"WAV", wav(100), 0},
        {"WAV ohne Format", wav(100, false), cKlangDateiBeschaedigt},
        {"WAV ohne Daten", wav(0), cKlangDateiBeschaedigt},
        {"WAV abgeschnitten", wav(100).left(30), cKlangDateiBeschaedigt},
        {"WAV nur Vorspann", langerVorspann, cKlangDateiBeschaedigt},
        {"MP3 mit ID3", QByteArray("ID3\x03\0\0\0\0\0\0", 10), 0},
        {"MP3-Rahmen", QByteArray("\xFF\xFB\x90\x64", 4), 0},
        {"Ogg", QByteArray("OggS\0\x02", 6), 0},
        {"Text", QByteArray("Hallo Welt"), cKlangFormatUnbekannt},
        {"leer", QByteArray(), cKlangDateiLeer},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = datei(QStringLiteral("klang.bin"));
        ASSERT_TRUE(DateiSchreiben(pfad, f.inhalt));
        const TKlangFehler e = KlangDateiPruefen(pfad);
        EXPECT_EQ(e.Nummer, f.fehler) << e.Text.toStdString();
        // A message text is expected exactly when the number is non-zero.
        EXPECT_EQ(e.Text.isEmpty(), f.fehler == 0);
    }
    EXPECT_EQ(KlangDateiPruefen(home() + QStringLiteral("/fehlt.wav")).Nummer, cKlangDateiFehlt);
    // A directory is reported the same way as a missing file.
    EXPECT_EQ(KlangDateiPruefen(home()).Nummer, cKlangDateiFehlt);
}

TEST_F(KlangTest, StummerSpielerSpieltNurGeoeffneteDateien) {
    TStummerKlangSpieler s;
    int enden = 0;
    s.BeiEnde = [&enden] { ++enden; };
    s.Laden(home() + QStringLiteral("/fehlt.wav"));
    // Oeffnen's result is true when there is an error, so the missing file fails here. Abspielen
    // after that must not start playing.
    EXPECT_TRUE(s.Oeffnen());
    s.Abspielen();
    EXPECT_FALSE(s.Spielt());
    const QString pfad = datei(QStringLiteral("gut.wav"));
    ASSERT_TRUE(DateiSchreiben(pfad, wav(10)));
    s.Laden(pfad);
    EXPECT_FALSE(s.Oeffnen());
    s.Abspielen();
    EXPECT_TRUE(s.Spielt());
    // EndeMelden stops playback and calls BeiEnde. The second call, made when nothing is playing,
    // must not call it again.
    s.EndeMelden();
    EXPECT_FALSE(s.Spielt());
    EXPECT_EQ(enden, 1);
    s.EndeMelden();
    EXPECT_EQ(enden, 1);
}

}  // namespace
