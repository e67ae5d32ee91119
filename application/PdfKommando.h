#pragma once

#include <functional>
#include <memory>

class QGuiApplication;
class TAnwendung;
// The headless print of a tournament into one PDF document:
//   turnier --export-pdf DATEI.qvo [--out AUSGABE.pdf] [--seiten LISTE]
// Opens the tournament as a start with DATEI.qvo on the command line does,
// takes the results as the results button does and prints with the print
// dialog's layout from the file. Without --seiten every page that applies;
// LISTE names check boxes of the print dialog, comma-separated, lower case
// (tabelle, ergebnisse, endrunde). Default output: DATEI.pdf beside DATEI.qvo.

// argc/argv: the program's own arguments, argv[1] being "--export-pdf".
// Returns 0 when written; 2 with one German line on stderr when the call is
// wrong, DATEI.qvo cannot be read, a page name is unknown or does not apply,
// nothing is to be printed, or the output cannot be written.
// What the program adds: an application object of its own kind (the season
// chart is drawn with widgets) and what it sets on the windows once they
// exist. Without it a plain QtGui application and nothing.
struct tPdfKommandoErgaenzung {
    std::function<std::unique_ptr<QGuiApplication>(int&, char**)> AnwendungErzeugen;
    std::function<void(TAnwendung&)> FensterErgaenzen;
};
int PdfExportKommando(int argc, char** argv, const tPdfKommandoErgaenzung& ergaenzung = {});
