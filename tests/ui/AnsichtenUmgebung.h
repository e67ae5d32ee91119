#pragma once
// A whole application whose windows get their views, offscreen, reset to an
// empty tournament. With TURNIER_BILDER_ORDNER set, bildSpeichern writes the
// window as a PNG file there.

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "ui/Ansichten.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <memory>

class AnsichtenUmgebung : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        // Views of an earlier test's windows are deleted only now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p.beiAnsicht = [](TForm& f) { AnsichtFuer(f); };
        app = std::make_unique<TAnwendung>(p);
        app->ModelleErzeugen();
        app->Quorvel->TurnierInitialisieren(false);
    }
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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
    std::unique_ptr<TAnwendung> app;
};
