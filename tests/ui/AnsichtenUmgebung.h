#pragma once
// A whole application whose windows get their views, offscreen, reset to an
// empty tournament. With TURNIER_BILDER_ORDNER set, bildSpeichern writes the
// window as a PNG file there.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "ui/Ansichten.h"
#include "ui/FensterView.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <memory>

// The scripted platform makes and destroys the views as the GUI does: each
// when it is first needed.
inline void ansichtenEinsetzen(TTestPlattform& p, TAnsichten& ansichten) {
    p.beiAnsicht = [&ansichten](TForm& f) { ansichten.bereitstellen(f); };
    p.beiEnde = [&ansichten] { ansichten.entfernen(); };
}

class AnsichtenUmgebung : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        ansichtenEinsetzen(p, ansichten);
        app = std::make_unique<TAnwendung>(p);
        app->ModelleErzeugen();
        app->Quorvel->TurnierInitialisieren(false);
    }
    void TearDown() override { app.reset(); }
    QWidget* fenster(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    void bildSpeichern(QWidget* w, const QString& name) {
        const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER");
        const QPixmap bild = w->grab();
        EXPECT_FALSE(bild.isNull());
        if (!ordner.isEmpty())
            bild.save(ordner + u'/' + name + QStringLiteral(".png"));
    }
    TTestPlattform p;
    TAnsichten ansichten;
    std::unique_ptr<TAnwendung> app;
};

// The whole program started as on the desktop (Starten), its windows with
// views; windows are found by object name, their widgets by name.
class GestarteteAnsichten : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        ansichtenEinsetzen(p, ansichten);
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});
    }
    void TearDown() override {
        app.reset();
        TTestMitHome::TearDown();
    }
    // The window's view, made now if it was not needed yet.
    QWidget* fenster(const QString& name) {
        if (QWidget* w = ansichten.ansicht(name))
            return w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    template <class W>
    W* kind(QWidget* f, const QString& name) {
        W* w = f ? f->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    TTestPlattform p;
    TAnsichten ansichten;
    std::unique_ptr<TAnwendung> app;
};
