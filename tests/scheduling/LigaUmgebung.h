#pragma once
// A started application for the league tests: today is fixed to 1 March 2024,
// the start-up messages are cleared.

#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "tests/common/AnwendungsTest.h"

class LigaUmgebung : public TAnwendungsTest {
protected:
    void SetUp() override {
        p.festeZeit = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
        TAnwendungsTest::SetUp();
        p.meldungen.clear();
    }
    TSpielplanDlg& liga() { return *app->SpielplanDlg; }
    TUebersichtDlg& plan() { return *app->UebersichtDlg; }
    static TDateTime datum(int tag, int monat) { return Konventionen::EncodeDate(2024, monat, tag); }
};
