#pragma once
// The keys of the clock, the same in both windows, so that the operator can
// run a match without the mouse.

#include <Qt>

enum class TTastenAktion {
    Keine,
    StartStopp,   // space
    MinutePlus,   // up
    MinuteMinus,  // down
    ZehnPlus,     // right
    ZehnMinus,    // left
    Platz1,       // 1
    Platz2,       // 2
    Vollbild,     // F11: display window full screen on and off
    VollbildAus,  // Esc
};

// Keys with Ctrl, Alt or Meta belong to the system and the widgets.
TTastenAktion TasteDeuten(int taste, Qt::KeyboardModifiers modifikatoren);

class TChronolix;

// Applies a clock action to the active pitch; false for the window's own
// actions (full screen) and for keys that mean nothing here.
bool AktionAusfuehren(TChronolix& uhr, TTastenAktion aktion);
