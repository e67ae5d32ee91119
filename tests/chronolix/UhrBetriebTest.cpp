// The clock program without windows: following the settings store while the
// main program writes it, the timing of the checks, whistles, own settings.

#include "chronolix/UhrBetrieb.h"
#include "settings/Klaenge.h"
#include "support/WinReg.h"
#include "tests/chronolix/HandUhr.h"
#include "tests/common/TestUmgebung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <functional>

using namespace std::chrono_literals;

namespace {

class UhrBetriebTest : public TTestMitHome {
protected:
    void TearDown() override {
        betrieb.reset();
        TTestMitHome::TearDown();
    }
    void starten() {
        auto s = std::make_unique<TStummerKlangSpieler>();
        spieler = s.get();
        betrieb = std::make_unique<TUhrBetrieb>(zeit, std::move(s));
    }
    // Runs the event loop until the condition holds (or the time is up).
    static bool warten(const std::function<bool()>& bedingung, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!bedingung() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return bedingung();
    }
    // What the main window does: several keys, one atomic replacement of the file.
    static void hauptfensterSchreibt(int spielzeit, const QStringList& teams, bool zweiPlaetze = false) {
        TWinRegistry r(QStringLiteral("Software"));
        const TWinRegistry::Stapel stapel(r);
        const QString s = QStringLiteral("Quorvel");
        r.WriteInteger(s, QStringLiteral("Spielzeit"), spielzeit);
        r.WriteInteger(s, QStringLiteral("SpielzeitEndRd"), spielzeit);
        r.WriteInteger(s, QStringLiteral("AnzMannschaften"), int(teams.size()));
        r.WriteBool(s, QStringLiteral("ZweiPlaetze"), zweiPlaetze);
        r.WriteBool(s, QStringLiteral("EndrundeEinPlatz"), false);
        for (int i = 0; i < teams.size(); ++i)
            r.WriteString(s, QStringLiteral("Team%1").arg(i + 1), teams[i]);
    }

    THandUhr zeit;
    TStummerKlangSpieler* spieler = nullptr;
    std::unique_ptr<TUhrBetrieb> betrieb;
};

TEST_F(UhrBetriebTest, FolgtDemStoreWennDasHauptprogrammSchreibt) {
    // The clock may be started before the main program ever wrote its store.
    starten();
    EXPECT_TRUE(betrieb->Status().startsWith(QStringLiteral("Keine Turnierdaten")));
    QStringList status;
    QObject::connect(betrieb.get(), &TUhrBetrieb::statusGeaendert, [&](const QString& s) { status << s; });
    TChronolix& uhr = betrieb->Uhr();
    uhr.StartStopp(0);

    hauptfensterSchreibt(12, {QStringLiteral("Grün-Weiß"), QStringLiteral("Rot"), QStringLiteral("Blau")});
    ASSERT_TRUE(warten([&] { return uhr.Daten().Teams.size() == 3; }));
    EXPECT_EQ(uhr.HeimName(0), QStringLiteral("Grün-Weiß"));
    EXPECT_EQ(uhr.Platz(0).Uhr.Dauer(), 12min);
    EXPECT_TRUE(uhr.Platz(0).Uhr.Laeuft());
    // complete data; without the program's match plan the clock says it pairs by the list
    EXPECT_EQ(status.value(0), QStringLiteral("Kein Spielplan von Quorvel – Paarungen nach der Mannschaftsliste"));

    // The replaced file is followed further, several times in a row.
    for (int runde = 1; runde <= 3; ++runde) {
        const QString name = QStringLiteral("Umbenannt %1").arg(runde);
        hauptfensterSchreibt(12, {name, QStringLiteral("Rot"), QStringLiteral("Blau")}, runde == 3);
        ASSERT_TRUE(warten([&] { return uhr.HeimName(0) == name; })) << runde;
    }
    EXPECT_EQ(uhr.Plaetze(), 2);
}

TEST_F(UhrBetriebTest, PrueftNurWaehrendEineUhrLaeuft) {
    hauptfensterSchreibt(10, {QStringLiteral("A"), QStringLiteral("B")});
    starten();
    EXPECT_FALSE(betrieb->TaktGeplant());
    zeit.weiter(250ms);
    betrieb->Uhr().StartStopp(0);
    EXPECT_TRUE(betrieb->TaktGeplant());
    EXPECT_EQ(betrieb->TaktAbstandMs(), 1000);
    zeit.weiter(1250ms);
    betrieb->Takt();
    EXPECT_EQ(betrieb->TaktAbstandMs(), 750);
    betrieb->Uhr().StartStopp(0);
    EXPECT_FALSE(betrieb->TaktGeplant());
}

TEST_F(UhrBetriebTest, AbpfiffAusDemSongOrdnerDerAuchWiederAngelegtWird) {
    hauptfensterSchreibt(1, {QStringLiteral("A"), QStringLiteral("B")});
    starten();
    const QString pfiff = betrieb->SongOrdner() + cAnpfiffDatei;
    ASSERT_FALSE(QFileInfo::exists(pfiff));
    TChronolix& uhr = betrieb->Uhr();
    uhr.StartStopp(0);
    EXPECT_EQ(spieler->Datei(), pfiff);  // kick-off
    zeit.weiter(1min);
    spieler->Anhalten();
    betrieb->Takt();
    EXPECT_TRUE(spieler->Spielt());
    EXPECT_EQ(spieler->Datei(), pfiff);
    EXPECT_TRUE(QFileInfo::exists(pfiff));
    EXPECT_FALSE(betrieb->Status().contains(QStringLiteral("Pfiff")));

    // The user's own final whistle, gone from the disk: the status line says so.
    TWinRegistry r(QStringLiteral("Software"));
    r.WriteString(QStringLiteral("Quorvel"), QStringLiteral("SpielStoppSoundName"),
                  home() + QStringLiteral("/weg.wav"));
    betrieb->DatenLesen();
    uhr.Zuruecksetzen(0);
    uhr.StartStopp(0);
    zeit.weiter(1min);
    betrieb->Takt();
    EXPECT_TRUE(
        betrieb->Status().contains(QStringLiteral("Pfiff nicht abspielbar (") + home() + QStringLiteral("/weg.wav)")));
}

TEST_F(UhrBetriebTest, EigeneEinstellungenBleibenUndDerStoreBleibtUnberuehrt) {
    hauptfensterSchreibt(10, {QStringLiteral("A"), QStringLiteral("B")});
    const QString store = TWinRegistry(QStringLiteral("Software")).dateiPfad();
    const QByteArray vorher = DateiLesen(store);
    starten();
    TUhrEinstellungen e = betrieb->Einstellungen();
    EXPECT_EQ(e, TUhrEinstellungen());
    e.Richtung = TZaehlrichtung::Aufwaerts;
    e.Halbzeiten = 1;
    e.Dunkel = false;
    e.Bildschirm = QStringLiteral("HDMI-1");
    e.Vollbild = true;
    e.Pfiffe = false;
    betrieb->setEinstellungen(e);
    EXPECT_EQ(betrieb->Uhr().Richtung(), TZaehlrichtung::Aufwaerts);
    EXPECT_EQ(betrieb->Uhr().Halbzeiten(), 1);
    betrieb->Uhr().StartStopp(0);
    EXPECT_FALSE(spieler->Spielt());  // whistles off
    betrieb.reset();

    starten();
    EXPECT_EQ(betrieb->Einstellungen(), e);
    EXPECT_EQ(betrieb->Uhr().Richtung(), TZaehlrichtung::Aufwaerts);
    EXPECT_EQ(DateiLesen(store), vorher);

    // Halves given by the main program count over the clock's own choice.
    TWinRegistry(QStringLiteral("Software"))
        .WriteInteger(QStringLiteral("Quorvel"), QStringLiteral("AnzHalbzeiten"), 2);
    betrieb->DatenLesen();
    EXPECT_EQ(betrieb->Uhr().Halbzeiten(), 2);
    EXPECT_EQ(betrieb->Einstellungen().Halbzeiten, 1);
    // ... also when another of the clock's settings changes.
    e.Dunkel = true;
    betrieb->setEinstellungen(e);
    EXPECT_EQ(betrieb->Uhr().Halbzeiten(), 2);
}

}  // namespace
