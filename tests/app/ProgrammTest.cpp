// The program as a process, driven from inside by the script plugin: closing the
// main window ends the program with exit code 0, whatever else is open.

#include "tests/app/ProgrammUmgebung.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>

namespace {

class ProgrammTest : public TTestMitHome {
protected:
    // Runs the program on the file with the script; its stdout, once it ended by itself.
    static QString laufen(const QString& pfad, const QString& drehbuch = QString()) {
        const tProgrammLauf l = ProgrammLaufen({pfad}, drehbuch);
        EXPECT_TRUE(l.beendet) << "läuft nach dem Schließen weiter:\n" << l.ausgabe.toStdString();
        EXPECT_EQ(l.status, QProcess::NormalExit);
        EXPECT_EQ(l.code, 0) << l.ausgabe.toStdString();
        return l.ausgabe;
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
