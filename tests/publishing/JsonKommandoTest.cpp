// The headless export run as the built program on the tournament files in
// tests/data: the written documents against the expected ones, the file's
// form, the messages on stderr and the error exits.

#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"
#include "tests/publishing/JsonTestHilfe.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class JsonKommando : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        BeispielAdressenUndPlaetzeEintragen();
    }
    // A fixture copied into the home under the given name.
    QString turnierDatei(const char* fixtur, const QString& name) {
        const QString ziel = datei(name);
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(TestDaten(QString::fromLatin1(fixtur)), ziel));
        return ziel;
    }
    // The document line of a written data file, checked for its form.
    QByteArray zeile(const QString& pfad) {
        QString grund;
        const QByteArray z = DatenDateiZeile(DateiLesen(pfad), &grund);
        EXPECT_FALSE(z.isEmpty()) << pfad.toStdString() << ": " << grund.toStdString();
        const tJsonGeprueft g = StrengPruefen(z);
        EXPECT_TRUE(g.Ok()) << g.Fehler.toStdString();
        return z;
    }
    // Expected documents carry "@VERSION@" for the program's version.
    static std::string erwartet(const char* datei) {
        return DateiLesen(TestDaten(QString::fromLatin1(datei)))
            .trimmed()
            .replace("@VERSION@", TURNIER_VERSION)
            .toStdString();
    }
    // Every line on stderr is one message box: its type, then its text.
    static void nurMeldungszeilen(const QByteArray& fehler) {
        for (const QByteArray& z : fehler.split('\n')) {
            if (z.isEmpty())
                continue;
            const bool meldung = z.startsWith("Warnung: ") || z.startsWith("Fehler: ") ||
                                 z.startsWith("Information: ") || z.startsWith("Frage: ");
            EXPECT_TRUE(meldung) << z.toStdString();
        }
    }
};

TEST_F(JsonKommando, DokumenteNebenDerTurnierdatei) {
    const struct {
        const char* fixtur;
        const char* name;  // the tournament file in the home
        const char* json;  // the data file beside it
        const char* erwartet;
    } faelle[] = {
        // one group with return matches: all 20 matches of the result list
        {"json_eine_gruppe.qvo", "Turniere/Hallen Cup Ä 2017.qvo", "Turniere/hallen_cup_Ä_2017.json",
         "json_eine_gruppe.erwartet.json"},
        // two groups on two pitches, intermediate round and placement games on both pitches
        {"json_zwei_gruppen.qvo", "Frühjahr 2025.qvo", "frühjahr_2025.json", "json_zwei_gruppen.erwartet.json"},
        // a league of 7 teams over 14 match days whose first pairing the user turned round:
        // the loaded pairings stay; no final round key
        {"json_liga.qvo", "Liga/Kreisliga B.qvo", "Liga/kreisliga_b.json", "json_liga.erwartet.json"},
    };
    for (const auto& f : faelle) {
        const QString turnier = turnierDatei(f.fixtur, u8(f.name));
        const tLauf l = KommandoStarten({QStringLiteral("--export-json"), turnier});
        ASSERT_EQ(l.exitCode, 0) << f.fixtur << l.fehler.toStdString();
        const QString json = home() + u'/' + u8(f.json);
        EXPECT_EQ(QString::fromUtf8(l.ausgabe).trimmed(), json);
        EXPECT_EQ(OhneZeitstempel(zeile(json)).toStdString(), erwartet(f.erwartet)) << f.fixtur;
        nurMeldungszeilen(l.fehler);
        // the day log of the user's documents folder records the run as the GUI does
        const QStringList logs = QDir(myDocDir() + QStringLiteral("Log")).entryList({QStringLiteral("LogFile_*.txt")});
        ASSERT_EQ(logs.size(), 1);
        const QString log = QString::fromUtf8(DateiLesen(myDocDir() + QStringLiteral("Log/") + logs.first()));
        EXPECT_TRUE(log.contains(QStringLiteral("Aufrufparameter: ") + turnier)) << f.fixtur;
    }
}

TEST_F(JsonKommando, AusgabeDateiStattDesAbgeleitetenNamens) {
    const QString turnier = turnierDatei("json_eine_gruppe.qvo", QStringLiteral("Hallen Cup.qvo"));
    const QString ausgabe = datei(QStringLiteral("Web/daten.json"));
    ASSERT_TRUE(DateiSchreiben(ausgabe, "alt"));
    const tLauf l = KommandoStarten({QStringLiteral("--export-json"), turnier, QStringLiteral("--out"), ausgabe});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    EXPECT_EQ(OhneZeitstempel(zeile(ausgabe)).toStdString(), erwartet("json_eine_gruppe.erwartet.json"));
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/hallen_cup.json")));
}

TEST_F(JsonKommando, KeineTurnierdateiBeiAllenDreiBefehlen) {
    // Read tolerantly, such a file would be the empty default plan with four teams,
    // printed or uploaded over the real results.
    QByteArray muell;
    for (int i = 0; i < 4000; ++i)
        muell.append(char((i * 131 + 7) % 256));
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"Notizen.qvo", "Einkaufsliste\n- B\xC3\xA4lle\n- Leibchen\n"},
        {"Leer.qvo", QByteArray()},
        {"Muell.qvo", muell},
        {"Nur Version.qvo", "[Version]\r\nVersion=6.5.2.12\r\n"},
    };
    const QString ordner = home() + QStringLiteral("/Fremd");
    ASSERT_TRUE(QDir().mkpath(ordner));
    for (const auto& f : faelle) {
        const QString pfad = ordner + u'/' + u8(f.name);
        ASSERT_TRUE(DateiSchreiben(pfad, f.inhalt));
        for (const char* befehl : {"--export-json", "--export-pdf", "--publish"}) {
            const tLauf l = KommandoStarten({QString::fromLatin1(befehl), pfad});
            EXPECT_EQ(l.exitCode, 2) << befehl << ' ' << f.name;
            EXPECT_EQ(l.fehler, (u8("Die Datei „") + pfad + u8("“ ist keine Turnierdatei.\n")).toUtf8())
                << befehl << ' ' << f.name;
            EXPECT_TRUE(l.ausgabe.isEmpty()) << befehl << ' ' << f.name;
        }
        EXPECT_EQ(DateiLesen(pfad), f.inhalt);
    }
    // Nothing written beside them: no data file, no PDF.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), qsizetype(std::size(faelle)));
}

TEST_F(JsonKommando, HaengtAnsTagesprotokollAn) {
    // The morning's log of the window, save errors included, is what support gets by mail.
    const QString log = myDocDir() + QStringLiteral("Log/LogFile_") +
                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(log).path()));
    const QByteArray morgen = "01.01.2026 08:00:00\tQuorvel: \tDatei speichern fehlgeschlagen\n";
    ASSERT_TRUE(DateiSchreiben(log, morgen));
    const QString turnier = turnierDatei("json_eine_gruppe.qvo", QStringLiteral("Cup.qvo"));
    for (int lauf = 0; lauf < 2; ++lauf)
        ASSERT_EQ(KommandoStarten({QStringLiteral("--export-json"), turnier}).exitCode, 0);
    const QByteArray inhalt = DateiLesen(log);
    EXPECT_TRUE(inhalt.startsWith(morgen));
    const QList<QByteArray> neu = inhalt.mid(morgen.size()).split('\n');
    ASSERT_GT(neu.size(), 6);
    EXPECT_EQ(inhalt.count("--export-json Logfile initialisieren: \t"), 4);  // two modules, two runs
    for (const QByteArray& zeile : neu) {
        if (!zeile.isEmpty()) {
            EXPECT_TRUE(zeile.split('\t').value(1).startsWith("--export-json ")) << zeile.toStdString();
        }
    }
}

TEST_F(JsonKommando, FragenMitNein) {
    // The logo question of this file is answered No on one line, and the export goes on.
    const QString windows = turnierDatei("windows_turnier.qvo", QStringLiteral("Windows Turnier.qvo"));
    tLauf l = KommandoStarten({QStringLiteral("--export-json"), windows});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    nurMeldungszeilen(l.fehler);
    EXPECT_TRUE(l.fehler.contains("Fehler: Die Logodatei : "));
    EXPECT_TRUE(l.fehler.contains(" Neues Logo suchen ???\n"));
    EXPECT_TRUE(QFile::exists(home() + QStringLiteral("/windows_turnier.json")));
}

TEST_F(JsonKommando, FehlerEndenMitZweiUndEinerDeutschenZeile) {
    const QString turnier = turnierDatei("json_eine_gruppe.qvo", QStringLiteral("Cup.qvo"));
    const QString ordner = home() + QStringLiteral("/Ordner.qvo");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const struct {
        QStringList argumente;
        const char* kennwort;
        bool gestartet;  // message boxes of the start may come before the error line
    } faelle[] = {
        {{QStringLiteral("--export-json"), home() + QStringLiteral("/fehlt.qvo")}, "existiert nicht", false},
        {{QStringLiteral("--export-json"), ordner}, "kann nicht gelesen werden", false},
        {{QStringLiteral("--export-json")}, "Aufruf", false},
        {{QStringLiteral("--export-json"), turnier, QStringLiteral("--out")}, "Aufruf", false},
        {{QStringLiteral("--export-json"), turnier, QStringLiteral("--aus"), QStringLiteral("x.json")},
         "Aufruf",
         false},
        {{QStringLiteral("--export-json"), turnier, QStringLiteral("--out"), home() + QStringLiteral("/fehlt/x.json")},
         "kann nicht geschrieben werden",
         true},
        {{QStringLiteral("--export-json"), turnier, QStringLiteral("--out"), ordner},
         "kann nicht geschrieben werden",
         true},
    };
    for (const auto& f : faelle) {
        const tLauf l = KommandoStarten(f.argumente);
        EXPECT_EQ(l.exitCode, 2) << f.kennwort;
        const QList<QByteArray> zeilen = l.fehler.trimmed().split('\n');
        if (!f.gestartet) {
            EXPECT_EQ(zeilen.size(), 1) << l.fehler.toStdString();
        }
        EXPECT_TRUE(zeilen.last().contains(f.kennwort)) << l.fehler.toStdString();
    }
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/fehlt")));
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/cup.json")));
}

}  // namespace
