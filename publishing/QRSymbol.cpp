/*
 * Turns a text into the module matrix of a byte-mode QR symbol at error correction level H.
 * QRDatenAusText prepares the text, refuses characters above 255 and checks that some version
 * holds it. QRSymbolBauen then runs the steps in a fixed order on one TQRMatrix. CalculateQRGrid
 * marks the function patterns and reserves the format and version cells. EncodeText and
 * GenerateECC produce the interleaved data and Reed–Solomon codewords, and Data2Grid writes them
 * into the cells still free. MaskGrid comes last. Data2Grid needs the grid first, because it
 * places bits only in cells that are still qrFrei.
 */
#include "publishing/QRSymbol.h"

#include "publishing/QRTabellen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace QRTabellen;

// Every code unit up to U+0020 counts as blank, so spaces, tabs, line ends and other control
// characters are trimmed from both ends, while inner ones stay. For example "  ab\r\ncd\t" becomes
// "ab\ncd".
QString QRTextVorbereiten(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype anfang = 0;
    qsizetype ende = t.size();
    while (anfang < ende && t.at(anfang).unicode() <= u' ')
        ++anfang;
    while (ende > anfang && t.at(ende - 1).unicode() <= u' ')
        --ende;
    return t.mid(anfang, ende - anfang);
}

tQRDaten QRDatenAusText(const QString& text) {
    tQRDaten d;
    const QString t = QRTextVorbereiten(text);
    for (QChar c : t) {
        // The first unit above 255 ends the check and leaves Bytes empty. A character outside the
        // BMP is caught at its first surrogate, which is why QRErgebnisText shows "?" for a
        // surrogate.
        if (c.unicode() > 255) {
            d.Ergebnis = tQRErgebnis::NichtLatin1;
            d.FalschesZeichen = c;
            return d;
        }
    }
    d.Bytes = t.toLatin1();
    // Capping the count at 1 << 20 keeps 8 * n inside int in CalculateiQRVersion. Any count that
    // large fails every version anyway.
    if (d.Bytes.isEmpty())
        d.Ergebnis = tQRErgebnis::KeinText;
    else if (CalculateiQRVersion(int(std::min<qsizetype>(d.Bytes.size(), 1 << 20))) == 0)
        d.Ergebnis = tQRErgebnis::ZuLang;
    else
        d.Ergebnis = tQRErgebnis::Ok;
    return d;
}

int ZaehlerBreite(int version) {
    return version <= 9 ? 8 : 16;
}

// Needs 8n data bits, 8 bits of mode and terminator, and the count field. For n = 7 that is 56 + 8
// + 8 = 72 bits, which fits version 1 (MaxH 72). For n = 8 it is 80 bits, which first fits version
// 2 (MaxH 128).
int CalculateiQRVersion(int n) {
    if (n <= 0)
        return 0;
    // 4 bits mode and 4 bits terminator around the count and the bytes
    for (int v = 1; v <= MaxVersion; ++v)
        if (8 * n + 8 + ZaehlerBreite(v) <= MaxH[v])
            return v;
    return 0;
}

QString QRErgebnisText(const tQRDaten& daten) {
    switch (daten.Ergebnis) {
        case tQRErgebnis::Ok:
            return QString();
        case tQRErgebnis::KeinText:
            return QStringLiteral("Der Text für den QR-Code ist leer.");
        case tQRErgebnis::ZuLang:
            // The limit comes from the same inequality at version 40: (10208 − 8 − 16) / 8 = 1273
            // bytes.
            return QStringLiteral("Der Text für den QR-Code ist zu lang (%1 Zeichen, höchstens %2).")
                .arg(daten.Bytes.size())
                .arg((MaxH[MaxVersion] - 8 - ZaehlerBreite(MaxVersion)) / 8);
        case tQRErgebnis::NichtLatin1:
            return QStringLiteral("Der Text für den QR-Code enthält das Zeichen „%1“, das nicht zu ISO 8859-1 gehört.")
                .arg(daten.FalschesZeichen.isSurrogate() ? QStringLiteral("?") : QString(daten.FalschesZeichen));
    }
    return QString();
}

namespace {

// Writing a function state sets bit 1, so Data2Grid later leaves the cell alone.
void setzen(TQRMatrix& m, int x, int y, bool dunkel) {
    m.Zelle(x, y) = dunkel ? qrFunktionDunkel : qrFunktionHell;
}

void Suchmuster(TQRMatrix& m, int links, int oben) {
    // 7 × 7 finder pattern and the light separator ring around it
    for (int dy = -1; dy <= 7; ++dy)
        for (int dx = -1; dx <= 7; ++dx) {
            const int x = links + dx;
            const int y = oben + dy;
            // The separator ring reaches one cell outside the pattern. Where that cell falls
            // outside the symbol, as at dx = −1 for the pattern at (0, 0), it is skipped.
            if (x < 0 || y < 0 || x >= m.Groesse || y >= m.Groesse)
                continue;
            // The ring is the Chebyshev distance from the centre (3, 3). Rings 0–1 form the dark 3
            // × 3 core, ring 2 is light, ring 3 is the dark border and ring 4 is the light
            // separator.
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            setzen(m, x, y, ring != 2 && ring != 4);
        }
}

void Ausrichtungsmuster(TQRMatrix& m, int cx, int cy) {
    // A 5 × 5 pattern around (cx, cy): a dark centre, a light ring at distance 1 and a dark ring
    // at distance 2.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            setzen(m, cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
}

}  // namespace

void CalculateQRGrid(TQRMatrix& m, int version) {
    // The side grows by 4 per version, so version 1 gives 21 and version 40 gives 177.
    const int n = 4 * version + 17;
    m.Version = version;
    m.Groesse = n;
    // −1 marks the matrix as not yet masked.
    m.Maske = -1;
    m.Module.assign(std::size_t(n) * std::size_t(n), qrFrei);

    Suchmuster(m, 0, 0);
    Suchmuster(m, n - 7, 0);
    Suchmuster(m, 0, n - 7);
    // The timing patterns run along row 6 and column 6 between the separators, dark on even
    // indices.
    for (int i = 8; i < n - 8; ++i) {
        setzen(m, i, 6, i % 2 == 0);
        setzen(m, 6, i, i % 2 == 0);
    }
    const auto& a = QRAlign[version];
    for (int iy = 0; iy < a.Anzahl; ++iy)
        for (int ix = 0; ix < a.Anzahl; ++ix) {
            // Of the grid of centres, the three corners that overlap a finder pattern are left
            // out, while the bottom-right corner is kept. Centres on row or column 6 overwrite the
            // timing cells under them.
            const bool ueberSuchmuster =
                (iy == 0 && ix == 0) || (iy == 0 && ix == a.Anzahl - 1) || (iy == a.Anzahl - 1 && ix == 0);
            if (!ueberSuchmuster)
                Ausrichtungsmuster(m, a.Mitte[ix], a.Mitte[iy]);
        }
    // Reserving the format cells keeps Data2Grid out of them. Their bits are written together with
    // the mask.
    FormatPositionen(n, [&](int x, int y, int) { m.Zelle(x, y) = qrReserviert; });
    // This module is dark in every version.
    m.Zelle(8, n - 8) = qrFunktionDunkel;
    if (version >= 7)
        VersionsPositionen(n, [&](int x, int y, int) { m.Zelle(x, y) = qrReserviert; });
}

namespace {

// Bits are appended most significant first into whole bytes.
class TBitFolge {
public:
    explicit TBitFolge(std::size_t bytes) : m_bytes(bytes, 0) {}
    // Each pass fills the free low bits of the current byte with the next high bits of wert. With
    // 4 bits already written, writing 0xAB puts 0xA into the low half of byte 0 and 0xB into the
    // high half of byte 1.
    void IntToBin(unsigned wert, int breite) {
        while (breite > 0) {
            const int frei = 8 - int(m_bits & 7);
            const int n = std::min(frei, breite);
            const unsigned teil = (wert >> (breite - n)) & ((1u << n) - 1u);
            m_bytes[m_bits >> 3] |= std::uint8_t(teil << (frei - n));
            m_bits += std::size_t(n);
            breite -= n;
        }
    }
    void ByteToBin(std::uint8_t wert) { IntToBin(wert, 8); }
    std::size_t Bits() const { return m_bits; }
    // Rvalue-qualified, so the buffer is moved out once when encoding is finished.
    std::vector<std::uint8_t> BinToByte() && { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_bits = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeText(const QByteArray& daten, int version) {
    const std::size_t kapazitaet = std::size_t(MaxH[version] / 8);
    TBitFolge bits(kapazitaet);
    bits.IntToBin(Mode, 4);
    bits.IntToBin(unsigned(daten.size()), ZaehlerBreite(version));
    for (char c : daten)
        bits.ByteToBin(std::uint8_t(c));
    bits.IntToBin(Ende, 4);
    // mode, count and terminator add up to whole bytes
    const std::size_t belegt = bits.Bits() / 8;
    auto worte = std::move(bits).BinToByte();
    for (std::size_t i = belegt, k = 0; i < kapazitaet; ++i, ++k)
        worte[i] = (k % 2 == 0) ? Fuellwort1 : Fuellwort2;
    return worte;
}

std::vector<std::uint8_t> GenerateECC(const std::vector<std::uint8_t>& datenWorte, int version) {
    const auto& b = BlocksH[version];
    const int fehler = CodePerBlockH[version];
    const std::uint8_t* generator = Generator(fehler);
    const int bloecke = b.Anzahl1 + b.Anzahl2;
    // The result holds all data codewords first, then all error correction codewords, both in
    // column order across the blocks.
    std::vector<std::uint8_t> ergebnis(std::size_t(MaxBytesH[version]), 0);

    std::array<std::uint8_t, 30> rest{};
    std::size_t start = 0;
    for (int blk = 0; blk < bloecke; ++blk) {
        const int laenge = blk < b.Anzahl1 ? b.Daten1 : b.Daten2;
        // data column by column across the blocks; the longer group-2 blocks
        // (they come last) fill the final column alone
        for (int i = 0; i < laenge; ++i) {
            // Word i of block blk goes to i * bloecke + blk. In version 5 there are 2 × 11 + 2 ×
            // 12 data words in 4 blocks. The twelfth words of blocks 2 and 3 land at 44 and 45,
            // the last two data positions.
            const int ziel = i < b.Daten1 ? i * bloecke + blk : b.Daten1 * bloecke + (blk - b.Anzahl1);
            ergebnis[std::size_t(ziel)] = datenWorte[start + std::size_t(i)];
        }
        // remainder of the block polynomial divided by the generator polynomial
        rest.fill(0);
        for (int i = 0; i < laenge; ++i) {
            // Each data word is fed into a shift register: the factor is the word XOR the leading
            // remainder, and the register moves one place before the generator multiple is added.
            const std::uint8_t faktor = datenWorte[start + std::size_t(i)] ^ rest[0];
            std::copy(rest.begin() + 1, rest.begin() + fehler, rest.begin());
            rest[std::size_t(fehler - 1)] = 0;
            if (faktor != 0) {
                // The multiplication goes through logarithms: α^(g_j + log faktor). The doubled
                // exponent table takes sums up to 508 without reduction mod 255.
                const int lf = Galois_1[faktor];
                for (int j = 0; j < fehler; ++j)
                    rest[std::size_t(j)] ^= Galois[generator[j] + lf];
            }
        }
        const std::size_t datenGesamt = std::size_t(MaxH[version] / 8);
        // Error correction word j of block blk lands after all data words at j * bloecke + blk,
        // interleaved like the data.
        for (int j = 0; j < fehler; ++j)
            ergebnis[datenGesamt + std::size_t(j * bloecke + blk)] = rest[std::size_t(j)];
        start += std::size_t(laenge);
    }
    return ergebnis;
}

void Data2Grid(TQRMatrix& m, const std::vector<std::uint8_t>& worte) {
    const int n = m.Groesse;
    const std::size_t bitsGesamt = worte.size() * 8;
    std::size_t bit = 0;
    bool aufwaerts = true;
    // Column pairs are walked from the right edge leftwards, alternating upwards and downwards,
    // with the right cell of each pair taken before the left one. Bits are read most significant
    // first.
    for (int rechts = n - 1; rechts > 0; rechts -= 2) {
        // Since n − 1 is even, the pairs go …, (8, 7), then (5, 4), (3, 2), (1, 0).
        if (rechts == 6)
            rechts = 5;  // the vertical timing pattern takes column 6 out of the pairs
        for (int s = 0; s < n; ++s) {
            const int y = aufwaerts ? n - 1 - s : s;
            for (int x = rechts; x >= rechts - 1; --x) {
                std::uint8_t& z = m.Zelle(x, y);
                if (z != qrFrei)
                    continue;
                // cells past the last codeword are remainder bits and stay light
                if (bit < bitsGesamt && ((worte[bit >> 3] >> (7 - (bit & 7))) & 1))
                    z = qrDatenDunkel;
                ++bit;
            }
        }
        aufwaerts = !aufwaerts;
    }
}

bool QRSymbolBauen(const QByteArray& daten, int version, TQRMatrix& matrix, int maske) {
    // The same capacity inequality as in CalculateiQRVersion, so any version that function returns
    // passes here.
    if (version < 1 || version > MaxVersion || daten.isEmpty() ||
        8 * daten.size() + 8 + ZaehlerBreite(version) > MaxH[version] || maske > 7)
        return false;
    CalculateQRGrid(matrix, version);
    Data2Grid(matrix, GenerateECC(EncodeText(daten, version), version));
    MaskGrid(matrix, maske);
    return true;
}
