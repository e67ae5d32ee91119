/*
 * Derives the landscape league geometry for n teams from the struct's defaults.
 */
#include "printing/LigaLayout.h"

#include "printing/DrutilsDrucker.h"

tLigaDruckLayout LigaDruckLayoutBerechnen(int n) {
    tLigaDruckLayout l;
    // The standings table centred on the 210 mm of the landscape page.
    l.TabelleTop = (210 - l.TurnierUeberschriftHoehe - l.ZwischenraumHoehe - l.TabellenUeberschriftHoehe -
                    n * l.MannschaftsDatenHoehe) /
                   2;
    l.MannschaftBreite = 282 -
                         (l.PlatzBreite + l.SpieleBreite + 3 * l.ToreBreite + l.PunkteBreite + l.HeimBreite +
                          2 * (l.GewBreite + l.UnBreite + l.VerlBreite) + l.AuswBreite) -
                         15;
    // From 15 teams on, the cross table shrinks: n = 18 gives a 50 − 9.2 → 41 mm name header and
    // 15 − 3.2 → 12 mm result columns.
    if (n >= 15) {
        l.KrMannschaftsDatenHoehe = 6;
        l.KrMannschaftsDatenQuerHoehe = RundeHalbGerade(50 - (n - 14) * 2.3L);
        l.KrErgebnisBreite = RundeHalbGerade(15 - (n - 14) * 0.8L);
    }
    return l;
}
