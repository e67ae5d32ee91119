#pragma once
// The headless export of the published data file:
//   turnier --export-json DATEI.qvo [--out AUSGABE.json]
// Opens the tournament as a start with DATEI.qvo on the command line does,
// takes the results as the results button does and writes the JSON document
// beside DATEI.qvo (or to AUSGABE.json). Message boxes become lines on stderr,
// questions are answered No; nothing is shown and nothing waits.

// argc/argv: the program's own arguments, argv[1] being "--export-json".
// Returns the exit code: 0 when written; 2 with one German line on stderr when
// the call is wrong, DATEI.qvo cannot be read or the output cannot be written.
int JsonExportKommando(int argc, char** argv);

#include <QString>
#include <functional>

class TAnwendung;

// Why the tournament file cannot be read, or nothing (every headless command checks it first).
QString TurnierDateiLeseFehler(const QString& pfad);
// Opens the tournament without a display as a start with it on the command
// line does, takes the results as the results button does, runs arbeit on the
// started models and returns its exit code. stderr carries only the
// program's own messages.
int MitGeoeffnetemTurnier(int argc, char** argv, const QString& datei, const std::function<int(TAnwendung&)>& arbeit);
