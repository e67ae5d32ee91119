#pragma once
// The printer side of the print utilities: device geometry, millimetres to
// printer pixels, A4 paper, and the file that keeps the selected printer from
// one run to the next. Free of QtGui; core uses it at start-up and shut-down.

#include "printing/Drucker.h"

#include <QString>

class TDienste;

// Real to integer as everywhere in printing: nearest, an exact half to the
// even neighbour, in extended precision. Out-of-range values are clamped.
int RundeHalbGerade(long double wert);

// The queries take the platform's printer; without one they give 0.
int GetDevCaps(const TDrucker* Drucker, int Index);
void GibPapierGroesse(const TDrucker* Drucker, int& b, int& h);
void GibBedruckbarenBereich(const TDrucker* Drucker, int& b, int& h);
void GibRaenderOffset(const TDrucker* Drucker, int& x, int& y);
void GibPixelProInch(const TDrucker* Drucker, int& x, int& y);

// A millimetre position (MitRandAbzug: measured from the paper edge, result
// relative to the printable area) or length in printer pixels, times Scalierung.
int X_mmToPixel(const TDrucker* Drucker, double mm, bool MitRandAbzug, double Scalierung);
int Y_mmToPixel(const TDrucker* Drucker, double mm, bool MitRandAbzug, double Scalierung);
int Y_PixelToMm(const TDrucker* Drucker, int Pixel);
// Pen width for a scaled drawing; never below 1.
int PenGroesse(int Soll, double Scalierung);

// Sets the platform's printer to A4 and logs the change under "Drutils".
void DruckerPapierA4setzen(TDienste& dienste);
// Selects the printer named in the file; false (selection kept) when the file
// or the printer is missing. Portrait and A4 in every case.
bool DruckerAusDateiEinstellen(TDienste& dienste, const QString& DrFileName);
// Writes the selected printer's name as the file's only line, creating the
// folders; false with a German reason when that fails.
bool DruckerInDateischreiben(const TDrucker* Drucker, const QString& DrFileName, QString* fehler = nullptr);
