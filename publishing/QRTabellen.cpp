/*
 * Maps a count of error correction codewords to the first element of the matching generator table
 * computed at compile time. The pointer refers to storage that lasts for the whole program, and a
 * count without a table gives nullptr.
 */
#include "publishing/QRTabellen.h"

namespace QRTabellen {

const std::uint8_t* Generator(int anzahl) {
    switch (anzahl) {
        case 7:
            return Polynomials7.data();
        case 10:
            return Polynomials10.data();
        case 13:
            return Polynomials13.data();
        case 15:
            return Polynomials15.data();
        case 16:
            return Polynomials16.data();
        case 17:
            return Polynomials17.data();
        case 18:
            return Polynomials18.data();
        case 20:
            return Polynomials20.data();
        case 22:
            return Polynomials22.data();
        case 24:
            return Polynomials24.data();
        case 26:
            return Polynomials26.data();
        case 28:
            return Polynomials28.data();
        case 30:
            return Polynomials30.data();
        default:
            return nullptr;
    }
}

}  // namespace QRTabellen
