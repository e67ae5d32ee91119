/*
 * Turns a key press into a clock action and applies it to the active pitch. TasteDeuten only maps
 * keys. AktionAusfuehren runs only the actions that change the clock and leaves full screen to the
 * calling window.
 */
#include "chronolix/Tasten.h"

#include "chronolix/Chronolix.h"

TTastenAktion TasteDeuten(int taste, Qt::KeyboardModifiers modifikatoren) {
    // Shift is not tested, so a key pressed with Shift still counts.
    if (modifikatoren & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return TTastenAktion::Keine;
    switch (taste) {
        case Qt::Key_Space:
            return TTastenAktion::StartStopp;
        case Qt::Key_Up:
            return TTastenAktion::MinutePlus;
        case Qt::Key_Down:
            return TTastenAktion::MinuteMinus;
        case Qt::Key_Right:
            return TTastenAktion::ZehnPlus;
        case Qt::Key_Left:
            return TTastenAktion::ZehnMinus;
        case Qt::Key_1:
            return TTastenAktion::Platz1;
        case Qt::Key_2:
            return TTastenAktion::Platz2;
        case Qt::Key_F11:
            return TTastenAktion::Vollbild;
        case Qt::Key_Escape:
            return TTastenAktion::VollbildAus;
        default:
            return TTastenAktion::Keine;
    }
}

bool AktionAusfuehren(TChronolix& uhr, TTastenAktion aktion) {
    const int p = uhr.AktiverPlatz();
    switch (aktion) {
        case TTastenAktion::StartStopp:
            uhr.StartStopp(p);
            return true;
        case TTastenAktion::MinutePlus:
            // Up and down step six times as far as right and left.
            uhr.ZeitVerstellen(p, 60);
            return true;
        case TTastenAktion::MinuteMinus:
            uhr.ZeitVerstellen(p, -60);
            return true;
        case TTastenAktion::ZehnPlus:
            uhr.ZeitVerstellen(p, 10);
            return true;
        case TTastenAktion::ZehnMinus:
            uhr.ZeitVerstellen(p, -10);
            return true;
        case TTastenAktion::Platz1:
        case TTastenAktion::Platz2:
            // Pitches are counted from 0 here and from 1 on the keys.
            uhr.setAktiverPlatz(aktion == TTastenAktion::Platz1 ? 0 : 1);
            return true;
        // Keine, Vollbild and VollbildAus end here; false leaves the key to the caller.
        default:
            return false;
    }
}
