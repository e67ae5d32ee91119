/*
 * Builds the planning context on the core one; its destructor lives here, where the unique_ptr
 * window types are complete.
 */
#include "scheduling/PlanungsKontext.h"

#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"

TPlanungsKontext::TPlanungsKontext(TPlattform& p) : TKernKontext(p) {}

TPlanungsKontext::~TPlanungsKontext() = default;
