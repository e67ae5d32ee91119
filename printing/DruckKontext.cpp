/*
 * Defines the print context's constructor and destructor; the destructor is defaulted here, where
 * the owned dialog types are complete.
 */
#include "printing/DruckKontext.h"

#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"
#include "printing/Spinnen.h"

TDruckKontext::TDruckKontext(TPlattform& p) : TEndrundenKontext(p) {}

TDruckKontext::~TDruckKontext() = default;
