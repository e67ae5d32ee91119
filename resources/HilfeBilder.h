#pragma once
// The pictures of the manual: the program's own windows, offscreen, during a
// sample tournament day that is played through as a user would. The finished
// tournament is kept as the sample file the package ships.

#include <QString>

// Writes one PNG per window into `ordner` and the sample tournament to
// `beispiel`; the messages of the run go to stderr. False when a window or
// file could not be written.
bool HilfeBilderErzeugen(const QString& ordner, const QString& beispiel);
