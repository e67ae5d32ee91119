#pragma once
// Team counters from the group results and the placement of each group with
// its tie-breaks.

#include "core/TurnierDefinitionen.h"

enum tPunktgleichheit { PktUndDifGleich = 0, PktUngleich = 1, DifGleichPktGleich = 2 };

// Counters, organiser fields and match overview of teams 1..20 back to zero
// (point differences and penalty goals keep their values).
void ZaehlerZuruecksetzen(TurnierDaten& d);
// Records one match in the match overview of both teams.
void SpielUebersichtAktualisieren(TurnierDaten& d, int HeimMannschaft, int GastMannschaft, int HeimTore, int GastTore);
// Adds one valid result to the counters of both teams.
void ErgebnisZaehlen(TurnierDaten& d, int H, int G, int h, int a);
// Orders group A (and B with two groups) into SortierteTabelle and sets Platz.
void PlatzierungBestimmen(TurnierDaten& d, bool ZweiGruppen, const tWertung& w);
