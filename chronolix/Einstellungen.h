#pragma once
// The clock's own settings: counting direction, halves, display theme and
// screen, sound switch. They live in a store file of their own, because the
// main program rewrites its store as a whole and would drop foreign keys.

#include "chronolix/Spieluhr.h"

#include <QString>

struct TUhrEinstellungen {
    TZaehlrichtung Richtung = TZaehlrichtung::Abwaerts;
    int Halbzeiten = 2;
    bool Dunkel = true;  // white on black; otherwise black on white
    bool Vollbild = false;
    QString Bildschirm;  // name of the screen the display window is shown on
    bool Pfiffe = true;

    bool operator==(const TUhrEinstellungen&) const = default;
};

TUhrEinstellungen UhrEinstellungenLesen();
void UhrEinstellungenSchreiben(const TUhrEinstellungen& e);
