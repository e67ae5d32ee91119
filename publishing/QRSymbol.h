#pragma once
// The module matrix of a QR code symbol in byte mode with error correction
// level H: text preparation, version choice, function patterns, data and error
// correction codewords, placement and masking. No pictures here (QRBild.h).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// States of a cell while the symbol is built. Bit 0 is "dark", bit 1 "function".
enum tQRModul : std::uint8_t {
    qrFrei = 0,  // free, or a light data or remainder module
    qrDatenDunkel = 1,
    qrFunktionHell = 2,
    qrFunktionDunkel = 3,
    qrReserviert = 6,  // format and version information, written together with the mask
};

enum class tQRErgebnis {
    Ok,
    KeinText,     // empty, or blanks and control characters only
    ZuLang,       // more than the largest version holds
    NichtLatin1,  // a character outside ISO 8859-1
};

// The text as the symbol carries it: one byte per character.
struct tQRDaten {
    QByteArray Bytes;
    tQRErgebnis Ergebnis = tQRErgebnis::KeinText;
    QChar FalschesZeichen;  // the first character outside ISO 8859-1
};

// Every CR LF becomes LF, then leading and trailing blanks and control
// characters go.
QString QRTextVorbereiten(const QString& text);

// The prepared text as bytes. A character above 255 refuses the whole text:
// a replacement would encode something else than the caller asked for.
tQRDaten QRDatenAusText(const QString& text);

// Smallest version 1..40 that holds n bytes; 0 when n is 0 or nothing holds it.
int CalculateiQRVersion(int n);

// Width of the character count in bits.
int ZaehlerBreite(int version);

// German one-line message for a text without symbol.
QString QRErgebnisText(const tQRDaten& daten);

struct TQRMatrix {
    int Version = 0;
    int Groesse = 0;
    int Maske = -1;
    std::vector<std::uint8_t> Module;  // Groesse × Groesse cells, row by row (tQRModul)

    std::uint8_t Zelle(int x, int y) const { return Module[std::size_t(y) * std::size_t(Groesse) + std::size_t(x)]; }
    std::uint8_t& Zelle(int x, int y) { return Module[std::size_t(y) * std::size_t(Groesse) + std::size_t(x)]; }
    bool Dunkel(int x, int y) const { return Zelle(x, y) & 1; }
};

// Builds the symbol of `daten` in `version` (1..40, large enough) into `matrix`;
// maske −1 chooses the mask by the penalty rules, 0..7 forces one. False when
// the version cannot hold the data.
bool QRSymbolBauen(const QByteArray& daten, int version, TQRMatrix& matrix, int maske = -1);

// The steps, in their order; each works on the matrix of the previous one.
void CalculateQRGrid(TQRMatrix& matrix, int version);
// Data codewords: mode, count, bytes, terminator, pad codewords.
std::vector<std::uint8_t> EncodeText(const QByteArray& daten, int version);
// Data and error correction codewords of all blocks, interleaved.
std::vector<std::uint8_t> GenerateECC(const std::vector<std::uint8_t>& datenWorte, int version);
void Data2Grid(TQRMatrix& matrix, const std::vector<std::uint8_t>& worte);
// Chooses (maske −1) or applies a mask and writes format and version information.
void MaskGrid(TQRMatrix& matrix, int maske = -1);

// Penalty points of a finished matrix (adjacent runs, 2 × 2 blocks,
// finder-like patterns, dark proportion).
int QRStrafpunkte(const TQRMatrix& matrix);

// Calls f(x, y, bit) for both copies of the 15 format bits (bit 0 = least significant).
template <class F>
void FormatPositionen(int groesse, F f) {
    for (int i = 0; i <= 5; ++i)
        f(8, i, i);
    f(8, 7, 6);
    f(8, 8, 7);
    f(7, 8, 8);
    for (int i = 9; i <= 14; ++i)
        f(14 - i, 8, i);
    for (int i = 0; i <= 7; ++i)
        f(groesse - 1 - i, 8, i);
    for (int i = 8; i <= 14; ++i)
        f(8, groesse - 15 + i, i);
}

// Calls f(x, y, bit) for both copies of the 18 version bits (version 7 and above).
template <class F>
void VersionsPositionen(int groesse, F f) {
    for (int i = 0; i < 18; ++i) {
        f(groesse - 11 + i % 3, i / 3, i);
        f(i / 3, groesse - 11 + i % 3, i);
    }
}
