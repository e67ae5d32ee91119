#pragma once
// Parsing of a typed result ("3 : 1"), shared by the result lists and the
// final round.

#include <QString>

class TDienste;

// True for two whole numbers around the first ":"; without a ":", a hyphen or
// blanks between two numbers stand for it ("3-1", "3 1"). Both numbers are stored even
// when a conversion fails. A string of 1 or 2 characters without ":" or with a
// part that is no number shows "Fehler im Ergebnis: " + the string; an empty
// string and a longer one without ":" are "not played" without a message.
bool ErgebnissZerlegen(TDienste& d, const QString& ErgebStr, int& ErgebHeim, int& ErgebGast);

// The same reading without a message: true for a result that counts (both
// numbers 0 or more).
bool IstErgebnis(const QString& ErgebStr);
