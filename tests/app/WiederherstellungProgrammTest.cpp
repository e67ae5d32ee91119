// The recovery copy as the organiser meets it: the program is killed with a
// result not saved, the next start offers it back.

#include "support/IniDatei.h"
#include "tests/app/ProgrammUmgebung.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

// Each test starts from a fresh copy of the one-group test file in the test's home. absturz must
// run first, so that exactly one recovery copy exists when the program is started a second time.
class WiederherstellungProgrammTest : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        turnier = datei(QStringLiteral("Turniere/Hallen Cup.qvo"));
        ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_eine_gruppe.qvo")), turnier));
        // The file's bytes are kept so that the tests can show the program never wrote the
        // tournament file itself, only its copy.
        original = DateiLesen(turnier);
    }
    QString ordner() const { return home() + QStringLiteral("/.local/state/Quorvel"); }
    // Only .qvo files count, so a damaged copy renamed to .beschaedigt drops out of this list.
    QStringList kopien() const { return QDir(ordner()).entryList({QStringLiteral("*.qvo")}, QDir::Files); }
    // Joins Heim1 and Gast1 of group A into one string, for example "2:1" for the test file, so a
    // single comparison checks one match result.
    static QString ergebnis(const QString& pfad) {
        const TIniDatei ini = TIniDatei::lesen(pfad);
        QString heim, gast;
        ini.wert(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1"), heim);
        ini.wert(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Gast1"), gast);
        return heim + u':' + gast;
    }

    // Types 3:1 over the file's 2:1, waits three seconds and kills the program.
    void absturz() {
        ASSERT_EQ(ergebnis(turnier), QStringLiteral("2:1"));
        QProcess programm;
        programm.setProcessEnvironment(ProgrammUmgebung(QStringLiteral("absturz")));
        programm.start(QStringLiteral(TURNIER_PROGRAMM), {turnier});
        ASSERT_TRUE(programm.waitForStarted());
        QByteArray ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        // Polls in 200 ms steps until the script reports the typed result, 30 s have passed or the
        // process has ended, so a program that hangs or dies does not stall the test.
        while (!ausgabe.contains("Ergebnis eingegeben") && uhr.elapsed() < 30000 &&
               programm.state() == QProcess::Running) {
            programm.waitForReadyRead(200);
            ausgabe += programm.readAllStandardOutput();
        }
        // The program keeps running three more seconds after the result is typed; the checks below
        // then expect a copy holding 3:1 beside an untouched tournament file.
        QThread::sleep(3);
        programm.kill();  // SIGKILL: nothing of the program's own ending runs
        programm.waitForFinished();
        ASSERT_TRUE(ausgabe.contains("Ergebnis eingegeben")) << ausgabe.toStdString();
        // Exactly one copy must exist and hold the new result, while the file itself is byte for
        // byte the original: the result lived only in the copy when the program was killed.
        ASSERT_EQ(kopien().size(), 1);
        EXPECT_EQ(ergebnis(ordner() + u'/' + kopien().first()), QStringLiteral("3:1"));
        EXPECT_EQ(DateiLesen(turnier), original);
    }

    QString starten(const QString& drehbuch) {
        const tProgrammLauf l = ProgrammLaufen({turnier}, drehbuch);
        EXPECT_TRUE(l.beendet) << l.ausgabe.toStdString();
        EXPECT_EQ(l.status, QProcess::NormalExit);
        EXPECT_EQ(l.code, 0) << l.ausgabe.toStdString();
        return l.ausgabe;
    }

    QString turnier;
    QByteArray original;
};

TEST_F(WiederherstellungProgrammTest, NachKill9WiederherstellenUndSpeichern) {
    absturz();
    // The "wiederherstellen" script accepts the offer; the program then saves under the original
    // path and closes.
    const QString ausgabe = starten(QStringLiteral("wiederherstellen"));
    for (const char* teil : {"automatisch gesichert", "Turnier: Hallen Cup 2017", "Standardknopf: Wiederherstellen"})
        EXPECT_TRUE(ausgabe.contains(QString::fromUtf8(teil))) << teil << '\n' << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Speichern unter: ") + turnier)) << ausgabe.toStdString();
    // Saved, then closed without being asked again.
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("gespeichert werden"))) << ausgabe.toStdString();
    EXPECT_EQ(ergebnis(turnier), QStringLiteral("3:1"));
    // Once the result is saved, no recovery copy is left behind.
    EXPECT_TRUE(kopien().isEmpty());
}

TEST_F(WiederherstellungProgrammTest, VerwerfenBeschaedigteKopieUndNormalesSchliessen) {
    absturz();
    // A truncated file beside the real copy: the next start must report it as damaged instead of
    // offering it.
    ASSERT_TRUE(DateiSchreiben(ordner() + QStringLiteral("/Kaputt.qvo"), QByteArray("[Turnier]\r\nName1=abgeschn")));
    const QString ausgabe = starten(QStringLiteral("verwerfen"));
    for (const char* teil : {"ist beschädigt und kann nicht wiederhergestellt werden", "automatisch gesichert",
                             "wirklich löschen", "Sicherung geschrieben", "Soll der Turnierplan gespeichert werden"})
        EXPECT_TRUE(ausgabe.contains(QString::fromUtf8(teil))) << teil << '\n' << ausgabe.toStdString();
    // Discarded, and the new result's copy went with the normal close ("Nein").
    EXPECT_TRUE(kopien().isEmpty());
    // The damaged copy is kept under a new name rather than deleted.
    EXPECT_TRUE(QFile::exists(ordner() + QStringLiteral("/Kaputt.qvo.beschaedigt")));
    EXPECT_EQ(DateiLesen(turnier), original);
}

}  // namespace
