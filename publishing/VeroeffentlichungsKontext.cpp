/*
 * The destructor is defined here, where the window types are complete, so the unique_ptr members
 * can delete them.
 */
#include "publishing/VeroeffentlichungsKontext.h"

#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "publishing/Unit_json.h"

TVeroeffentlichungsKontext::TVeroeffentlichungsKontext(TPlattform& p) : TEinstellKontext(p) {}

TVeroeffentlichungsKontext::~TVeroeffentlichungsKontext() = default;
