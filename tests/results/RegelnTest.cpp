/*
 * Exercises the rules dialog inside the running application. Choosing a rule variant sets the
 * points and enables, ticks or resets the criteria boxes, and each box is bound to a field of
 * d().Regeln. The rules are saved to and loaded from an ini session. regelDatei writes a minimal
 * rules file with a version section and the given [Regeln] lines. matrixDateiAnlegen creates a
 * small matrix file, so tests can load rules that name present or absent matrix files.
 */
#include "results/Regeln.h"
#include "support/INITutils.h"
#include "tests/common/AnwendungsTest.h"
#include "tests/common/BindungPruefen.h"

#include <QFile>
#include <QProcess>

namespace {

class RegelnTest : public TAnwendungsTest {
protected:
    TRegelnDlg& r() { return *app->RegelnDlg; }
    QString regelDatei(const QByteArray& regeln) {
        const QString pfad = datei(QStringLiteral("regeln.qvo"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        // Lines end in CRLF, and the caller passes its [Regeln] entries with their own CRLFs.
        f.write("[Version]\r\nVersion=8.2.0.0\r\n[Regeln]\r\n" + regeln);
        return pfad;
    }
    void matrixDateiAnlegen(const QString& pfad) {
        QFile f(datei(pfad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The tests here only need the file to exist, not to be read.
        f.write("4\r\n");
    }
};

TEST_F(RegelnTest, VariantenSetzenKriterienUndPunkte) {
    // A fresh application starts with 3 points per win and 1 per draw.
    EXPECT_EQ(d().SiegPkt, 3);
    EXPECT_EQ(d().UnentPkt, 1);
    EXPECT_EQ(d().Regelhinweis.text(), QStringLiteral("Es gelten die Richtlinien des DFB"));
    // Organiser rules make the head-to-head box switchable and swap the note text.
    r().Regeln.setItemIndex(cnachVeranstalterRegeln);
    EXPECT_TRUE(r().MitDirektemVergleich.Enabled());
    EXPECT_EQ(r().RegelText.Text(), QStringLiteral("Es gelten die Richtlinien des Veranstalters"));
    r().MitDirektemVergleich.setChecked(true);
    // Item 1 of SiegPktGroup gives 2 points per win.
    r().SiegPktGroup.setItemIndex(1);
    EXPECT_EQ(d().SiegPkt, 2);
    // Back to cnachDFBRegeln: the points return to 3, the head-to-head tick is dropped, MitPunkten
    // is disabled and MitPunktdifferenz stays enabled.
    r().Regeln.setItemIndex(cnachDFBRegeln);
    EXPECT_EQ(d().SiegPkt, 3);
    EXPECT_FALSE(r().MitDirektemVergleich.Checked());
    EXPECT_FALSE(r().MitPunkten.Enabled());
    EXPECT_TRUE(r().MitPunktdifferenz.Enabled());
    // Returning to organiser rules does not bring back the earlier tick.
    r().Regeln.setItemIndex(cnachVeranstalterRegeln);
    EXPECT_FALSE(r().MitDirektemVergleich.Checked());
    // cnachDFBRegelnDV ticks head-to-head and writes it through to d().Regeln.Wertung.
    r().Regeln.setItemIndex(cnachDFBRegelnDV);
    EXPECT_TRUE(r().MitDirektemVergleich.Checked());
    EXPECT_TRUE(d().Regeln.Wertung.MitDirektemVergleich);
}

TEST_F(RegelnTest, RegelnStehenImSatzBevorIhrHandlerLaeuft) {
    // The variant that leaves every criterion free to switch.
    r().Regeln.setItemIndex(cnachVeranstalterRegeln);
    tWertung& w = d().Regeln.Wertung;
    // Each widget is checked against the field it must write before its own handler runs. The text
    // field also gets a sample text to type.
    BindungPruefen(r().MitPunkten, w.MitPunkten);
    BindungPruefen(r().MitDirektemVergleich, w.MitDirektemVergleich);
    BindungPruefen(r().MitTorverhaeltnis, w.MitTorverhaeltnis);
    BindungPruefen(r().Mit9_11mSchiessen, w.Mit9_11mSchiessen);
    BindungPruefen(r().MitPunktdifferenz, w.MitPunktdifferenz);
    BindungPruefen(r().BewertungsArt, d().Regeln.BewertungsArt, QStringLiteral("Punkte"));
}

TEST_F(RegelnTest, SpeichernUndLadenMitDerLadeEigenheit) {
    r().Regeln.setItemIndex(cnachVeranstalterRegeln);
    r().SiegPktGroup.setItemIndex(1);
    r().UnentPktGroup.setItemIndex(1);
    r().MitTorverhaeltnis.setChecked(false);
    r().MitPunktdifferenz.setChecked(true);
    r().BewertungsArt.setText(QStringLiteral("Körbe"));
    // A 50-character note: after loading, only its first 45 characters appear in d().Regelhinweis.
    r().RegelText.setText(QString(50, u'R'));
    const QString pfad = datei(QStringLiteral("r.qvo"));
    {
        TIniSitzung sitzung(pfad);
        r().RegelnSpeichern(sitzung);
    }
    // Initialising resets the variant to cnachDFBRegeln, so the values checked next must come from
    // the file.
    r().RegelnInitialisieren();
    EXPECT_EQ(r().Regeln.ItemIndex(), cnachDFBRegeln);
    r().RegelnLaden(TIniSitzung(pfad));
    EXPECT_EQ(r().Regeln.ItemIndex(), cnachVeranstalterRegeln);
    EXPECT_EQ(d().SiegPkt, 2);
    EXPECT_EQ(d().UnentPkt, 2);
    EXPECT_FALSE(r().MitTorverhaeltnis.Checked());
    EXPECT_TRUE(r().MitPunktdifferenz.Checked());
    EXPECT_EQ(r().BewertungsArt.Text(), QStringLiteral("Körbe"));
    EXPECT_EQ(d().Regelhinweis.text(), QString(45, u'R'));

    // A DFB variant reached while loading resets the points just read to 3 and 1,
    // but the criteria boxes and the note come from the file.
    r().Regeln.setItemIndex(cnachVeranstalterRegeln);
    const QString dfb =
        regelDatei("SiegPkt=1\r\nUnentPkt=1\r\nAuswahl=2\r\nMitTorverhaeltnis=nein\r\nRegelText=Eigene Regel\r\n");
    r().RegelnLaden(TIniSitzung(dfb));
    EXPECT_EQ(d().SiegPkt, 3);
    EXPECT_EQ(d().UnentPkt, 1);
    EXPECT_FALSE(r().MitTorverhaeltnis.Checked());  // "nein" is not "Ja"
    EXPECT_EQ(r().RegelText.Text(), QStringLiteral("Eigene Regel"));
}

TEST_F(RegelnTest, FehlendeMatrixDateiMeldetSichUndBehaeltDieEingebauteMatrix) {
    p.meldungen.clear();
    r().RegelnLaden(
        TIniSitzung(regelDatei("TurnierMatrix=1\r\nTurnierMatrixDatei=%MyDocDir%Spielmatrix\\fehlt.spm\r\n")));
    ASSERT_FALSE(p.meldungen.empty());
    // %MyDocDir% is replaced by myDocDir(), and the backslash appears as a slash in the message.
    EXPECT_EQ(p.meldungen.back().text,
              QStringLiteral("Die Matrix Datei: ") + myDocDir() +
                  QStringLiteral("Spielmatrix/fehlt.spm existiert nicht. \n\rEs wird die Default Matrix benutzt."));
    // The handball matrix stored in the file stays (a different plan otherwise).
    EXPECT_EQ(r().TurnierMatrixGroup1.ItemIndex(), cDHB_Matrix);
    EXPECT_EQ(r().AktiveMatrix(), QStringLiteral("DHB Matrix"));

    // A file choice falls back to the built-in matrix.
    r().RegelnLaden(TIniSitzung(regelDatei("TurnierMatrix=2\r\nTurnierMatrixDatei=%MyDocDir%fehlt.spm\r\n")));
    EXPECT_EQ(r().TurnierMatrixGroup1.ItemIndex(), cQuorvelMatrix);
    EXPECT_EQ(d().MatrixDatei, myDocDir() + QStringLiteral("Spielmatrix/Spielmatrix.spm"));

    // This is the path that %MyDocDir%eigen.spm resolves to, so the next load finds the file.
    matrixDateiAnlegen(QStringLiteral("Documents/Quorvel/eigen.spm"));
    r().RegelnLaden(TIniSitzung(regelDatei("TurnierMatrix=2\r\nTurnierMatrixDatei=%MyDocDir%eigen.spm\r\n")));
    EXPECT_EQ(r().TurnierMatrixGroup1.ItemIndex(), cDatei_Matrix);
    EXPECT_EQ(r().AktiveMatrix(), QStringLiteral("eigen.spm"));
    EXPECT_TRUE(r().SpeedButtonMatrixWaehlen.Enabled());
    // FeiertagTimerTimer refreshes the status bar, whose matrix panel then shows the file name.
    q().FeiertagTimerTimer();
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_MatrixDatei), QStringLiteral("eigen.spm"));
}

TEST_F(RegelnTest, NeuesTurnierFragtNachDerMatrixDatei) {
    matrixDateiAnlegen(QStringLiteral("Documents/Quorvel/eigen.spm"));
    r().TurnierMatrixGroup1.setItemIndex(cDatei_Matrix);
    r().MatrixDateiEinstellen(myDocDir() + QStringLiteral("eigen.spm"));
    // p.antworten queues the answer to the next question box: mrYes keeps the file matrix, and
    // mrNo falls back to the built-in one.
    p.antworten = {mrYes};
    r().RegelnInitialisieren();
    EXPECT_EQ(p.meldungen.back().text,
              QStringLiteral("Es ist die Spielmatrix Datei: ") + myDocDir() +
                  QStringLiteral("eigen.spm eingestellt. \n\rSoll diese beibehalten werden ?"));
    EXPECT_EQ(r().TurnierMatrixGroup1.ItemIndex(), cDatei_Matrix);
    p.antworten = {mrNo};
    r().RegelnInitialisieren();
    EXPECT_EQ(r().TurnierMatrixGroup1.ItemIndex(), cQuorvelMatrix);
}

TEST_F(RegelnTest, MatrixWaehlenMarkiertDieAenderungUndEditorFehlt) {
    matrixDateiAnlegen(QStringLiteral("matrizen/a.spm"));
    // Opening the dialog leaves MatrixGeaendert cleared until a matrix is chosen.
    r().ShowModal();
    EXPECT_FALSE(r().MatrixGeaendert);
    // p.dateiAntworten supplies the path that the open-file dialog returns.
    p.dateiAntworten = {home() + QStringLiteral("/matrizen/a.spm")};
    r().SpeedButtonMatrixWaehlenClick();
    EXPECT_TRUE(r().MatrixGeaendert);
    EXPECT_EQ(r().LabelMatrixDatei.Caption(), QStringLiteral("a.spm"));
    EXPECT_EQ(p.dateiDialoge.back().Titel, QStringLiteral("Spielmatrix Datei auswählen"));
    // The editor is not found on the test platform, so a message reports it, yet the launch
    // command is still recorded.
    r().SpeedButtonPaarwerkClick();
    EXPECT_TRUE(p.meldungen.back().text.endsWith(QStringLiteral("paarwerk nicht gefunden")));
    // The editor gets the current matrix file, as one argument however many blanks its path has.
    const QString start = p.gestarteteProgramme.last();
    EXPECT_TRUE(start.endsWith(QStringLiteral("paarwerk \"") + home() + QStringLiteral("/matrizen/a.spm\"")))
        << start.toStdString();
    // Splitting what follows the first blank must yield exactly one argument, the quoted path.
    EXPECT_EQ(QProcess::splitCommand(start.mid(start.indexOf(u' ') + 1)),
              QStringList{home() + QStringLiteral("/matrizen/a.spm")});
    // The last matrix file is remembered in the settings store when the window closes.
    r().ShowModal();
    // A second application on the same platform reads the stored matrix file when it starts.
    TAnwendung zweite(p);
    zweite.Starten({});
    EXPECT_EQ(zweite.daten.MatrixDatei, home() + QStringLiteral("/matrizen/a.spm"));
}

}  // namespace
