#pragma once
// Constant tables of ISO/IEC 18004 for byte mode and error correction level H.
// The block table is the one written down; the per-version sums follow from it,
// and the BCH-coded words are checked against their generator polynomials at
// compile time, so a typing error in a table does not build.

#include <array>
#include <cstdint>

namespace QRTabellen {

constexpr int MaxVersion = 40;
constexpr int AnzMasken = 8;

// Mode indicator of byte mode and the terminator, 4 bits each.
constexpr std::uint8_t Mode = 0b0100;
constexpr std::uint8_t Ende = 0b0000;
// Pad codewords, written alternately after the terminator.
constexpr std::uint8_t Fuellwort1 = 236;
constexpr std::uint8_t Fuellwort2 = 17;

// The two block groups of one version: number of blocks, codewords per block
// (data plus error correction), data codewords per block.
struct tBlockGruppen {
    int Anzahl1, Laenge1, Daten1;
    int Anzahl2, Laenge2, Daten2;
};

constexpr std::array<tBlockGruppen, MaxVersion + 1> BlocksH = {{
    {0, 0, 0, 0, 0, 0},       {1, 26, 9, 0, 0, 0},      {1, 44, 16, 0, 0, 0},     {2, 35, 13, 0, 0, 0},
    {4, 25, 9, 0, 0, 0},      {2, 33, 11, 2, 34, 12},   {4, 43, 15, 0, 0, 0},     {4, 39, 13, 1, 40, 14},
    {4, 40, 14, 2, 41, 15},   {4, 36, 12, 4, 37, 13},   {6, 43, 15, 2, 44, 16},   {3, 36, 12, 8, 37, 13},
    {7, 42, 14, 4, 43, 15},   {12, 33, 11, 4, 34, 12},  {11, 36, 12, 5, 37, 13},  {11, 36, 12, 7, 37, 13},
    {3, 45, 15, 13, 46, 16},  {2, 42, 14, 17, 43, 15},  {2, 42, 14, 19, 43, 15},  {9, 39, 13, 16, 40, 14},
    {15, 43, 15, 10, 44, 16}, {19, 46, 16, 6, 47, 17},  {34, 37, 13, 0, 0, 0},    {16, 45, 15, 14, 46, 16},
    {30, 46, 16, 2, 47, 17},  {22, 45, 15, 13, 46, 16}, {33, 46, 16, 4, 47, 17},  {12, 45, 15, 28, 46, 16},
    {11, 45, 15, 31, 46, 16}, {19, 45, 15, 26, 46, 16}, {23, 45, 15, 25, 46, 16}, {23, 45, 15, 28, 46, 16},
    {19, 45, 15, 35, 46, 16}, {11, 45, 15, 46, 46, 16}, {59, 46, 16, 1, 47, 17},  {22, 45, 15, 41, 46, 16},
    {2, 45, 15, 64, 46, 16},  {24, 45, 15, 46, 46, 16}, {42, 45, 15, 32, 46, 16}, {10, 45, 15, 67, 46, 16},
    {20, 45, 15, 61, 46, 16},
}};

namespace detail {
template <class F>
constexpr std::array<int, MaxVersion + 1> jeVersion(F f) {
    std::array<int, MaxVersion + 1> t{};
    for (int v = 1; v <= MaxVersion; ++v)
        t[v] = f(BlocksH[v]);
    return t;
}
}  // namespace detail

// Total codewords per version.
constexpr auto MaxBytesH =
    detail::jeVersion([](const tBlockGruppen& b) { return b.Anzahl1 * b.Laenge1 + b.Anzahl2 * b.Laenge2; });
// Error correction codewords per block and per version.
constexpr auto CodePerBlockH = detail::jeVersion([](const tBlockGruppen& b) { return b.Laenge1 - b.Daten1; });
constexpr auto ErrH =
    detail::jeVersion([](const tBlockGruppen& b) { return (b.Anzahl1 + b.Anzahl2) * (b.Laenge1 - b.Daten1); });
// Data capacity in bits per version.
constexpr auto MaxH =
    detail::jeVersion([](const tBlockGruppen& b) { return 8 * (b.Anzahl1 * b.Daten1 + b.Anzahl2 * b.Daten2); });

// Alignment pattern centre coordinates per version (the same list for rows and columns).
struct tAusrichtung {
    int Anzahl;
    std::array<int, 7> Mitte;
};

constexpr std::array<tAusrichtung, MaxVersion + 1> QRAlign = {{
    {0, {}},
    {0, {}},
    {2, {6, 18}},
    {2, {6, 22}},
    {2, {6, 26}},
    {2, {6, 30}},
    {2, {6, 34}},
    {3, {6, 22, 38}},
    {3, {6, 24, 42}},
    {3, {6, 26, 46}},
    {3, {6, 28, 50}},
    {3, {6, 30, 54}},
    {3, {6, 32, 58}},
    {3, {6, 34, 62}},
    {4, {6, 26, 46, 66}},
    {4, {6, 26, 48, 70}},
    {4, {6, 26, 50, 74}},
    {4, {6, 30, 54, 78}},
    {4, {6, 30, 56, 82}},
    {4, {6, 30, 58, 86}},
    {4, {6, 34, 62, 90}},
    {5, {6, 28, 50, 72, 94}},
    {5, {6, 26, 50, 74, 98}},
    {5, {6, 30, 54, 78, 102}},
    {5, {6, 28, 54, 80, 106}},
    {5, {6, 32, 58, 84, 110}},
    {5, {6, 30, 58, 86, 114}},
    {5, {6, 34, 62, 90, 118}},
    {6, {6, 26, 50, 74, 98, 122}},
    {6, {6, 30, 54, 78, 102, 126}},
    {6, {6, 26, 52, 78, 104, 130}},
    {6, {6, 30, 56, 82, 108, 134}},
    {6, {6, 34, 60, 86, 112, 138}},
    {6, {6, 30, 58, 86, 114, 142}},
    {6, {6, 34, 62, 90, 118, 146}},
    {7, {6, 30, 54, 78, 102, 126, 150}},
    {7, {6, 24, 50, 76, 102, 128, 154}},
    {7, {6, 28, 54, 80, 106, 132, 158}},
    {7, {6, 32, 58, 84, 110, 136, 162}},
    {7, {6, 26, 54, 82, 110, 138, 166}},
    {7, {6, 30, 58, 86, 114, 142, 170}},
}};

// 15-bit format information for level H and masks 0 to 7 (BCH(15,5), XOR 101010000010010).
constexpr std::array<int, AnzMasken> VerionsInfo1H = {0x1689, 0x13BE, 0x1CE7, 0x19D0, 0x0762, 0x0255, 0x0D0C, 0x083B};

// 18-bit version information for versions 7 to 40 (BCH(18,6)); 0 below version 7.
constexpr std::array<int, MaxVersion + 1> VerionsInfo2H = {
    0,       0,       0,       0,       0,       0,       0,       0x07C94, 0x085BC, 0x09A99, 0x0A4D3,
    0x0BBF6, 0x0C762, 0x0D847, 0x0E60D, 0x0F928, 0x10B78, 0x1145D, 0x12A17, 0x13532, 0x149A6, 0x15683,
    0x168C9, 0x177EC, 0x18EC4, 0x191E1, 0x1AFAB, 0x1B08E, 0x1CC1A, 0x1D33F, 0x1ED75, 0x1F250, 0x209D5,
    0x216F0, 0x228BA, 0x2379F, 0x24B0B, 0x2542E, 0x26A64, 0x27541, 0x28C69};

// GF(256) with the primitive polynomial x^8 + x^4 + x^3 + x^2 + 1: Galois[i] = α^i
// (doubled, so a sum of two logarithms needs no reduction), Galois_1[a] = log_α a.
namespace detail {
constexpr std::array<std::uint8_t, 512> exponenten() {
    std::array<std::uint8_t, 512> t{};
    int x = 1;
    for (int i = 0; i < 255; ++i) {
        t[i] = std::uint8_t(x);
        t[i + 255] = std::uint8_t(x);
        x <<= 1;
        if (x & 0x100)
            x ^= 0x11D;
    }
    t[510] = t[0];
    t[511] = t[1];
    return t;
}
constexpr std::array<std::uint8_t, 256> logarithmen() {
    std::array<std::uint8_t, 256> t{};
    const auto e = exponenten();
    for (int i = 0; i < 255; ++i)
        t[e[i]] = std::uint8_t(i);
    return t;
}
}  // namespace detail

constexpr auto Galois = detail::exponenten();
constexpr auto Galois_1 = detail::logarithmen();

// Generator polynomial of n error correction codewords, (x − α^0)(x − α^1)…(x − α^(n−1)),
// as exponents of α of the coefficients from x^(n−1) down to x^0 (leading term left out).
template <int N>
constexpr std::array<std::uint8_t, N> Generatorpolynom() {
    std::array<std::uint8_t, N + 1> k{};  // k[0] = x^N … k[N] = x^0, as field elements
    k[0] = 1;
    for (int i = 0; i < N; ++i) {
        // multiply by (x + α^i)
        for (int j = i + 1; j >= 1; --j) {
            const std::uint8_t produkt = k[j - 1] == 0 ? 0 : Galois[Galois_1[k[j - 1]] + i];
            k[j] = std::uint8_t(k[j] ^ produkt);
        }
    }
    std::array<std::uint8_t, N> e{};
    for (int j = 0; j < N; ++j)
        e[j] = Galois_1[k[j + 1]];
    return e;
}

constexpr auto Polynomials7 = Generatorpolynom<7>();
constexpr auto Polynomials10 = Generatorpolynom<10>();
constexpr auto Polynomials13 = Generatorpolynom<13>();
constexpr auto Polynomials15 = Generatorpolynom<15>();
constexpr auto Polynomials16 = Generatorpolynom<16>();
constexpr auto Polynomials17 = Generatorpolynom<17>();
constexpr auto Polynomials18 = Generatorpolynom<18>();
constexpr auto Polynomials20 = Generatorpolynom<20>();
constexpr auto Polynomials22 = Generatorpolynom<22>();
constexpr auto Polynomials24 = Generatorpolynom<24>();
constexpr auto Polynomials26 = Generatorpolynom<26>();
constexpr auto Polynomials28 = Generatorpolynom<28>();
constexpr auto Polynomials30 = Generatorpolynom<30>();

// The generator polynomial of `anzahl` codewords (one of the tables above), nullptr if none.
const std::uint8_t* Generator(int anzahl);

// Remainder of wert · x^grad modulo the generator polynomial of degree grad (BCH codes).
constexpr int BchRest(int wert, int generator, int grad) {
    int r = wert << grad;
    for (int bit = 31; bit >= grad; --bit)
        if (r & (1 << bit))
            r ^= generator << (bit - grad);
    return r;
}

namespace detail {
constexpr bool formatOk() {
    for (int m = 0; m < AnzMasken; ++m) {
        const int daten = (0b10 << 3) | m;  // level H is coded as 10
        if (VerionsInfo1H[m] != (((daten << 10) | BchRest(daten, 0x537, 10)) ^ 0x5412))
            return false;
    }
    return true;
}
constexpr bool versionOk() {
    for (int v = 7; v <= MaxVersion; ++v)
        if (VerionsInfo2H[v] != ((v << 12) | BchRest(v, 0x1F25, 12)))
            return false;
    return true;
}
constexpr bool bloeckeOk() {
    for (int v = 1; v <= MaxVersion; ++v) {
        const auto& b = BlocksH[v];
        // group 2 blocks carry one more data codeword and the same number of
        // error correction codewords
        if (b.Anzahl2 != 0 && (b.Daten2 != b.Daten1 + 1 || b.Laenge2 - b.Daten2 != b.Laenge1 - b.Daten1))
            return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::formatOk(), "format information table");
static_assert(detail::versionOk(), "version information table");
static_assert(detail::bloeckeOk(), "block table");

}  // namespace QRTabellen
