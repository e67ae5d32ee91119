#pragma once
// The commands the program runs without a display.

constexpr int KeinKommando = -1;

// Runs the command named by the first argument; KeinKommando when there is none.
int KommandoAusfuehren(int argc, char** argv);
