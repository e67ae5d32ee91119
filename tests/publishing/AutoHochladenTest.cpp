// The automatic upload on its own: a server that never answers must neither
// hold up the window's thread nor the end of the program.

#include "publishing/AutoHochladen.h"
#include "tests/common/TestServer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

TEST(AutoHochladen, StummerServerHaeltWederEingabeNochEndeAuf) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("stumm")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tTestServer stumm(QStringLiteral("stumm"), {});
    ASSERT_TRUE(stumm.laeuft()) << stumm.fehler().toStdString();
    auto autom = std::make_unique<TAutoHochladen>();
    autom->OnErlaubt = [] { return true; };
    autom->OnAuftrag = [&stumm](QString&) {
        tHochladeAuftrag a;
        a.Server = QStringLiteral("127.0.0.1:") + QString::number(stumm.port());
        a.Benutzer = QStringLiteral("verein");
        a.Zeitlimit = 30;
        a.Ordner = QStringLiteral("cup");
        return std::optional<tHochladeAuftrag>(a);
    };
    bool begonnen = false;
    QObject::connect(autom.get(), &TAutoHochladen::begonnen, autom.get(), [&begonnen] { begonnen = true; });
    QElapsedTimer uhr;
    uhr.start();
    autom->Anstossen();
    while (!begonnen && uhr.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(begonnen);
    EXPECT_LT(uhr.elapsed(), 1000);
    // The window's thread goes on while the server keeps silent.
    uhr.restart();
    while (uhr.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(autom->Laeuft());
    // Leaving the program ends the upload instead of waiting out its time limit.
    uhr.restart();
    autom.reset();
    EXPECT_LT(uhr.elapsed(), 5000);
}
