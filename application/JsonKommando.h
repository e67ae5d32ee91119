#pragma once
// The headless export of the published data file:
//   turnier --export-json DATEI.qvo [--out AUSGABE.json]
// Opens the tournament as a start with DATEI.qvo on the command line does,
// takes the results as the results button does and writes the JSON document
// beside DATEI.qvo (or to AUSGABE.json). Message boxes become lines on stderr,
// questions are answered No; nothing is shown and nothing waits.

#include <QString>

class TAnwendung;
class TPlattform;

// The command's work, on the QGuiApplication the caller made: opens DATEI.qvo
// on this platform, takes the results and writes the JSON document to ausgabe
// (beside DATEI.qvo when empty). False with the German reason when the document
// could not be written; geschrieben names the file.
bool JsonExportieren(TPlattform& plattform, const QString& datei, const QString& ausgabe, QString* geschrieben,
                     QString* fehler);
// The second half of it, on the tournament the application has open: takes the
// results and writes the document (beside the open file when ausgabe is empty).
bool JsonSchreiben(TAnwendung& app, const QString& ausgabe, QString* geschrieben, QString* fehler);

// argc/argv: the program's own arguments, argv[1] being "--export-json".
// Returns the exit code: 0 when written; 2 with one German line on stderr when
// the call is wrong, DATEI.qvo cannot be read or the output cannot be written.
int JsonExportKommando(int argc, char** argv);
