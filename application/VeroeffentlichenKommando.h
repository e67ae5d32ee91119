#pragma once
// The headless upload:
//   turnier --publish DATEI.qvo
// Opens the tournament as --export-json does, takes the results, writes the QR
// picture and the data file and uploads the results page, its script, the
// tournament file and the data file to the active FTP account of the program
// settings. Message boxes become lines on stderr; nothing waits.

// Returns the exit code: 0 when every file arrived (the results link on
// stdout); 2 with the German message on stderr otherwise.
int VeroeffentlichenKommando(int argc, char** argv);
