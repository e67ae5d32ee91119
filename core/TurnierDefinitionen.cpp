/*
 * Sets up the tournament data's starting state: sample organiser and venue records, a built-in
 * publishing account in slot 0, the day's start and end times, team numbers and colours, and all
 * group results marked unplayed. TeamName and tMannschaften::name read a team's name from its
 * bound name field.
 */
#include "core/TurnierDefinitionen.h"

#include "core/Steuerelemente.h"
#include "support/WinReg.h"

QString tMannschaften::name() const {
    // Gives an empty string while no name field is bound, so callers never read through a null
    // pointer.
    return Name ? Name->Text() : QString();
}

tVereinInfo BeispielVeranstalter() {
    tVereinInfo v;
    v.Vereinsname = QStringLiteral("Musterverein 1900 e.V.");
    v.Strasse = QStringLiteral("Am Sportplatz 1");
    v.PLZ = QStringLiteral("12345");
    v.Ort = QStringLiteral("Musterstadt");
    v.Land = QStringLiteral("Deutschland");
    v.Tel = QStringLiteral("01234 567890");
    v.Logo.clear();
    v.Maps.clear();
    return v;
}

tVereinInfo BeispielSpielort() {
    // The venue starts as a copy of the organiser; only street and phone differ.
    tVereinInfo v = BeispielVeranstalter();
    v.Strasse = QStringLiteral("Hallenweg 7");
    v.Tel = QStringLiteral("01234 567899");
    return v;
}

tFTP_Zugang EingebauterFTPZugang() {
    // A local test account: the program ships no real publishing server.
    return tFTP_Zugang{QStringLiteral("Quorvel"),
                       QStringLiteral("127.0.0.1"),
                       QStringLiteral("quorvel"),
                       QStringLiteral("Default"),
                       QStringLiteral("http://127.0.0.1/quorvel/"),
                       QStringLiteral("Gobelwintoksa")};
}

TurnierDaten::TurnierDaten() {
    TurnierTagBeginnt = Konventionen::EncodeTime(0, 0, 0, 0);
    TurnierTagEndet = Konventionen::EncodeTime(23, 59, 0, 0);
    VeranstalterInfo = BeispielVeranstalter();
    SpielOrt = BeispielSpielort();
    FTPzugaenge[0] = EingebauterFTPZugang();
    Turniergruppe[1].Gruppenfarbe = 0x00FFFF;
    Turniergruppe[2].Gruppenfarbe = 0x00FF00;
    // The bound is inclusive, so the entries 0..20 each get their own index as Nr, the hidden slot
    // 0 included.
    for (int i = 0; i <= MaxAnzMannschaften; ++i)
        Mannschaften[i].Nr = i;
    TeamFarben.fill(0xFFFFFF);
    // The zero-filled results would otherwise read as 0:0 games; the reset turns them into -1/-1,
    // meaning not played.
    ErgebnisseZuruecksetzen();
}

TurnierDaten::~TurnierDaten() = default;

QString TurnierDaten::TeamName(int i) const {
    if (i < 0 || i > MaxAnzMannschaften)
        return QString();
    return Mannschaften[i].name();
}

void TurnierDaten::ErgebnisseZuruecksetzen() {
    // Only groups 1..2 and pairings 1..380 are reset; index 0 of either dimension keeps its zero
    // values.
    for (int g = 1; g <= MaxGruppen; ++g)
        for (int k = 1; k <= MaxPaarungen; ++k)
            Ergebnisse[g][k] = tPaarungen{-1, -1, false};
}
