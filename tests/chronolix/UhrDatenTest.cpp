// Reading the match data the main window leaves in the settings store.

#include "chronolix/UhrDaten.h"
#include "finals/EndrundenPlanung.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"
#include "tests/common/TestUmgebung.h"

namespace {

// Each test writes the store file directly and reads it back through UhrDatenLesen, so damaged or
// partial contents can be built that the real writer would never produce.
class UhrDatenTest : public TTestMitHome {
protected:
    // The store as a file, written the way a damaged or partial one may look.
    void storeSchreiben(const QByteArray& zeilen) {
        // The same store path the reader opens. Raw bytes written here reach UhrDatenLesen
        // unchanged.
        const QString pfad = TWinRegistry(QStringLiteral("Software")).dateiPfad();
        // Every case supplies only key lines with CRLF endings under the one [Quorvel] section. A
        // failing ASSERT here returns only from this helper, so the test goes on and reads
        // whatever the file holds.
        ASSERT_TRUE(DateiSchreiben(pfad, "[Quorvel]\r\n" + zeilen));
    }
    // "/song/" is the song folder passed to the reader; it only shows up in the default whistle
    // path, as checked for Klaenge.Abpfiff.
    TUhrDaten lesen() { return UhrDatenLesen(TWinRegistry(QStringLiteral("Software")), QStringLiteral("/song/")); }
};

TEST_F(UhrDatenTest, VollstaendigeDatenOhneHinweis) {
    // Team2 carries leading and trailing spaces, which the read value drops, and Team4 lies beyond
    // AnzMannschaften=3.
    storeSchreiben(
        "Spielzeit=12\r\nSpielzeitEndRd=8\r\nAnzMannschaften=3\r\nZweiPlaetze=1\r\nEndrundeEinPlatz=0\r\n"
        "Team1=Blau-Weiß\r\nTeam2=  SV Nord  \r\nTeam3=TuS\r\nTeam4=übrig von früher\r\n");
    const TUhrDaten d = lesen();
    EXPECT_EQ(d.Spielzeit, 12);
    EXPECT_EQ(d.SpielzeitEndRd, 8);
    EXPECT_TRUE(d.ZweiPlaetze);
    EXPECT_FALSE(d.EndrundeEinPlatz);
    EXPECT_EQ(d.Halbzeiten, 0);  // the Windows program does not write it; the clock's own choice counts
    // Names beyond the team count are left-overs of a larger tournament.
    EXPECT_EQ(d.Teams, QStringList({QStringLiteral("Blau-Weiß"), QStringLiteral("SV Nord"), QStringLiteral("TuS")}));
    EXPECT_TRUE(d.Fehlend.isEmpty());
    EXPECT_TRUE(d.Ungueltig.isEmpty());
    // With nothing missing and nothing invalid, the hint is an empty string.
    EXPECT_EQ(UhrDatenHinweis(d), QString());
}

// No storeSchreiben call, so nothing from the fixture is written before reading and every value
// comes from the defaults.
TEST_F(UhrDatenTest, LeererStoreGibtVorgabenUndSagtEs) {
    const TUhrDaten d = lesen();
    EXPECT_EQ(d.Spielzeit, 10);
    EXPECT_EQ(d.SpielzeitEndRd, 10);
    EXPECT_EQ(d.Teams, QStringList({QStringLiteral("Heim"), QStringLiteral("Gast")}));
    EXPECT_FALSE(d.ZweiPlaetze);
    // The five plain keys are reported missing in this order. No Team key appears, although the
    // two default names are used.
    EXPECT_EQ(d.Fehlend, QStringList({QStringLiteral("Spielzeit"), QStringLiteral("SpielzeitEndRd"),
                                      QStringLiteral("AnzMannschaften"), QStringLiteral("ZweiPlaetze"),
                                      QStringLiteral("EndrundeEinPlatz")}));
    EXPECT_EQ(UhrDatenHinweis(d),
              QStringLiteral("Keine Turnierdaten von Quorvel gefunden – Vorgabe: 10 Minuten, Heim gegen Gast"));
    // The whistles of the program settings default to the program's own.
    EXPECT_EQ(d.Klaenge.Abpfiff, QStringLiteral("/song/Anpfiff.wav"));
    EXPECT_TRUE(d.Klaenge.MitAbpfiff);
}

// Five teams but only four name lines: the empty Team3 counts as missing just like the absent
// Team5. Both get a numbered placeholder.
TEST_F(UhrDatenTest, MehrMannschaftenAlsNamen) {
    storeSchreiben(
        "Spielzeit=7\r\nSpielzeitEndRd=7\r\nAnzMannschaften=5\r\nZweiPlaetze=0\r\nEndrundeEinPlatz=1\r\n"
        "Team1=A\r\nTeam2=B\r\nTeam3=\r\nTeam4=D\r\n");
    const TUhrDaten d = lesen();
    EXPECT_EQ(d.Teams, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("3. Team"),
                                    QStringLiteral("D"), QStringLiteral("5. Team")}));
    EXPECT_EQ(d.Fehlend, QStringList({QStringLiteral("Team3"), QStringLiteral("Team5")}));
    EXPECT_EQ(UhrDatenHinweis(d), QStringLiteral("Es fehlt: Team3, Team5 – Vorgaben verwendet"));
}

// Each row gives the expected Spielzeit, SpielzeitEndRd, team count, ZweiPlaetze and the keys
// reported invalid. For example, "$1E" reads as 1·16 + 14 = 30. Zero, negative, 500 and "abc" fall
// back to 10. Team counts of 25 and 1 fall back to 2. "True" is rejected for a boolean, while "  1
// " is accepted after trimming.
TEST_F(UhrDatenTest, BeschaedigteWerteGebenVorgaben) {
    const struct {
        const char* zeilen;
        int spielzeit, endrunde, teams;
        bool zweiPlaetze;
        QStringList ungueltig;
    } faelle[] = {
        {"Spielzeit=abc\r\nSpielzeitEndRd=6\r\n", 10, 6, 2, false, {QStringLiteral("Spielzeit")}},
        {"Spielzeit=0\r\nSpielzeitEndRd=-3\r\n",
         10,
         10,
         2,
         false,
         {QStringLiteral("Spielzeit"), QStringLiteral("SpielzeitEndRd")}},
        {"Spielzeit=500\r\nSpielzeitEndRd=9\r\n", 10, 9, 2, false, {QStringLiteral("Spielzeit")}},
        // The store's integer rules: trailing garbage is cut, "$" is hexadecimal.
        {"Spielzeit=12abc\r\nSpielzeitEndRd=$1E\r\n", 12, 30, 2, false, {}},
        {"AnzMannschaften=25\r\nTeam1=X\r\n", 10, 10, 2, false, {QStringLiteral("AnzMannschaften")}},
        {"AnzMannschaften=1\r\n", 10, 10, 2, false, {QStringLiteral("AnzMannschaften")}},
        {"AnzMannschaften=4\r\nZweiPlaetze=True\r\n", 10, 10, 4, false, {QStringLiteral("ZweiPlaetze")}},
        {"ZweiPlaetze=  1 \r\n", 10, 10, 2, true, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        // Each case rewrites the whole file, so keys from the previous row cannot carry over.
        storeSchreiben(f.zeilen);
        const TUhrDaten d = lesen();
        EXPECT_EQ(d.Spielzeit, f.spielzeit);
        EXPECT_EQ(d.SpielzeitEndRd, f.endrunde);
        EXPECT_EQ(d.Teams.size(), f.teams);
        EXPECT_EQ(d.ZweiPlaetze, f.zweiPlaetze);
        EXPECT_EQ(d.Ungueltig, f.ungueltig);
        // The hint names the invalid keys in the same order as Ungueltig, joined by ", ".
        if (!f.ungueltig.isEmpty()) {
            EXPECT_TRUE(
                UhrDatenHinweis(d).contains(QStringLiteral("Ungültig: ") + f.ungueltig.join(QStringLiteral(", "))));
        }
    }
    // An unusable team count keeps the names that are there.
    storeSchreiben("AnzMannschaften=25\r\nTeam1=X\r\n");
    // The rejected count falls back to two slots: Team1's "X" is kept, and the second slot takes
    // the default "Gast".
    EXPECT_EQ(lesen().Teams, QStringList({QStringLiteral("X"), QStringLiteral("Gast")}));
}

// AnzahlPlaetze gives two clocks only when ZweiPlaetze is set. It gives one when EndrundeEinPlatz
// is set during the final round (endrunde true). Outside the final round, EndrundeEinPlatz has no
// effect.
TEST(UhrPlaetze, ZweiUhrenNurMitZweiPlaetzenUndNichtInDerEinplatzEndrunde) {
    const struct {
        bool zweiPlaetze, einPlatz, endrunde;
        int plaetze;
    } faelle[] = {
        {false, false, false, 1}, {false, true, true, 1}, {true, false, false, 2},
        {true, false, true, 2},   {true, true, false, 2}, {true, true, true, 1},
    };
    for (const auto& f : faelle) {
        TUhrDaten d;
        d.ZweiPlaetze = f.zweiPlaetze;
        d.EndrundeEinPlatz = f.einPlatz;
        EXPECT_EQ(AnzahlPlaetze(d, f.endrunde), f.plaetze) << f.zweiPlaetze << f.einPlatz << f.endrunde;
    }
}

// What the main window writes, the clock reads: names with umlauts, the
// booleans and the final round's time, through the real writer.
class UhrDatenVomHauptfenster : public TAnwendungsTest {};

// Goes through the main window's real writer instead of hand-built store lines.
TEST_F(UhrDatenVomHauptfenster, SchreibenUndLesenPassenZusammen) {
    q().AnzHalbzeiten.setValue(2);
    q().Spieldauer.setValue(30);
    q().ZweiPlaetze.setChecked(true);
    q().AnzMannschaften.setValue(5);
    q().Edit[1]->setText(QStringLiteral("Eintracht Süd"));
    q().Edit[5]->setText(QStringLiteral("FC Straße 1"));
    app->EndrundenPlanungDlg->Spieldauer.setValue(16);
    app->EndrundenPlanungDlg->CheckBoxEndrEinPlatz.setChecked(true);
    // Writes the store from the current dialog values; the read below must follow it.
    q().DatenFuerChronolixMerken();

    const TUhrDaten d = UhrDatenLesen(TWinRegistry(QStringLiteral("Software")), QStringLiteral("/song/"));
    // The stored time is per half: 30 minutes with 2 halves gives 15, and the final round's 16
    // gives 8 with the same two halves.
    EXPECT_EQ(d.Spielzeit, 15);
    EXPECT_EQ(d.SpielzeitEndRd, 8);
    EXPECT_EQ(d.Halbzeiten, 2);
    EXPECT_TRUE(d.ZweiPlaetze);
    EXPECT_TRUE(d.EndrundeEinPlatz);
    ASSERT_EQ(d.Teams.size(), 5);
    // Edit is indexed from 1, so Edit[1] becomes Teams[0] and Edit[5] becomes Teams[4].
    EXPECT_EQ(d.Teams[0], QStringLiteral("Eintracht Süd"));
    EXPECT_EQ(d.Teams[4], QStringLiteral("FC Straße 1"));
    EXPECT_TRUE(d.Fehlend.isEmpty()) << d.Fehlend.join(u',').toStdString();
    EXPECT_TRUE(d.Ungueltig.isEmpty());
}

// A clock that runs while the organiser types sees the names and the second
// pitch at once, not only after the next computation of the plan.
TEST_F(UhrDatenVomHauptfenster, NamenUndZweiterPlatzKommenSofortAn) {
    // Each call rereads the store. No DatenFuerChronolixMerken call is made here, so the edits
    // themselves must reach the store.
    auto lesen = [] { return UhrDatenLesen(TWinRegistry(QStringLiteral("Software")), QStringLiteral("/song/")); };
    q().Edit[3]->setText(QStringLiteral("Neu getippt"));
    // Edit[3] is the third team, so its name lands at index 2.
    EXPECT_EQ(lesen().Teams.value(2), QStringLiteral("Neu getippt"));
    q().ZweiPlaetze.setChecked(true);
    EXPECT_TRUE(lesen().ZweiPlaetze);
    q().ZweiPlaetze.setChecked(false);
    EXPECT_FALSE(lesen().ZweiPlaetze);
}

}  // namespace
