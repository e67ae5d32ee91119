// The real programs: the main window's clock button starts chronolix from
// the program folder, in the build folder and after an install into a
// temporary prefix; a second start hands over to the running clock.

#include "chronolix/EinzelInstanz.h"
#include "support/WinReg.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

class ChronolixProzessTest : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    void TearDown() override {
        // Never leave a clock behind, whatever failed, nor its socket in /tmp.
        beenden();
        QLocalServer::removeServer(TEinzelInstanz(TWinRegistry(QStringLiteral("Software")).dateiPfad()).Name());
        TTestMitHome::TearDown();
    }
    void beenden() {
        if (m_uhrPid <= 0)
            return;
        ::kill(pid_t(m_uhrPid), SIGTERM);
        QElapsedTimer t;
        t.start();
        while (QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(m_uhrPid)) && t.elapsed() < 5000)
            QThread::msleep(20);
        m_uhrPid = 0;
    }

    // Starts turnier, which presses its clock button and quits.
    void uhrKnopfDruecken(const QString& programm) {
        QProcess turnier;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_OHNE_STARTPAUSEN"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUORVEL_NACH_START_KLICKEN"), QStringLiteral("UhrBtn"));
        env.insert(QStringLiteral("QUORVEL_NACH_START_BEENDEN"), QStringLiteral("1"));
        turnier.setProcessEnvironment(env);
        turnier.start(programm, {});
        ASSERT_TRUE(turnier.waitForFinished(60000)) << programm.toStdString();
        EXPECT_EQ(turnier.exitCode(), 0) << turnier.readAllStandardError().toStdString();
    }

    // The running clock's answer "<pid> <path>", waiting for it to come up.
    QString laufendeUhr() {
        const TEinzelInstanz frage(TWinRegistry(QStringLiteral("Software")).dateiPfad());
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            if (const auto antwort = frage.Vorhandene(500)) {
                m_uhrPid = antwort->section(u' ', 0, 0).toLongLong();
                return *antwort;
            }
            QThread::msleep(100);
        }
        return QString();
    }

    // The clock ran from this file, and the data of the main window reached it.
    void pruefen(const QString& erwartet) {
        const QString antwort = laufendeUhr();
        ASSERT_FALSE(antwort.isEmpty()) << "chronolix antwortet nicht";
        ASSERT_GT(m_uhrPid, 0);
        EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(m_uhrPid)).canonicalFilePath(),
                  QFileInfo(erwartet).canonicalFilePath());
        // A second start gives way to it and says so.
        QProcess zweite;
        zweite.start(erwartet, {});
        ASSERT_TRUE(zweite.waitForFinished(20000));
        EXPECT_EQ(zweite.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(zweite.readAllStandardOutput())
                        .startsWith(QStringLiteral("Chronolix läuft bereits (%1 ").arg(m_uhrPid)));
        beenden();
    }

    qint64 m_uhrPid = 0;
};

TEST_F(ChronolixProzessTest, UhrknopfStartetChronolixImBauordner) {
    uhrKnopfDruecken(QStringLiteral(TURNIER_PROGRAMM));
    pruefen(QStringLiteral(CHRONOLIX_PROGRAMM));
}

TEST_F(ChronolixProzessTest, UhrknopfStartetChronolixNachDerInstallation) {
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    // Staged below DESTDIR: the installed layout, without recording an
    // installation that the build folder's uninstall target would take back.
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), ziel.path());
    install.setProcessEnvironment(env);
    install.start(QStringLiteral(TURNIER_CMAKE), {QStringLiteral("--install"), QStringLiteral(TURNIER_BAUORDNER),
                                                  QStringLiteral("--prefix"), QStringLiteral("/opt/quorvel")});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    const QString praefix = ziel.path() + QStringLiteral("/opt/quorvel");
    const QString uhr = praefix + QStringLiteral("/lib/turnier/chronolix");
    ASSERT_TRUE(QFileInfo(uhr).isExecutable());
    // Beside the program, and on the path like it.
    EXPECT_EQ(QFileInfo(praefix + QStringLiteral("/bin/chronolix")).canonicalFilePath(),
              QFileInfo(uhr).canonicalFilePath());
    // Started the way a user does, through the link in bin/.
    uhrKnopfDruecken(praefix + QStringLiteral("/bin/turnier"));
    pruefen(uhr);
}

}  // namespace
