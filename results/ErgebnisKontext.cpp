/*
 * Defaults the destructor here, where the window types are complete, as their unique_ptr members
 * require.
 */
#include "results/ErgebnisKontext.h"

#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"

TErgebnisKontext::TErgebnisKontext(TPlattform& p) : TPlanungsKontext(p) {}

TErgebnisKontext::~TErgebnisKontext() = default;
