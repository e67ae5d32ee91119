#pragma once
// The page geometry of the landscape league pages, in millimetres on A4
// landscape (210 mm high), for a league of n teams.

struct tLigaDruckLayout {
    int TurnierUeberschriftHoehe = 20;
    int ZwischenraumHoehe = 10;
    int TabellenUeberschriftHoehe = 10;
    int MannschaftsDatenHoehe = 8;
    int TabelleTop = 0;
    int PlatzBreite = 15;
    int MannschaftBreite = 60;
    int SpieleBreite = 20;
    int ToreBreite = 20;
    int PunkteBreite = 20;
    int HeimBreite = 20;
    int GewBreite = 9;
    int UnBreite = 8;
    int VerlBreite = 9;
    int AuswBreite = 20;
    int KrTabelleTop = 15;
    int KrZwischenraumHoehe = 7;
    int KrMannschaftsBreite = 50;
    int KrMannschaftsDatenHoehe = 7;
    int KrMannschaftsDatenQuerHoehe = 50;
    int KrErgebnisBreite = 15;
    int ListeTop = 15;
};

tLigaDruckLayout LigaDruckLayoutBerechnen(int AnzMannschaften);

// Match days per page of the match-day list (three columns, three rows).
constexpr int cSpieltageProSeite = 9;
