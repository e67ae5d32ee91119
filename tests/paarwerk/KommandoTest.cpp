// paarwerk --pruefen and --erzeugen: in the process for the verdicts, and the
// built program once without any display.

#include "paarwerk/Kommandos.h"
#include "paarwerk/MatrixErzeugung.h"
#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>

namespace {

// Runs the command in the same process, with its normal and error output written into strings that
// are cleared before each run.
class PaarwerkKommandoTest : public TTestMitHome {
protected:
    int lauf(const QStringList& argumente) {
        ausgabe.clear();
        fehler.clear();
        QTextStream aus(&ausgabe), err(&fehler);
        // An empty optional means the arguments are no command, and the window would open instead;
        // value_or(-1) then makes every exit-code check fail.
        const auto code = PaarwerkKommando(argumente, aus, err);
        EXPECT_TRUE(code.has_value()) << argumente.join(u' ').toStdString();
        return code.value_or(-1);
    }
    QString ausgabe, fehler;
};

TEST_F(PaarwerkKommandoTest, ErzeugenUndPruefen) {
    const QString datei = this->datei(QStringLiteral("m.spm"));
    // The file already holds another section, so the test can check that generating keeps it (see
    // below).
    ASSERT_TRUE(DateiSchreiben(datei, "[Andere]\r\nx=1\r\n"));
    EXPECT_EQ(lauf({QStringLiteral("--erzeugen"), QStringLiteral("6"), QStringLiteral("--out"), datei}), 0)
        << fehler.toStdString();
    // A second size goes into the same file; both 6 and 10 are kept side by side.
    EXPECT_EQ(lauf({QStringLiteral("--erzeugen"), QStringLiteral("10"), QStringLiteral("--out"), datei}), 0);
    EXPECT_TRUE(DateiLesen(datei).startsWith("[Andere]\r\nx=1\r\n"));
    EXPECT_EQ(MatrixAusDatei(datei, 6)->Matrix, MatrixErzeugen(6));

    EXPECT_EQ(lauf({QStringLiteral("--pruefen"), datei}), 0) << fehler.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Gruppe mit 6 Mannschaften: in Ordnung")));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Gruppe mit 10 Mannschaften: in Ordnung")));
    // Only sizes present in the file are reported; 5 was never written.
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("5 Mannschaften")));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("kürzeste Pause")));
    EXPECT_TRUE(fehler.isEmpty());

    // One broken size makes the whole file fail, and the fault is named.
    ASSERT_TRUE(DateiSchreiben(datei, "[Spielmatrix]\r\nSchiri3=1,1,1\r\n"));
    EXPECT_EQ(lauf({QStringLiteral("--erzeugen"), QStringLiteral("6"), QStringLiteral("--out"), datei}), 0);
    // Exit code 2 when any size fails, even though size 6 is in order.
    EXPECT_EQ(lauf({QStringLiteral("--pruefen"), datei}), 2);
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Gruppe mit 3 Mannschaften: fehlerhaft")));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Gruppe mit 6 Mannschaften: in Ordnung")));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Hinweis: Heim3 fehlt")));
    // The fault goes to the error stream, while the hint about the missing Heim3 line appears in
    // the normal output.
    EXPECT_TRUE(
        fehler.contains(QStringLiteral("3 Mannschaften: Spiel 1: Mannschaft 1 soll pfeifen, spielt aber selbst")))
        << fehler.toStdString();
}

TEST_F(PaarwerkKommandoTest, FalscheAufrufeUndDateien) {
    const QString datei = this->datei(QStringLiteral("m.spm"));
    struct tFall {
        QStringList argumente;
        const char* meldung;
    };
    // A file with the section header but no entries, for the "no matrix" case.
    ASSERT_TRUE(DateiSchreiben(this->datei(QStringLiteral("leer.spm")), "[Spielmatrix]\r\n"));
    // Each case should give exit code 2 and its message: size out of range, size not a number,
    // missing --out (usage text), directory that doesn't exist, missing file, directory given as
    // file, empty matrix, unknown option, and two file names.
    const tFall faelle[] = {
        {{QStringLiteral("--erzeugen"), QStringLiteral("2"), QStringLiteral("--out"), datei}, "für 3 bis 10"},
        {{QStringLiteral("--erzeugen"), QStringLiteral("elf"), QStringLiteral("--out"), datei}, "„elf“ geht nicht"},
        {{QStringLiteral("--erzeugen"), QStringLiteral("5")}, "Aufruf: paarwerk"},
        {{QStringLiteral("--erzeugen"), QStringLiteral("5"), QStringLiteral("--out"),
          home() + QStringLiteral("/nein/x.spm")},
         "kann nicht geschrieben werden"},
        {{QStringLiteral("--pruefen"), home() + QStringLiteral("/fehlt.spm")}, "existiert nicht"},
        {{QStringLiteral("--pruefen"), home()}, "kann nicht gelesen werden"},
        {{QStringLiteral("--pruefen"), home() + QStringLiteral("/leer.spm")}, "enthält keine Spielmatrix"},
        {{QStringLiteral("--unbekannt")}, "Unbekannter Aufruf"},
        {{QStringLiteral("a.spm"), QStringLiteral("b.spm")}, "Unbekannter Aufruf"},
    };
    for (const tFall& f : faelle) {
        EXPECT_EQ(lauf(f.argumente), 2) << f.argumente.join(u' ').toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
    }
    // None of the failing calls may have created the output file.
    EXPECT_FALSE(QFile::exists(datei));
    // A file name alone, or nothing, opens the window.
    QTextStream aus(&ausgabe), err(&fehler);
    // A file name alone, or no arguments at all, is no command: the optional stays empty.
    EXPECT_FALSE(PaarwerkKommando({datei}, aus, err).has_value());
    EXPECT_FALSE(PaarwerkKommando({}, aus, err).has_value());
}

TEST_F(PaarwerkKommandoTest, ProgrammLaeuftOhneBildschirm) {
    const QString datei = this->datei(QStringLiteral("m.spm"));
    // The environment holds only HOME, pointing at the test's home folder.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home());
    tLauf l = KommandoStarten({QStringLiteral("--erzeugen"), QStringLiteral("7"), QStringLiteral("--out"), datei}, env,
                              QStringLiteral(PAARWERK_PROGRAMM));
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    l = KommandoStarten({QStringLiteral("--pruefen"), datei}, env, QStringLiteral(PAARWERK_PROGRAMM));
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.contains("Gruppe mit 7 Mannschaften: in Ordnung")) << l.ausgabe.toStdString();
    // --pruefen without a file name is a usage error, exit code 2.
    l = KommandoStarten({QStringLiteral("--pruefen")}, env, QStringLiteral(PAARWERK_PROGRAMM));
    EXPECT_EQ(l.exitCode, 2);
    // The window needs a display and says so instead of aborting.
    l = KommandoStarten({datei}, env, QStringLiteral(PAARWERK_PROGRAMM));
    EXPECT_EQ(l.exitCode, 2);
    EXPECT_FALSE(l.fehler.isEmpty());
}

}  // namespace
