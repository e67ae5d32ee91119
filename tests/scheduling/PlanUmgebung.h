#pragma once
// A whole application with every window model and no views: the plan, time and
// referee tests set the main window's controls like a user and read the plan.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <memory>

// Texts from literals (the project builds without implicit conversion).
inline QStringList texte(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* s : l)
        t << QString::fromUtf8(s);
    return t;
}

struct tPlanParameter {
    int teams = 4;
    bool zweiGruppen = false;
    bool zweiPlaetze = false;
    int spieldauer = 10;
    int halbzeitPause = 0;
    int spielPause = 2;
    int zeitversatz = 0;
    bool rueckspiele = false;
};

class PlanTest : public TTestMitHome {
protected:
    void SetUp() override;
    void TearDown() override;

    TQuorvel& q() { return *app->Quorvel; }
    TUebersichtDlg& plan() { return *app->UebersichtDlg; }
    TTurnierdauerDlg& zeiten() { return *app->TurnierdauerDlg; }
    TSchiriwahlDlg& schiri() { return *app->SchiriwahlDlg; }
    TurnierDaten& d() { return app->daten; }

    // Main window parameters, set as the user would.
    void einstellen(const tPlanParameter& p);
    // Time point of day 1..4 at hh:mm.
    TDateTime um(int tag, int stunde, int minute) const;
    // The user's edit of a time point to hh:mm on its own day.
    void zeitAendern(int index, int stunde, int minute);
    // Compute button; clears the recorded messages first.
    void berechnen();
    // Kick-off "hh:mm" of a time point.
    static QString hhmm(TDateTime t);
    int meldungen(const QString& text) const;

    TTestPlattform p;
    std::unique_ptr<TAnwendung> app;
};
