// Kick-off times of the final-round games, from the time planner with the
// final round's own timing.

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "scheduling/Turnierdauer.h"

void TEndrundenDlg::SpielanfangszeitEintragen() {
    const tEndrundenPlanung& p = kontext.daten.EndrundenPlanung;
    // With manually set times nothing is changed.
    if (p.ZeitManuell)
        return;
    TTurnierdauerDlg& zeiten = *kontext.TurnierdauerDlg;
    const tTurnierParameter& par = kontext.daten.Parameter;
    const TDateTime start = zeiten.AdvDateTimePickerErstesEndrSpiel.Wert();
    const bool liga = par.ManuellePlanerstellung;
    const int dauer = p.Spieldauer;
    const int pause = p.SpielPause;
    const int halbzeit = par.HalbzeitPause;
    // Every game goes through the planner's ZeitBerechnen with the final round's duration and
    // pause; only game number, half-time break and offset vary.
    auto berechnen = [&](int spiel, int halbzeitPause, int versatz) {
        return zeiten.ZeitBerechnen(zpEndrunde, quint16(spiel), liga, true, true, start, dauer, halbzeitPause, pause,
                                    versatz);
    };

    const tEndrundenFeld zwrA = tEndrundenFeld::ZwrPlatzA, zwrB = tEndrundenFeld::ZwrPlatzB;
    const tEndrundenFeld A = tEndrundenFeld::PlatzA, B = tEndrundenFeld::PlatzB;
    int offset = 0;
    if (MitZwischenrunde()) {
        for (int i = 1; i <= runde().Anzahl(zwrA); ++i) {
            // Intermediate games on pitch 1 take the final round's offset and the GrB start, those
            // on pitch 2 no offset and the GrA start; game i of both pitches uses the same number.
            spiel(zwrA, i)->Zeit = berechnen(i, halbzeit, p.Zeitversatz).GrB.Gr_ZS;
            if (runde().Sichtbar(zwrB))
                if (tEndrundenSpiel* s = spiel(zwrB, i))
                    s->Zeit = berechnen(i, halbzeit, 0).GrA.Gr_ZS;
            // offset ends as the number of intermediate games, so with 2 of them final game 1 is
            // computed as game 3.
            offset = i;
        }
    }
    TDateTime letztes = 0.0;
    bool gesetzt = false;
    for (int i = 1; i <= runde().Anzahl(A); ++i) {
        const tSpielanfang a = berechnen(i + offset, halbzeit, p.Zeitversatz);
        spiel(A, i)->Zeit = a.GrB.Gr_ZS;
        letztes = a.GrB.Gr_DT;
        gesetzt = true;
    }
    if (gesetzt)
        zeiten.MarkeSetzen(tliLetztesEndrSpiel, letztes + double(dauer + halbzeit) / (24.0 * 60.0));
    if (runde().Sichtbar(B)) {
        // Pitch 2 of the final round runs without the half-time break and with
        // the main window's pitch offset.
        for (int i = 1; i <= runde().Anzahl(B); ++i)
            spiel(B, i)->Zeit = berechnen(i + offset, 0, par.Zeitversatz).GrA.Gr_ZS;
    }
    // During a refill TeamsEintragen shows the window itself.
    if (!m_fuellen)
        Zeigen();
}
