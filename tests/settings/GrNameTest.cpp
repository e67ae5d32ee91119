// The names window: the composed footer, showing and editing, the file
// sections and the reset.

#include "finals/Endergebnis.h"
#include "printing/DruckDlg.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Turnierdauer.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "support/INITutils.h"
#include "tests/common/AnwendungsTest.h"

#include <QFile>

namespace {

// Fixture whose g() reaches the names window of the running application, with a fixed tournament
// date and a footer helper.
class GrNameTest : public TAnwendungsTest {
protected:
    TGrNameDlg& g() { return *app->GrNameDlg; }
    // A fixed Tuesday, so that the long date is known.
    // The time planner owns the date; each recomputation copies it to the main window.
    void turnierTag() {
        // Setting the date in both windows gives the footer the same date whichever window it
        // reads, without a recomputation.
        app->TurnierdauerDlg->Turniertag.setWert(Konventionen::EncodeDate(2024, 3, 5));
        q().Turniertag.setWert(Konventionen::EncodeDate(2024, 3, 5));
    }
    std::pair<QString, QString> fusszeile(const QString& vorher = QStringLiteral("vom Aufrufer")) {
        QString z1 = QStringLiteral("unberührt"), z2 = vorher;
        g().AutoFusszeileErstellen(z1, z2);
        return {z1, z2};
    }
};

struct tZeitFall {
    const char* name;
    int halbzeiten;
    int dauer;
    int pause;
    bool ohneZeiten;
    const char* zeit;
    const char* datum;
};

TEST_F(GrNameTest, ErsteFusszeileMitUndOhneZeiten) {
    d().VeranstalterInfo.Vereinsname = QStringLiteral("SV Ölbach");
    d().Regelhinweis = QStringLiteral("Punkte, Tordifferenz, Tore");
    turnierTag();
    // The time part divides dauer by the halves with integer division: 30/2 gives 2x 15, 25/2
    // gives 2x 12. A pause of 0 gives "ohne Pause", one half gives no pause part, and without
    // times the numbers turn into blanks and the date into " ".
    const tZeitFall faelle[] = {
        {"eine Halbzeit", 1, 12, 0, false, "Spielzeit: 1x 12 Minuten", "Dienstag, 5. März 2024"},
        {"zwei ohne Pause", 2, 20, 0, false, "Spielzeit: 2x 10 Minuten, ohne Pause", "Dienstag, 5. März 2024"},
        {"zwei mit Pause", 2, 30, 5, false, "Spielzeit: 2x 15 Minuten, 5 Minuten Pause", "Dienstag, 5. März 2024"},
        {"ungerade Dauer", 2, 25, 2, false, "Spielzeit: 2x 12 Minuten, 2 Minuten Pause", "Dienstag, 5. März 2024"},
        {"ohne Zeiten", 2, 30, 5, true, "Spielzeit: __x ____ Minuten, ____ Minuten Pause", " "},
    };
    for (const tZeitFall& f : faelle) {
        SCOPED_TRACE(f.name);
        q().OhneZeiten.setChecked(f.ohneZeiten);
        q().AnzHalbzeiten.setValue(f.halbzeiten);
        q().HalbzeitPause.setValue(f.pause);
        // The main window keeps the length of two halves even; this sets an odd
        // one past it to see that the odd minute is dropped.
        const THandler handler = q().Spieldauer.OnChange;
        // Without its handler the main window cannot make the length even; restoring it keeps the
        // later cases and tests on normal behaviour.
        q().Spieldauer.OnChange = nullptr;
        q().Spieldauer.setValue(f.dauer);
        q().Spieldauer.OnChange = handler;
        const auto [z1, z2] = fusszeile();
        // Compared as std::string so a failure prints readable text.
        EXPECT_EQ(z1.toStdString(),
                  QString(QStringLiteral("Veranstalter: SV Ölbach --- ") + QString::fromUtf8(f.zeit) +
                          QStringLiteral(" --- Punkte, Tordifferenz, Tore --- ") + QString::fromUtf8(f.datum))
                      .toStdString());
        EXPECT_EQ(z2, QStringLiteral("vom Aufrufer"));
    }
}

// One pitch case: an index of -1 stands for typed text instead of a list entry; zeile2 is the
// expected second footer line.
struct tPlatzFall {
    const char* name;
    bool zweiPlaetze;
    int index1;
    int index2;
    bool gleicherPlatz;
    const char* zeile2;
};

TEST_F(GrNameTest, ZweiteFusszeileNenntDiePlaetze) {
    g().GrName1.setText(QStringLiteral("Gruppe Nord"));
    g().GrName2.setText(QStringLiteral("Gruppe Süd"));
    const tPlatzFall faelle[] = {
        {"ein Platz", false, 0, 3, true, "vom Aufrufer"},
        {"A getippt", true, -1, 3, true, "vom Aufrufer"},
        {"B getippt", true, 0, -1, false, "vom Aufrufer"},
        {"gleicher Platz", true, 0, 3, true, "Platz Gruppe Nord: Platz 1 / Platz Gruppe Süd: Platz 2 rechts"},
        {"wechselnde Plätze", true, 0, 3, false, "Platz A: Platz 1 / Platz B: Platz 2 rechts"},
    };
    for (const tPlatzFall& f : faelle) {
        SCOPED_TRACE(f.name);
        q().ZweiPlaetze.setChecked(f.zweiPlaetze);
        app->EinstellDlg->CheckBoxGruppeAuf1Platz.setChecked(f.gleicherPlatz);
        g().PlatzNameBox1.setItemIndex(f.index1);
        g().PlatzNameBox2.setItemIndex(f.index2);
        if (f.index1 < 0)
            g().PlatzNameBox1.setText(QStringLiteral("Halle"));
        if (f.index2 < 0)
            g().PlatzNameBox2.setText(QStringLiteral("Turnhalle"));
        EXPECT_EQ(fusszeile().second, QString::fromUtf8(f.zeile2));
    }
}

TEST_F(GrNameTest, OhneAutomatikGeltenDieGetipptenZeilen) {
    g().AutoFusszeile.setChecked(false);
    g().Fusszeile1Edit.setText(QStringLiteral("Eintritt frei"));
    g().Fusszeile2Edit.setText(QStringLiteral("Kuchenbuffet"));
    q().ZweiPlaetze.setChecked(true);
    g().PlatzNameBox1.setItemIndex(0);
    g().PlatzNameBox2.setItemIndex(1);
    // With the automatic footer off, the typed lines come back unchanged even though both pitches
    // come from the list.
    EXPECT_EQ(fusszeile(), std::make_pair(QStringLiteral("Eintritt frei"), QStringLiteral("Kuchenbuffet")));
}

TEST_F(GrNameTest, FusszeilenSchalter) {
    g().PlatzNameBox1.setItemIndex(0);
    g().PlatzNameBox2.setItemIndex(2);
    g().AutoFusszeile.setChecked(false);
    EXPECT_TRUE(g().Fusszeile1Edit.Enabled());
    g().AutoFusszeile.setChecked(true);
    EXPECT_FALSE(g().Fusszeile1Edit.Enabled());
    EXPECT_FALSE(g().Fusszeile2Edit.Enabled());
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Wird automatisch erstellt."));
    EXPECT_EQ(g().Fusszeile2Edit.Text(), QStringLiteral("Platzkennung wird eingetragen."));
    // Switched off, the placeholder of line 2 goes; line 1 stays for editing.
    g().AutoFusszeile.setChecked(false);
    EXPECT_EQ(g().Fusszeile2Edit.Text(), QStringLiteral("Leer"));
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Wird automatisch erstellt."));
    // A typed pitch label (no list position) leaves line 2 empty.
    g().PlatzNameBox2.setText(QStringLiteral("Nebenhalle"));
    g().AutoFusszeile.setChecked(true);
    EXPECT_EQ(g().Fusszeile2Edit.Text(), QStringLiteral("Leer"));
}

// One display case: the settings passed to GrNameFormShow, then which fields must be enabled and
// the caption of Label5.
struct tAnzeigeFall {
    const char* name;
    bool zweiGruppen, zweiPlaetze, liga;
    int teams;
    bool grName2, platz2, ligaFelder;
    const char* label;
};

TEST_F(GrNameTest, AnzeigenStelltDieFelderEin) {
    const tAnzeigeFall faelle[] = {
        {"eine Gruppe, ein Platz", false, false, false, 6, false, false, false, "Turniername"},
        {"eine Gruppe, zwei Plätze", false, true, false, 6, false, true, false, "Turniername"},
        {"zwei Gruppen", true, true, false, 12, true, true, false, "Turniername"},
        {"Liga", false, false, true, 9, false, false, true, "Liganame"},
    };
    for (const tAnzeigeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The arguments are two groups, two pitches, league and team count.
        g().GrNameFormShow(f.zweiGruppen, f.zweiPlaetze, f.liga, f.teams);
        EXPECT_TRUE(g().GrName1.Enabled());
        EXPECT_EQ(g().GrName2.Enabled(), f.grName2);
        EXPECT_TRUE(g().PlatzNameBox1.Enabled());
        EXPECT_EQ(g().PlatzNameBox2.Enabled(), f.platz2);
        EXPECT_EQ(g().AufsteigerBisEdit.Enabled(), f.ligaFelder);
        EXPECT_EQ(g().AbsteigerAbEdit.Enabled(), f.ligaFelder);
        EXPECT_EQ(g().Label5.Caption(), QString::fromUtf8(f.label));
        // Relegation is bounded by the team count, and its value is kept within that bound.
        EXPECT_EQ(g().AbsteigerAbEdit.MaxValue(), f.teams);
        EXPECT_LE(g().AbsteigerAbEdit.Value(), f.teams);
        // The first group name field always takes the colour of group 1.
        EXPECT_EQ(g().GrName1.Color(), d().Turniergruppe[1].Gruppenfarbe);
    }
    // The first show lowered relegation from place 20 to the last place, 6; it stays there.
    EXPECT_EQ(g().AbsteigerAbEdit.Value(), 6);
}

TEST_F(GrNameTest, EingabenGehenInDatenUndDruckTexte) {
    const auto& slots = app->DruckDlg->DruckTexte;
    d().Geaendert = false;
    const QString lang = QStringLiteral("Internationales Hallenfußballturnier der E-Jugend");  // 50
    g().TurniernameEdit.setText(lang);
    // The data keeps the first 45 of the 50 characters, while the print title slot takes the full
    // text.
    EXPECT_EQ(d().DerTurniername.text(), lang.left(45));
    EXPECT_EQ(slots[cDruckTextTitel].Caption, lang);
    EXPECT_TRUE(d().Geaendert);
    g().UntertitelEdit.setText(QStringLiteral("Um den Pokal der Stadtwerke"));
    EXPECT_EQ(d().Untertitelname.text(), QStringLiteral("Um den Pokal der Stadtwerke"));
    EXPECT_EQ(slots[cDruckTextUntertitel].Caption, QStringLiteral("Um den Pokal der Stadtwerke"));
    g().AutoFusszeile.setChecked(false);
    g().Fusszeile2Edit.setText(QStringLiteral("Parken am Bad"));
    EXPECT_EQ(slots[cDruckTextFusszeile2].Caption, QStringLiteral("Parken am Bad"));

    // Group names and colours are part of the tournament, so they mark a change.
    d().Geaendert = false;
    g().GrName2.setText(QStringLiteral("Staffel Süd mit einem sehr langen Namen"));
    // Group names are cut to 30 characters: "Staffel Süd mit einem sehr lan" is exactly 30.
    EXPECT_EQ(d().Turniergruppe[2].Gruppenname.text(), QStringLiteral("Staffel Süd mit einem sehr lan"));
    EXPECT_TRUE(d().Geaendert);
    // The first colour answer cancels, so group 1 keeps 0x00FFFF; the second sets 0x0080FF on the
    // group and its name field.
    p.farbAntworten = {std::nullopt, 0x0080FF};
    g().SpeedButton_ColorGr1.Click();
    EXPECT_EQ(d().Turniergruppe[1].Gruppenfarbe, 0x00FFFF);
    g().SpeedButton_ColorGr1.Click();
    EXPECT_EQ(d().Turniergruppe[1].Gruppenfarbe, 0x0080FF);
    EXPECT_EQ(g().GrName1.Color(), 0x0080FF);
    // The relegation colour goes only to its own label; the promotion label keeps 0x00FF00.
    p.farbAntworten = {0x112233};
    g().AbsteigerColorBtn.Click();
    EXPECT_EQ(g().AbsteigerAbLabel.Color(), 0x112233);
    EXPECT_EQ(g().AufsteigerBisLabel.Color(), 0x00FF00);

    // What the window does itself is no change of the tournament.
    d().Geaendert = false;
    // Showing the window must not mark the tournament as changed.
    g().GrNameFormShow(true, true, false, 8);
    EXPECT_FALSE(d().Geaendert);
    // Showing takes the print slots back into the fields, fonts at 8 points.
    EXPECT_EQ(g().TurniernameEdit.Text(), lang);
    EXPECT_EQ(g().TurniernameEdit.FontStr(), QStringLiteral("Matura MT Script Capitals,8,1,$00000000"));
}

// The file has only a [Turnier] section, so loading falls back to the default names, colours and
// pitch texts; promotion becomes 1 and relegation the team count passed in, 7.
TEST_F(GrNameTest, DateiOhneNamensabschnitteLiestVorgaben) {
    g().TurniernameEdit.setText(QStringLiteral("Alt"));
    g().AutoFusszeile.setChecked(false);
    g().PlatzNameBox1.setItemIndex(4);
    const QString pfad = datei(QStringLiteral("leer.qvo"));
    ASSERT_TRUE(DateiSchreiben(pfad, "[Turnier]\r\nAnzMannschaften=7\r\n"));
    g().GrNameLaden(TIniSitzung(pfad), 7);
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Das größte Turnier aller Zeiten"));
    EXPECT_EQ(d().Untertitelname.text(), QStringLiteral("Wir hoffen auf einen fairen Turnierverlauf"));
    EXPECT_EQ(d().Turniergruppe[1].Gruppenname.text(), QStringLiteral("Gruppe A"));
    EXPECT_EQ(d().Turniergruppe[2].Gruppenname.text(), QStringLiteral("Gruppe B"));
    EXPECT_EQ(d().Turniergruppe[1].Gruppenfarbe, 0x00FFFF);
    EXPECT_EQ(d().Turniergruppe[2].Gruppenfarbe, 0x00FF00);
    // The default pitch names arrive as typed text, so the list position is -1.
    EXPECT_EQ(g().PlatzNameBox1.ItemIndex(), -1);
    EXPECT_EQ(g().PlatzNameBox1.Text(), QStringLiteral("A: Platz 1"));
    EXPECT_EQ(g().PlatzNameBox2.Text(), QStringLiteral("B: Platz 2"));
    EXPECT_TRUE(g().AutoFusszeile.Checked());
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Leer"));
    EXPECT_EQ(g().AufsteigerBisEdit.Value(), 1);
    EXPECT_EQ(g().AbsteigerAbEdit.Value(), 7);
    EXPECT_EQ(app->DruckDlg->DruckTexte[cDruckTextTitel].Caption, QStringLiteral("Das größte Turnier aller Zeiten"));
}

TEST_F(GrNameTest, SpeichernUndLadenMitListenpositionUndGetipptemText) {
    g().TurniernameEdit.setText(QStringLiteral("Pfingstturnier Müllheim"));
    g().GrName1.setText(QStringLiteral("Gruppe Ä"));
    g().PlatzNameBox1.setItemIndex(2);
    g().PlatzNameBox2.setText(QStringLiteral("Halle \"Süd\""));
    g().AufsteigerBisEdit.setValue(3);
    g().AbsteigerAbEdit.setValue(8);
    g().AutoFusszeile.setChecked(false);
    g().Fusszeile1Edit.setText(QStringLiteral("Grillstand geöffnet"));
    const QString pfad = datei(QStringLiteral("namen.qvo"));
    {
        // The braces end the session before the file is changed directly below.
        TIniSitzung sitzung(pfad);
        g().GrNameSpeichern(sitzung);
    }
    // A list position wins over the stored text of the same pitch.
    MyWritePrivateProfileString(QStringLiteral("PlatzkennungA"), QStringLiteral("Name"), QStringLiteral("Falsch"),
                                pfad);

    // Resets the window to defaults in between, so the load below has to bring back every value
    // itself.
    g().GrNameInitialisieren(true);
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Liga Spielbetrieb"));
    EXPECT_EQ(g().PlatzNameBox1.ItemIndex(), -1);
    EXPECT_TRUE(g().PlatzNameBox1.Text().isEmpty());
    // The switch was off: turning it on shows the placeholder at once.
    EXPECT_TRUE(g().AutoFusszeile.Checked());
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Wird automatisch erstellt."));

    // Loads with 10 teams, so the stored relegation place 8 stays within range.
    g().GrNameLaden(TIniSitzung(pfad), 10);
    EXPECT_EQ(d().DerTurniername.text(), QStringLiteral("Pfingstturnier Müllheim"));
    EXPECT_EQ(d().Turniergruppe[1].Gruppenname.text(), QStringLiteral("Gruppe Ä"));
    EXPECT_EQ(g().PlatzNameBox1.ItemIndex(), 2);
    EXPECT_EQ(g().PlatzNameBox1.Text(), QStringLiteral("Platz 2"));
    EXPECT_EQ(g().PlatzNameBox2.ItemIndex(), -1);
    // Text with quotes survives the round trip through the file.
    EXPECT_EQ(g().PlatzNameBox2.Text(), QStringLiteral("Halle \"Süd\""));
    EXPECT_EQ(g().AufsteigerBisEdit.Value(), 3);
    EXPECT_EQ(g().AbsteigerAbEdit.Value(), 8);
    EXPECT_FALSE(g().AutoFusszeile.Checked());
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Grillstand geöffnet"));
}

TEST_F(GrNameTest, NeuePlatznamenBehaltenDieListenposition) {
    g().PlatzNameBox1.setItemIndex(3);
    QStringList neu;
    for (int i = 1; i <= 10; ++i)
        neu << QStringLiteral("Feld %1").arg(i);
    // Replacing the names keeps index 3, so the box now shows the new fourth entry, "Feld 4".
    g().PlatznamenEintragen(neu);
    EXPECT_EQ(g().PlatzNameBox1.ItemIndex(), 3);
    EXPECT_EQ(g().PlatzNameBox1.Text(), QStringLiteral("Feld 4"));
    EXPECT_EQ(g().PlatzNameBox2.Items(), neu);
}

TEST_F(GrNameTest, NamenKnopfNachDemBerechnen) {
    // The names button stays disabled until a schedule has been computed.
    EXPECT_FALSE(q().GrNameBtn.Enabled());
    q().BerechnenBtn.Click();
    ASSERT_TRUE(q().GrNameBtn.Enabled());
    q().ZweiGruppen.setChecked(true);
    q().BerechnenBtn.Click();
    q().GrNameBtn.Click();
    EXPECT_TRUE(g().GrName2.Enabled());
    // The click shows the window and closes it before returning.
    EXPECT_FALSE(g().Visible());
    // Closing applies the footer switch again.
    EXPECT_EQ(g().Fusszeile1Edit.Text(), QStringLiteral("Wird automatisch erstellt."));
}

// Closing the window brings new names and colours to every window that shows
// them, not only to the next computation.
TEST_F(GrNameTest, NamenUndFarbenErreichenDieOffenenFenster) {
    q().ZweiGruppen.setChecked(true);
    q().AnzMannschaften.setValue(6);
    q().BerechnenBtn.Click();
    q().ErgebnisBtnClick();
    ASSERT_TRUE(app->TabelleDlg->Visible());
    // Gives the final-results window the tournament name and six teams, so its tree shows the name
    // that the later check expects to change.
    app->EndergebnisDlg->TeilnehmerzahlSetzen(d().DerTurniername.text(), 6);
    const TColor gruppeB = d().Turniergruppe[2].Gruppenfarbe;

    p.farbAntworten = {0x0080FF};
    g().SpeedButton_ColorGr1.Click();
    g().TurniernameEdit.setText(QStringLiteral("Hallen Cup 2025"));
    g().GrName1.setText(QStringLiteral("Nord"));
    g().OkBtn.Click();

    // Six teams in two groups give three per group: fields 1 and 3 belong to group A and take its
    // new colour, field 4 to group B, and field 7 lies beyond the six teams.
    EXPECT_EQ(q().Edit[1]->Color(), 0x0080FF);
    EXPECT_EQ(q().Edit[3]->Color(), 0x0080FF);
    EXPECT_EQ(q().Edit[4]->Color(), gruppeB);
    EXPECT_EQ(q().Edit[7]->Color(), 0xC0C0C0);  // beyond the team count
    // Row 1 of the standings holds a team of group A.
    EXPECT_EQ(app->TabelleDlg->TabellenInhalt[1].Name->Color(), 0x0080FF);
    // Each group has its own result list window, coloured by its group.
    EXPECT_EQ(app->ErgebnisListeDlg->ButtonPanelFarbe, 0x0080FF);
    EXPECT_EQ(app->ErgebnisListeDlg2->ButtonPanelFarbe, gruppeB);
    EXPECT_TRUE(app->ErgebnisListeDlg->Caption().startsWith(QStringLiteral("Ergebnisse - Nord - ")));
    EXPECT_TRUE(app->TabelleDlg->Caption().startsWith(QStringLiteral("Tabelle - Hallen Cup 2025 - ")));
    EXPECT_EQ(app->EndergebnisDlg->TreeViewEndstand.Eintrag(0), QStringLiteral("Hallen Cup 2025"));
}

}  // namespace
