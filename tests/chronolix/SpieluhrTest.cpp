// The clock arithmetic on a clock turned by hand.

#include "chronolix/Spieluhr.h"
#include "tests/chronolix/HandUhr.h"

#include <gtest/gtest.h>
#include <random>

using namespace std::chrono_literals;

namespace {

class SpieluhrTest : public ::testing::Test {
protected:
    THandUhr zeit;
    TSpieluhr uhr{zeit};
};

TEST_F(SpieluhrTest, AnzeigeAbwaertsUndAufwaertsAnDenSekundengrenzen) {
    uhr.setDauer(10min);
    const struct {
        TDauer gelaufen;
        const char* ab;
        const char* auf;
    } faelle[] = {
        {0s, "10:00", "00:00"},   {1ms, "10:00", "00:00"},         {999ms, "10:00", "00:00"},
        {1s, "09:59", "00:01"},   {61s + 500ms, "08:59", "01:01"}, {599s + 999ms, "00:01", "09:59"},
        {600s, "00:00", "10:00"}, {700s, "00:00", "10:00"},
    };
    uhr.Starten();
    TDauer bisher = 0s;
    for (const auto& f : faelle) {
        zeit.weiter(f.gelaufen - bisher);
        bisher = f.gelaufen;
        EXPECT_EQ(uhr.Text(TZaehlrichtung::Abwaerts), QString::fromLatin1(f.ab)) << f.gelaufen.count();
        EXPECT_EQ(uhr.Text(TZaehlrichtung::Aufwaerts), QString::fromLatin1(f.auf)) << f.gelaufen.count();
    }
    EXPECT_EQ(MinutenSekunden(120 * 60 + 5), QStringLiteral("120:05"));
}

// A whole tournament day of irregular, late screen updates and pauses must
// not move the clock: it reads the steady clock, it does not add up ticks.
TEST_F(SpieluhrTest, NeunzigMinutenExaktBeiUnregelmaessigenTakten) {
    uhr.setDauer(90min);
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> takt(900, 1300);  // late, early and jittery ticks in ms
    TDauer gelaufen = 0s;
    int ablauf = 0;
    uhr.Starten();
    while (gelaufen < 90min - 2s) {
        const TDauer schritt = std::chrono::milliseconds(takt(zufall)) + 137us;
        zeit.weiter(schritt);
        gelaufen += schritt;
        ablauf += uhr.AblaufPruefen();
        // Now and then a pause of some minutes, which must not count.
        if (gelaufen / 1s % 997 == 0) {
            uhr.Anhalten();
            zeit.weiter(3min);
            uhr.Starten();
        }
    }
    EXPECT_EQ(uhr.Gelaufen(), gelaufen);
    EXPECT_EQ(ablauf, 0);
    const TDauer rest = 90min - gelaufen;
    zeit.weiter(rest - 1ms);
    EXPECT_EQ(uhr.Text(TZaehlrichtung::Abwaerts), QStringLiteral("00:01"));
    EXPECT_FALSE(uhr.AblaufPruefen());
    zeit.weiter(1ms);
    EXPECT_EQ(uhr.Text(TZaehlrichtung::Abwaerts), QStringLiteral("00:00"));
    EXPECT_TRUE(uhr.AblaufPruefen());
    EXPECT_EQ(uhr.Gelaufen(), 90min);
}

TEST_F(SpieluhrTest, AblaufWirdGenauEinmalGemeldet) {
    uhr.setDauer(2min);
    uhr.Starten();
    zeit.weiter(119s);
    EXPECT_FALSE(uhr.AblaufPruefen());
    int meldungen = 0;
    for (int i = 0; i < 50; ++i) {
        zeit.weiter(300ms);
        meldungen += uhr.AblaufPruefen();
    }
    EXPECT_EQ(meldungen, 1);
    EXPECT_FALSE(uhr.Laeuft());
    EXPECT_EQ(uhr.Rest(), 0s);
    // A finished half does not start again ...
    uhr.Starten();
    EXPECT_FALSE(uhr.Laeuft());
    // ... unless time is given back; then its end is reported again.
    uhr.Verstellen(-10s);
    uhr.Starten();
    zeit.weiter(11s);
    EXPECT_TRUE(uhr.AblaufPruefen());
    EXPECT_FALSE(uhr.AblaufPruefen());
}

TEST_F(SpieluhrTest, PauseNachDemAblaufVerschlucktDenPfiffNicht) {
    uhr.setDauer(1min);
    uhr.Starten();
    zeit.weiter(61s);
    uhr.Anhalten();  // pressed before the next check came
    EXPECT_TRUE(uhr.AblaufPruefen());
    EXPECT_FALSE(uhr.AblaufPruefen());
    // Time put to the end by hand while stopped is no end of play.
    uhr.Zuruecksetzen();
    uhr.Verstellen(5min);
    EXPECT_TRUE(uhr.Abgelaufen());
    EXPECT_FALSE(uhr.AblaufPruefen());
}

TEST_F(SpieluhrTest, VerstellenBleibtInDerHalbzeitUndLaeuftWeiter) {
    uhr.setDauer(10min);
    uhr.Verstellen(-1min);
    EXPECT_EQ(uhr.Gelaufen(), 0s);
    uhr.Starten();
    zeit.weiter(30s);
    uhr.Verstellen(1min);
    EXPECT_TRUE(uhr.Laeuft());
    EXPECT_EQ(uhr.Gelaufen(), 90s);
    zeit.weiter(10s);
    EXPECT_EQ(uhr.Gelaufen(), 100s);
    uhr.Verstellen(-10s);
    EXPECT_EQ(uhr.Gelaufen(), 90s);
    uhr.Verstellen(20min);
    EXPECT_EQ(uhr.Gelaufen(), 10min);
    EXPECT_TRUE(uhr.AblaufPruefen());
}

TEST_F(SpieluhrTest, KuerzereHalbzeitBehaeltDieGelaufeneZeit) {
    uhr.setDauer(10min);
    uhr.Starten();
    zeit.weiter(4min);
    uhr.setDauer(7min);
    EXPECT_EQ(uhr.Gelaufen(), 4min);
    EXPECT_TRUE(uhr.Laeuft());
    // Shorter than what has run: the half is over at the next check.
    uhr.setDauer(3min);
    EXPECT_EQ(uhr.Rest(), 0s);
    EXPECT_TRUE(uhr.AblaufPruefen());
}

TEST_F(SpieluhrTest, SchlussminuteEinmalUndNurBeiLaengerenHalbzeiten) {
    uhr.setDauer(3min);
    uhr.Starten();
    zeit.weiter(119s);
    EXPECT_FALSE(uhr.SchlussminutePruefen());
    zeit.weiter(1s);
    EXPECT_TRUE(uhr.SchlussminutePruefen());
    zeit.weiter(1s);
    EXPECT_FALSE(uhr.SchlussminutePruefen());
    // Time given back beyond the last minute brings the signal back.
    uhr.Verstellen(-30s);
    zeit.weiter(40s);
    EXPECT_TRUE(uhr.SchlussminutePruefen());

    TSpieluhr kurz(zeit);
    kurz.setDauer(1min);
    kurz.Starten();
    for (int i = 0; i < 70; ++i) {
        zeit.weiter(1s);
        EXPECT_FALSE(kurz.SchlussminutePruefen());
    }
}

// The screen wakes exactly when the shown text turns, not a moment before.
TEST_F(SpieluhrTest, NaechsteAenderungTrifftDieSekundengrenze) {
    uhr.setDauer(10min);
    uhr.Starten();
    zeit.weiter(300ms);
    for (TZaehlrichtung r : {TZaehlrichtung::Abwaerts, TZaehlrichtung::Aufwaerts}) {
        for (int i = 0; i < 5; ++i) {
            const QString vorher = uhr.Text(r);
            const TDauer warten = uhr.BisZurNaechstenAenderung(r);
            EXPECT_GT(warten, 0s);
            EXPECT_LE(warten, 1s);
            zeit.weiter(warten - 1ns);
            EXPECT_EQ(uhr.Text(r), vorher);
            zeit.weiter(1ns);
            EXPECT_NE(uhr.Text(r), vorher);
            zeit.weiter(123ms);
        }
    }
    // The last wait ends with the half.
    zeit.weiter(uhr.Rest() - 200ms);
    EXPECT_EQ(uhr.BisZurNaechstenAenderung(TZaehlrichtung::Aufwaerts), 200ms);
}

}  // namespace
