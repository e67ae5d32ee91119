// The headless print command run as the built program: default output name,
// page choice, the league, and the error exits with one German line.

#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"
#include "tests/printing/PdfPruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class PdfKommando : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        // A first start reports the log folder it creates; these runs are not the first.
        QDir().mkpath(myDocDir() + QStringLiteral("Log"));
    }
    QString turnierDatei(const char* fixtur, const QString& name) {
        const QString ziel = datei(name);
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(TestDaten(QString::fromLatin1(fixtur)), ziel));
        return ziel;
    }
    tLauf starten(const QStringList& argumente) {
        return KommandoStarten(QStringList{QStringLiteral("--export-pdf")} + argumente);
    }
    // An error exit: code 2, exactly one line on stderr.
    static void fehlerzeile(const tLauf& l, const char* enthaelt) {
        EXPECT_EQ(l.exitCode, 2) << l.fehler.toStdString();
        const QString fehler = QString::fromUtf8(l.fehler).trimmed();
        EXPECT_EQ(fehler.count(u'\n'), 0) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(u8(enthaelt))) << fehler.toStdString();
    }
};

}  // namespace

TEST_F(PdfKommando, AllesWasDasTurnierHat) {
    const QString qvo = turnierDatei("json_zwei_gruppen.qvo", u8("Frühjahr 2025.qvo"));
    const tLauf l = starten({qvo, QStringLiteral("--seiten"), QStringLiteral("alle")});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    const QString pdf = QFileInfo(qvo).absolutePath() + u8("/Frühjahr 2025.pdf");
    EXPECT_EQ(QString::fromUtf8(l.ausgabe).trimmed(), pdf);
    // Both groups' plan pages with results, then the final round page.
    ASSERT_EQ(PdfSeiten(pdf), 3);
    EXPECT_TRUE(PdfText(pdf, 1).contains(u8("1) 6:3 / 10")));
    EXPECT_TRUE(PdfText(pdf, 3).contains(u8("Spiel um")));
}

TEST_F(PdfKommando, OhneWahlWieDasDruckfenster) {
    // The window opens with "Mit Tabelle" only: plan pages with blank result fields.
    const QString qvo = turnierDatei("json_zwei_gruppen.qvo", u8("wie.qvo"));
    const tLauf l = starten({qvo});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    const QString pdf = datei(u8("wie.pdf"));
    ASSERT_EQ(PdfSeiten(pdf), 2);
    EXPECT_FALSE(PdfText(pdf).contains(u8("6:3 / 10")));
    EXPECT_FALSE(PdfText(pdf).contains(u8("Spiel um")));
}

TEST_F(PdfKommando, SeitenNachWahl) {
    const QString qvo = turnierDatei("json_zwei_gruppen.qvo", u8("turnier.qvo"));
    const QString aus = datei(u8("ausgabe/nur endrunde.pdf"));
    const tLauf l =
        starten({qvo, QStringLiteral("--seiten"), QStringLiteral("Endrunde"), QStringLiteral("--out"), aus});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    ASSERT_EQ(PdfSeiten(aus), 1);
    EXPECT_TRUE(PdfText(aus).contains(u8("Spiel um")));

    const tLauf ohneErgebnisse =
        starten({qvo, QStringLiteral("--seiten"), QStringLiteral("tabelle"), QStringLiteral("--out"), aus});
    ASSERT_EQ(ohneErgebnisse.exitCode, 0) << ohneErgebnisse.fehler.toStdString();
    ASSERT_EQ(PdfSeiten(aus), 2);
    EXPECT_FALSE(PdfText(aus).contains(u8("6:3 / 10")));
}

TEST_F(PdfKommando, Fehler) {
    const QString qvo = turnierDatei("json_eine_gruppe.qvo", u8("eins.qvo"));
    fehlerzeile(starten({datei(u8("fehlt.qvo"))}), "existiert nicht");
    fehlerzeile(starten({qvo, QStringLiteral("--seiten"), QStringLiteral("tabelle,kreuz")}),
                "Unbekannte Seite „kreuz“");
    fehlerzeile(starten({qvo, QStringLiteral("--seiten"), QStringLiteral("endrunde")}), "endrunde");
    fehlerzeile(starten({qvo, QStringLiteral("--out")}), "Aufruf: turnier --export-pdf");
    // A folder where the file should go: the output cannot be written.
    datei(u8("besetzt.pdf/x"));
    fehlerzeile(starten({qvo, QStringLiteral("--out"), datei(u8("besetzt.pdf"))}), "besetzt.pdf");
}

TEST_F(PdfKommando, LigaMitAllenSeitenUndNachWahl) {
    // Seven teams with return matches: fourteen match days on two pages.
    const QString liga = turnierDatei("json_liga.qvo", u8("liga.qvo"));
    const tLauf alle = starten({liga, QStringLiteral("--seiten"), QStringLiteral("alle")});
    ASSERT_EQ(alle.exitCode, 0) << alle.fehler.toStdString();
    const QString pdf = datei(u8("liga.pdf"));
    ASSERT_EQ(PdfSeiten(pdf), 5);
    EXPECT_TRUE(PdfText(pdf, 1).contains(u8("Punkte")));
    EXPECT_TRUE(PdfText(pdf, 2).contains(u8("FC Nord")));
    EXPECT_TRUE(PdfText(pdf, 3).contains(u8("Spielfrei : ")));
    EXPECT_TRUE(PdfText(pdf, 4).contains(u8("14. Spieltag")));
    // The chart page carries the chart's own texts.
    const QString spinne = PdfText(pdf, 5);
    EXPECT_TRUE(spinne.contains(u8("Saisonverlauf : Kreisliga B"))) << spinne.toStdString();
    EXPECT_TRUE(spinne.contains(u8("Tabellenplatz")));

    const QString aus = datei(u8("zwei.pdf"));
    const tLauf zwei =
        starten({liga, QStringLiteral("--seiten"), u8("saisonverlauf,Tabelle"), QStringLiteral("--out"), aus});
    ASSERT_EQ(zwei.exitCode, 0) << zwei.fehler.toStdString();
    ASSERT_EQ(PdfSeiten(aus), 2);
    EXPECT_TRUE(PdfText(aus, 1).contains(u8("Ausw.")));
    EXPECT_TRUE(PdfText(aus, 2).contains(u8("Spieltag")));
    fehlerzeile(starten({liga, QStringLiteral("--seiten"), QStringLiteral("endrunde")}), "Unbekannte Seite „endrunde“");
    const tLauf tage =
        starten({liga, QStringLiteral("--seiten"), u8("spieltagübersicht,kreuztabelle"), QStringLiteral("--out"), aus});
    ASSERT_EQ(tage.exitCode, 0) << tage.fehler.toStdString();
    EXPECT_EQ(PdfSeiten(aus), 3);
}
