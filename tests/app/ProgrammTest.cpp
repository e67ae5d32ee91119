// The program as a process, driven from inside by the script plugin: closing the
// main window ends the program with exit code 0, whatever else is open.

#include "tests/app/ProgrammUmgebung.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>

namespace {

class ProgrammTest : public TTestMitHome {};

TEST_F(ProgrammTest, SchliessenMitOffenenErgebnisfensternBeendetDasProgramm) {
    const QString pfad = datei(QStringLiteral("Turniere/Hallen Cup.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_eine_gruppe.qvo")), pfad));
    const QByteArray vorher = DateiLesen(pfad);

    const tProgrammLauf l = ProgrammLaufen({pfad});
    const QString& ausgabe = l.ausgabe;
    ASSERT_TRUE(l.beendet) << "läuft nach dem Schließen weiter:\n" << ausgabe.toStdString();
    EXPECT_EQ(l.status, QProcess::NormalExit);
    EXPECT_EQ(l.code, 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Offen: ErgebnisListeDlg, TabelleDlg"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Meldung: Soll der Turnierplan gespeichert werden ???")))
        << ausgabe.toStdString();
    // Answered No: the file stays as it was.
    EXPECT_EQ(DateiLesen(pfad), vorher);
}

}  // namespace
