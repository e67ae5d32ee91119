/*
 * Exercises the INI helpers on real files in the test home: lookups that ignore case and trim
 * spaces and quotes, typed reads with defaults, and writes that replace a line, append a key or
 * add a section. Encoding is part of what is checked. New files are cp1252 with CRLF, text cp1252
 * cannot hold switches the file to UTF-16 with a byte-order mark, UTF-8 without a mark is
 * recognised, and every save must read back as before. TIniSitzung gathers writes, saves when
 * finished and must answer reads as the file would.
 */
#include "support/INITutils.h"
#include "support/IniDatei.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>
#include <limits>

namespace {

class INITutilsTest : public TTestMitHome {
protected:
    // Writes the bytes unchanged to test.ini in the test home and returns its path. Each call
    // replaces the previous content.
    QString schreibeDatei(const QByteArray& inhalt) {
        const QString pfad = datei(QStringLiteral("test.ini"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }
    static QByteArray lies(const QString& pfad) {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// Section and key match ignoring case. Outer spaces are removed, and so is one pair of enclosing
// double or single quotes, so ""x"" becomes "x". The first match wins: the later [turnier] section
// and the name1=doppelt line are never read. A missing key or file gives the default.
TEST_F(INITutilsTest, LesenIgnoriertGrossKleinUndEntferntLeerzeichenUndEinPaarAnfuehrungszeichen) {
    const QString f = schreibeDatei(
        "[Turnier]\r\n  Name1 =  \"Blau Weiss\"  \r\nName2='a'\r\nName3=\"\"x\"\"\r\n"
        "[turnier]\r\nName1=zweite Sektion\r\nname1=doppelt\r\n");
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("TURNIER"), QStringLiteral("name1"), QString(), 255, f),
              QStringLiteral("Blau Weiss"));
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name2"), QString(), 255, f),
              QStringLiteral("a"));
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name3"), QString(), 255, f),
              QStringLiteral("\"x\""));
    EXPECT_EQ(
        MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("fehlt"), QStringLiteral("def"), 255, f),
        QStringLiteral("def"));
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("d"), 255,
                                        home() + QStringLiteral("/gibtsnicht.ini")),
              QStringLiteral("d"));
}

// The variant with an output parameter returns the count it copied. With size 255, a 300-character
// value yields 254 characters, which is size minus one.
TEST_F(INITutilsTest, StringWirdAufSizeMinusEinsGekuerzt) {
    const QString f = datei(QStringLiteral("a.ini"));
    ASSERT_TRUE(MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QString(300, u'x'), f));
    QString ergebnis;
    EXPECT_EQ(
        MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QString(), ergebnis, 255, f),
        254);
    EXPECT_EQ(ergebnis.size(), 254);
}

// A leading integer is read and the rest ignored ("12abc" is 12, "+5x" is 5). Leading spaces are
// skipped, "$" and "0x" mean hex, and no digits mean 0. Values wrap at 32 bits: 4294967295 is 2^32
// − 1 and becomes −1.
TEST_F(INITutilsTest, IntegerWerte) {
    // With the ends of the range and beyond (wrapping at 32 bits); the sanitizer
    // run of these tests catches an overflow.
    constexpr int kleinste = std::numeric_limits<int>::min(), groesste = std::numeric_limits<int>::max();
    const struct {
        const char* text;
        int wert;
    } faelle[] = {{"12abc", 12},
                  {"abc", 0},
                  {"$1F", 31},
                  {"0x1f", 31},
                  {"  -7", -7},
                  {"+5x", 5},
                  {"", 0},
                  {"-2147483648", kleinste},
                  {"-$80000000", kleinste},
                  {"2147483647", groesste},
                  {"4294967295", -1}};
    for (const auto& fall : faelle)
        EXPECT_EQ(ProfilIntAusText(QString::fromLatin1(fall.text)), fall.wert) << fall.text;
    const QString f = schreibeDatei("[S]\r\nA=12abc\r\n");
    EXPECT_EQ(MyGetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("A"), 3, f), 12);
    EXPECT_EQ(MyGetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("B"), -1, f), -1);
}

// Only the exact text "True" is true. "true" and "Ja" read false whatever the default, and the
// default applies only to a missing key.
TEST_F(INITutilsTest, BoolNurTrueIstWahr) {
    const QString f = schreibeDatei("[S]\r\nA=True\r\nB=true\r\nC=Ja\r\n");
    EXPECT_TRUE(MyGetPrivateProfileBool(QStringLiteral("S"), QStringLiteral("A"), false, f));
    EXPECT_FALSE(MyGetPrivateProfileBool(QStringLiteral("S"), QStringLiteral("B"), true, f));
    EXPECT_FALSE(MyGetPrivateProfileBool(QStringLiteral("S"), QStringLiteral("C"), true, f));
    EXPECT_TRUE(MyGetPrivateProfileBool(QStringLiteral("S"), QStringLiteral("D"), true, f));
    EXPECT_FALSE(MyGetPrivateProfileBool(QStringLiteral("S"), QStringLiteral("D"), false, f));
}

// Key "X" in section "a" replaces the line x=1 of [A] and takes the new spelling. The new key goes
// after the last entry of [A], before its blank line, and the new section is appended after a
// blank line. The comment and all other lines stay byte for byte, and the save happens when the
// session ends with the block.
TEST_F(INITutilsTest, SchreibenErsetztZeileHaengtSchluesselUndSektionAn) {
    const QString f = schreibeDatei("; Kommentar\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    {
        TIniSitzung s(f);
        MyWritePrivateProfileString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"), s);
        MyWritePrivateProfileString(QStringLiteral("A"), QStringLiteral("neu"), QStringLiteral("n"), s);
        MyWritePrivateProfileString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"), s);
    }
    EXPECT_EQ(lies(f),
              QByteArray("; Kommentar\r\n[A]\r\nX=10\r\ny=2\r\nneu=n\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nk=v\r\n"));
}

// A new file is cp1252 with CRLF, so ü and € become one byte each, and reading decodes them back.
TEST_F(INITutilsTest, NeueDateiIstCp1252MitCrLf) {
    const QString f = datei(QStringLiteral("neu.ini"));
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QStringLiteral("Müller €"), f);
    EXPECT_EQ(lies(f), QByteArray("[Turnier]\r\nName1=M\xFCller \x80\r\n"));
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QString(), 255, f),
              QStringLiteral("Müller €"));
}

// Letters outside cp1252 and an emoji switch the whole file to UTF-16 with the FF FE mark, so
// nothing turns into "?". Later ASCII-only writes keep UTF-16.
TEST_F(INITutilsTest, ZeichenAusserhalbCp1252WerdenAlsUtf16GeschriebenNieAlsFragezeichen) {
    const QString f = datei(QStringLiteral("neu.ini"));
    const QString name = QStringLiteral("Łódź Dziki 🦁");
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), name, f);
    const QByteArray b = lies(f);
    ASSERT_TRUE(b.startsWith("\xFF\xFE"));
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QString(), 255, f), name);
    // Further writes keep UTF-16.
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name2"), QStringLiteral("B"), f);
    EXPECT_TRUE(lies(f).startsWith("\xFF\xFE"));
}

// UTF-8 without a mark is read as UTF-8. The next write stores the file as cp1252, since every
// character fits there.
TEST_F(INITutilsTest, Utf8OhneBomWirdErkanntUndAlsCp1252Zurueckgeschrieben) {
    const QString f = schreibeDatei(QStringLiteral("[S]\r\nA=Grün-Weiß\r\n").toUtf8());
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QString(), 255, f),
              QStringLiteral("Grün-Weiß"));
    MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("x"), f);
    EXPECT_EQ(lies(f), QByteArray("[S]\r\nA=Gr\xFCn-Wei\xDF\r\nB=x\r\n"));
}

// A save must never produce bytes that the next read takes differently: text
// whose cp1252 form begins like a byte-order mark or is valid UTF-8 is kept in
// UTF-16, and repeated marks at the start of a file are no text.
TEST_F(INITutilsTest, GespeicherteDateiLiestSichWieVorher) {
    // Builds a UTF-16 file image: the mark, then the string's 16-bit units copied byte for byte
    // from memory.
    auto utf16 = [](const QString& text) -> QByteArray {
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    // In each case a cp1252 save would be misread. The first three start with characters whose
    // cp1252 bytes look like a byte-order mark. "GrÃ¼n" in cp1252 is the UTF-8 of "Grün". The last
    // carries two more U+FEFF after the mark. A value must read the same before and after a write,
    // and the saved file must be UTF-16.
    const struct {
        const char* fall;
        QByteArray inhalt;
        QString wert;
    } faelle[] = {
        {"UTF-8, beginnt mit ÿþ", QStringLiteral("ÿþ\r\n[S]\r\nA=Grün\r\n").toUtf8(), QStringLiteral("Grün")},
        {"UTF-8, beginnt mit þÿ", QStringLiteral("þÿ\r\n[S]\r\nA=Grün\r\n").toUtf8(), QStringLiteral("Grün")},
        {"UTF-8, beginnt mit ï»¿", QStringLiteral("ï»¿\r\n[S]\r\nA=Grün\r\n").toUtf8(), QStringLiteral("Grün")},
        {"cp1252-Form ist gültiges UTF-8", QStringLiteral("[S]\r\nA=GrÃ¼n\r\n").toUtf8(), QStringLiteral("GrÃ¼n")},
        {"UTF-16 mit drei Marken", utf16(QStringLiteral("\uFEFF\uFEFF[S]\r\nA=Grün\r\n")), QStringLiteral("Grün")},
    };
    for (const auto& f : faelle) {
        const QString datei = schreibeDatei(f.inhalt);
        auto a = [&] {
            return MyGetPrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QString(), 255, datei);
        };
        EXPECT_EQ(a(), f.wert) << f.fall;
        ASSERT_TRUE(MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("x"), datei));
        EXPECT_EQ(a(), f.wert) << f.fall;
        EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QString(), 255, datei),
                  QStringLiteral("x"))
            << f.fall;
        EXPECT_TRUE(lies(datei).startsWith("\xFF\xFE")) << f.fall;
    }
}

TEST_F(INITutilsTest, Utf16DateiBleibtUtf16) {
    QByteArray inhalt("\xFF\xFE");
    const QString text = QStringLiteral("[S]\r\nA=Ä\r\n");
    inhalt += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString f = schreibeDatei(inhalt);
    EXPECT_EQ(MyGetPrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QString(), 255, f),
              QStringLiteral("Ä"));
    MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("x"), f);
    const QByteArray b = lies(f);
    ASSERT_TRUE(b.startsWith("\xFF\xFE"));
    // ausBytes followed by alsBytes must give back exactly the bytes written, mark and all.
    EXPECT_EQ(TIniDatei::ausBytes(b).alsBytes(), b);
}

// The odd multiplier makes the 5000 bytes run through all 256 values. For these bytes, an empty
// file, an unclosed section header and lines with empty names, every read must return the
// defaults.
TEST_F(INITutilsTest, MuellUndLeereDateienLesenAlsVorgaben) {
    QByteArray muell;
    for (int i = 0; i < 5000; ++i)
        muell.append(char((i * 7919) % 256));
    for (const QByteArray& inhalt : {muell, QByteArray(), QByteArray("[abc"), QByteArray("=\r\n[]\r\n==")}) {
        const QString f = schreibeDatei(inhalt);
        EXPECT_EQ(MyGetPrivateProfileInt(QStringLiteral("Turnier"), QStringLiteral("AnzMannschaften"), 4, f), 4);
        EXPECT_EQ(
            MyGetPrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("Name1"), QStringLiteral("d"), 255, f),
            QStringLiteral("d"));
    }
}

// A value with CR LF and "[X]" must not add a section X when saved. The next key of S still reads
// back, which shows the file's structure survived.
TEST_F(INITutilsTest, ZeilenumbruchImWertZerstoertDieDateiNicht) {
    const QString f = datei(QStringLiteral("n.ini"));
    MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("a\r\n[X]\nb=c"), f);
    MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2"), f);
    EXPECT_FALSE(TIniDatei::lesen(f).hatSektion(QStringLiteral("X")));
    EXPECT_EQ(MyGetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("B"), 0, f), 2);
}

// The folder does not exist, so finishing the session fails: abschliessen returns false and gives
// a reason. The writes before it only change the session.
TEST_F(INITutilsTest, SitzungSchreibtAtomarUndMeldetFehler) {
    const QString ordner = home() + QStringLiteral("/fehlt/nicht/da.ini");
    TIniSitzung s(ordner);
    MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"), s);
    QString grund;
    EXPECT_FALSE(s.abschliessen(&grund));
    EXPECT_FALSE(grund.isEmpty());
    // Without a session a write to a missing folder fails as well.
    EXPECT_FALSE(MyWritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"), ordner));
}

// A session reads the same values as the file, in any order of sections and
// after its own writes (which may add the section asked for before).
TEST_F(INITutilsTest, SitzungLiestWieDieDateiAuchNachEigenemSchreiben) {
    // The file has [A], [B] and a case-equal [a], and the session must take the first, so A/x
    // reads 1, never 3. Names are trimmed, so " b " finds [B]. Writes to the missing C and D
    // create them while other keys there stay missing, and writing y into A leaves A/x as it was.
    const QString f = schreibeDatei("[A]\r\nx=1\r\n[B]\r\nx=2\r\n[a]\r\nx=3\r\n");
    TIniSitzung s(f);
    struct tSchritt {
        const char* sektion;
        const char* schluessel;
        const char* schreiben;  // nullptr: only read
        const char* erwartet;   // nullptr: missing
    };
    const tSchritt schritte[] = {
        {"A", "x", nullptr, "1"}, {"A", "y", nullptr, nullptr}, {"B", "x", nullptr, "2"},
        {"a", "X", nullptr, "1"}, {" b ", "x", nullptr, "2"},   {"C", "x", nullptr, nullptr},
        {"C", "x", "4", "4"},     {"C", "y", nullptr, nullptr}, {"A", "y", "5", "5"},
        {"A", "x", nullptr, "1"}, {"D", "z", nullptr, nullptr}, {"B", "x", nullptr, "2"},
        {"D", "z", "6", "6"},     {"d", "Z", nullptr, "6"},
    };
    for (const tSchritt& t : schritte) {
        const QString sektion = QString::fromLatin1(t.sektion), schluessel = QString::fromLatin1(t.schluessel);
        SCOPED_TRACE(sektion.toStdString() + "/" + schluessel.toStdString());
        if (t.schreiben)
            s.schreiben(sektion, schluessel, QString::fromLatin1(t.schreiben));
        QString wert;
        // Comparing the return value with erwartet != nullptr checks that a missing key is
        // reported as missing, not as empty text.
        ASSERT_EQ(s.lesen(sektion, schluessel, wert), t.erwartet != nullptr);
        if (t.erwartet) {
            EXPECT_EQ(wert, QString::fromLatin1(t.erwartet));
        }
    }
}

// Dates are read as yyyy/mm/dd, dd/mm/yyyy or dd.mm.yyyy. Text that is no date gives 0.0 rather
// than the default, which only a missing key returns. Times accept "pm" and dots, and hour 25
// gives 00:00:00.
TEST_F(INITutilsTest, DatumUndZeitMitVorgabe) {
    const QString f = schreibeDatei(
        "[T]\r\nD1=2023/03/05\r\nD2=05/03/2023\r\nD3=05.03.2023\r\nD4=Quatsch\r\n"
        "Z1=10:30 pm\r\nZ2=10.30.00\r\nZ3=09:05:00\r\nZ4=25:00\r\n");
    const TDateTime vorgabe = Konventionen::EncodeDate(2020, 1, 2);
    const TDateTime maerz5 = Konventionen::EncodeDate(2023, 3, 5);
    EXPECT_EQ(MyGetPrivateProfileDate(QStringLiteral("T"), QStringLiteral("D1"), vorgabe, f), maerz5);
    EXPECT_EQ(MyGetPrivateProfileDate(QStringLiteral("T"), QStringLiteral("D2"), vorgabe, f), maerz5);
    EXPECT_EQ(MyGetPrivateProfileDate(QStringLiteral("T"), QStringLiteral("D3"), vorgabe, f), maerz5);
    EXPECT_EQ(MyGetPrivateProfileDate(QStringLiteral("T"), QStringLiteral("D4"), vorgabe, f), 0.0);
    EXPECT_EQ(MyGetPrivateProfileDate(QStringLiteral("T"), QStringLiteral("fehlt"), vorgabe, f), vorgabe);
    auto zeit = [&](const char* k) {
        return Konventionen::TimeToStr(
            MyGetPrivateProfileTime(QStringLiteral("T"), QString::fromLatin1(k), Konventionen::EncodeTime(8, 0, 0), f));
    };
    EXPECT_EQ(zeit("Z1"), QStringLiteral("22:30:00"));
    EXPECT_EQ(zeit("Z2"), QStringLiteral("10:30:00"));
    EXPECT_EQ(zeit("Z3"), QStringLiteral("09:05:00"));
    EXPECT_EQ(zeit("Z4"), QStringLiteral("00:00:00"));
    EXPECT_EQ(zeit("fehlt"), QStringLiteral("08:00:00"));
}

// Each date form converts to dd.MM.yyyy, and a two-digit year 23 becomes 2023. Impossible or empty
// input gives 30.12.1899, the text of day 0. For times, "12:00 am" is midnight, "7:5" is padded
// and unreadable text is 00:00:00.
TEST(ChangeToActFormat, VierVersuche) {
    const struct {
        const char* ein;
        const char* aus;
    } daten[] = {
        {"2023/03/05", "05.03.2023"}, {"05/03/2023", "05.03.2023"}, {"05.03.2023", "05.03.2023"},
        {"5.3.2023", "05.03.2023"},   {"31/12/1999", "31.12.1999"}, {"2023/02/30", "30.12.1899"},
        {"", "30.12.1899"},           {"30.12.1899", "30.12.1899"}, {"05.03.23", "05.03.2023"},
    };
    for (const auto& d : daten)
        EXPECT_EQ(ChangeToActDateFormat(QString::fromLatin1(d.ein)), QString::fromLatin1(d.aus)) << d.ein;
    const struct {
        const char* ein;
        const char* aus;
    } zeiten[] = {
        {"10:30 pm", "22:30:00"}, {"12:00 am", "00:00:00"}, {"10.30.00", "10:30:00"},
        {"23:59:00", "23:59:00"}, {"7:5", "07:05:00"},      {"x", "00:00:00"},
    };
    for (const auto& z : zeiten)
        EXPECT_EQ(ChangeToActTimeFormat(QString::fromLatin1(z.ein)), QString::fromLatin1(z.aus)) << z.ein;
}

TEST(ReplacePathString, NurAmAnfangUndOhneGrossKlein) {
    const QString mydoc = QStringLiteral("C:\\Users\\Nutzer\\Dokumente\\Quorvel\\");
    EXPECT_EQ(ReplacePathString(QStringLiteral("c:\\users\\nutzer\\dokumente\\quorvel\\Logo\\Club.bmp"), mydoc,
                                QStringLiteral("%MyDocDir%")),
              QStringLiteral("%MyDocDir%Logo\\Club.bmp"));
    const QString mitte = QStringLiteral("D:\\x") + mydoc + QStringLiteral("a.bmp");
    EXPECT_EQ(ReplacePathString(mitte, mydoc, QStringLiteral("%MyDocDir%")), mitte);
    EXPECT_EQ(ReplacePathString(QStringLiteral("%MyDocDir%Logo\\a.bmp"), QStringLiteral("%MyDocDir%"),
                                QStringLiteral("/home/u/Documents/Quorvel/")),
              QStringLiteral("/home/u/Documents/Quorvel/Logo\\a.bmp"));
    // Separators do not matter for the comparison.
    EXPECT_EQ(ReplacePathString(QStringLiteral("/home/u/Q/a.bmp"), QStringLiteral("\\home\\u\\Q\\"),
                                QStringLiteral("%MyDocDir%")),
              QStringLiteral("%MyDocDir%a.bmp"));
}

}  // namespace
