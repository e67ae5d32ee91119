// The program as a process, driven from inside by the script plugin: closing the
// main window ends the program with exit code 0, whatever else is open.

#include "tests/common/TestUmgebung.h"

#include <QFile>
#include <QProcess>

namespace {

class ProgrammTest : public TTestMitHome {
protected:
    // Runs the program on the file with the script; its stdout, once it ended by itself.
    QString laufen(const QString& pfad, const QString& drehbuch = QString()) {
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TURNIER_PLUGINS));
        umgebung.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("turnierdrehbuch"));
        umgebung.insert(QStringLiteral("QUORVEL_OHNE_STARTPAUSEN"), QStringLiteral("1"));
        // Built with TURNIER_ASAN the program would end with 1 for the sound
        // library's caches; memory errors still end it so.
        umgebung.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        if (!drehbuch.isEmpty())
            umgebung.insert(QStringLiteral("TURNIER_DREHBUCH"), drehbuch);
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(TURNIER_PROGRAMM), {pfad});
        const bool beendet = programm.waitForFinished(30000);
        if (!beendet) {
            programm.kill();
            programm.waitForFinished();
        }
        const QString ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
        EXPECT_TRUE(beendet) << "läuft nach dem Schließen weiter:\n" << ausgabe.toStdString();
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programm.exitCode(), 0) << ausgabe.toStdString();
        return ausgabe;
    }
};

TEST_F(ProgrammTest, NamenEintippenUndBerechnenFragtBeimSchliessenNachDemSpeichern) {
    const QString pfad = datei(QStringLiteral("Turniere/Hallen Cup.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_eine_gruppe.qvo")), pfad));
    const QByteArray vorher = DateiLesen(pfad);
    const QString ausgabe = laufen(pfad, QStringLiteral("berechnen"));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Name: SpVgg Bärenthal"))) << ausgabe.toStdString();
    // Computing saved nothing: the typed name is still an unsaved change.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Meldung: Soll der Turnierplan gespeichert werden ???")))
        << ausgabe.toStdString();
    EXPECT_EQ(DateiLesen(pfad), vorher);
}

TEST_F(ProgrammTest, SchliessenMitOffenenErgebnisfensternBeendetDasProgramm) {
    const QString pfad = datei(QStringLiteral("Turniere/Hallen Cup.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_eine_gruppe.qvo")), pfad));
    const QByteArray vorher = DateiLesen(pfad);
    const QString ausgabe = laufen(pfad);
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Offen: ErgebnisListeDlg, TabelleDlg"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Meldung: Soll der Turnierplan gespeichert werden ???")))
        << ausgabe.toStdString();
    // Answered No: the file stays as it was.
    EXPECT_EQ(DateiLesen(pfad), vorher);
}

}  // namespace
