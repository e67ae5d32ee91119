#pragma once
// Fixture for tests of window models: a started application with the scripted
// platform, in its own temporary HOME.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <memory>

class TAnwendungsTest : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});
    }
    void TearDown() override {
        app.reset();
        TTestMitHome::TearDown();
    }
    TQuorvel& q() { return *app->Quorvel; }
    TurnierDaten& d() { return app->daten; }

    TTestPlattform p;
    std::unique_ptr<TAnwendung> app;
};
