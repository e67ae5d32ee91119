/*
 * Constructs and destroys the final-round context; the dialog headers included above make the
 * owned window types complete here.
 */
#include "finals/EndrundenKontext.h"

#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "finals/ZwRunde.h"

TEndrundenKontext::TEndrundenKontext(TPlattform& p) : TErgebnisKontext(p) {}

// Defined here rather than in the header because the unique_ptr members can only delete dialogs
// whose classes are complete, which they are only after the includes of this file.
TEndrundenKontext::~TEndrundenKontext() = default;
