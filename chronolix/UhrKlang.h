#pragma once
// Plays the whistles of the clock through the program's media player: kick-off
// at the start of a half, the last-minute signal and the final whistle. A sound
// that cannot be played never stops the clock; its reason is kept for the
// status line.

#include "chronolix/Chronolix.h"
#include "support/Klang.h"

class TUhrKlang {
public:
    explicit TUhrKlang(TKlangSpieler& spieler) : m_spieler(spieler) {}

    bool An = true;  // the clock's own switch, over the program settings
    // Plays the sound of the event when it is switched on; false with the
    // reason in Fehler when it could not be played.
    bool Spielen(TKlangEreignis ereignis, const TUhrKlaenge& klaenge);
    QString Fehler;

private:
    TKlangSpieler& m_spieler;
};
