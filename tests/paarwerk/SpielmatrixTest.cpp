// The matrix file as the editor writes it and the plan reads it, the check on
// broken orders, and the generator's promises for every size it makes.

#include "paarwerk/MatrixEditor.h"
#include "paarwerk/MatrixErzeugung.h"
#include "paarwerk/MatrixPruefung.h"
#include "support/IniDatei.h"
#include "tests/common/TestUmgebung.h"

#include <unistd.h>
#include <QDir>
#include <QFile>

namespace {

class SpielmatrixTest : public TTestMitHome {};

// A file someone wrote by hand: a comment with an umlaut, another section, a
// size with the blanks of the built-in 10-team lists, a key the editor knows not.
const QByteArray cVorhanden = QByteArray(
    "; Unsere Reihenfolgen f\xfcr die Halle\r\n"
    "[Verein]\r\n"
    "Name=SV Gr\xfcn-Wei\xdf\r\n"
    "[Spielmatrix]\r\n"
    "Heim4=1, 3,4,2,1,2\r\n"
    "Gast4=2, 4,1,3,3,4\r\n"
    "Schiri4=3, 1,2,4,2,1\r\n"
    "Bemerkung=nicht anfassen\r\n");

const tMatrixListe cListen[3] = {tMatrixListe::Heim, tMatrixListe::Gast, tMatrixListe::Schiri};

QString wert(const QString& datei, const QString& schluessel) {
    QString w;
    TIniDatei::lesen(datei).wert(QStringLiteral("Spielmatrix"), schluessel, w);
    return w;
}

TEST_F(SpielmatrixTest, GeschriebeneReihenfolgeLiestDerSpielplanGenauSo) {
    const QString datei = this->datei(QStringLiteral("Documents/Quorvel/Spielmatrix/Halle.spm"));
    ASSERT_TRUE(DateiSchreiben(datei, cVorhanden));
    QVector<tSpielmatrix> alle;
    for (int n = cMinErzeugen; n <= cMaxGruppe; ++n)
        if (n != 4)
            alle << MatrixErzeugen(n);
    QString fehler;
    ASSERT_TRUE(MatrizenSchreiben(datei, alle, &fehler)) << fehler.toStdString();

    for (const tSpielmatrix& m : alle) {
        // The plan's own reader, with the built-in lists as the fallback it uses.
        const tPaarungsListen gelesen = MatrixDateiLesen(datei, m.n, EingebautePaarungen(m.n, cQuorvelMatrix));
        EXPECT_EQ(gelesen.Heim, m.Liste(tMatrixListe::Heim)) << m.n;
        EXPECT_EQ(gelesen.Gast, m.Liste(tMatrixListe::Gast)) << m.n;
        EXPECT_EQ(gelesen.Schiri, m.Liste(tMatrixListe::Schiri)) << m.n;
        EXPECT_EQ(PaarungslisteZerlegen(gelesen.Heim).size(), gelesen.Anzahl) << m.n;
        EXPECT_EQ(tSpielmatrix::ausListen(m.n, gelesen.Heim, gelesen.Gast, gelesen.Schiri), m);
    }
    // Everything else of the file is still there, byte for byte, in the
    // file's encoding and with its line ends.
    const QByteArray neu = DateiLesen(datei);
    for (const QByteArray& zeile : cVorhanden.split('\n'))
        EXPECT_TRUE(neu.contains(zeile.trimmed())) << zeile.toStdString();
    EXPECT_EQ(neu.count('\n'), neu.count("\r\n"));
    EXPECT_TRUE(neu.contains("Heim10=")) << neu.toStdString();
    EXPECT_FALSE(neu.contains("\xc3\xbc"));  // no UTF-8 crept in
    // Nothing but the file itself: the save went through a temporary file.
    EXPECT_EQ(QDir(QFileInfo(datei).path()).entryList(QDir::Files), QStringList{QStringLiteral("Halle.spm")});
}

TEST_F(SpielmatrixTest, UnschreibbareDateiMeldetDenGrundUndLaesstDieAlte) {
    QString fehler;
    // A folder that is a file stops root as well.
    ASSERT_TRUE(DateiSchreiben(datei(QStringLiteral("kein_ordner")), "x"));
    EXPECT_FALSE(MatrizenSchreiben(home() + QStringLiteral("/kein_ordner/x.spm"), {MatrixErzeugen(5)}, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden"))) << fehler.toStdString();
    EXPECT_FALSE(MatrizenSchreiben(home(), {MatrixErzeugen(5)}, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Ordner"))) << fehler.toStdString();
    if (geteuid() == 0)
        return;  // permissions do not stop root
    // A folder without write permission: the old file stays as it was.
    const QString gesperrt = QFileInfo(datei(QStringLiteral("gesperrt/alt.spm"))).path();
    const QString alt = gesperrt + QStringLiteral("/alt.spm");
    ASSERT_TRUE(DateiSchreiben(alt, cVorhanden));
    QFile::setPermissions(gesperrt, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(MatrizenSchreiben(alt, {MatrixErzeugen(5)}, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden"))) << fehler.toStdString();
    EXPECT_EQ(DateiLesen(alt), cVorhanden);
    QFile::setPermissions(gesperrt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An existing file that cannot be read is not overwritten: its content would be lost.
    QFile::setPermissions(alt, QFileDevice::WriteOwner);
    EXPECT_FALSE(MatrizenSchreiben(alt, {MatrixErzeugen(5)}, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht gelesen werden"))) << fehler.toStdString();
    QFile::setPermissions(alt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(DateiLesen(alt), cVorhanden);
}

TEST_F(SpielmatrixTest, EditorSchreibtNurDieGeaenderteGroesse) {
    const QString datei = this->datei(QStringLiteral("a.spm"));
    ASSERT_TRUE(DateiSchreiben(datei, cVorhanden));
    TMatrixEditor e;
    ASSERT_TRUE(e.Oeffnen(datei));
    e.GroesseSetzen(4);
    EXPECT_EQ(e.Matrix().Spiele.size(), 6);
    EXPECT_EQ(e.Matrix().Spiele[1].Heim, QStringLiteral("3"));
    EXPECT_FALSE(e.Geaendert());
    e.GroesseSetzen(7);
    EXPECT_EQ(e.Matrix(), EingebauteMatrix(7, cQuorvelMatrix));
    e.Fuellen(MatrixErzeugen(7));
    e.ZeileVerschieben(0, 20);
    EXPECT_TRUE(e.Geaendert(7));
    EXPECT_FALSE(e.Geaendert(4));
    ASSERT_TRUE(e.Speichern(datei));
    EXPECT_FALSE(e.Geaendert());
    // Size 4 keeps its blanks: it was only looked at.
    EXPECT_EQ(wert(datei, QStringLiteral("Heim4")), QStringLiteral("1, 3,4,2,1,2"));
    EXPECT_EQ(wert(datei, QStringLiteral("Bemerkung")), QStringLiteral("nicht anfassen"));
    tSpielmatrix erwartet = MatrixErzeugen(7);
    erwartet.Spiele.move(0, 20);
    EXPECT_EQ(MatrixAusDatei(datei, 7)->Matrix, erwartet);

    // Save as: the whole document goes to the other file, which keeps its own content.
    const QString kopie = this->datei(QStringLiteral("b.spm"));
    ASSERT_TRUE(DateiSchreiben(kopie, QByteArray("[Spielmatrix]\r\nHeim9=9\r\n")));
    e.GroesseSetzen(9);  // only looked at: the built-in order
    e.GroesseSetzen(5);
    e.ZelleSetzen(0, tMatrixListe::Schiri, QStringLiteral("3"));
    ASSERT_TRUE(e.Speichern(kopie));
    EXPECT_EQ(e.Datei(), kopie);
    EXPECT_EQ(GroessenInDatei(kopie), (QVector<int>{4, 5, 7, 9}));
    EXPECT_EQ(MatrixAusDatei(kopie, 7)->Matrix, erwartet);
    EXPECT_EQ(MatrixAusDatei(kopie, 5)->Matrix.Spiele[0].Schiri, QStringLiteral("3"));
    EXPECT_FALSE(MatrixAusDatei(datei, 5).has_value());
    // Size 9 now shows what the new file has, not the built-in order seen before.
    e.GroesseSetzen(9);
    ASSERT_EQ(e.Matrix().Spiele.size(), 36);  // Gast9 and Schiri9 are missing: the built-in lists
    EXPECT_EQ(e.Matrix().Spiele[0].Heim, QStringLiteral("9"));
    EXPECT_EQ(e.Matrix().Spiele[1].Heim, QString());
    EXPECT_TRUE(e.Herkunft().contains(QStringLiteral("Gast9 und Schiri9 fehlen dort"))) << e.Herkunft().toStdString();
}

TEST_F(SpielmatrixTest, UnveraendertesNeuesDokumentGibtEineDatei) {
    TMatrixEditor e;
    const QString datei = this->datei(QStringLiteral("neu.spm"));
    ASSERT_TRUE(e.Speichern(datei));
    EXPECT_EQ(GroessenInDatei(datei), QVector<int>{5});
    EXPECT_EQ(MatrixAusDatei(datei, 5)->Matrix, EingebauteMatrix(5, cQuorvelMatrix));
}

TEST(Erzeugen, JedeGroesseIstGueltigUndFair) {
    for (int n = cMinErzeugen; n <= cMaxGruppe; ++n) {
        SCOPED_TRACE(n);
        const tSpielmatrix m = MatrixErzeugen(n);
        EXPECT_EQ(m, MatrixErzeugen(n));  // deterministic
        const tPruefung p = MatrixPruefen(m);
        EXPECT_TRUE(p.inOrdnung()) << PruefungAlsText(m, p).join(u'\n').toStdString();
        const int pause = ErzeugtePause(n);
        if (n >= 5) {
            EXPECT_GE(pause, 1);
        }
        int minSchiri = 1000, maxSchiri = 0;
        for (const tTeamZahlen& t : p.Teams) {
            EXPECT_EQ(t.Spiele, n - 1);
            EXPECT_LE(qAbs(t.Heim - t.Gast), 1) << "Mannschaft " << t.Team;
            EXPECT_GE(t.KuerzestePause, pause) << "Mannschaft " << t.Team;
            if (n >= 5) {
                EXPECT_EQ(t.Hintereinander, 0) << "Mannschaft " << t.Team;
            }
            minSchiri = qMin(minSchiri, t.Schiri);
            maxSchiri = qMax(maxSchiri, t.Schiri);
        }
        EXPECT_LE(maxSchiri - minSchiri, 1);
        // Whoever whistles once more is not also the one with fewer home games.
        for (const tTeamZahlen& a : p.Teams)
            for (const tTeamZahlen& b : p.Teams)
                if (a.Heim > b.Heim) {
                    EXPECT_GE(a.Schiri, b.Schiri) << a.Team << " und " << b.Team;
                }
        EXPECT_TRUE(p.Hinweise.isEmpty() || n <= 4) << p.Hinweise.join(u'\n').toStdString();
        for (const tMatrixListe l : cListen)
            EXPECT_LE(m.Liste(l).size(), cMatrixWertLaenge);
    }
    // Rests as long as a round robin allows: in every window of matches that
    // short, all teams but one (odd) or two (even) play.
    EXPECT_EQ(ErzeugtePause(4), 0);
    EXPECT_EQ(ErzeugtePause(5), 1);
    EXPECT_EQ(ErzeugtePause(9), 3);
    EXPECT_EQ(ErzeugtePause(10), 3);
    EXPECT_TRUE(MatrixErzeugen(2).Spiele.isEmpty());
    EXPECT_TRUE(MatrixErzeugen(11).Spiele.isEmpty());
}

struct tKaputt {
    const char* name;
    int n;
    const char* heim;
    const char* gast;
    const char* schiri;
    const char* fehler;  // part of one fault line
};

TEST(Pruefen, KaputteReihenfolgenWerdenBenannt) {
    const tKaputt faelle[] = {
        {"Paarung fehlt, eine doppelt", 4, "1,3,4,2,1,1", "2,4,1,3,3,2", "3,1,2,4,2,3", "Paarung 2 gegen 4 fehlt"},
        {"doppelt", 4, "1,3,4,2,1,1", "2,4,1,3,3,2", "3,1,2,4,2,3",
         "Paarung 1 gegen 2 kommt 2-mal vor (Spiele 1 und 6)"},
        {"Schiri spielt", 3, "1,3,2", "2,1,3", "3,2,2", "Spiel 3: Mannschaft 2 soll pfeifen, spielt aber selbst"},
        {"zu wenige", 3, "1,3", "2,1", "3,2", "Es sind 2 Spiele eingetragen"},
        {"zu viele", 3, "1,3,2,1", "2,1,3,2", "3,2,1,3", "das sind 3 Spiele"},
        {"Liste kürzer", 3, "1,3,2", "2,1", "3,2,1", "Spiel 3: Gast fehlt"},
        {"keine Zahl", 3, "1,x,2", "2,1,3", "3,2,1", "„x“ (Heim) ist keine Mannschaftsnummer"},
        {"Komma am Ende", 3, "1,3,2,", "2,1,3", "3,2,1", "Spiel 4: Heim fehlt"},
        {"außerhalb", 3, "1,3,2", "2,1,4", "3,2,1", "Mannschaft 4 (Gast) gibt es nicht"},
        {"gegen sich", 3, "1,3,3", "2,1,3", "3,2,1", "Mannschaft 3 spielt gegen sich selbst"},
        {"Null", 3, "0,3,2", "2,1,3", "3,2,1", "Mannschaft 0 (Heim) gibt es nicht"},
        {"zu groß", 11, "1", "2", "3", "nur 2 bis 10"},
    };
    for (const tKaputt& f : faelle) {
        const tSpielmatrix m = tSpielmatrix::ausListen(f.n, QString::fromUtf8(f.heim), QString::fromUtf8(f.gast),
                                                       QString::fromUtf8(f.schiri));
        const tPruefung p = MatrixPruefen(m);
        EXPECT_FALSE(p.inOrdnung()) << f.name;
        EXPECT_TRUE(p.Fehler.join(u'\n').contains(QString::fromUtf8(f.fehler))) << f.name << ":\n"
                                                                                << p.Fehler.join(u'\n').toStdString();
    }
}

TEST(Pruefen, LaengeWieDerSpielplanSieLiest) {
    // The built-in 10-team lists with their blanks are too long for the plan's
    // 99 characters; the same entries without blanks fit.
    const tPaarungsListen l = EingebautePaarungen(10, cQuorvelMatrix);
    tSpielmatrix m = tSpielmatrix::ausListen(10, l.Heim, l.Gast, l.Schiri);
    const auto laengenFehler = [](const tPruefung& p) { return p.Fehler.filter(QStringLiteral("Zeichen lang")); };
    const QStringList mitLeerzeichen = laengenFehler(MatrixPruefen(m, {l.Heim, l.Gast, l.Schiri}));
    ASSERT_EQ(mitLeerzeichen.size(), 3)
        << MatrixPruefen(m, {l.Heim, l.Gast, l.Schiri}).Fehler.join(u'\n').toStdString();
    EXPECT_TRUE(mitLeerzeichen[0].startsWith(QStringLiteral("Die Heim-Liste ist 103 Zeichen lang")))
        << mitLeerzeichen[0].toStdString();
    EXPECT_TRUE(mitLeerzeichen[0].contains(QStringLiteral("Leerzeichen weglassen")));
    EXPECT_TRUE(laengenFehler(MatrixPruefen(m)).isEmpty());
    // A list with eleven "10"s cannot fit at all.
    tSpielmatrix lang = m;
    for (int i = 0; i < 11; ++i)
        lang.Spiele[i].Schiri = QStringLiteral("10");
    EXPECT_TRUE(laengenFehler(MatrixPruefen(lang))
                    .join(u'\n')
                    .contains(QStringLiteral("Schiedsrichter-Liste ist 104 Zeichen")));
}

TEST(Pruefen, FairnessDerEingebautenReihenfolgen) {
    // Five teams, built-in: sound, but team 2 whistles three times and team 3 once.
    const tPruefung p = MatrixPruefen(EingebauteMatrix(5, cQuorvelMatrix));
    EXPECT_TRUE(p.inOrdnung());
    ASSERT_EQ(p.Teams.size(), 5);
    EXPECT_EQ(p.Teams[1].Schiri, 3);
    EXPECT_EQ(p.Teams[2].Schiri, 1);
    EXPECT_EQ(p.Teams[0].KuerzestePause, 1);
    EXPECT_TRUE(p.Hinweise.join(u'\n').contains(QStringLiteral("Mannschaft 2 pfeift 3-mal, Mannschaft 3 nur 1-mal")))
        << p.Hinweise.join(u'\n').toStdString();
    // Four teams cannot avoid playing twice in a row; the check says so, without a fault.
    const tPruefung vier = MatrixPruefen(EingebauteMatrix(4, cQuorvelMatrix));
    EXPECT_TRUE(vier.inOrdnung());
    EXPECT_TRUE(vier.Hinweise.join(u'\n').contains(QStringLiteral("direkt hintereinander")));
    // Two teams: the referee plays, as it must.
    EXPECT_TRUE(MatrixPruefen(EingebauteMatrix(2, cQuorvelMatrix)).inOrdnung());
    // No built-in order lets a team referee its own match (the 9- and 10-team ones once did).
    for (int n = 3; n <= 10; ++n) {
        EXPECT_EQ(MatrixPruefen(EingebauteMatrix(n, cQuorvelMatrix)).Fehler, QStringList{}) << n;
        EXPECT_EQ(MatrixPruefen(EingebauteMatrix(n, cDHB_Matrix)).Fehler, QStringList{}) << "DHB " << n;
    }
    for (int n : {9, 10}) {
        int pfiffe = 0;
        for (const auto& t : MatrixPruefen(EingebauteMatrix(n, cQuorvelMatrix)).Teams) {
            EXPECT_GE(t.Schiri, 3) << n;
            EXPECT_LE(t.Schiri, 5) << n;
            pfiffe += t.Schiri;
        }
        EXPECT_EQ(pfiffe, n * (n - 1) / 2);
    }
}

}  // namespace
