#pragma once
// The address fields of a club record in the one order the address book, its
// file and the settings store use: name, street, postcode, town, country,
// telephone, logo.

#include "core/TurnierDefinitionen.h"

#include <array>

constexpr int cAnzAdressfelder = 7;
// Without the logo: the fields a window shows as text.
constexpr int cAnzAdressTexte = 6;

inline std::array<QString*, cAnzAdressfelder> Adressfelder(tVereinInfo& v) {
    return {&v.Vereinsname, &v.Strasse, &v.PLZ, &v.Ort, &v.Land, &v.Tel, &v.Logo};
}

inline std::array<QString, cAnzAdressfelder> Adresswerte(const tVereinInfo& v) {
    return {v.Vereinsname, v.Strasse, v.PLZ, v.Ort, v.Land, v.Tel, v.Logo};
}
