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
