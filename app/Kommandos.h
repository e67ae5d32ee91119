#pragma once
// The command line: the commands the program runs without a display, help and
// version.

#include <QString>

constexpr int KeinKommando = -1;

// Runs the command named by the first argument; KeinKommando when there is none
// and the window is to start. Help and version print on stdout (0); an unknown
// option prints the usage on stderr (2).
int KommandoAusfuehren(int argc, char** argv);
