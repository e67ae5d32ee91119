#pragma once
// The large tournament of the benchmarks: 2 x 9 teams on two pitches, every
// group result entered, final round with intermediate round and placement
// games, all of them played.

#include <QString>
#include <QStringList>
#include <vector>

class TAnwendung;

// Builds it with the models of app (created here) and saves it to pfad.
bool GrossesTurnierSpeichern(TAnwendung& app, const QString& pfad);

// Runs the built program with these arguments laeufe + 1 times and keeps the
// wall times in milliseconds of all but the first run (it warms the caches).
// False, with the reason on stderr, when a run fails.
bool ProzessMessen(const QStringList& argumente, int laeufe, std::vector<double>& zeiten);
// One line: median, fastest and slowest of the times.
void ZeitenZeigen(const char* was, std::vector<double> werte);
