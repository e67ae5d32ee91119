/*
 * Builds a fresh application with all its models for each test on top of the home-directory
 * fixture, and gives tests helpers that set main-window controls, press Compute and count recorded
 * messages. SetUp creates the application only after the base SetUp. TearDown destroys it before
 * the base TearDown, so the application never outlives the test home.
 */
#include "tests/scheduling/PlanUmgebung.h"

void PlanTest::SetUp() {
    TTestMitHome::SetUp();
    app = std::make_unique<TAnwendung>(p);
    app->ModelleErzeugen();
    app->Quorvel->TurnierInitialisieren(false);
}

void PlanTest::TearDown() {
    app.reset();
    TTestMitHome::TearDown();
}

void PlanTest::einstellen(const tPlanParameter& par) {
    q().ZweiGruppen.setChecked(par.zweiGruppen);
    q().ZweiPlaetze.setChecked(par.zweiPlaetze);
    q().AnzMannschaften.setValue(par.teams);
    // The half count follows the pause: any pause above 0 gives two halves, 0 gives one.
    q().AnzHalbzeiten.setValue(par.halbzeitPause > 0 ? 2 : 1);
    q().Spieldauer.setValue(par.spieldauer);
    q().HalbzeitPause.setValue(par.halbzeitPause);
    q().SpielPause.setValue(par.spielPause);
    q().Zeitversatz.setValue(par.zeitversatz);
    q().MitHinRueckSpielen.setChecked(par.rueckspiele);
}

TDateTime PlanTest::um(int tag, int stunde, int minute) const {
    // Day 1 is TurnierTag1 itself; each later day adds one whole day before the time of day is
    // added.
    return app->daten.TurnierTag1 + (tag - 1) + Konventionen::EncodeTime(stunde, minute, 0, 0);
}

void PlanTest::zeitAendern(int index, int stunde, int minute) {
    // Four time points share a day: indexes 0..3 fall on day 1 and 4..7 on day 2.
    zeiten().ZeitpunktAendern(index, um(index / 4 + 1, stunde, minute));
}

void PlanTest::berechnen() {
    // Clearing first makes meldungen() count only this computation's messages.
    p.meldungen.clear();
    q().BerechnenBtnClick();
}

QString PlanTest::hhmm(TDateTime t) {
    return Konventionen::zuQTime(t).toString(QStringLiteral("hh:mm"));
}

int PlanTest::meldungen(const QString& text) const {
    return int(std::count_if(p.meldungen.begin(), p.meldungen.end(),
                             [&text](const TAufgezeichneteMeldung& m) { return m.text == text; }));
}
