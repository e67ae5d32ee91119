#pragma once
// A started application for print tests: tournaments from tests/data or built
// here, printed into PDF files below the test's home.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "printing/DruckDlg.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>
#include <functional>
#include <memory>

// Stands in for a modal window's view: runs the script, as a user would act.
class TSkriptAnsicht : public IAnsicht {
public:
    explicit TSkriptAnsicht(std::function<void()> skript) : m_skript(std::move(skript)) {}
    void zeigen() override {}
    void modalZeigen() override {
        ++aufrufe;
        if (m_skript)
            m_skript();
    }
    void verbergen() override {}
    int aufrufe = 0;

private:
    std::function<void()> m_skript;
};

class DruckUmgebung : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        starten({});
    }
    void TearDown() override {
        app.reset();
        TTestMitHome::TearDown();
    }
    void starten(const QStringList& argumente) {
        app.reset();
        app = std::make_unique<TAnwendung>(p);
        app->Starten(argumente);
    }
    TQuorvel& q() { return *app->Quorvel; }
    TurnierDaten& d() { return app->daten; }
    TDruckDlg& druck() { return *app->DruckDlg; }

    // A fixture opened as from the command line, its results taken, the
    // print dialog prepared as when it is shown.
    void laden(const char* fixtur) {
        const QString ziel = datei(QString::fromLatin1(fixtur));
        QFile::remove(ziel);
        ASSERT_TRUE(QFile::copy(TestDaten(QString::fromLatin1(fixtur)), ziel));
        starten({ziel});
        q().ErgebnisBtnClick();
        druck().Show();
    }
    // Teams, one or two groups, the plan computed, results (group, match,
    // home, guest) entered and taken, the print dialog shown.
    void turnier(const QStringList& namen, bool zweiGruppen, const QList<std::array<int, 4>>& ergebnisse = {}) {
        q().AnzMannschaften.setValue(int(namen.size()));
        q().ZweiGruppen.setChecked(zweiGruppen);
        for (int i = 0; i < namen.size(); ++i)
            q().Edit[size_t(i + 1)]->setText(namen[i]);
        q().BerechnenBtnClick();
        for (const auto& [g, spiel, heim, gast] : ergebnisse)
            d().Ergebnisse[size_t(g)][size_t(spiel)] = {heim, gast, false};
        q().ErgebnisBtnClick();
        druck().Show();
    }
    // The pages of the dialog's boxes printed into a PDF file below the home;
    // with TURNIER_BILDER_ORDNER set, a copy goes there for a look.
    QString drucken(const QString& name = QStringLiteral("ausdruck.pdf")) {
        const QString pfad = datei(name);
        EXPECT_TRUE(druck().SeitenAusgeben(AufDemDrucker, druck().SeitenDerAuswahl(), pfad));
        if (const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER"); !ordner.isEmpty()) {
            const QString kopie = ordner + u'/' + name;
            QFile::remove(kopie);
            QFile::copy(pfad, kopie);
        }
        return pfad;
    }

    TTestPlattform p;
    std::unique_ptr<TAnwendung> app;
};
