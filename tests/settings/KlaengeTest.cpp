// The program's own sound files: valid WAV, the whistle sounds like one, the
// applause swells and fades, and installing never overwrites.

#include "settings/Klaenge.h"
#include "support/Klang.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

struct tWav {
    int kanaele = 0, rate = 0, bits = 0;
    std::vector<double> proben;  // -1..1
};

quint32 le(const QByteArray& b, int pos, int n) {
    quint32 w = 0;
    for (int i = n - 1; i >= 0; --i)
        w = (w << 8) | quint8(b[pos + i]);
    return w;
}

tWav lesen(const QByteArray& b) {
    tWav w;
    EXPECT_TRUE(b.startsWith("RIFF"));
    EXPECT_EQ(le(b, 4, 4), quint32(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
    w.kanaele = int(le(b, 22, 2));
    w.rate = int(le(b, 24, 4));
    w.bits = int(le(b, 34, 2));
    EXPECT_EQ(b.mid(36, 4), QByteArray("data"));
    const int n = int(le(b, 40, 4)) / 2;
    EXPECT_EQ(44 + 2 * n, b.size());
    for (int i = 0; i < n; ++i)
        w.proben.push_back(double(qint16(le(b, 44 + 2 * i, 2))) / 32768.0);
    return w;
}

double effektiv(const std::vector<double>& p, size_t von, size_t bis) {
    double s = 0;
    for (size_t i = von; i < bis; ++i)
        s += p[i] * p[i];
    return std::sqrt(s / double(bis - von));
}

// Strength of one frequency (Goertzel).
double anteil(const std::vector<double>& p, int rate, double frequenz) {
    const double k = 2.0 * std::cos(2.0 * M_PI * frequenz / rate);
    double s1 = 0, s2 = 0;
    for (double x : p) {
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / double(p.size());
}

TEST(KlaengeTest, PfiffIstEinHoherTon) {
    const tWav w = lesen(PfiffWav());
    EXPECT_EQ(w.kanaele, 1);
    EXPECT_EQ(w.rate, cKlangAbtastrate);
    EXPECT_EQ(w.bits, 16);
    const double dauer = double(w.proben.size()) / w.rate;
    EXPECT_GT(dauer, 0.8);
    EXPECT_LT(dauer, 2.0);
    double spitze = 0;
    for (double x : w.proben)
        spitze = std::max(spitze, std::fabs(x));
    EXPECT_LT(spitze, 0.99);  // no clipping
    EXPECT_GT(spitze, 0.3);
    // Its energy sits around 2.7..3 kHz, not in the low range of speech.
    const double hoch =
        std::max({anteil(w.proben, w.rate, 2750), anteil(w.proben, w.rate, 2850), anteil(w.proben, w.rate, 2950)});
    EXPECT_GT(hoch, 10 * anteil(w.proben, w.rate, 500));
    EXPECT_GT(hoch, 10 * anteil(w.proben, w.rate, 1200));
    // Starts and ends softly, no click.
    EXPECT_LT(std::fabs(w.proben.front()), 0.01);
    EXPECT_LT(std::fabs(w.proben.back()), 0.05);
}

TEST(KlaengeTest, ApplausSchwilltAnUndAb) {
    const tWav w = lesen(ApplausWav());
    const size_t n = w.proben.size();
    const size_t zehntel = size_t(w.rate / 10);
    ASSERT_GT(n, 20 * zehntel);
    const double anfang = effektiv(w.proben, 0, zehntel);
    const double mitte = effektiv(w.proben, n / 2 - zehntel, n / 2 + zehntel);
    const double ende = effektiv(w.proben, n - zehntel, n);
    EXPECT_GT(mitte, 0.05);
    EXPECT_LT(anfang, mitte);
    EXPECT_LT(ende, mitte / 3);
    // Noise of claps: the sign changes often (a tone of a few hundred Hz would not).
    int wechsel = 0;
    for (size_t i = n / 2 - zehntel; i < n / 2 + zehntel; ++i)
        wechsel += (w.proben[i] >= 0) != (w.proben[i + 1] >= 0);
    EXPECT_GT(wechsel, 400);
    // The same file for everyone.
    EXPECT_EQ(ApplausWav(), ApplausWav());
}

class KlangDateienTest : public TTestMitHome {};

TEST_F(KlangDateienTest, BereitstellenErgaenztNurWasFehlt) {
    const QString ordner = home() + QStringLiteral("/Documents/Quorvel/Song/");
    QDir().mkpath(ordner);
    ASSERT_TRUE(DateiSchreiben(ordner + cStartSongDatei, "mein Lied"));
    ASSERT_TRUE(KlangDateienBereitstellen(ordner));
    EXPECT_EQ(DateiLesen(ordner + cStartSongDatei), QByteArray("mein Lied"));
    EXPECT_FALSE(KlangDateiPruefen(ordner + cAnpfiffDatei));

    // A file where the folder should be: reported, not thrown.
    const QString blockiert = home() + QStringLiteral("/blockiert");
    ASSERT_TRUE(DateiSchreiben(blockiert, QByteArray()));
    QString grund;
    EXPECT_FALSE(KlangDateienBereitstellen(blockiert + QStringLiteral("/Song/"), &grund));
    EXPECT_FALSE(grund.isEmpty());
}

}  // namespace
