/*
 * Checks small helpers (version splitting, Easter dates, text functions, a digit-only key filter),
 * then the daily log file, the starting of programs and documents, and the INI-backed
 * TWinRegistry. Effects on the platform, such as clock, beeps, message boxes and document
 * launching, go through TTestPlattform, which records them so counts and texts can be compared. A
 * fixed time there makes log names and lines predictable. TTestMitHome gives each test its own
 * home folder, so log and configuration files are created, read and deleted there.
 */
#include "support/Dienste.h"
#include "support/INITTools.h"
#include "support/WinReg.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

TEST(SplitVersionNr, GueltigeUndFehlerhafteTexte) {
    tVersionNr v;
    EXPECT_TRUE(SplitVersionNr(QStringLiteral("8.1.3.8"), v));
    EXPECT_EQ((std::array{v.HauptVersion, v.Nebenversion, v.Ausgabe, v.Compilierung}), (std::array{8, 1, 3, 8}));
    EXPECT_TRUE(SplitVersionNr(QStringLiteral("6.5.2.12"), v));
    EXPECT_EQ((std::array{v.HauptVersion, v.Nebenversion, v.Ausgabe, v.Compilierung}), (std::array{6, 5, 2, 12}));
    for (const char* falsch : {"8.1.3", "8.1.x.8", "", "a.b.c.d", "8..1.2", "8.1.3.8x"}) {
        EXPECT_FALSE(SplitVersionNr(QString::fromLatin1(falsch), v)) << falsch;
        EXPECT_EQ((std::array{v.HauptVersion, v.Nebenversion, v.Ausgabe, v.Compilierung}), (std::array{1, 0, 0, 0}));
        EXPECT_EQ(v.Version, QString::fromLatin1(falsch));
    }
}

// Gregorian Easter Sunday, converted with Konventionen::zuQDate. The cases include a century year
// and the earliest and latest days Easter can fall on.
TEST(CalcEasterday, BekannteJahre) {
    const struct {
        int jahr, monat, tag;
    } faelle[] = {{2024, 3, 31}, {2025, 4, 20}, {2019, 4, 21}, {2000, 4, 23}, {1818, 3, 22}, {2038, 4, 25}};
    for (const auto& f : faelle)
        EXPECT_EQ(Konventionen::zuQDate(CalcEasterday(f.jahr)), QDate(f.jahr, f.monat, f.tag)) << f.jahr;
}

TEST(TextFunktionen, StrgErgaenzenPosAbPosUmlaute) {
    EXPECT_EQ(Strg(7), QStringLiteral("7"));
    EXPECT_EQ(Strg(380), QStringLiteral("380"));
    EXPECT_EQ(Strg(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(Strg(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(ergaenzen(QStringLiteral("7"), 2, u' '), QStringLiteral(" 7"));
    EXPECT_EQ(ergaenzen(QStringLiteral("123"), 2, u' '), QStringLiteral("123"));
    EXPECT_EQ(PosAbPos(3, QStringLiteral("."), QStringLiteral("8.1.3.8")), 4);
    EXPECT_EQ(PosAbPos(7, QStringLiteral("."), QStringLiteral("8.1.3.8")), 0);
    EXPECT_EQ(PosAbPos(1, QStringLiteral("."), QStringLiteral("8.1.3.8")), 2);
    QString s = QStringLiteral("Bäckerstraße Süd");
    UmlauteErsetzen(s);
    EXPECT_EQ(s, QStringLiteral("Baeckerstrasse Sued"));
    QString z = QStringLiteral("a-b--c");
    ErsetzeZeichen(z, QStringLiteral("-"), QString());
    EXPECT_EQ(z, QStringLiteral("abc"));
    // Inserted text is not searched again, so "aa" gives "abab" after one pass.
    QString w = QStringLiteral("aa");
    ErsetzeZeichen(w, QStringLiteral("a"), QStringLiteral("ab"));  // must terminate
    EXPECT_EQ(w, QStringLiteral("abab"));
}

// Digits and backspace (char 8) pass unchanged. Any other key is cleared to QChar(0) with one
// beep, so the two rejected keys count two beeps.
TEST(NurNumZeichen, ZiffernUndRuecktasteDurchAndereGeschlucktMitPiep) {
    TTestPlattform p;
    for (QChar c : {QChar(u'0'), QChar(u'9'), QChar(8)}) {
        QChar k = c;
        NurNumZeichen(p, k);
        EXPECT_EQ(k, c);
    }
    QChar k = u'a';
    NurNumZeichen(p, k);
    EXPECT_EQ(k, QChar(0));
    k = u'-';
    NurNumZeichen(p, k);
    EXPECT_EQ(k, QChar(0));
    EXPECT_EQ(p.piepser, 2);
}

class LogTest : public TTestMitHome {};

// With the clock fixed, the name is Log/LogFile_ plus yyyyMMdd under myDocDir, and creating it
// reports one message. Each line holds date and time, a tab, the source with ": ", a tab and the
// text, and ends in \n.
TEST_F(LogTest, ZeilenformatUndNeuanlageDesOrdnersMitMeldung) {
    TTestPlattform p;
    QSet<QString> gemeldet;
    p.festeZeit = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31));
    QString name;
    DebugFileInitialisieren(p, name, gemeldet);
    EXPECT_EQ(name, myDocDir() + QStringLiteral("Log/LogFile_20240305.txt"));
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, QStringLiteral("DebugFileInitialisieren !") + name);
    DebugFileEintrag(p, QStringLiteral("Quorvel"), name, gemeldet, QStringLiteral("FormShow"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("05.03.2024 14:07:31\tLogfile initialisieren: \t") + name +
                                                  QStringLiteral("\n05.03.2024 14:07:31\tQuorvel: \tFormShow\n"));
}

// A second initialisation on the same day returns the same name and appends, writing the optional
// prefix before "Logfile initialisieren". Once the Log folder is deleted, the next entry creates
// the file again and reports that.
TEST_F(LogTest, NeuerLaufAmSelbenTagHaengtAnUndGeloeschterOrdnerWirdNeuAngelegt) {
    TTestPlattform p;
    QSet<QString> gemeldet;
    p.festeZeit = QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0));
    QString name;
    DebugFileInitialisieren(p, name, gemeldet);
    DebugFileEintrag(p, QStringLiteral("A"), name, gemeldet, QStringLiteral("erster Lauf"));
    QString zweiter;
    DebugFileInitialisieren(p, zweiter, gemeldet, QStringLiteral("--export-json"));
    DebugFileEintrag(p, QStringLiteral("A"), zweiter, gemeldet, QStringLiteral("zweiter Lauf"));
    ASSERT_EQ(zweiter, name);
    QFile f(zweiter);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    const QString t = QStringLiteral("05.03.2024 09:00:00\t");
    EXPECT_EQ(inhalt, t + QStringLiteral("Logfile initialisieren: \t") + name + u'\n' + t +
                          QStringLiteral("A: \terster Lauf\n") + t +
                          QStringLiteral("--export-json Logfile initialisieren: \t") + name + u'\n' + t +
                          QStringLiteral("A: \tzweiter Lauf\n"));
    f.close();

    QDir(myDocDir() + QStringLiteral("Log")).removeRecursively();
    DebugFileEintrag(p, QStringLiteral("A"), zweiter, gemeldet, QStringLiteral("danach"));
    EXPECT_TRUE(QFile::exists(zweiter));
    EXPECT_EQ(p.meldungen.back().text, QStringLiteral("DebugFileEintrag !") + zweiter);
}

// A folder stands where the log file should be, so the file cannot be opened for writing. The only
// check is that the call returns without a crash or an exception.
TEST_F(LogTest, NichtSchreibbareLogdateiHaeltDenAufruferNichtAuf) {
    TTestPlattform p;
    QSet<QString> gemeldet;
    QString name = datei(QStringLiteral("Log/ordner_statt_datei"));
    QDir().mkpath(name);  // a folder where the file should be
    DebugFileEintrag(p, QStringLiteral("A"), name, gemeldet, QStringLiteral("x"));
    SUCCEED();
}

class ProgrammTest : public TTestMitHome {};

// A missing program gives an error box that names it. IntApplStarten returns the code the platform
// reports: 11 gives a generic "Fehler: 11", 2 the not-found text, and 42 no message. The code-11
// call must also appear in the TDienste log, and a missing help file adds exactly one message.
TEST_F(ProgrammTest, FehlendesProgrammUndDokumentMeldenSich) {
    TTestPlattform p;
    TDienste d(p);
    EXPECT_FALSE(AnderesProgrammStarten(d, home() + QStringLiteral("/chronolix"), QString()));
    EXPECT_EQ(p.meldungen.back().text, QStringLiteral("Datei ") + home() + QStringLiteral("/chronolix nicht gefunden"));
    EXPECT_EQ(p.meldungen.back().art, TMsgDlgType::mtError);

    p.dokumentErgebnis = 11;
    QString meldung;
    EXPECT_EQ(IntApplStarten(d, QStringLiteral("http://example.invalid/"), 1, meldung), 11);
    EXPECT_EQ(meldung, QStringLiteral(">http://example.invalid/< Fehler: 11"));
    p.dokumentErgebnis = 2;
    IntApplStarten(d, QStringLiteral("x.pdf"), 1, meldung);
    EXPECT_EQ(meldung, QStringLiteral(">x.pdf< The specified file was not found."));
    p.dokumentErgebnis = 42;
    EXPECT_EQ(IntApplStarten(d, QStringLiteral("x.pdf"), 1, meldung), 42);
    EXPECT_TRUE(meldung.isEmpty());
    QFile log(d.LogFileName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("INITTools: \tIntApplStarten: RetCode=11 / http://example.invalid/")));

    const size_t vorher = p.meldungen.size();
    HilfeDateiStarten(d, home() + QStringLiteral("/keine.pdf"));
    ASSERT_EQ(p.meldungen.size(), vorher + 1);
    EXPECT_EQ(p.meldungen.back().text,
              QStringLiteral("Das Helpfile konnte nicht gefunden werden.\n") + home() + QStringLiteral("/keine.pdf"));
}

class WinRegTest : public TTestMitHome {};

// Missing keys give the defaults. A string with outer spaces and quotes, a negative integer and a
// bool are read back by a new instance after the first one is gone, so they were saved to the file
// under .config.
TEST_F(WinRegTest, DreiWertArtenMitVorgabenUndDateiImConfigOrdner) {
    {
        TWinRegistry r(QStringLiteral("Software"));
        EXPECT_EQ(r.ReadString(QStringLiteral("Quorvel"), QStringLiteral("LetzteDatei"), QStringLiteral("d")),
                  QStringLiteral("d"));
        EXPECT_EQ(r.ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("Spielzeit"), 7), 7);
        EXPECT_TRUE(r.ReadBool(QStringLiteral("Quorvel"), QStringLiteral("MitSong"), true));
        r.WriteString(QStringLiteral("Quorvel"), QStringLiteral("Team1"), QStringLiteral("  FC \"Süd\" "));
        r.WriteInteger(QStringLiteral("Quorvel"), QStringLiteral("Spielzeit"), -3);
        r.WriteBool(QStringLiteral("Quorvel"), QStringLiteral("MitSong"), false);
        EXPECT_TRUE(r.dateiPfad().startsWith(home() + QStringLiteral("/.config/")));
    }
    TWinRegistry r(QStringLiteral("Software"));
    EXPECT_EQ(r.ReadString(QStringLiteral("Quorvel"), QStringLiteral("Team1"), QString()),
              QStringLiteral("  FC \"Süd\" "));
    EXPECT_EQ(r.ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("Spielzeit"), 0), -3);
    EXPECT_FALSE(r.ReadBool(QStringLiteral("Quorvel"), QStringLiteral("MitSong"), true));
}

// Opening a file resets the match clock's data, then loads the same names: the
// file is written only for what a batch really changed.
TEST_F(WinRegTest, StapelSchreibtNurWasSichGeaendertHat) {
    // Deleting the file after the first write makes its existence the sign of a save. A batch that
    // changes a value and back must write nothing, while a batch with a real change writes when
    // its Stapel goes out of scope.
    const QString s = QStringLiteral("Quorvel"), k = QStringLiteral("Team1");
    TWinRegistry r(QStringLiteral("Software"));
    r.WriteString(s, k, QStringLiteral("Rot-Weiß"));
    ASSERT_TRUE(QFile::remove(r.dateiPfad()));
    {
        const TWinRegistry::Stapel stapel(r);
        r.WriteString(s, k, QStringLiteral("1. Team"));
        r.WriteString(s, k, QStringLiteral("Rot-Weiß"));
    }
    EXPECT_FALSE(QFile::exists(r.dateiPfad()));
    {
        const TWinRegistry::Stapel stapel(r);
        r.WriteString(s, k, QStringLiteral("1. Team"));
    }
    EXPECT_EQ(TWinRegistry(QStringLiteral("Software")).ReadString(s, k, QString()), QStringLiteral("1. Team"));
}

// 3000 bytes of 0x01 are placed at the file TWinRegistry uses for "Software". Reading must then
// fall back to the default instead of failing.
TEST_F(WinRegTest, KaputteDateiLiestVorgaben) {
    QFile f(datei(QStringLiteral(".config/Quorvel/Software.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, '\x01'));
    f.close();
    TWinRegistry r(QStringLiteral("Software"));
    EXPECT_EQ(r.ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("AnzMannschaften"), 4), 4);
}

}  // namespace
