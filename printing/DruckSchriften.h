#pragma once
// The fonts tournament files name for printing, on free fonts of the system:
// "Arial" on Liberation Sans, the title font "Matura MT Script Capitals" (and
// its file name "Maturasc") on Lobster, "Brush Script MT" ("Brushsci") on
// Kaushan Script. Needs the application object; call once at start.

#include <QStringList>

void DruckSchriftenEinrichten();

// The face name a font name resolves to on this system.
QString DruckSchriftFamilie(const QString& name);
