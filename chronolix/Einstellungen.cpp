/*
 * Reads and writes the clock's settings as keys of one section in a store named cStore; each key
 * missing on reading gives its field's default.
 */
#include "chronolix/Einstellungen.h"

#include "chronolix/Chronolix.h"
#include "support/WinReg.h"

#include <algorithm>

namespace {
const QString cStore = QStringLiteral("Chronolix");
const QString cSektion = QStringLiteral("Chronolix");
}  // namespace

TUhrEinstellungen UhrEinstellungenLesen() {
    const TWinRegistry r(cStore);
    TUhrEinstellungen e;
    e.Richtung =
        r.ReadBool(cSektion, QStringLiteral("Aufwaerts"), false) ? TZaehlrichtung::Aufwaerts : TZaehlrichtung::Abwaerts;
    // Clamped on reading, so a store edited by hand cannot give zero halves or more than
    // cMaxHalbzeiten; writing stores the value as it is.
    e.Halbzeiten = std::clamp(r.ReadInteger(cSektion, QStringLiteral("Halbzeiten"), 2), 1, cMaxHalbzeiten);
    e.Dunkel = r.ReadBool(cSektion, QStringLiteral("Dunkel"), true);
    e.Vollbild = r.ReadBool(cSektion, QStringLiteral("Vollbild"), false);
    e.Bildschirm = r.ReadString(cSektion, QStringLiteral("Bildschirm"), QString());
    e.Pfiffe = r.ReadBool(cSektion, QStringLiteral("Pfiffe"), true);
    return e;
}

void UhrEinstellungenSchreiben(const TUhrEinstellungen& e) {
    TWinRegistry r(cStore);
    const TWinRegistry::Stapel stapel(r);
    r.WriteBool(cSektion, QStringLiteral("Aufwaerts"), e.Richtung == TZaehlrichtung::Aufwaerts);
    r.WriteInteger(cSektion, QStringLiteral("Halbzeiten"), e.Halbzeiten);
    r.WriteBool(cSektion, QStringLiteral("Dunkel"), e.Dunkel);
    r.WriteBool(cSektion, QStringLiteral("Vollbild"), e.Vollbild);
    r.WriteString(cSektion, QStringLiteral("Bildschirm"), e.Bildschirm);
    r.WriteBool(cSektion, QStringLiteral("Pfiffe"), e.Pfiffe);
}
