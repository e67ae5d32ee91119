#pragma once
// Parsing of a typed result ("3 : 1"), shared by the result lists and the
// final round, where a drawn game may carry its shoot-out: "2 : 2 (4 : 3)".

#include "core/Endrunde.h"

#include <QString>

class TDienste;

// More goals than this in one game are a typo or a damaged file; summed over a
// season they would overflow the tables.
constexpr int cHoechsteTorzahl = 999;
bool ToreMoeglich(int heim, int gast);

// A hyphen or blanks between two numbers without a ":" stand for it ("3-1",
// "3 1" are "3 : 1").
// True for two whole numbers of 0 to cHoechsteTorzahl around the first ":" (with elf: also
// a draw followed by its shoot-out in brackets, whose numbers must differ).
// Both goal numbers are stored even when a conversion fails. Any other
// non-empty string shows "Fehler im Ergebnis: " + the string; an empty one is
// "not played" without a message.
bool ErgebnissZerlegen(TDienste& d, const QString& ErgebStr, int& ErgebHeim, int& ErgebGast, tElfmeter* elf = nullptr);

// The same reading without a message.
bool ErgebnisLesen(const QString& ErgebStr, int& ErgebHeim, int& ErgebGast, tElfmeter* elf = nullptr);
bool IstErgebnis(const QString& ErgebStr, bool mitElfmeter = false);

// The goals part of a result with shoot-out ("2 : 2 (4:3)" -> "2 : 2"), as the
// tournament file keeps it for readers that know no shoot-out; other texts
// unchanged.
QString ErgebnisOhneElfmeter(const QString& ErgebStr);

// True when the home team goes on: more goals, or the shoot-out after a draw.
// A draw without one counts as a win of the guest (the second team).
bool HeimKommtWeiter(int heim, int gast, const tElfmeter& elf);
