#pragma once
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
int PdfExportKommando(int argc, char** argv);
