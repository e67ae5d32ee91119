/*
 * Defines the constructor and destructor where all five window types are complete, as their
 * unique_ptr members require.
 */
#include "settings/EinstellKontext.h"

#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/TextDlg.h"
#include "settings/Vereinsdaten.h"

TEinstellKontext::TEinstellKontext(TPlattform& p) : TDruckKontext(p) {}

TEinstellKontext::~TEinstellKontext() = default;
