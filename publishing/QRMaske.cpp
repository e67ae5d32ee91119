// Masking and the penalty rules. Each row and column of the symbol is held as a
// 192-bit line with four light modules on either side (the quiet zone counts
// as light for the finder-like patterns), so every rule becomes a handful of
// shifts, ANDs and popcounts per line instead of a walk over the modules.

#include "publishing/QRSymbol.h"

#include "publishing/QRTabellen.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <limits>

using namespace QRTabellen;

namespace {

constexpr int Rand = 4;  // light padding bits left of the first module
constexpr int MaxGroesse = 4 * MaxVersion + 17;

struct tZeile {
    std::uint64_t w[3] = {0, 0, 0};

    void Setzen(int p) { w[p >> 6] |= std::uint64_t(1) << (p & 63); }
    bool Bit(int p) const { return (w[p >> 6] >> (p & 63)) & 1u; }
};

inline tZeile operator^(const tZeile& a, const tZeile& b) {
    return {{a.w[0] ^ b.w[0], a.w[1] ^ b.w[1], a.w[2] ^ b.w[2]}};
}
inline tZeile operator&(const tZeile& a, const tZeile& b) {
    return {{a.w[0] & b.w[0], a.w[1] & b.w[1], a.w[2] & b.w[2]}};
}
inline tZeile operator|(const tZeile& a, const tZeile& b) {
    return {{a.w[0] | b.w[0], a.w[1] | b.w[1], a.w[2] | b.w[2]}};
}
inline tZeile operator~(const tZeile& a) {
    return {{~a.w[0], ~a.w[1], ~a.w[2]}};
}

// Result bit p = bit p + K (looking right along the line).
template <int K>
inline tZeile rechts(const tZeile& a) {
    static_assert(K > 0 && K < 64);
    return {{(a.w[0] >> K) | (a.w[1] << (64 - K)), (a.w[1] >> K) | (a.w[2] << (64 - K)), a.w[2] >> K}};
}
// Result bit p = bit p − K (looking left).
template <int K>
inline tZeile links(const tZeile& a) {
    static_assert(K > 0 && K < 64);
    return {{a.w[0] << K, (a.w[1] << K) | (a.w[0] >> (64 - K)), (a.w[2] << K) | (a.w[1] >> (64 - K))}};
}

inline int Anzahl(const tZeile& a) {
    return std::popcount(a.w[0]) + std::popcount(a.w[1]) + std::popcount(a.w[2]);
}

tZeile Bereich(int von, int bis) {
    tZeile z;
    for (int p = von; p <= bis; ++p)
        z.Setzen(p);
    return z;
}

bool MaskeTrifft(int maske, int i, int j) {
    switch (maske) {
        case 0:
            return (i + j) % 2 == 0;
        case 1:
            return i % 2 == 0;
        case 2:
            return j % 3 == 0;
        case 3:
            return (i + j) % 3 == 0;
        case 4:
            return (i / 2 + j / 3) % 2 == 0;
        case 5:
            return (i * j) % 2 + (i * j) % 3 == 0;
        case 6:
            return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
        default:
            return ((i * j) % 3 + (i + j) % 2) % 2 == 0;
    }
}

// Every mask repeats after 12 rows and after 6 columns, so one line per
// phase covers all rows (and, transposed, all columns) of every version.
struct tMaskenMuster {
    tZeile Zeile[AnzMasken][12];
    tZeile Spalte[AnzMasken][12];
};

const tMaskenMuster& MaskenMuster() {
    static const tMaskenMuster muster = [] {
        tMaskenMuster m;
        for (int k = 0; k < AnzMasken; ++k)
            for (int phase = 0; phase < 12; ++phase)
                for (int t = 0; t < MaxGroesse; ++t) {
                    if (MaskeTrifft(k, phase, t))
                        m.Zeile[k][phase].Setzen(t + Rand);
                    if (MaskeTrifft(k, t, phase))
                        m.Spalte[k][phase].Setzen(t + Rand);
                }
        return m;
    }();
    return muster;
}

struct tBewertung {
    explicit tBewertung(int groesse)
        : n(groesse),
          fuenf(Bereich(Rand, groesse - 1)),
          block(Bereich(Rand, groesse + 2)),
          finder(Bereich(Rand, groesse - 3)) {
        anfang.Setzen(Rand);
    }

    // Runs of five or more (3 + length − 5 each) and finder-like patterns of one line.
    int Linie(const tZeile& a, const tZeile& gleichRechts) const {
        // a run of L ≥ 5 holds L − 4 windows of five equal modules and one start
        const tZeile g2 = gleichRechts & rechts<1>(gleichRechts);
        const tZeile fenster = g2 & rechts<2>(g2) & fuenf;
        const tZeile start = (a ^ links<1>(a)) | anfang;
        int punkte = Anzahl(fenster) + 2 * Anzahl(fenster & start);

        // dark-light-dark-dark-dark-light-dark with four light modules before or after
        const tZeile z = ~a;
        const tZeile kern = a & rechts<1>(z) & rechts<2>(a) & rechts<3>(a) & rechts<4>(a) & rechts<5>(z) & rechts<6>(a);
        const tZeile z2 = z & links<1>(z);
        const tZeile z4 = z2 & links<2>(z2);  // bit p: modules p−3 … p light
        const tZeile hell = links<1>(z4) | rechts<10>(z4);
        punkte += 40 * Anzahl(kern & hell & finder);
        return punkte;
    }

    // Rows, 2 × 2 blocks and the dark proportion; columns follow separately.
    int Zeilen(const tZeile* z) const {
        int punkte = 0;
        int dunkel = 0;
        tZeile gleichVorher;
        for (int y = 0; y < n; ++y) {
            const tZeile gleich = ~(z[y] ^ rechts<1>(z[y]));
            punkte += Linie(z[y], gleich);
            if (y > 0) {
                const tZeile senkrecht = ~(z[y] ^ z[y - 1]);
                punkte += 3 * Anzahl(gleichVorher & senkrecht & rechts<1>(senkrecht) & block);
            }
            gleichVorher = gleich;
            dunkel += Anzahl(z[y]);
        }
        const int gesamt = n * n;
        punkte += 10 * (std::abs(20 * dunkel - 10 * gesamt) / gesamt);
        return punkte;
    }

    int Spalten(const tZeile* s) const {
        int punkte = 0;
        for (int x = 0; x < n; ++x)
            punkte += Linie(s[x], ~(s[x] ^ rechts<1>(s[x])));
        return punkte;
    }

    int n;
    tZeile fuenf, block, finder, anfang;
};

struct tLinien {
    std::array<tZeile, MaxGroesse> Zeile;
    std::array<tZeile, MaxGroesse> Spalte;
};

void VersionSchreiben(TQRMatrix& m) {
    if (m.Version < 7)
        return;
    const int info = VerionsInfo2H[m.Version];
    VersionsPositionen(m.Groesse, [&](int x, int y, int bit) {
        m.Zelle(x, y) = (info >> bit) & 1 ? qrFunktionDunkel : qrFunktionHell;
    });
}

void MaskeAnwenden(TQRMatrix& m, int maske) {
    const auto& muster = MaskenMuster();
    for (int y = 0; y < m.Groesse; ++y) {
        const tZeile& zeile = muster.Zeile[maske][y % 12];
        std::uint8_t* z = &m.Zelle(0, y);
        for (int x = 0; x < m.Groesse; ++x)
            if (z[x] <= qrDatenDunkel && zeile.Bit(x + Rand))
                z[x] ^= 1;
    }
    const int info = VerionsInfo1H[maske];
    FormatPositionen(m.Groesse, [&](int x, int y, int bit) {
        m.Zelle(x, y) = (info >> bit) & 1 ? qrFunktionDunkel : qrFunktionHell;
    });
    m.Maske = maske;
}

int BesteMaske(const TQRMatrix& m) {
    const int n = m.Groesse;
    // dark modules without mask, and where a mask may act
    tLinien basis, daten, probe;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::uint8_t z = m.Zelle(x, y);
            if (z & 1) {
                basis.Zeile[std::size_t(y)].Setzen(x + Rand);
                basis.Spalte[std::size_t(x)].Setzen(y + Rand);
            }
            if (z <= qrDatenDunkel) {
                daten.Zeile[std::size_t(y)].Setzen(x + Rand);
                daten.Spalte[std::size_t(x)].Setzen(y + Rand);
            }
        }
    const auto& muster = MaskenMuster();
    const tBewertung bewertung(n);
    int beste = 0;
    int bestePunkte = std::numeric_limits<int>::max();
    for (int k = 0; k < AnzMasken; ++k) {
        for (int i = 0; i < n; ++i) {
            const std::size_t u = std::size_t(i);
            probe.Zeile[u] = basis.Zeile[u] ^ (muster.Zeile[k][i % 12] & daten.Zeile[u]);
            probe.Spalte[u] = basis.Spalte[u] ^ (muster.Spalte[k][i % 12] & daten.Spalte[u]);
        }
        const int info = VerionsInfo1H[k];
        FormatPositionen(n, [&](int x, int y, int bit) {
            if ((info >> bit) & 1) {
                probe.Zeile[std::size_t(y)].Setzen(x + Rand);
                probe.Spalte[std::size_t(x)].Setzen(y + Rand);
            }
        });
        int punkte = bewertung.Zeilen(probe.Zeile.data());
        if (punkte >= bestePunkte)
            continue;  // the columns only add points; the lower mask keeps a tie
        punkte += bewertung.Spalten(probe.Spalte.data());
        if (punkte < bestePunkte) {
            bestePunkte = punkte;
            beste = k;
        }
    }
    return beste;
}

}  // namespace

void MaskGrid(TQRMatrix& m, int maske) {
    VersionSchreiben(m);
    MaskeAnwenden(m, maske >= 0 && maske < AnzMasken ? maske : BesteMaske(m));
}

int QRStrafpunkte(const TQRMatrix& m) {
    tLinien l;
    for (int y = 0; y < m.Groesse; ++y)
        for (int x = 0; x < m.Groesse; ++x)
            if (m.Dunkel(x, y)) {
                l.Zeile[std::size_t(y)].Setzen(x + Rand);
                l.Spalte[std::size_t(x)].Setzen(y + Rand);
            }
    const tBewertung bewertung(m.Groesse);
    return bewertung.Zeilen(l.Zeile.data()) + bewertung.Spalten(l.Spalte.data());
}
