// The module matrix: capacities, function patterns, codewords, error
// correction, penalty points and mask choice.

#include "publishing/QRSymbol.h"
#include "publishing/QRTabellen.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using namespace QRTabellen;

namespace {

// Builds a payload of a known length from n copies of c.
QByteArray Zeichen(int n, char c = 'x') {
    return QByteArray(n, c);
}

// CalculateiQRVersion must give the smallest version whose level-H byte capacity holds the length,
// and 0 when no version does. Every table entry is tested at its limit and one past it.
TEST(QRVersion, ByteKapazitaetJeVersionWieImStandard) {
    // characters of byte mode at level H per version
    constexpr std::array<int, 41> kapazitaet = {
        0,   7,   14,  24,  34,  44,  58,  64,  84,  98,  119, 137, 155, 177, 194, 220,  250,  280,  310,  338, 382,
        403, 439, 461, 511, 535, 593, 625, 658, 698, 742, 790, 842, 898, 958, 983, 1051, 1093, 1139, 1219, 1273};
    for (int v = 1; v <= MaxVersion; ++v) {
        EXPECT_EQ(CalculateiQRVersion(kapazitaet[v]), v) << v;
        // One past version 40's limit has no larger version to move to, hence 0.
        EXPECT_EQ(CalculateiQRVersion(kapazitaet[v] + 1), v == MaxVersion ? 0 : v + 1) << v;
    }
    // An empty payload has no version either.
    EXPECT_EQ(CalculateiQRVersion(0), 0);
    EXPECT_EQ(CalculateiQRVersion(98), 9);
    EXPECT_EQ(CalculateiQRVersion(99), 10);
    EXPECT_EQ(CalculateiQRVersion(150), 12);
    EXPECT_EQ(CalculateiQRVersion(1273), 40);
    EXPECT_EQ(CalculateiQRVersion(1274), 0);
}

// CalculateQRGrid places only the function patterns. The modules left free must equal 8 bits per
// codeword of the version plus its remainder bits.
TEST(QRVersion, FunktionsmusterLassenGenauDieCodewoerterUndRestbitsFrei) {
    // remainder bits per version: 0, then 7 (2–6), 0 (7–13), 3 (14–20), 4 (21–27), 3 (28–34), 0 (35–40)
    auto restbits = [](int v) {
        return v == 1 ? 0 : v <= 6 ? 7 : v <= 13 ? 0 : v <= 20 ? 3 : v <= 27 ? 4 : v <= 34 ? 3 : 0;
    };
    for (int v = 1; v <= MaxVersion; ++v) {
        TQRMatrix m;
        CalculateQRGrid(m, v);
        // Side length 4v+17, for example 21 for version 1 and 177 for version 40.
        ASSERT_EQ(m.Groesse, 4 * v + 17);
        const auto frei = std::count(m.Module.begin(), m.Module.end(), qrFrei);
        EXPECT_EQ(frei, 8 * MaxBytesH[v] + restbits(v)) << "Version " << v;
        // MaxH counts data bits, so its eighth must equal the total codewords minus the error
        // correction codewords.
        EXPECT_EQ(MaxBytesH[v] - ErrH[v], MaxH[v] / 8) << v;
    }
}

// Worked example for version 7: 7/7+2 gives 3 centres, the side is 45, so the last centre lies at
// 38.
TEST(QRVersion, AusrichtungsmusterGleichmaessigVonSechsBisZumRand) {
    for (int v = 2; v <= MaxVersion; ++v) {
        const auto& a = QRAlign[v];
        ASSERT_EQ(a.Anzahl, v / 7 + 2) << v;
        EXPECT_EQ(a.Mitte[0], 6);
        EXPECT_EQ(a.Mitte[std::size_t(a.Anzahl - 1)], 4 * v + 17 - 7) << v;
        // equal even steps after the first, which takes up the difference
        const int schritt = a.Mitte[std::size_t(a.Anzahl - 1)] - a.Mitte[std::size_t(a.Anzahl - 2)];
        EXPECT_EQ(schritt % 2, 0) << v;
        for (int i = 1; i + 1 < a.Anzahl; ++i)
            EXPECT_EQ(a.Mitte[std::size_t(i + 1)] - a.Mitte[std::size_t(i)], schritt) << v;
    }
}

// Galois and Galois_1 must be inverse tables: taking the power of the logarithm gives back every
// nonzero element.
TEST(QRTabellen, GaloisfeldUndGeneratorpolynome) {
    for (int a = 1; a < 256; ++a)
        EXPECT_EQ(Galois[Galois_1[a]], a);
    EXPECT_EQ(Galois[8], 0x1D);  // α^8 = α^4 + α^3 + α^2 + 1
    EXPECT_EQ((std::vector<int>(Polynomials7.begin(), Polynomials7.end())),
              (std::vector<int>{87, 229, 146, 149, 238, 102, 21}));
    EXPECT_EQ((std::vector<int>(Polynomials10.begin(), Polynomials10.end())),
              (std::vector<int>{251, 67, 46, 61, 118, 70, 64, 94, 32, 45}));
    // Every per-block error correction count used by some version must have a generator
    // polynomial.
    for (int v = 1; v <= MaxVersion; ++v)
        EXPECT_NE(Generator(CodePerBlockH[v]), nullptr) << v;
}

// Trace for "A" in version 1: the bits are mode 0100, count 00000001, 'A' 01000001 and terminator
// 0000. That gives 0x40 0x14 0x10, then 236 and 17 alternate until all 9 data codewords are
// filled.
TEST(EncodeText, ModusZaehlerBytesEndeUndFuellwoerter) {
    const auto worte = EncodeText(QByteArray("A"), 1);
    EXPECT_EQ(worte, (std::vector<std::uint8_t>{0x40, 0x14, 0x10, 236, 17, 236, 17, 236, 17}));

    // a fixed larger version: the rest of the data capacity alternates 236, 17
    const QByteArray text("Quorvel");
    const auto gross = EncodeText(text, 20);
    ASSERT_EQ(int(gross.size()), MaxH[20] / 8);
    EXPECT_EQ(gross[0], 0x40);  // mode 0100 and the high nibble of the 16-bit count
    EXPECT_EQ(gross[1], 0x00);
    // The low nibble of the count, 7, comes first, followed by the high nibble of 'Q'. So every
    // text byte straddles two codewords.
    EXPECT_EQ(gross[2], 0x07 << 4 | 'Q' >> 4);
    // The first padding byte comes after 2 header bytes, the 7 text bytes and 1 byte that holds
    // the last text nibble and the terminator: index 10.
    const std::size_t erstesFuellwort = 2 + std::size_t(text.size()) + 1;
    for (std::size_t i = erstesFuellwort; i < gross.size(); ++i)
        ASSERT_EQ(gross[i], (i - erstesFuellwort) % 2 == 0 ? 236 : 17) << i;
}

// Every block (data then its error correction codewords) must vanish at the
// generator's roots α^0 … α^(e−1).
TEST(GenerateECC, JederBlockIstEinCodewortDesGenerators) {
    // Multiplies in GF(256) through logarithms. Zero has no logarithm, so it is handled before the
    // table lookup.
    auto mal = [](int a, int b) { return a == 0 || b == 0 ? 0 : int(Galois[Galois_1[a] + Galois_1[b]]); };
    for (int v : {1, 5, 7, 12, 22, 36, 40}) {
        std::vector<std::uint8_t> daten(std::size_t(MaxH[v] / 8));
        for (std::size_t i = 0; i < daten.size(); ++i)
            daten[i] = std::uint8_t(i * 37 + 11);
        const auto alle = GenerateECC(daten, v);
        const auto& b = BlocksH[v];
        const int bloecke = b.Anzahl1 + b.Anzahl2;
        const int e = CodePerBlockH[v];
        std::size_t start = 0;
        for (int blk = 0; blk < bloecke; ++blk) {
            const int laenge = blk < b.Anzahl1 ? b.Daten1 : b.Daten2;
            std::vector<int> wort;
            // gather the block back out of the interleaved sequence
            for (int i = 0; i < laenge; ++i) {
                // While every block still has codeword i, that codeword sits at i*bloecke+blk. Any
                // later codeword, which only group 2 blocks have, follows after Daten1*bloecke in
                // block order, counted from the first group 2 block.
                const int pos = i < b.Daten1 ? i * bloecke + blk : b.Daten1 * bloecke + blk - b.Anzahl1;
                ASSERT_EQ(alle[std::size_t(pos)], daten[start + std::size_t(i)]);
                wort.push_back(alle[std::size_t(pos)]);
            }
            for (int j = 0; j < e; ++j)
                wort.push_back(alle[std::size_t(MaxH[v] / 8 + j * bloecke + blk)]);
            // Galois[wurzel] is α^wurzel. Horner's rule evaluates the block polynomial there,
            // highest coefficient first.
            for (int wurzel = 0; wurzel < e; ++wurzel) {
                int wert = 0;  // Horner at α^wurzel
                for (int c : wort)
                    wert = mal(wert, Galois[wurzel]) ^ c;
                ASSERT_EQ(wert, 0) << "Version " << v << " Block " << blk << " Wurzel " << wurzel;
            }
            start += std::size_t(laenge);
        }
    }
}

// From the cases, QRTextVorbereiten turns CR LF into LF and strips whitespace and control
// characters at both ends. It keeps a lone CR and inner runs of spaces.
TEST(QRText, VorbereitungUndLatin1) {
    const struct {
        const char16_t* ein;
        const char16_t* aus;
    } faelle[] = {
        {u"Zeile1\r\nZeile2", u"Zeile1\nZeile2"},
        {u"  \t\r\nText mit  Leerzeichen \r\n\x01 ", u"Text mit  Leerzeichen"},
        {u"a\rb\nc\r\n\r\nd", u"a\rb\nc\n\nd"},
        {u" \t\r\n ", u""},
        {u"Grüße aus Köln", u"Grüße aus Köln"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QRTextVorbereiten(QString::fromUtf16(f.ein)), QString::fromUtf16(f.aus));

    // ½ is in ISO 8859-1, so it also becomes one byte. The ends are trimmed before conversion.
    const tQRDaten umlaute = QRDatenAusText(QStringLiteral(" Größe ½ \r\n"));
    EXPECT_EQ(umlaute.Ergebnis, tQRErgebnis::Ok);
    EXPECT_EQ(umlaute.Bytes, QByteArray("Gr\xf6\xdf"
                                        "e \xbd"));

    // A character outside ISO 8859-1 yields NichtLatin1 with no bytes. The message quotes the
    // offending character.
    const tQRDaten euro = QRDatenAusText(QStringLiteral("Eintritt 5 €"));
    EXPECT_EQ(euro.Ergebnis, tQRErgebnis::NichtLatin1);
    EXPECT_TRUE(euro.Bytes.isEmpty());
    EXPECT_TRUE(QRErgebnisText(euro).contains(QStringLiteral("„€“")));

    EXPECT_EQ(QRDatenAusText(QStringLiteral("   ")).Ergebnis, tQRErgebnis::KeinText);
    // The message for an overlong text names the length. 1273 characters still fit exactly.
    const tQRDaten lang = QRDatenAusText(QString(1274, u'a'));
    EXPECT_EQ(lang.Ergebnis, tQRErgebnis::ZuLang);
    EXPECT_TRUE(QRErgebnisText(lang).contains(QStringLiteral("1274")));
    EXPECT_EQ(QRDatenAusText(QString(1273, u'a')).Ergebnis, tQRErgebnis::Ok);
}

// QRSymbolBauen refuses 99 bytes in version 9, which holds 98. It also refuses versions outside 1
// to 40 and an empty payload. 98 bytes in version 9 give a 53-module side.
TEST(QRSymbolBauen, VerweigertZuKleineOderUngueltigeVersion) {
    TQRMatrix m;
    EXPECT_FALSE(QRSymbolBauen(Zeichen(99), 9, m));
    EXPECT_FALSE(QRSymbolBauen(Zeichen(5), 0, m));
    EXPECT_FALSE(QRSymbolBauen(Zeichen(5), 41, m));
    EXPECT_FALSE(QRSymbolBauen(QByteArray(), 1, m));
    EXPECT_TRUE(QRSymbolBauen(Zeichen(98), 9, m));
    EXPECT_EQ(m.Groesse, 53);
}

// The penalty rules written out module by module, as the standard states them.
int StrafpunkteEinfach(const std::vector<int>& d, int n) {
    // Positions outside the matrix count as light, so a pattern at the edge sees a light zone
    // beyond it.
    auto hell = [&](int x, int y) { return x < 0 || y < 0 || x >= n || y >= n || d[std::size_t(y * n + x)] == 0; };
    int punkte = 0;
    // Rows are scanned with richtung 0 and columns with richtung 1, under the same rules.
    for (int richtung = 0; richtung < 2; ++richtung)
        for (int a = 0; a < n; ++a) {
            auto modul = [&](int b) { return richtung == 0 ? d[std::size_t(a * n + b)] : d[std::size_t(b * n + a)]; };
            auto istHell = [&](int b) { return richtung == 0 ? hell(b, a) : hell(a, b); };
            int lauf = 1;
            // b runs up to n so the run that ends at the edge is also closed. A run of 5 scores 3
            // and each further module adds 1, so a run of 21 scores 19.
            for (int b = 1; b <= n; ++b) {
                if (b < n && modul(b) == modul(b - 1)) {
                    ++lauf;
                    continue;
                }
                if (lauf >= 5)
                    punkte += 3 + (lauf - 5);
                lauf = 1;
            }
            // A dark-light-dark dark dark-light-dark core with four light modules on either side
            // costs 40. Each position is checked separately.
            for (int b = 0; b + 6 < n; ++b) {
                const bool kern = modul(b) && !modul(b + 1) && modul(b + 2) && modul(b + 3) && modul(b + 4) &&
                                  !modul(b + 5) && modul(b + 6);
                const bool vorher = istHell(b - 1) && istHell(b - 2) && istHell(b - 3) && istHell(b - 4);
                const bool nachher = istHell(b + 7) && istHell(b + 8) && istHell(b + 9) && istHell(b + 10);
                if (kern && (vorher || nachher))
                    punkte += 40;
            }
        }
    // Every 2×2 square of one colour costs 3, and overlapping squares count separately.
    for (int y = 0; y + 1 < n; ++y)
        for (int x = 0; x + 1 < n; ++x) {
            const int c = d[std::size_t(y * n + x)];
            if (d[std::size_t(y * n + x + 1)] == c && d[std::size_t((y + 1) * n + x)] == c &&
                d[std::size_t((y + 1) * n + x + 1)] == c)
                punkte += 3;
        }
    const int dunkel = int(std::count(d.begin(), d.end(), 1));
    const double anteil = 100.0 * dunkel / (n * n);
    // Ten points per full 5 % step away from half dark. For example, 0 % dark gives 50/5, so 100
    // points, while 47 % gives 0.
    punkte += 10 * int(std::abs(anteil - 50.0) / 5.0);
    return punkte;
}

// Builds a matrix that holds only data modules, dark or free, so the penalty is scored without any
// function patterns.
TQRMatrix AusModulen(const std::vector<int>& d, int n) {
    TQRMatrix m;
    m.Groesse = n;
    for (int v : d)
        m.Module.push_back(v ? qrDatenDunkel : qrFrei);
    return m;
}

TEST(QRStrafpunkte, BekannteMusterUndZufallWieRegelnEinzelnGezaehlt) {
    const int n = 21;
    std::vector<int> leer(n * n, 0);
    // every line one run of 21 (19 each), 20 × 20 blocks, 0 % dark
    EXPECT_EQ(QRStrafpunkte(AusModulen(leer, n)), 42 * 19 + 400 * 3 + 100);
    std::vector<int> schach(n * n);
    for (int i = 0; i < n * n; ++i)
        schach[std::size_t(i)] = (i / n + i % n) % 2 == 0;
    // The checkerboard has no runs and no 2×2 squares. 221 of 441 modules are dark, 50.1 %, which
    // is less than one 5 % step, so the score is 0.
    EXPECT_EQ(QRStrafpunkte(AusModulen(schach, n)), 0);

    // a finder-like pattern at the left edge: light quiet zone before it
    std::vector<int> finder = schach;
    const int muster[] = {1, 0, 1, 1, 1, 0, 1};
    // Overwrites columns 0 to 6 of row 10 with the finder pattern. The light side is the edge
    // itself.
    for (int x = 0; x < 7; ++x)
        finder[std::size_t(10 * n + x)] = muster[x];
    EXPECT_EQ(QRStrafpunkte(AusModulen(finder, n)), StrafpunkteEinfach(finder, n));
    // At least 40 confirms that the finder rule actually fired.
    EXPECT_GE(StrafpunkteEinfach(finder, n), 40);

    // A fixed seed keeps the random pictures the same on every run. The sizes include non-QR sides
    // such as 63 and 64.
    QRandomGenerator zufall(4711);
    for (int groesse : {21, 57, 63, 64, 65, 121, 177}) {
        for (int runde = 0; runde < 6; ++runde) {
            // clumpy pictures so that runs, blocks and finder patterns all occur
            const int klumpen = 1 + runde % 3;
            const int dichte = 30 + 8 * runde;
            std::vector<int> bloecke(std::size_t(groesse * groesse));
            for (int& b : bloecke)
                b = int(zufall.bounded(100)) < dichte;
            std::vector<int> d(std::size_t(groesse * groesse));
            for (int y = 0; y < groesse; ++y)
                for (int x = 0; x < groesse; ++x)
                    d[std::size_t(y * groesse + x)] = bloecke[std::size_t(y / klumpen * groesse + x / klumpen)];
            // Flips one module every 1 to 7 positions to break the blocks up.
            for (int i = 0; i < groesse * groesse; i += 1 + int(zufall.bounded(7)))
                d[std::size_t(i)] ^= 1;
            ASSERT_EQ(QRStrafpunkte(AusModulen(d, groesse)), StrafpunkteEinfach(d, groesse))
                << "Größe " << groesse << " Runde " << runde;
        }
    }
}

// For each length, the automatic build must match the build forced to its chosen mask, and that
// mask must have the lowest penalty of all AnzMasken masks.
TEST(MaskGrid, WaehltDieErsteMaskeMitDenWenigstenPunkten) {
    for (int n : {1, 7, 20, 60, 150, 400, 1000}) {
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text += char('A' + (i * 7 + n) % 26);
        const int v = CalculateiQRVersion(n);
        TQRMatrix gewaehlt;
        ASSERT_TRUE(QRSymbolBauen(text, v, gewaehlt));
        std::array<int, AnzMasken> punkte{};
        for (int k = 0; k < AnzMasken; ++k) {
            TQRMatrix m;
            ASSERT_TRUE(QRSymbolBauen(text, v, m, k));
            EXPECT_EQ(m.Maske, k);
            punkte[std::size_t(k)] = QRStrafpunkte(m);
            if (k == gewaehlt.Maske) {
                EXPECT_EQ(m.Module, gewaehlt.Module);
            }
        }
        const auto minimum = std::min_element(punkte.begin(), punkte.end());
        // on equal points the lower mask number wins: min_element finds the first
        EXPECT_EQ(gewaehlt.Maske, int(minimum - punkte.begin())) << n;
    }
}

TEST(MaskGrid, FormatUndVersionsinformationAnBeidenStellen) {
    TQRMatrix m;
    // 200 bytes need version 7 or higher, so version information is present. Mask 5 is forced.
    ASSERT_TRUE(QRSymbolBauen(Zeichen(200), CalculateiQRVersion(200), m, 5));
    ASSERT_GE(m.Version, 7);
    std::array<int, 2> format{};
    int kopie = 0;
    // The first 15 callbacks belong to the first copy of the format information and the next 15 to
    // the second. Each copy collects its bits into its own word.
    FormatPositionen(m.Groesse, [&](int x, int y, int bit) {
        EXPECT_EQ(m.Zelle(x, y) & 2, 2);  // function module
        if (m.Dunkel(x, y))
            format[std::size_t(kopie / 15)] |= 1 << bit;
        ++kopie;
    });
    // Both copies must equal the format word for mask 5.
    EXPECT_EQ(format[0], VerionsInfo1H[5]);
    EXPECT_EQ(format[1], VerionsInfo1H[5]);
    std::array<int, 2> version{};
    int i = 0;
    // The version information callbacks alternate between the two copies.
    VersionsPositionen(m.Groesse, [&](int x, int y, int bit) {
        if (m.Dunkel(x, y))
            version[std::size_t(i % 2)] |= 1 << bit;
        ++i;
    });
    EXPECT_EQ(version[0], VerionsInfo2H[m.Version]);
    EXPECT_EQ(version[1], VerionsInfo2H[m.Version]);
    // The single dark module beside the lower-left finder must be set.
    EXPECT_TRUE(m.Dunkel(8, m.Groesse - 8));
    // No module may remain merely reserved once the symbol is built.
    EXPECT_EQ(std::count(m.Module.begin(), m.Module.end(), qrReserviert), 0);
}

}  // namespace
