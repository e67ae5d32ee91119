#pragma once
// Generating a fair pairing order for a group of 3 to 10 teams.

#include "paarwerk/Spielmatrix.h"

constexpr int cMinErzeugen = 3;

// The order, always the same for the same n: first every team's shortest rest
// (matches between two of its games) as long as it can be made, so no team
// plays twice in a row where that is avoidable (n >= 5); then home and guest
// games balanced per team (at most one apart) and the referee duties spread
// over the teams (at most one apart), a referee never playing in its match and,
// where it can be, neither in the match before nor the one after. An empty
// table for n outside 3..10.
tSpielmatrix MatrixErzeugen(int n);

// The shortest rest the generator gives every team of a group of n.
int ErzeugtePause(int n);
