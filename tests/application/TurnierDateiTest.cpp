/*
 * Tests saving and opening tournament files: byte-identical round trips, files in the Windows
 * format (cp1252 and CR LF), defaults for missing keys, clamping of out-of-range values, older
 * print-text layouts, files that are not tournaments, lost logos, failed saves and the shortened
 * title bar. Each test starts from the fixture's fresh application; `q()` and `d()` reach the main
 * window and its data, and `p` records messages and supplies scripted answers. `oeffnen` loads a
 * path without a file dialog. `beispielTurnier` fills a tournament whose values differ from the
 * reset defaults, so a value that survives a load proves it was really read.
 */
#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "printing/DruckDlg.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/GrName.h"
#include "support/INITutils.h"
#include "tests/common/AnwendungsTest.h"

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <csignal>

namespace {

// Returns the raw bytes, so tests can check the encoding and line ends byte for byte.
QByteArray lies(const QString& pfad) {
    return DateiLesen(pfad);
}

// ASSERT_TRUE in a void helper ends only this helper on failure; the calling test records the
// fatal failure but keeps running.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    ASSERT_TRUE(DateiSchreiben(pfad, inhalt));
}

class TurnierDateiTest : public TAnwendungsTest {
protected:
    // Opens a file the way the command line does.
    void oeffnen(const QString& pfad) {
        // With false, `TurnierOeffnenBtnClick` opens `LetzteDatei` without asking; with true, as
        // used further down, the path comes from the scripted file dialog answer.
        d().LetzteDatei = pfad;
        // The folder is stored with a trailing slash.
        d().LetzterPfad = QFileInfo(pfad).path() + u'/';
        q().TurnierOeffnenBtnClick(false);
    }
    // Each value differs from the reset defaults (for example game length 14 against 10, game
    // pause 4 against 2), so the round trip cannot pass by accident.
    void beispielTurnier() {
        q().ZweiGruppen.setChecked(true);
        q().AnzMannschaften.setValue(9);
        q().AnzHalbzeiten.setValue(2);
        q().Spieldauer.setValue(14);
        q().HalbzeitPause.setValue(3);
        q().SpielPause.setValue(4);
        q().Zeitversatz.setValue(5);
        q().OhneZeiten.setChecked(true);
        q().MitHinRueckSpielen.setChecked(true);
        for (int i = 1; i <= 9; ++i)
            q().Edit[i]->setText(QStringLiteral("Mannschaft Ä%1 \"x\"").arg(i));
        d().Mannschaften[3].ElfmeterTore = 4;
        // A played 0:0 has to stay distinct from an unplayed game, whose goals read back as -1.
        d().Ergebnisse[1][1] = {3, 0, false};
        d().Ergebnisse[2][7] = {0, 0, false};
        TGrNameDlg& namen = *app->GrNameDlg;
        namen.TurniernameEdit.setText(QStringLiteral("Hallencup"));
        namen.GrName1.setText(QStringLiteral("Gruppe Süd"));
        // Index 3 of the field-name box reads back as "Platz 2 rechts".
        namen.PlatzNameBox2.setItemIndex(3);
        namen.AutoFusszeile.setChecked(false);
        namen.Fusszeile1Edit.setText(QStringLiteral("Eintritt frei"));
        app->DruckDlg->DruckTexte[5].FontStr = QStringLiteral("Arial,12,3,$80000008");
        // A logo under the documents folder is written with the `%MyDocDir%` placeholder, as
        // checked at the end of the first test.
        d().LogoVFile = d().MyDocDir + QStringLiteral("Logo/Wasserzeichen.bmp");
        d().LogoHFile = d().LogoVFile;
    }
};

TEST_F(TurnierDateiTest, SpeichernLadenSpeichernIstByteGleich) {
    beispielTurnier();
    // The plan is computed before saving, so the saved file holds a full plan.
    q().BerechnenBtnClick();
    const QString a = datei(QStringLiteral("a.qvo")), b = datei(QStringLiteral("b.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(a));
    EXPECT_EQ(q().Caption(), QStringLiteral("Quorvel    (") + a + u')');
    // Reset with false clears everything, so every value checked afterwards must have come from
    // the file.
    q().TurnierInitialisieren(false);
    oeffnen(a);
    EXPECT_EQ(q().AnzMannschaften.Value(), 9);
    EXPECT_TRUE(q().ZweiGruppen.Checked());
    EXPECT_EQ(q().Spieldauer.Value(), 14);
    EXPECT_EQ(q().HalbzeitPause.Value(), 3);
    EXPECT_EQ(q().Zeitversatz.Value(), 5);
    EXPECT_TRUE(q().OhneZeiten.Checked());
    EXPECT_EQ(d().TeamName(9), QStringLiteral("Mannschaft Ä9 \"x\""));
    EXPECT_EQ(d().Mannschaften[3].ElfmeterTore, 4);
    EXPECT_EQ(d().Ergebnisse[1][1].Heim, 3);
    EXPECT_EQ(d().Ergebnisse[2][7].Gast, 0);
    // Game 8 of group 2 was never entered, so its goals read as -1.
    EXPECT_EQ(d().Ergebnisse[2][8].Gast, -1);
    EXPECT_EQ(app->DruckDlg->DruckTexte[5].FontStr, QStringLiteral("Arial,12,3,$80000008"));
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Hallencup"));
    // The title print text follows the tournament name that was loaded.
    EXPECT_EQ(app->DruckDlg->DruckTexte[cDruckTextTitel].Caption, QStringLiteral("Hallencup"));
    EXPECT_EQ(d().Turniergruppe[1].Gruppenname.text(), QStringLiteral("Gruppe Süd"));
    EXPECT_EQ(app->GrNameDlg->PlatzNameBox2.Text(), QStringLiteral("Platz 2 rechts"));
    EXPECT_FALSE(app->GrNameDlg->AutoFusszeile.Checked());
    EXPECT_EQ(app->GrNameDlg->Fusszeile1Edit.Text(), QStringLiteral("Eintritt frei"));
    // A freshly opened tournament counts as unchanged.
    EXPECT_FALSE(d().Geaendert);
    ASSERT_TRUE(q().TurnierSpeichern(b));
    const QByteArray inhaltA = lies(a);
    // Comparing as std::string makes gtest print a readable diff on failure.
    EXPECT_EQ(inhaltA.toStdString(), lies(b).toStdString());
    EXPECT_TRUE(inhaltA.contains("\r\n"));
    // The literal is split because "\xC41" would be read as a single hex escape; "\xC4" alone is Ä
    // in cp1252.
    EXPECT_TRUE(
        inhaltA.contains("Name1=Mannschaft \xC4"
                         "1 \"x\""));  // cp1252
    EXPECT_TRUE(inhaltA.contains("LogoV=%MyDocDir%Logo/Wasserzeichen.bmp"));
}

// Reset and load hold the plan back: an open computes it once, with the times
// and the final round loaded, and it is the plan the compute button makes.
TEST_F(TurnierDateiTest, OeffnenBerechnetDenPlanEinmal) {
    // The existing handler is wrapped, so calls can be counted while each one is still passed on
    // and the application behaves as before.
    TTurnierdauerDlg& zeiten = *app->TurnierdauerDlg;
    const THandler weiter = zeiten.OnZeitenNeuBerechnet;
    int rechnungen = 0;
    zeiten.OnZeitenNeuBerechnet = [&rechnungen, &weiter] {
        ++rechnungen;
        if (weiter)
            weiter();
    };
    const TUebersichtDlg& plan = *app->UebersichtDlg;
    // Gathers every cell of both group grids and the referee plan, row by row, so two plans can be
    // compared as whole lists.
    auto zellen = [&plan] {
        QStringList l;
        for (const TStringGrid* g : {&plan.GruppeA, &plan.GruppeB, &plan.SchiriPlan})
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    l << g->Cells(c, r);
        return l;
    };
    for (const char* name : {"json_eine_gruppe.qvo", "json_zwei_gruppen.qvo", "json_liga.qvo"}) {
        SCOPED_TRACE(name);
        // The counter is reset for each file, so each open must compute exactly once on its own.
        rechnungen = 0;
        oeffnen(TestDaten(QString::fromLatin1(name)));
        EXPECT_EQ(rechnungen, 1);
        const QStringList geoeffnet = zellen();
        // Guards against comparing two empty grids, which would match trivially.
        EXPECT_GT(geoeffnet.size(), 3 * 4);
        q().BerechnenBtnClick();
        // The compute button must produce the same plan the open already showed.
        EXPECT_EQ(zellen(), geoeffnet);
    }
}

TEST_F(TurnierDateiTest, DateiDerWindowsVersion) {
    const QString pfad = datei(QStringLiteral("win.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("windows_turnier.qvo")), pfad));
    // The logo named in the file, below the documents folder with Windows separators.
    QDir().mkpath(myDocDir() + QStringLiteral("Logo"));
    // The two bytes only make the logo file exist, so the open finds it and asks nothing.
    schreibe(myDocDir() + QStringLiteral("Logo/Vereinslogo.bmp"), "BM");
    oeffnen(pfad);
    EXPECT_EQ(q().AnzMannschaften.Value(), 6);
    EXPECT_EQ(q().Spieldauer.Value(), 12);
    EXPECT_EQ(d().TeamName(1), QStringLiteral("SV Grün-Weiß Ölbach"));
    EXPECT_EQ(d().TeamName(4), QStringLiteral("Spvgg Straßberg"));
    // Leading and trailing spaces in a team name are kept as they are.
    EXPECT_EQ(d().TeamName(6), QStringLiteral("  Äpfelbach  "));
    EXPECT_EQ(d().Mannschaften[2].ElfmeterTore, 3);
    EXPECT_EQ(d().Ergebnisse[1][1].Heim, 2);
    EXPECT_EQ(d().Ergebnisse[1][2].Heim, 0);
    EXPECT_EQ(d().Ergebnisse[1][3].Heim, -1);
    // The path stored with Windows separators comes back resolved under the documents folder with
    // forward slashes.
    EXPECT_EQ(d().LogoVFile, myDocDir() + QStringLiteral("Logo/Vereinslogo.bmp"));
    EXPECT_EQ(d().LogoVLeft, 40);
    EXPECT_TRUE(app->DruckDlg->MitVLogo.Checked());
    EXPECT_FALSE(app->DruckDlg->LogoProportional.Checked());
    EXPECT_EQ(app->DruckDlg->DruckTexte[2].FontStr, QStringLiteral("Arial,10,1,$000000FF"));
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Hallencup der Jugend 2024"));
    const TGrNameDlg& namen = *app->GrNameDlg;
    EXPECT_EQ(d().Untertitelname.text(), QStringLiteral("Gute Spiele in Müllheim"));
    EXPECT_EQ(d().Turniergruppe[2].Gruppenname.text(), QStringLiteral("Gruppe Süd"));
    // The group colour stays the plain integer that is stored in the file.
    EXPECT_EQ(d().Turniergruppe[1].Gruppenfarbe, 8454143);
    EXPECT_EQ(namen.PlatzNameBox1.Text(), QStringLiteral("Halle Ölbach"));
    EXPECT_FALSE(namen.AutoFusszeile.Checked());
    EXPECT_EQ(namen.Fusszeile1Edit.Text(), QStringLiteral("Eintritt frei - Grün-Weiß lädt ein"));
    EXPECT_EQ(namen.AbsteigerAbEdit.Value(), 6);
    // The empty background logo becomes the shipped watermark, which exists: no question.
    EXPECT_EQ(d().LogoHFile, myDocDir() + QStringLiteral("Logo/Wasserzeichen.bmp"));
    // No message about a logo file may appear, because both logos were found.
    for (const auto& m : p.meldungen)
        EXPECT_FALSE(m.text.contains(QStringLiteral("Logodatei"))) << m.text.toStdString();
    // Written back, the file stays readable for the Windows version: cp1252 and CR LF.
    const QString zurueck = datei(QStringLiteral("zurueck.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(zurueck));
    const QByteArray b = lies(zurueck);
    EXPECT_TRUE(b.contains("Name1=SV Gr\xFCn-Wei\xDF \xD6lbach\r\n"));
    EXPECT_TRUE(b.contains("LogoV=%MyDocDir%Logo/Vereinslogo.bmp\r\n"));
    // With CR LF line ends two LF bytes are never adjacent, so "\n\n" would reveal a line end
    // written without CR.
    EXPECT_FALSE(b.contains("\n\n"));
}

TEST_F(TurnierDateiTest, TeilweiseDateiLaedtMitVorgaben) {
    // A real but partial tournament file: what is missing takes its default.
    const QString pfad = datei(QStringLiteral("teilweise.qvo"));
    // There is no final line end, and the team count of 1 is out of range.
    schreibe(pfad, QByteArray("[Turnier]\r\nAnzMannschaften=1"));
    p.meldungen.clear();
    oeffnen(pfad);
    // The out-of-range count of 1 is raised to 3.
    EXPECT_EQ(q().AnzMannschaften.Value(), 3);
    EXPECT_EQ(q().Spieldauer.Value(), 5);
    // Team names missing from the file take the numbered default.
    EXPECT_EQ(d().TeamName(2), QStringLiteral("2. Team"));
    EXPECT_FALSE(q().ManuellePlanerstellung.Checked());
    EXPECT_EQ(d().LetzteDatei, pfad);
    // Without a version the file counts as 1.0.0.0: the version-7 warning.
    ASSERT_FALSE(p.meldungen.empty());
    EXPECT_TRUE(p.meldungen.front().text.startsWith(QStringLiteral("Achtung : Ab der Version 7")));
}

TEST_F(TurnierDateiTest, KeineTurnierdateiLaesstDasOffeneTurnierStehen) {
    const QString echt = datei(QStringLiteral("echt.qvo"));
    beispielTurnier();
    // A real tournament is saved and opened first; every broken file that follows must leave it
    // exactly as it is.
    ASSERT_TRUE(q().TurnierSpeichern(echt));
    oeffnen(echt);
    ASSERT_EQ(q().AnzMannschaften.Value(), 9);
    const QString caption = q().Caption();
    const QByteArray gespeichert = lies(echt);

    QByteArray muell;
    // Deterministic noise: (i * 131 + 7) % 256, so index 1 gives 138. Since 131 is odd, every byte
    // value appears within each run of 256.
    for (int i = 0; i < 20000; ++i)
        muell.append(char((i * 131 + 7) % 256));
    // None of these inputs carries a tournament key. The binary case gives its length, 11,
    // explicitly because the literal holds a NUL byte.
    QList<QPair<QString, QByteArray>> faelle = {
        {QStringLiteral("leer"), QByteArray()},
        {QStringLiteral("muell"), muell},
        {QStringLiteral("binaer"), QByteArray("kein INI\x00\x01\x02", 11)},
        {QStringLiteral("notizen"), QByteArray("Einkaufsliste\n- B\xE4lle\n- Leibchen\n")},
        {QStringLiteral("nur_version"), QByteArray("[Version]\r\nVersion=8.2.0.0\r\n")},
        {QStringLiteral("fremde_sektion"), QByteArray("[Turnier]\r\nFarbe=rot\r\n[Gast]\r\nName1=x\r\n")},
    };
    // The hostile files of the readers' fuzzing; those with a tournament key are
    // real (if odd) tournament files and load.
    const QStringList laden = {QStringLiteral("turnierdatei/extreme_zahlen"),
                               QStringLiteral("turnierdatei/tore_ueberlauf"),
                               QStringLiteral("turnierdatei/paarung_ohne_team"),
                               QStringLiteral("turnierdatei/utf16"),
                               QStringLiteral("turnierdatei/wie_bom"),
                               QStringLiteral("turnierdatei/zeiten_kaputt"),
                               QStringLiteral("inidatei/cp1252"),
                               QStringLiteral("inidatei/utf16be"),
                               QStringLiteral("inidatei/utf16le"),
                               QStringLiteral("inidatei/utf8_bom"),
                               QStringLiteral("inidatei/utf8_ohne_bom")};
    // Adds every corpus file not listed in `laden`, so new corpus files are covered without
    // touching this test.
    for (const QString& ordner : {QStringLiteral("turnierdatei"), QStringLiteral("inidatei")})
        for (const QFileInfo& f : QDir(QStringLiteral(TURNIER_KORPUS "/") + ordner).entryInfoList(QDir::Files))
            if (!laden.contains(ordner + u'/' + f.fileName()))
                faelle.append({ordner + u'/' + f.fileName(), lies(f.absoluteFilePath())});
    // Fails if the corpus folders are missing, since an empty corpus would let the loop pass with
    // nothing tested.
    ASSERT_GT(faelle.size(), 15);

    for (const auto& [name, inhalt] : faelle) {
        const QString pfad = datei(QStringLiteral("kaputt.qvo"));
        schreibe(pfad, inhalt);
        p.meldungen.clear();
        // This time the path comes through the file dialog, as when the user picks it.
        p.dateiAntworten = {pfad};
        q().TurnierOeffnenBtnClick(true);
        // Exactly one message: the error, with no save question and no further warnings.
        ASSERT_EQ(p.meldungen.size(), 1u) << name.toStdString();
        EXPECT_EQ(p.meldungen[0].text, QStringLiteral("Die Datei „") + pfad +
                                           QStringLiteral("“ ist keine Turnierdatei.\nDas geöffnete Turnier bleibt "
                                                          "unverändert."))
            << name.toStdString();
        EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtError);
        // Teams, game length, results, last file and caption all stay as they were before the
        // failed open.
        EXPECT_EQ(q().AnzMannschaften.Value(), 9) << name.toStdString();
        EXPECT_EQ(q().Spieldauer.Value(), 14) << name.toStdString();
        EXPECT_EQ(d().TeamName(2), QStringLiteral("Mannschaft Ä2 \"x\"")) << name.toStdString();
        EXPECT_EQ(d().Ergebnisse[1][1].Heim, 3) << name.toStdString();
        EXPECT_EQ(d().LetzteDatei, echt) << name.toStdString();
        EXPECT_EQ(q().Caption(), caption) << name.toStdString();
        EXPECT_TRUE(q().TurnierOeffnenBtn.Enabled());
        // A file that was rejected must not be rewritten.
        EXPECT_EQ(lies(pfad), inhalt) << name.toStdString();
    }
    EXPECT_EQ(lies(echt), gespeichert);

    for (const QString& name : laden) {
        const QString pfad = datei(QStringLiteral("odd.qvo"));
        schreibe(pfad, lies(QStringLiteral(TURNIER_KORPUS "/") + name));
        oeffnen(pfad);
        // An updated last-file path shows that the file was really loaded.
        EXPECT_EQ(d().LetzteDatei, pfad) << name.toStdString();
    }
}

TEST_F(TurnierDateiTest, UnsinnigeWerteWerdenBegrenzt) {
    const QString pfad = datei(QStringLiteral("grenzen.qvo"));
    // `Erstellung=Manuel` turns on manual plan creation; the three tournament values are out of
    // range.
    schreibe(pfad,
             "[Version]\r\nVersion=8.1.3.8\r\n[Spielplan]\r\nErstellung=Manuel\r\n[Turnier]\r\n"
             "AnzMannschaften=99\r\nVeranstalterMannschaft=77\r\nSpieldauer=-4\r\n");
    oeffnen(pfad);
    EXPECT_TRUE(q().ManuellePlanerstellung.Checked());
    // 99 teams are cut to 20, the game length of -4 is raised to 5, and host team 77 falls back to
    // 0.
    EXPECT_EQ(q().AnzMannschaften.Value(), 20);
    EXPECT_EQ(q().Spieldauer.Value(), 5);
    EXPECT_EQ(d().VeranstalterMannschaft, 0);
}

TEST_F(TurnierDateiTest, VeranstalterNurImLigaModusUndKeyAusDemAltenStandBleibt) {
    const QString pfad = datei(QStringLiteral("v.qvo"));
    // Without `Erstellung=Manuel` the host team 2 is dropped to 0.
    schreibe(pfad, "[Version]\r\nVersion=8.1.3.8\r\n[Turnier]\r\nVeranstalterMannschaft=2\r\nName7=alt\r\n");
    oeffnen(pfad);
    EXPECT_EQ(d().VeranstalterMannschaft, 0);
    schreibe(pfad,
             "[Version]\r\nVersion=8.1.3.8\r\n[Spielplan]\r\nErstellung=Manuel\r\n[Turnier]\r\n"
             "VeranstalterMannschaft=2\r\n[Schiriplan]\r\nSchiri-7=Alter Schiri\r\n");
    oeffnen(pfad);
    EXPECT_EQ(d().VeranstalterMannschaft, 2);
    // The save writes over the file that was just opened, whose referee key this save does not
    // write.
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    // Keys a save does not write keep their old values.
    EXPECT_TRUE(lies(pfad).contains("Schiri-7=Alter Schiri"));
}

TEST_F(TurnierDateiTest, AlteDruckTextFormate) {
    // Before 6.3.2.7: slots 19 and 20 are "Leer", slot 20 then reads LabelFont18, title LabelFont19.
    QByteArray alt = "[Version]\r\nVersion=6.2.0.1\r\n[Turnier]\r\nAnzMannschaften=4\r\n";
    // Section n holds `LabelCaption<n>=Alt<n>`, `LabelCaption<n+2>=Fremd<n>` and the font
    // "Arial,n"; for n = 18 that is LabelCaption18=Alt18 and LabelCaption20=Fremd18. The captions
    // and font sizes show which section and key each slot read.
    for (int n = 1; n <= 25; ++n)
        alt +=
            QStringLiteral(
                "[LabelFont%1]\r\nLabelCaption%2=Alt%1\r\nLabelCaption%3=Fremd%1\r\nFontStr=Arial,%1,0,$00000000\r\n")
                .arg(n)
                .arg(n)
                .arg(n + 2)
                .toLatin1();
    const QString pfad = datei(QStringLiteral("alt.qvo"));
    schreibe(pfad, alt);
    oeffnen(pfad);
    const auto& s = app->DruckDlg->DruckTexte;
    EXPECT_EQ(s[18].Caption, QStringLiteral("Alt18"));
    EXPECT_EQ(s[19].Caption, QStringLiteral("Leer"));
    EXPECT_EQ(s[20].Caption, QStringLiteral("Fremd18"));  // section 18, key LabelCaption20
    EXPECT_EQ(s[20].FontStr, QStringLiteral("Arial,18,0,$00000000"));
    // From slot 21 on, slot k reads section k-2: slot 21 gets size 19 and slot 25 gets size 23.
    EXPECT_EQ(s[21].FontStr, QStringLiteral("Arial,19,0,$00000000"));
    EXPECT_EQ(s[25].FontStr, QStringLiteral("Arial,23,0,$00000000"));
    // The names window's sections come after the print texts and decide title
    // and subtitle; this file has none, so their defaults win.
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Das größte Turnier aller Zeiten"));

    // From 6.3.2.7: slot 22 and 25 are "Leer" and take their fonts from LabelFont19 and LabelFont21.
    alt.replace("Version=6.2.0.1", "Version=6.4.0.0");
    schreibe(pfad, alt);
    oeffnen(pfad);
    EXPECT_EQ(s[21].FontStr, QStringLiteral("Arial,19,0,$00000000"));
    // Slot 22 holds its default text instead of a caption from the file.
    EXPECT_EQ(s[22].Caption, QStringLiteral("Wir hoffen auf einen fairen Turnierverlauf"));
    // `s` is a reference, so these checks see the second load.
    EXPECT_EQ(s[22].FontStr, QStringLiteral("Arial,19,0,$00000000"));
    EXPECT_EQ(s[23].FontStr, QStringLiteral("Arial,20,0,$00000000"));
    EXPECT_EQ(s[24].FontStr, QStringLiteral("Arial,21,0,$00000000"));
    EXPECT_EQ(s[25].Caption, QStringLiteral("Leer"));
    EXPECT_EQ(s[25].FontStr, QStringLiteral("Arial,21,0,$00000000"));
}

TEST_F(TurnierDateiTest, NeuesFormatLeereTeamTexteUndKaputteSchriften) {
    const QString pfad = datei(QStringLiteral("neu.qvo"));
    // None of the three fonts is valid: "Arial,10" lacks fields, the second is 60 x's, and the
    // third has style 300 after a long name.
    schreibe(pfad,
             "[Version]\r\nVersion=8.1.3.8\r\n[Turnier]\r\nAnzMannschaften=4\r\n[DruckLabelTeamsFont3]\r\nFontStr="
             "Arial,10\r\n"
             "[DruckLabelAllgFont2]\r\nFontStr=" +
                 QByteArray(60, 'x') +
                 "\r\n"
                 "[DruckLabelAllgFont3]\r\nFontStr=Times New Roman Extra Wide Font Name,10,300,$00000000\r\n");
    // These values are recorded before the open, so the test can show they were kept.
    const QString titelVorher = app->DruckDlg->DruckTexte[cDruckTextTitel].Caption;
    const QString schriftVorher = app->DruckDlg->DruckTexte[3].FontStr;
    oeffnen(pfad);
    const auto& s = app->DruckDlg->DruckTexte;
    // Slot 3 takes the caption "Leer" from the new format even though its font is rejected.
    EXPECT_EQ(s[3].Caption, QStringLiteral("Leer"));
    EXPECT_EQ(s[3].FontStr, schriftVorher);  // "Arial,10" is no font string
    EXPECT_EQ(s[cDruckTextTitel].Caption, titelVorher);
    EXPECT_EQ(s[cDruckTextGruppenName].FontStr, app->DruckDlg->DefNormFont);
}

TEST_F(TurnierDateiTest, SchriftenMitVierzigZeichenBehaltenIhreFarbe) {
    // 40 characters: the colour's last digit must survive the round trip.
    const QString vierzig = QStringLiteral("Matura MT Script Capitals,14,1,$000000FF");
    ASSERT_EQ(vierzig.size(), 40);
    const QString lang = QStringLiteral("Eine sehr lange Schriftart Mit Namen,10,0,$00000000");
    app->DruckDlg->DruckTexte[4].FontStr = vierzig;
    app->DruckDlg->DruckTexte[5].FontStr = lang;
    const QString pfad = datei(QStringLiteral("s.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    // The save cuts every font string to 40 characters, so the 51-character one appears cut.
    EXPECT_TRUE(lies(pfad).contains(QByteArray("FontStr=" + lang.left(40).toLatin1() + "\r\n")));
    oeffnen(pfad);
    // Exactly 40 characters pass unchanged, including the colour's last digit F.
    EXPECT_EQ(app->DruckDlg->DruckTexte[4].FontStr, vierzig);
    // Cut to 40 characters the long one is no font string any more: the slot keeps its font.
    EXPECT_NE(app->DruckDlg->DruckTexte[5].FontStr, lang.left(40));
}

TEST_F(TurnierDateiTest, FehlendesLogoFragtNachErsatz) {
    const QString pfad = datei(QStringLiteral("logo.qvo"));
    // LogoV uses the placeholder with a backslash, and LogoH is a Windows drive path; neither file
    // exists.
    schreibe(
        pfad,
        "[Version]\r\nVersion=8.1.3.8\r\n[Turnier]\r\nAnzMannschaften=4\r\n[LOGO]\r\nLogoV=%MyDocDir%Logo\\weg.bmp\r\n"
        "LogoH=C:\\weg\\auch.bmp\r\n");
    const QString ersatz = datei(QStringLiteral("bilder/neu.bmp"));
    schreibe(ersatz, "BM");
    // Yes to the first logo question, which picks `ersatz` through the file dialog; No to the
    // second, which leaves the background logo empty.
    p.antworten = {mrYes, mrNo};
    p.dateiAntworten = {ersatz};
    oeffnen(pfad);
    EXPECT_EQ(d().LogoVFile, ersatz);
    EXPECT_TRUE(d().LogoHFile.isEmpty());
    EXPECT_TRUE(app->DruckDlg->LogoProportional.Checked());
    ASSERT_GE(p.meldungen.size(), 2u);
    // The question for LogoV shows the path resolved under the documents folder with a forward
    // slash.
    EXPECT_EQ(p.meldungen[p.meldungen.size() - 2].text,
              QStringLiteral("Die Logodatei : ") + myDocDir() +
                  QStringLiteral("Logo/weg.bmp wurde nicht gefunden !!!\n\nNeues Logo suchen ???"));
}

TEST_F(TurnierDateiTest, FehlgeschlagenesSpeichernLaesstAlteDateiUnveraendert) {
    const QString pfad = datei(QStringLiteral("gut.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    const QByteArray vorher = lies(pfad);
    beispielTurnier();
    // A file size limit stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    rlimit klein = alt;
    // 2048 bytes is the limit the save of the example tournament runs into.
    klein.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &klein);
    p.dateiAntworten = {pfad};
    q().TurnierSpeichernBtnClick();
    // The limit is restored before any check, so the reads and writes that follow run normally.
    setrlimit(RLIMIT_FSIZE, &alt);
    // The failed save must leave the old file byte-identical.
    EXPECT_EQ(lies(pfad), vorher);
    ASSERT_FALSE(p.meldungen.empty());
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("Der Turnierplan konnte nicht gespeichert werden")));
    // The tournament stays marked as changed, because nothing was saved.
    EXPECT_TRUE(d().Geaendert);

    // A folder that cannot exist (a file in its place).
    schreibe(datei(QStringLiteral("keinordner")), "x");
    p.dateiAntworten = {home() + QStringLiteral("/keinordner/t.qvo")};
    q().TurnierSpeichernBtnClick();
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("Der Turnierplan konnte nicht gespeichert werden")));
    // A failed save must not make the unsaved path the current file.
    EXPECT_NE(d().LetzteDatei, home() + QStringLiteral("/keinordner/t.qvo"));
}

TEST_F(TurnierDateiTest, TitelzeileKuerztLangePfade) {
    // 1 + 54 + 6 = 61 characters, one more than the length that is still shown in full.
    const QString p61 = QStringLiteral("/") + QString(54, u'a') + QStringLiteral("/b.qvo");
    ASSERT_EQ(p61.size(), 62 - 1);
    // Past 60 characters the caption shows the first 10 characters, " ... " and the last 50.
    EXPECT_EQ(TQuorvel::CaptionFuerPfad(p61),
              QStringLiteral("Quorvel    (") + p61.left(10) + QStringLiteral(" ... ") + p61.right(50) + u')');
    const QString p60 = p61.mid(1);
    // At exactly 60 characters the path is shown unshortened.
    EXPECT_EQ(TQuorvel::CaptionFuerPfad(p60), QStringLiteral("Quorvel    (") + p60 + u')');
}

TEST_F(TurnierDateiTest, OeffnenNachAenderungFragtUndNeinVerwirft) {
    const QString pfad = datei(QStringLiteral("x.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    // Editing a team name marks the tournament as changed, which triggers the save question on
    // open.
    q().Edit[2]->setText(QStringLiteral("Geändert"));
    p.meldungen.clear();
    // No declines the save, and the opened file replaces the edit.
    p.antworten = {mrNo};
    p.dateiAntworten = {pfad};
    q().TurnierOeffnenBtnClick(true);
    EXPECT_EQ(p.meldungen.front().text,
              QStringLiteral("Der Turnierplan wurde noch nicht gespeichert !!!\nSoll jetzt gespeichert werden ???"));
    // The file was saved before the edit, so team 2 has its default name again.
    EXPECT_EQ(d().TeamName(2), QStringLiteral("2. Team"));
    EXPECT_FALSE(d().Geaendert);
    EXPECT_TRUE(q().TurnierOeffnenBtn.Enabled());
}

TEST_F(TurnierDateiTest, LigaResetMarkiertTeamEinsOderHebtDieMarkeAuf) {
    // Reset with true loads the league defaults: 30 minutes, two halves, a 10-minute break, and
    // team 1 as host.
    q().TurnierInitialisieren(true);
    EXPECT_EQ(d().VeranstalterMannschaft, 1);
    EXPECT_EQ(q().Spieldauer.Value(), 30);
    EXPECT_EQ(q().AnzHalbzeiten.Value(), 2);
    EXPECT_EQ(q().HalbzeitPause.Value(), 10);
    // A second league reset removes the host mark again, setting it back to 0.
    q().TurnierInitialisieren(true);
    EXPECT_EQ(d().VeranstalterMannschaft, 0);
    // Reset with false goes back to tournament defaults and a caption with no file open.
    q().TurnierInitialisieren(false);
    EXPECT_EQ(q().Spieldauer.Value(), 10);
    EXPECT_EQ(q().SpielPause.Value(), 2);
    EXPECT_EQ(q().Caption(), QStringLiteral("Quorvel    (Keine Datei geöffnet)"));
}

}  // namespace
