#pragma once
// The round-robin tables of the league plan: for an even table size T every
// match day's boards (home, guest). Odd team counts use the table of the next
// even size; the extra team's opponent has the bye.

#include <array>

struct tBrett {
    int Heim = 0;
    int Gast = 0;
};
// Up to ten boards per match day; unused boards are (0, 0).
using tSpieltagBretter = std::array<tBrett, 10>;

// The table size for N teams: N when even, N + 1 when odd.
int LigaTabellenGroesse(int N);

// Boards of match day r (1 .. T - 1) of the table for T teams (T even, 4 .. 20).
// Team T plays on board 1. Anything else gives only unused boards.
tSpieltagBretter LigaSpieltagBretter(int T, int r);
