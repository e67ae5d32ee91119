// The clock program's model: halves, final round, pitches, matches, events,
// keys and whistles, on a clock turned by hand.

#include "chronolix/Chronolix.h"
#include "chronolix/Tasten.h"
#include "chronolix/UhrKlang.h"
#include "settings/Klaenge.h"
#include "tests/chronolix/HandUhr.h"
#include "tests/common/TestUmgebung.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A config with 10-minute halves, 7 minutes in the final round, and teams named T1 to Tn in order.
TUhrDaten daten(int teams, bool zweiPlaetze = false, bool einPlatz = false) {
    TUhrDaten d;
    d.Spielzeit = 10;
    d.SpielzeitEndRd = 7;
    d.ZweiPlaetze = zweiPlaetze;
    d.EndrundeEinPlatz = einPlatz;
    // Cleared so that the list holds exactly T1 to Tn, whatever a fresh TUhrDaten holds.
    d.Teams.clear();
    for (int i = 1; i <= teams; ++i)
        d.Teams << QStringLiteral("T%1").arg(i);
    return d;
}

// Records every sound event and every change report as a pitch and bit mask. It loads six teams on
// one pitch.
class ChronolixTest : public ::testing::Test {
protected:
    void SetUp() override {
        uhr.BeiKlang = [this](TKlangEreignis e) { klaenge.push_back(e); };
        uhr.BeiAenderung = [this](int p, unsigned was) { meldungen.push_back({p, was}); };
        uhr.DatenUebernehmen(daten(6));
        // Loading the data itself causes reports; they are dropped so each test sees only its own.
        meldungen.clear();
    }
    THandUhr zeit;
    TChronolix uhr{zeit};
    std::vector<TKlangEreignis> klaenge;
    std::vector<std::pair<int, unsigned>> meldungen;
};

TEST_F(ChronolixTest, HalbzeitenUndEndrundenzeit) {
    EXPECT_EQ(uhr.Platz(0).Uhr.Dauer(), 10min);
    EXPECT_EQ(uhr.HalbzeitText(0), QStringLiteral("1. Halbzeit"));
    uhr.StartStopp(0);
    zeit.weiter(3min);
    // The final round's time applies at once; what has run stays.
    uhr.setEndrunde(true);
    EXPECT_EQ(uhr.Platz(0).Uhr.Dauer(), 7min);
    // Three of the 7 final-round minutes have run, so 04:00 is left.
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("04:00"));
    EXPECT_TRUE(uhr.Platz(0).Uhr.Laeuft());

    uhr.NaechsteHalbzeit(0);
    EXPECT_EQ(uhr.Platz(0).Halbzeit, 2);
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("07:00"));
    EXPECT_FALSE(uhr.Platz(0).Uhr.Laeuft());
    // Two halves at most: after the second, NaechsteHalbzeit is refused and the half stays 2.
    EXPECT_FALSE(uhr.NaechsteHalbzeitMoeglich(0));
    uhr.NaechsteHalbzeit(0);
    EXPECT_EQ(uhr.Platz(0).Halbzeit, 2);
    // One half: no half to show, the stage instead.
    uhr.setHalbzeiten(1);
    EXPECT_EQ(uhr.Platz(0).Halbzeit, 1);
    EXPECT_EQ(uhr.HalbzeitText(0), QStringLiteral("Endrunde"));
    uhr.setEndrunde(false);
    EXPECT_EQ(uhr.HalbzeitText(0), QString());
}

TEST_F(ChronolixTest, ZweiPlaetzeAusserInDerEinplatzEndrunde) {
    uhr.DatenUebernehmen(daten(6, true, true));
    EXPECT_EQ(uhr.Plaetze(), 2);
    // Pitches take consecutive pairs: pitch 0 gets T1 and T2, pitch 1 gets T3 and T4.
    EXPECT_EQ(uhr.HeimName(1), QStringLiteral("T3"));
    EXPECT_EQ(uhr.GastName(1), QStringLiteral("T4"));
    uhr.StartStopp(1);
    // Starting a pitch's clock makes it the active pitch.
    EXPECT_EQ(uhr.AktiverPlatz(), 1);
    uhr.setEndrunde(true);
    EXPECT_EQ(uhr.Plaetze(), 1);
    // The hidden pitch's clock does not run on unseen.
    EXPECT_FALSE(uhr.Platz(1).Uhr.Laeuft());
    EXPECT_EQ(uhr.AktiverPlatz(), 0);
    uhr.setAktiverPlatz(1);
    // With one pitch shown, choosing the hidden pitch is ignored.
    EXPECT_EQ(uhr.AktiverPlatz(), 0);
    uhr.DatenUebernehmen(daten(6, true, false));
    EXPECT_EQ(uhr.Plaetze(), 2);
}

TEST_F(ChronolixTest, AnpfiffSchlussminuteUndAbpfiff) {
    uhr.StartStopp(0);
    EXPECT_EQ(klaenge, std::vector{TKlangEreignis::Anpfiff});
    zeit.weiter(2min);
    uhr.StartStopp(0);  // pause
    // Anpfiff sounds only when a half starts from its full time, not on resuming after a pause.
    uhr.StartStopp(0);  // resuming is no kick-off
    EXPECT_EQ(klaenge.size(), 1u);
    // The checks come when the model asks for them.
    for (int i = 0; i < 1000 && uhr.Platz(0).Uhr.Laeuft(); ++i)
        zeit.weiter(uhr.Takt().value());
    EXPECT_EQ(klaenge, (std::vector{TKlangEreignis::Anpfiff, TKlangEreignis::Schlussminute, TKlangEreignis::Abpfiff}));
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("00:00"));
    // 30 ticks 700 ms apart run 21 s past the end, beyond the 10 s of flashing, and no further
    // whistle sounds.
    for (int i = 0; i < 30; ++i) {
        uhr.Takt();
        zeit.weiter(700ms);
    }
    EXPECT_EQ(klaenge.size(), 3u);
}

TEST_F(ChronolixTest, AnzeigeBlinktZehnSekundenNachDemAblauf) {
    uhr.setHalbzeiten(1);
    // 10 * 60 - 1 = 599 s taken off leaves one second; after it passes the tick finds the time up.
    uhr.ZeitVerstellen(0, -(10 * 60 - 1));
    uhr.StartStopp(0);
    zeit.weiter(1s);
    meldungen.clear();
    auto naechster = uhr.Takt();
    EXPECT_TRUE(uhr.Invertiert(0));
    // The next check is due after one flashing phase, cBlinkPhase.
    EXPECT_EQ(naechster, TDauer(cBlinkPhase));
    std::vector<bool> phasen;
    while (naechster) {
        zeit.weiter(*naechster);
        naechster = uhr.Takt();
        phasen.push_back(uhr.Invertiert(0));
    }
    // 10 s of half-second phases, then steady, and no check is due any more.
    EXPECT_EQ(phasen.size(), 20u);
    for (size_t i = 0; i + 1 < phasen.size(); ++i)
        EXPECT_EQ(phasen[i], i % 2 == 1) << i;
    EXPECT_FALSE(phasen.back());
    // Every phase change was reported for the pitch, nothing more.
    EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), [](auto m) { return m.second & aeBlinken; }), 20);

    // Any action on the pitch ends the flashing.
    uhr.Zuruecksetzen(0);
    uhr.ZeitVerstellen(0, -(10 * 60 - 1));
    uhr.StartStopp(0);
    zeit.weiter(1s);
    uhr.Takt();
    EXPECT_TRUE(uhr.Invertiert(0));
    uhr.Zuruecksetzen(0);
    EXPECT_FALSE(uhr.Invertiert(0));
    // After the reset no check is due, so Takt returns no delay.
    EXPECT_FALSE(uhr.Takt().has_value());
}

TEST_F(ChronolixTest, VerstellenMeintImmerDieAngezeigteZeit) {
    // Times are adjusted as shown: 10:00 minus 90 s shows 08:30, plus 10 s shows 08:40, so 1:20
    // has run.
    uhr.ZeitVerstellen(0, -90);
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("08:30"));
    uhr.ZeitVerstellen(0, 10);
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("08:40"));
    uhr.setRichtung(TZaehlrichtung::Aufwaerts);
    // Counting up shows the 1:20 that has run; adding 60 s then means the shown 02:20, leaving
    // 7:40 on a countdown.
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("01:20"));
    uhr.ZeitVerstellen(0, 60);
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("02:20"));
}

TEST_F(ChronolixTest, ToreUndNaechstesSpiel) {
    uhr.Tor(0, true, 1);
    uhr.Tor(0, true, 1);
    // Guest goals are already 0, so the take-back is refused and the score stays 2:0.
    uhr.Tor(0, false, -1);
    EXPECT_EQ(uhr.Platz(0).ToreHeim, 2);
    EXPECT_EQ(uhr.Platz(0).ToreGast, 0);
    uhr.NaechsteHalbzeit(0);
    uhr.StartStopp(0);
    zeit.weiter(1min);
    // The next match clears goals, half and clock and moves to the next pair, T3 and T4; with six
    // teams, two more steps wrap round to T1 and T2.
    uhr.NaechstesSpiel(0);
    const TPlatz& p = uhr.Platz(0);
    EXPECT_EQ(std::tie(p.ToreHeim, p.ToreGast, p.Halbzeit), std::make_tuple(0, 0, 1));
    EXPECT_FALSE(p.Uhr.Laeuft());
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("10:00"));
    EXPECT_EQ(uhr.HeimName(0) + uhr.GastName(0), QStringLiteral("T3T4"));
    uhr.NaechstesSpiel(0);
    uhr.NaechstesSpiel(0);
    EXPECT_EQ(uhr.HeimName(0) + uhr.GastName(0), QStringLiteral("T1T2"));
    // Two pitches: each pitch skips the pair the other one plays.
    uhr.DatenUebernehmen(daten(8, true));
    uhr.setHeim(1, 2);
    uhr.setGast(1, 3);
    // Pitch 0 would go from T1/T2 to T3/T4, which pitch 1 is playing, so it takes T5/T6. Pitch 1
    // would then get T5/T6, taken by pitch 0, so it takes T7/T8.
    uhr.NaechstesSpiel(0);
    uhr.NaechstesSpiel(1);
    EXPECT_EQ(uhr.HeimName(0) + uhr.GastName(0), QStringLiteral("T5T6"));
    EXPECT_EQ(uhr.HeimName(1) + uhr.GastName(1), QStringLiteral("T7T8"));
}

TEST_F(ChronolixTest, NeueDatenLassenDasLaufendeSpielWeiterlaufen) {
    uhr.setHeim(0, 4);
    uhr.setGast(0, 5);
    uhr.Tor(0, false, 1);
    uhr.StartStopp(0);
    zeit.weiter(2min);
    TUhrDaten neu = daten(6);
    // Index 4 is the home team chosen by setHeim(0, 4), so the running match shows the new name.
    neu.Teams[4] = QStringLiteral("Umbenannt");
    uhr.DatenUebernehmen(neu);
    EXPECT_EQ(uhr.HeimName(0), QStringLiteral("Umbenannt"));
    EXPECT_TRUE(uhr.Platz(0).Uhr.Laeuft());
    EXPECT_EQ(uhr.ZeitText(0), QStringLiteral("08:00"));
    EXPECT_EQ(uhr.Platz(0).ToreGast, 1);
    // Fewer teams than the chosen ones: the pitch starts from the list's top.
    uhr.DatenUebernehmen(daten(3));
    EXPECT_EQ(uhr.HeimName(0) + uhr.GastName(0), QStringLiteral("T1T2"));
    // With three teams, pitch 1's pair after T1/T2 wraps round to T3 and T1.
    EXPECT_EQ(uhr.HeimName(1) + uhr.GastName(1), QStringLiteral("T3T1"));
}

TEST_F(ChronolixTest, MeldetNurWasSichGeaendertHat) {
    uhr.Tor(0, true, 1);
    uhr.Tor(0, false, -1);  // no goal to take back
    // One report for the goal; the refused take-back reports nothing.
    EXPECT_EQ(meldungen, (std::vector<std::pair<int, unsigned>>{{0, aeStand}}));
    uhr.StartStopp(0);
    meldungen.clear();
    zeit.weiter(400ms);
    uhr.Takt();
    // After 400 ms the shown second has not changed, so nothing is reported.
    EXPECT_TRUE(meldungen.empty());
    zeit.weiter(600ms);
    uhr.Takt();
    // A second tick at the same instant adds no report.
    uhr.Takt();
    EXPECT_EQ(meldungen, (std::vector<std::pair<int, unsigned>>{{0, aeZeit}}));
    // A stopped clock needs no checks at all.
    uhr.StartStopp(0);
    EXPECT_FALSE(uhr.Takt().has_value());
}

TEST_F(ChronolixTest, TastenWirkenAufDenAktivenPlatz) {
    uhr.DatenUebernehmen(daten(6, true));
    // Each row is one key press in order, then the expected handled flag, active pitch and both
    // shown times. Down and Left adjust the active pitch by a minute and by 10 s; Shift+Right adds
    // 10 s. The digits choose a pitch; Ctrl+Up, F11 and Q change nothing.
    const struct {
        int taste;
        Qt::KeyboardModifiers mod;
        bool behandelt;
        int aktiv;
        const char* zeit0;
        const char* zeit1;
    } schritte[] = {
        {Qt::Key_Down, Qt::NoModifier, true, 0, "09:00", "10:00"},
        {Qt::Key_2, Qt::KeypadModifier, true, 1, "09:00", "10:00"},
        {Qt::Key_Left, Qt::NoModifier, true, 1, "09:00", "09:50"},
        {Qt::Key_Up, Qt::ControlModifier, false, 1, "09:00", "09:50"},
        {Qt::Key_1, Qt::NoModifier, true, 0, "09:00", "09:50"},
        {Qt::Key_Right, Qt::ShiftModifier, true, 0, "09:10", "09:50"},
        {Qt::Key_F11, Qt::NoModifier, false, 0, "09:10", "09:50"},
        {Qt::Key_Q, Qt::NoModifier, false, 0, "09:10", "09:50"},
    };
    for (const auto& s : schritte) {
        // Printing the key code tells which row failed.
        EXPECT_EQ(AktionAusfuehren(uhr, TasteDeuten(s.taste, s.mod)), s.behandelt) << s.taste;
        EXPECT_EQ(uhr.AktiverPlatz(), s.aktiv) << s.taste;
        EXPECT_EQ(uhr.ZeitText(0), QString::fromLatin1(s.zeit0)) << s.taste;
        EXPECT_EQ(uhr.ZeitText(1), QString::fromLatin1(s.zeit1)) << s.taste;
    }
    // TasteDeuten recognises F11 and Escape as full-screen actions, though AktionAusfuehren
    // reported F11 as not handled.
    EXPECT_EQ(TasteDeuten(Qt::Key_F11, Qt::NoModifier), TTastenAktion::Vollbild);
    EXPECT_EQ(TasteDeuten(Qt::Key_Escape, Qt::NoModifier), TTastenAktion::VollbildAus);
    // Space starts only the active pitch, pitch 0.
    AktionAusfuehren(uhr, TasteDeuten(Qt::Key_Space, Qt::NoModifier));
    EXPECT_TRUE(uhr.Platz(0).Uhr.Laeuft());
    EXPECT_FALSE(uhr.Platz(1).Uhr.Laeuft());
    // With one pitch the second cannot be chosen.
    uhr.DatenUebernehmen(daten(6));
    AktionAusfuehren(uhr, TasteDeuten(Qt::Key_2, Qt::NoModifier));
    EXPECT_EQ(uhr.AktiverPlatz(), 0);
}

class UhrKlangTest : public TTestMitHome {};

TEST_F(UhrKlangTest, SpieltDenKlangDesEreignissesWennEingeschaltet) {
    TStummerKlangSpieler spieler;
    TUhrKlang klang(spieler);
    TUhrKlaenge k;
    k.Anpfiff = datei(QStringLiteral("an.wav"));
    k.Abpfiff = datei(QStringLiteral("ab.wav"));
    // fehlt.wav is never written, so it stands for a configured sound whose file is absent.
    k.Schlussminute = datei(QStringLiteral("fehlt.wav"));
    const QByteArray wav = WavDatei({0.0f, 0.5f, -0.5f, 0.0f});
    ASSERT_TRUE(DateiSchreiben(k.Anpfiff, wav));
    ASSERT_TRUE(DateiSchreiben(k.Abpfiff, wav));

    // Playing a present file returns true, and the player holds that file and is playing.
    EXPECT_TRUE(klang.Spielen(TKlangEreignis::Abpfiff, k));
    EXPECT_EQ(spieler.Datei(), k.Abpfiff);
    EXPECT_TRUE(spieler.Spielt());
    EXPECT_TRUE(klang.Spielen(TKlangEreignis::Anpfiff, k));
    EXPECT_EQ(spieler.Datei(), k.Anpfiff);

    // A missing file is reported, not played.
    spieler.Anhalten();
    EXPECT_FALSE(klang.Spielen(TKlangEreignis::Schlussminute, k));
    // The failing path is recorded in Fehler.
    EXPECT_TRUE(klang.Fehler.contains(k.Schlussminute));
    EXPECT_FALSE(spieler.Spielt());

    // Switched off in the program settings, or in the clock: silence.
    k.MitAbpfiff = false;
    // A sound switched off in the settings or in the clock returns true, yet nothing plays:
    // silence is not an error.
    EXPECT_TRUE(klang.Spielen(TKlangEreignis::Abpfiff, k));
    EXPECT_FALSE(spieler.Spielt());
    k.MitAbpfiff = true;
    klang.An = false;
    EXPECT_TRUE(klang.Spielen(TKlangEreignis::Abpfiff, k));
    EXPECT_FALSE(spieler.Spielt());
}

}  // namespace
