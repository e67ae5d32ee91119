/*
 * Picks the file and on-switch of the event's sound and plays it through the shared player. When
 * loading or opening fails, the reason is kept in Fehler.
 */
#include "chronolix/UhrKlang.h"

bool TUhrKlang::Spielen(TKlangEreignis ereignis, const TUhrKlaenge& k) {
    Fehler.clear();
    const auto [datei, an] = [&]() -> std::pair<QString, bool> {
        switch (ereignis) {
            case TKlangEreignis::Anpfiff:
                return {k.Anpfiff, k.MitAnpfiff};
            case TKlangEreignis::Schlussminute:
                return {k.Schlussminute, k.MitSchlussminute};
            case TKlangEreignis::Abpfiff:
                // Abpfiff, and any value outside the listed cases, gets the final whistle after
                // the switch.
                break;
        }
        return {k.Abpfiff, k.MitAbpfiff};
    }();
    if (!An || !an)
        return true;
    m_spieler.Schliessen();
    m_spieler.Laden(datei);
    TKlangFehler f = m_spieler.Zustand();
    if (!f)
        f = m_spieler.Oeffnen();
    if (f) {
        Fehler = QStringLiteral("Pfiff nicht abspielbar (") + datei + QStringLiteral("): ") + f.Text;
        return false;
    }
    m_spieler.Abspielen();
    return true;
}
