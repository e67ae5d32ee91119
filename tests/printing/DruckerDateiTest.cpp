/*
 * Tests how the printer choice travels through a small text file and how A4 paper is set and
 * logged. DruckerInDateischreiben writes the selected printer name with CRLF, and
 * DruckerAusDateiEinstellen reads it back and selects that name. DruckerPapierA4setzen sets the
 * paper and logs it. The fixture puts a TTestDrucker into a TTestPlattform and builds a TDienste
 * on that platform that logs to log.txt in the test home, and logEintraege reads that log back.
 * DruckerBeimStart runs a whole TAnwendung on the same platform to check that the file is read at
 * start, written on Close, and that a failed write does not stop shutdown.
 */
#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "printing/DrutilsDrucker.h"
#include "support/WinReg.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"
#include "tests/printing/TestDrucker.h"

#include <QFile>

namespace {

class DruckerDatei : public TTestMitHome {
protected:
    // The base SetUp runs first so that datei() resolves inside the fresh home. The printer goes
    // into the same platform that dienste was built on, so every call through dienste reaches this
    // TTestDrucker.
    void SetUp() override {
        TTestMitHome::SetUp();
        drucker = std::make_shared<TTestDrucker>();
        plattform.DruckerEinsetzen(drucker);
        dienste.LogFileName = datei(QStringLiteral("log.txt"));
    }
    QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        // A file that cannot be opened yields an empty array, so a missing file compares equal to
        // an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        // A failing ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // "Modul: <tab>Text" of every log line.
    QStringList logEintraege(const QString& logDatei) {
        QStringList l;
        // section(u'\t', 1) keeps everything after the first tab, later tabs included, and
        // trimmed() drops surrounding whitespace such as a '\r'.
        for (const QString& z : QString::fromUtf8(lesen(logDatei)).split(u'\n', Qt::SkipEmptyParts))
            l << z.section(u'\t', 1).trimmed();
        return l;
    }

    // Declared before dienste, so it is built first and the reference dienste takes is valid.
    TTestPlattform plattform;
    TDienste dienste{plattform};
    std::shared_ptr<TTestDrucker> drucker;
};

TEST_F(DruckerDatei, AuswahlUeberstehtDenWegDurchDieDatei) {
    // Going by the cases below, the three appended names take indices 3 to 5, and index 2 is never
    // a case.
    drucker->namen << QStringLiteral("Принтер") << QStringLiteral("ï»¿Drucker") << QStringLiteral("\uFEFFDrucker");
    const std::pair<int, QByteArray> faelle[] = {
        {1, QByteArray("Tinte\r\n")},
        {0, QByteArray("Laser B\xFCro\r\n")},  // the 8-bit code page
        {3, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Принтер\r\n").toUtf8()},
        // In the code page this name would begin with the bytes of the byte-order mark.
        {4, QByteArray("\xEF\xBB\xBF") + QStringLiteral("ï»¿Drucker\r\n").toUtf8()},
        // The mark of the file and one that belongs to the name.
        {5, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + QByteArray("Drucker\r\n")},
    };
    const QString pfad = myDocDir() + QStringLiteral("DruckParameter/Druckparameter.prn");
    // Each case writes the selected printer and checks the exact bytes. It then moves the
    // selection to index 2 and reads the file back, which must restore the written index. Index 0
    // shows the 8-bit form without a mark. Index 5 shows that reading strips only one leading
    // mark.
    for (const auto& [index, bytes] : faelle) {
        drucker->index = index;
        QString fehler;
        ASSERT_TRUE(DruckerInDateischreiben(drucker.get(), pfad, &fehler)) << fehler.toStdString();
        EXPECT_EQ(lesen(pfad), bytes);
        // Index 2 belongs to no case, so a read that selects nothing fails the index check on the
        // next lines.
        drucker->index = 2;
        EXPECT_TRUE(DruckerAusDateiEinstellen(dienste, pfad));
        EXPECT_EQ(drucker->index, index);
        // Reading the file also sets portrait orientation.
        EXPECT_EQ(drucker->richtung, TPrinterOrientation::poPortrait);
    }
}

// A file whose name matches no printer, an empty file and a missing file all return false and keep
// the selection, but paper is set to A4 in every case. The "tinte" case shows that the name match
// is case-sensitive.
TEST_F(DruckerDatei, UnbekannterDruckerOderFehlendeDateiLassenDieAuswahlUndSetzenA4) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> inhalt;
        int richtungGesetzt;
    };
    const Fall faelle[] = {
        {"Drucker gibt es nicht mehr", QByteArray("Alter Drucker\r\n"), 3},
        {"leere Datei", QByteArray(), 3},
        {"Name mit anderer Schreibweise", QByteArray("tinte\r\n"), 3},
        {"keine Datei", std::nullopt, 0},
    };
    for (const Fall& f : faelle) {
        const QString pfad = datei(QStringLiteral("prn/") + QString::fromUtf8(f.name));
        if (f.inhalt)
            schreiben(pfad, *f.inhalt);
        // Every case starts from the same state, with paper 1 so that the change to A4 shows.
        drucker->index = 1;
        drucker->papier = 1;
        drucker->richtung = TPrinterOrientation::poLandscape;
        drucker->richtungGesetzt = 0;
        EXPECT_FALSE(DruckerAusDateiEinstellen(dienste, pfad)) << f.name;
        EXPECT_EQ(drucker->index, 1) << f.name;
        EXPECT_EQ(drucker->papier, DMPAPER_A4) << f.name;
        // The expected count is 3 whenever a file exists, even an empty one, and 0 when there is
        // none.
        EXPECT_EQ(drucker->richtungGesetzt, f.richtungGesetzt) << f.name;
    }
    const QStringList log = logEintraege(dienste.LogFileName);
    // All four cases log both lines, so the missing file also goes through the A4 step; the log
    // writes A4 as 9.
    EXPECT_EQ(log.count(QStringLiteral("Drutils: \tPapierformat prüfen")), 4);
    EXPECT_EQ(log.count(QStringLiteral("Drutils: \tPapierformat von 1 auf 9 geändert")), 4);
}

TEST_F(DruckerDatei, NurDieErsteZeileEinerWindowsDateiZaehlt) {
    const QString pfad = datei(QStringLiteral("Druckparameter.prn"));
    // Only "Laser Büro" on the first line counts, so index 0 is chosen and "Tinte" is ignored.
    schreiben(pfad, QByteArray("Laser B\xFCro\r\nTinte\r\n"));
    drucker->index = 2;
    EXPECT_TRUE(DruckerAusDateiEinstellen(dienste, pfad));
    EXPECT_EQ(drucker->index, 0);
}

TEST_F(DruckerDatei, PapierwechselWirdAuchOhneAenderungProtokolliert) {
    // Without A4 among the known papers, the paper stays 1, yet the log still records a change
    // from 1 to 1.
    drucker->bekanntePapiere = {1, 5};  // the driver knows no A4
    DruckerPapierA4setzen(dienste);
    EXPECT_EQ(drucker->papier, 1);
    drucker->bekanntePapiere << DMPAPER_A4;
    // After A4 becomes known, the first call logs 1 to 9 and the second logs 9 to 9.
    DruckerPapierA4setzen(dienste);
    DruckerPapierA4setzen(dienste);
    const QStringList log = logEintraege(dienste.LogFileName);
    EXPECT_TRUE(log.contains(QStringLiteral("Drutils: \tPapierformat von 1 auf 1 geändert")));
    EXPECT_TRUE(log.contains(QStringLiteral("Drutils: \tPapierformat von 1 auf 9 geändert")));
    EXPECT_TRUE(log.contains(QStringLiteral("Drutils: \tPapierformat von 9 auf 9 geändert")));
}

TEST_F(DruckerDatei, SchreibenLegtOrdnerAnUndMeldetFehlerStattAbzubrechen) {
    drucker->index = 1;
    const QString tief = home() + QStringLiteral("/a/b/c/Druckparameter.prn");
    // The folders a/b/c are created as needed, and the error argument may be left out.
    EXPECT_TRUE(DruckerInDateischreiben(drucker.get(), tief));
    EXPECT_EQ(lesen(tief), QByteArray("Tinte\r\n"));

    // A regular file named "blockiert" takes the place of the folder, so creating the folder must
    // fail.
    schreiben(datei(QStringLiteral("blockiert")), "kein Ordner");
    const QString unmoeglich = home() + QStringLiteral("/blockiert/Druckparameter.prn");
    QString fehler;
    EXPECT_FALSE(DruckerInDateischreiben(drucker.get(), unmoeglich, &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Druckerauswahl konnte nicht in \""))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(unmoeglich));
    // A null printer returns false and leaves the earlier file content unchanged.
    EXPECT_FALSE(DruckerInDateischreiben(nullptr, tief));
    EXPECT_EQ(lesen(tief), QByteArray("Tinte\r\n"));
}

// --- start-up and shut-down of the main window ---

class DruckerBeimStart : public DruckerDatei {
protected:
    // The file that the application reads at start and writes on Close.
    QString druckDatei() const { return myDocDir() + QStringLiteral("DruckParameter/Druckparameter.prn"); }
};

TEST_F(DruckerBeimStart, DerDruckerDesLetztenLaufsWirdWiederGewaehlt) {
    drucker->index = 1;
    // This is the same file that druckDatei() names, as the read-back after Close relies on.
    schreiben(datei(QStringLiteral("Documents/Quorvel/DruckParameter/Druckparameter.prn")), "Laser B\xFCro\r\n");
    TAnwendung app(plattform);
    app.Starten({});
    const QStringList log = logEintraege(app.daten.LogFileName);
    // The current printer is logged before the file is applied, so "vor" must come earlier in the
    // log than "aus".
    const qsizetype vor = log.indexOf(QStringLiteral("Quorvel: \tPrintersettings vor DruckFileName: Tinte"));
    const qsizetype aus = log.indexOf(QStringLiteral("Quorvel: \tPrintersettings aus DruckFileName: Laser Büro"));
    EXPECT_GE(vor, 0);
    EXPECT_GT(aus, vor);
    EXPECT_EQ(drucker->index, 0);
    EXPECT_EQ(drucker->papier, DMPAPER_A4);

    // The selection changed after start must be what Close writes.
    drucker->index = 1;
    EXPECT_TRUE(app.Quorvel->Close());
    EXPECT_EQ(lesen(druckDatei()), QByteArray("Tinte\r\n"));
}

TEST_F(DruckerBeimStart, OhneDateiBleibtDerDruckerUndBeimSchliessenEntstehtSie) {
    // A platform without an inserted TTestDrucker, so no printer file exists in this home and only
    // the "vor" line is logged.
    TTestPlattform pdfPlattform;  // the PDF device of the tests
    TAnwendung app(pdfPlattform);
    app.Starten({});
    const QStringList log = logEintraege(app.daten.LogFileName);
    EXPECT_TRUE(log.contains(QStringLiteral("Quorvel: \tPrintersettings vor DruckFileName: PDF")));
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("Printersettings aus DruckFileName")));
    EXPECT_TRUE(app.Quorvel->Close());
    EXPECT_EQ(lesen(druckDatei()), QByteArray("PDF\r\n"));
}

TEST_F(DruckerBeimStart, UnschreibbareDruckerdateiHaeltDasProgrammNichtAuf) {
    // A regular file where the DruckParameter folder belongs makes writing the printer file fail
    // on Close.
    schreiben(datei(QStringLiteral("Documents/Quorvel/DruckParameter")), "eine Datei, kein Ordner");
    TAnwendung app(plattform);
    app.Starten({});
    // A known value, so the registry check shows that settings stored after the failed write were
    // still written.
    app.daten.LetzterPfad = home() + QStringLiteral("/Turniere/");
    EXPECT_TRUE(app.Quorvel->Close());
    EXPECT_FALSE(app.Quorvel->Visible());
    EXPECT_TRUE(logEintraege(app.daten.LogFileName)
                    .join(u'\n')
                    .contains(QStringLiteral("Quorvel: \tDie Druckerauswahl konnte nicht in")));
    // The program settings after it were still stored.
    EXPECT_EQ(TWinRegistry(QStringLiteral("Software"))
                  .ReadString(QStringLiteral("Quorvel"), QStringLiteral("LetzterPfad"), QString()),
              app.daten.LetzterPfad);
}

TEST_F(DruckerBeimStart, DruckerEinrichtenZeigtDenDialogUndSetztA4) {
    TAnwendung app(plattform);
    app.Starten({});
    drucker->papier = 5;
    // Whether the dialog answer is false or true, each click shows the dialog and sets A4, so
    // druckerDialoge ends at 2.
    for (const bool antwort : {false, true}) {
        plattform.druckerDialogAntwort = antwort;
        app.Quorvel->DruckConfigBtn.Click();
        EXPECT_EQ(drucker->papier, DMPAPER_A4);
        drucker->papier = 1;
    }
    EXPECT_EQ(plattform.druckerDialoge, 2);
    EXPECT_TRUE(
        logEintraege(app.daten.LogFileName).contains(QStringLiteral("Drutils: \tPapierformat von 5 auf 9 geändert")));
}

}  // namespace
