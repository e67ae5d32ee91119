// The final-round settings window: enabling rules, spin bounds, counts and
// message, manual times, file keys and the main window's hooks.

#include "scheduling/Turnierdauer.h"
#include "settings/GrName.h"
#include "support/INITutils.h"
#include "support/WinReg.h"
#include "tests/common/BindungPruefen.h"
#include "tests/finals/EndrundenUmgebung.h"

#include <QFile>

namespace {

using EndrundenPlanungTest = EndrundenTest;

// Pairs each settings control with the field of d().EndrundenPlanung that BindungPruefen checks it
// against; by the test's name, the field must already hold the new value by the time the control's
// own handler runs.
TEST_F(EndrundenPlanungTest, PlanungStehtImSatzBevorIhrHandlerLaeuft) {
    turnier(10, true);
    pl().Show();
    // A const reference, not a copy, so every later read sees the record as the controls have just
    // changed it.
    const tEndrundenPlanung& plan = d().EndrundenPlanung;
    BindungPruefen(pl().MitEndrunde, plan.MitEndrunde);
    BindungPruefen(pl().MitZwRunde, plan.MitZwRunde);
    BindungPruefen(pl().MitPlatzierungsspielen, plan.MitPlatzierungsspielen);
    // With an intermediate round the one-pitch switch is free to change.
    pl().MitZwRunde.setChecked(true);
    BindungPruefen(pl().CheckBoxEndrEinPlatz, plan.EinPlatz);
    BindungPruefen(pl().CheckBoxEndrundenZeitManuell, plan.ZeitManuell);
    BindungPruefen(pl().Spieldauer, plan.Spieldauer);
    BindungPruefen(pl().SpielPause, plan.SpielPause);
    BindungPruefen(pl().Zeitversatz, plan.Zeitversatz);
    // What the final round plays on follows the switch and the main window.
    for (const bool einPlatz : {true, false}) {
        pl().CheckBoxEndrEinPlatz.setChecked(einPlatz);
        // For both states of the switch, the record (given the main window's two-pitch setting)
        // and the window must each report the opposite of the one-pitch box.
        EXPECT_EQ(plan.AufZweiPlaetzen(d().Parameter.ZweiPlaetze), !einPlatz);
        EXPECT_EQ(pl().AufZweiPlaetzen(), !einPlatz);
    }
}

TEST_F(EndrundenPlanungTest, ZehnTeamsZwischenrundeUndPlatzierungBisSechs) {
    turnier(10, false);
    pl().Show();
    pl().MitZwRunde.setChecked(true);
    EXPECT_TRUE(pl().MitEndrunde.Checked());
    // Four intermediate places are played in 2 games, half the places.
    pl().AdvSpinEditAnzZwiRundenPlaetze.setValue(4);
    EXPECT_EQ(d().AnzZwischenrundenSpiele, 2);
    pl().MitPlatzierungsspielen.setChecked(true);
    // With places 1 to 4 taken by the intermediate round, placement starts at 5, so the smallest
    // range is places 5 and 6, hence the minimum and value of 6.
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.MinValue(), 6);
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.Value(), 6);
    EXPECT_EQ(pl().LabelPlatzierungsspiele.Caption(), QStringLiteral("Platz 5 -"));
    EXPECT_EQ(d().PlatzierungsSpieleBisPlatz, 6);
    // Up to place 6 means 6 / 2 = 3 placement games, and the total is the 2 intermediate games
    // plus these 3, giving 5.
    EXPECT_EQ(d().AnzPlatzierungsSpiele, 3);
    EXPECT_EQ(d().AnzEndrundenSpiele, 5);
    EXPECT_EQ(pl().LabelAnzEndrundenSpiele.Caption(), QStringLiteral("Es müssen 5 Endrundenspiele angesetzt werden."));
}

TEST_F(EndrundenPlanungTest, SpielzahlenUndMeldungJeAuswahl) {
    struct Fall {
        tEndrundenWahl wahl;
        bool mitEndrunde;
        int bisPlatz, P, gesamt;
        const char* meldung;
    };
    // In each row the total is half the intermediate places plus half of bisPlatz: 8 places give 4
    // + 4 = 8, and 4 places with placement up to 12 give 2 + 6 = 8.
    const Fall faelle[] = {
        {{}, false, 2, 0, 0, "Es finden keine Endrundenspiele statt."},
        {{}, true, 2, 1, 1, "Es muss 1 Endrundenspiel angesetzt werden."},
        {{true, 8, false, 4, true}, true, 8, 4, 8, "Es müssen 8 Endrundenspiele angesetzt werden."},
        {{false, 4, true, 8, true}, true, 8, 4, 4, "Es müssen 4 Endrundenspiele angesetzt werden."},
        {{true, 4, true, 12, false}, true, 12, 6, 8, "Es müssen 8 Endrundenspiele angesetzt werden."},
    };
    // One tournament of 16 teams for all rows, so each endrunde call must overwrite what the
    // previous row left behind.
    turnier(16, true);
    for (const Fall& f : faelle) {
        endrunde(f.wahl);
        // With the final round switched off, bisPlatz stays 2 but no game is counted, as the first
        // row expects.
        if (!f.mitEndrunde)
            pl().MitEndrunde.setChecked(false);
        EXPECT_EQ(d().PlatzierungsSpieleBisPlatz, f.bisPlatz) << f.meldung;
        EXPECT_EQ(d().AnzPlatzierungsSpiele, f.P) << f.meldung;
        EXPECT_EQ(d().AnzEndrundenSpiele, f.gesamt) << f.meldung;
        EXPECT_EQ(pl().LabelAnzEndrundenSpiele.Caption(), QString::fromUtf8(f.meldung));
    }
}

TEST_F(EndrundenPlanungTest, GrenzenFolgenDerTeamzahl) {
    turnier(7, false);
    // The value 20 is set while the window is hidden; after Show it has been brought down to the
    // bound of 4 that seven teams give.
    pl().AdvSpinEditAnzZwiRundenPlaetze.setValue(20);
    pl().Show();
    EXPECT_EQ(pl().AdvSpinEditAnzZwiRundenPlaetze.MaxValue(), 4);
    EXPECT_EQ(pl().AdvSpinEditAnzZwiRundenPlaetze.Value(), 4);
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.MaxValue(), 6);
    pl().Close();

    // Nine teams, intermediate round of eight: no place is left for placement games.
    q().AnzMannschaften.setValue(9);
    pl().Show();
    pl().MitPlatzierungsspielen.setChecked(true);
    pl().MitZwRunde.setChecked(true);
    pl().AdvSpinEditAnzZwiRundenPlaetze.setValue(8);
    // With eight intermediate places, placement would start at place 9, the last of nine teams, so
    // the switch is cleared and locked rather than left pointing at a range that cannot be played.
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.MaxValue(), 8);
    EXPECT_FALSE(pl().MitPlatzierungsspielen.Checked());
    EXPECT_FALSE(pl().MitPlatzierungsspielen.Enabled());
    EXPECT_EQ(pl().LabelPlatzierungsspiele.Caption(), QStringLiteral("Platz 9 -"));

    // Without the intermediate round the placement games start at place 3 again.
    pl().MitZwRunde.setChecked(false);
    // The minimum of 4 is the range of places 3 and 4.
    EXPECT_TRUE(pl().MitPlatzierungsspielen.Enabled());
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.MinValue(), 4);
    EXPECT_EQ(pl().LabelPlatzierungsspiele.Caption(), QStringLiteral("Platz 3 -"));
    EXPECT_EQ(d().AnzZwischenrundenSpiele, 0);
}

TEST_F(EndrundenPlanungTest, FinaleAllein_AufEinemPlatzOhneZeitversatz) {
    turnier(10, true);
    pl().Show();
    pl().MitZwRunde.setChecked(true);
    pl().CheckBoxEndrEinPlatz.setChecked(false);
    // A nonzero offset is set first so that its reset to 0 below can be seen.
    pl().Zeitversatz.setValue(6);
    EXPECT_TRUE(pl().Zeitversatz.Enabled());
    EXPECT_TRUE(pl().ImagePlatz2.Visible());
    // Without the intermediate round and placement games only the final remains, a single game, so
    // one pitch is forced and locked, the offset is cleared and disabled, and the second pitch
    // picture is hidden.
    pl().MitZwRunde.setChecked(false);
    EXPECT_TRUE(pl().MitEndrunde.Checked());
    EXPECT_EQ(d().AnzEndrundenSpiele, 1);
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_FALSE(pl().CheckBoxEndrEinPlatz.Enabled());
    EXPECT_FALSE(pl().Zeitversatz.Enabled());
    EXPECT_EQ(pl().Zeitversatz.Value(), 0);
    EXPECT_FALSE(pl().ImagePlatz2.Visible());
    // A click on the pitch pictures cannot put the final on two pitches.
    pl().ImagePlatz1Click();
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
}

TEST_F(EndrundenPlanungTest, FreigabenFolgenGruppenUndPlaetzen) {
    // The sequence false, true, false checks that enabling follows the groups switch in both
    // directions.
    for (const bool zweiGruppen : {false, true, false}) {
        // Two groups bring two pitches with them.
        q().ZweiGruppen.setChecked(zweiGruppen);
        EXPECT_EQ(q().EndrundenplanungBtn.Enabled(), zweiGruppen);
        EXPECT_EQ(pl().MitZwRunde.Enabled(), zweiGruppen);
        EXPECT_EQ(pl().ImagePlatz1.Enabled(), zweiGruppen);
        EXPECT_EQ(pl().ImagePlatz2.Enabled(), zweiGruppen);
        EXPECT_TRUE(pl().MitEndrunde.Enabled());
        EXPECT_FALSE(pl().AdvSpinEditAnzZwiRundenPlaetze.Enabled());
    }
    q().ZweiGruppen.setChecked(true);
    pl().MitZwRunde.setChecked(true);
    pl().CheckBoxEndrEinPlatz.setChecked(false);
    pl().Zeitversatz.setValue(4);
    // Losing the main window's second pitch forces one pitch and a zero offset.
    q().ZweiPlaetze.setChecked(false);
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_FALSE(pl().Zeitversatz.Enabled());
    EXPECT_EQ(pl().Zeitversatz.Value(), 0);
    q().ZweiPlaetze.setChecked(true);
    // Restoring the second pitch brings back the unchecked state chosen at 426, so the forced
    // value does not overwrite the user's choice.
    EXPECT_FALSE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_TRUE(pl().Zeitversatz.Enabled());
    pl().MitZwRunde.setChecked(false);
    pl().MitPlatzierungsspielen.setChecked(true);
    EXPECT_TRUE(pl().AdvSpinEditAnzPlatzierungsPlaetze.Enabled());
    // Placement games also show up in the time planner, as the picker for the first final-round
    // game and the label of the last one.
    EXPECT_TRUE(app->TurnierdauerDlg->AdvDateTimePickerErstesEndrSpiel.Visible());
    EXPECT_EQ(app->TurnierdauerDlg->Zeitleiste.Marke(tliLetztesEndrSpiel).Label,
              QStringLiteral("Letztes Endrundenspiel"));
    // One group: no final round (its group B would not exist).
    q().ZweiGruppen.setChecked(false);
    EXPECT_FALSE(pl().MitEndrunde.Checked());
    EXPECT_FALSE(pl().MitPlatzierungsspielen.Checked());
    EXPECT_FALSE(app->TurnierdauerDlg->AdvDateTimePickerErstesEndrSpiel.Visible());
    // The league switch turns the final round off as well.
    q().ZweiGruppen.setChecked(true);
    pl().MitZwRunde.setChecked(true);
    q().ManuellePlanerstellung.setChecked(true);
    EXPECT_FALSE(pl().MitEndrunde.Checked());
    EXPECT_FALSE(pl().MitZwRunde.Checked());
    // The league switch clears both round switches and leaves the final round on one pitch.
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
}

TEST_F(EndrundenPlanungTest, ManuelleZeitenMeldungNurBeiSichtbaremFenster) {
    p.meldungen.clear();
    // The window is not shown yet: the panel hides, but no message appears.
    pl().CheckBoxEndrundenZeitManuell.setChecked(true);
    EXPECT_FALSE(pl().PanelEndrZeiten.Visible());
    EXPECT_TRUE(p.meldungen.empty());
    pl().CheckBoxEndrundenZeitManuell.setChecked(false);
    EXPECT_TRUE(pl().PanelEndrZeiten.Visible());
    pl().Show();
    // Once the window is visible the same click raises exactly one information message.
    pl().CheckBoxEndrundenZeitManuell.setChecked(true);
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, QStringLiteral("Die Endrundenzeiten können nur manuell geändert werden.\n"
                                                  "Bitte klicke mit der rechten-Maus-Taste in das entsprechende\n"
                                                  "Zeitfeld der Endrundenübersicht."));
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtInformation);
}

TEST_F(EndrundenPlanungTest, ZweiHalbzeitenHaltenDieSpieldauerGeradeOhneAenderungZuVerlieren) {
    q().AnzHalbzeiten.setValue(2);
    // Editing a team name marks the tournament as changed, so the check at 479 can show that Show
    // keeps that mark.
    q().Edit[1]->setText(QStringLiteral("Neu"));
    ASSERT_TRUE(d().Geaendert);
    pl().Spieldauer.setValue(13);
    pl().Show();
    // With two halves the odd 13 is raised to the even 14 on Show, and the step becomes 2; back to
    // one half the step is 1 again.
    EXPECT_EQ(pl().Spieldauer.Value(), 14);
    EXPECT_EQ(pl().Spieldauer.Increment(), 2);
    EXPECT_TRUE(d().Geaendert);
    pl().Close();
    q().AnzHalbzeiten.setValue(1);
    pl().Show();
    EXPECT_EQ(pl().Spieldauer.Increment(), 1);
}

TEST_F(EndrundenPlanungTest, DatenFuerDieSpieluhr) {
    q().ZweiGruppen.setChecked(true);
    pl().MitZwRunde.setChecked(true);
    q().AnzHalbzeiten.setValue(2);
    // Each pair is a final-round game length and the minutes expected under SpielzeitEndRd with
    // two halves.
    for (const auto& [dauer, minuten] : {std::pair{15, 8}, std::pair{13, 6}, std::pair{16, 8}}) {
        pl().Spieldauer.setValue(dauer);
        q().DatenFuerChronolixMerken();
        EXPECT_EQ(d().Registrierung->ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("SpielzeitEndRd"), -1),
                  minuten)
            << dauer;
    }
    pl().CheckBoxEndrEinPlatz.setChecked(false);
    q().DatenFuerChronolixMerken();
    // The default passed is true, so reading false proves the value was written.
    EXPECT_FALSE(d().Registrierung->ReadBool(QStringLiteral("Quorvel"), QStringLiteral("EndrundeEinPlatz"), true));
}

TEST_F(EndrundenPlanungTest, EndrundenKnopfNachDemBerechnenNurMitEndrunde) {
    turnier(10, false);
    EXPECT_FALSE(q().EndrundenBtn.Enabled());
    endrunde({});
    EXPECT_FALSE(q().EndrundenBtn.Enabled());  // a change waits for the next computation
    // Only a computation enables the final-round button, and only while a final round is planned.
    q().BerechnenBtnClick();
    EXPECT_TRUE(q().EndrundenBtn.Enabled());
    q().EndrundenBtn.Click();
    EXPECT_TRUE(e().Visible());
    // Any change of the tournament hides the final-round windows.
    q().Spieldauer.setValue(12);
    EXPECT_FALSE(e().Visible());
    EXPECT_FALSE(app->EndergebnisDlg->Visible());
}

TEST_F(EndrundenPlanungTest, FusszeileNenntDenPlatzDerEndrunde) {
    turnier(10, true);
    TGrNameDlg& namen = *app->GrNameDlg;
    namen.PlatzNameBox1.setItemIndex(0);
    namen.PlatzNameBox2.setItemIndex(1);
    const QString A = namen.PlatzNameBox1.Text();
    // z2 starts non-empty, so the checks see what AutoFusszeileErstellen leaves in it.
    auto zeile2 = [&namen] {
        QString z1, z2 = QStringLiteral("vom Aufrufer");
        namen.AutoFusszeileErstellen(z1, z2);
        return z2;
    };
    EXPECT_FALSE(zeile2().contains(QStringLiteral("Endrunde")));
    endrunde({});  // a final only: on one pitch
    // A final alone plays on one pitch, and the footer names pitch 1's chosen name as that pitch.
    EXPECT_TRUE(zeile2().endsWith(QStringLiteral(" / Endrunde auf Platz: ") + A)) << zeile2().toStdString();
    endrunde({true, 4, false, 4, false});
    // With an intermediate round on two pitches the footer names no final-round pitch.
    EXPECT_FALSE(zeile2().contains(QStringLiteral("Endrunde")));
}

class EndrundenDateiTest : public EndrundenTest {
protected:
    // Saves, resets the tournament so nothing loaded could be a leftover, then opens through the
    // button path with the last file and its folder (ending in '/') set as the open action
    // expects.
    QString speichernUndOeffnen() {
        const QString pfad = datei(QStringLiteral("endrunde.qvo"));
        EXPECT_TRUE(q().TurnierSpeichern(pfad));
        q().TurnierInitialisieren(false);
        d().LetzteDatei = pfad;
        d().LetzterPfad = QFileInfo(pfad).path() + u'/';
        q().TurnierOeffnenBtnClick(false);
        return pfad;
    }
};

TEST_F(EndrundenDateiTest, EinstellungenUndZellenUeberstehenSpeichernUndLaden) {
    turnier(10, true);
    endrunde({true, 4, true, 6, false});
    pl().Spieldauer.setValue(14);
    pl().SpielPause.setValue(3);
    pl().Zeitversatz.setValue(2);
    gruppenTabellen();
    e().ZwrPlatz1.setCells(cZwrSchiri, 1, QStringLiteral("Hans"));
    e().ZwrPlatz2.setCells(cZwrErgebnis, 1, QStringLiteral("3 : 0"));
    e().Platz2.setCells(cEndrundeSchiri, 1, QStringLiteral("Grete"));
    e().Platz1.setCells(cEndrundeErgebnis, 2, QStringLiteral("2 : 1"));
    // Manual times are switched on before a time cell is written into the grid.
    pl().CheckBoxEndrundenZeitManuell.setChecked(true);
    e().Platz1.setCells(cEndrundeZeit, 1, QStringLiteral("17:45"));
    const QString pfad = speichernUndOeffnen();

    EXPECT_TRUE(pl().MitEndrunde.Checked());
    EXPECT_TRUE(pl().MitZwRunde.Checked());
    EXPECT_TRUE(pl().MitPlatzierungsspielen.Checked());
    EXPECT_FALSE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.Value(), 6);
    EXPECT_EQ(pl().Spieldauer.Value(), 14);
    EXPECT_EQ(pl().SpielPause.Value(), 3);
    EXPECT_EQ(pl().Zeitversatz.Value(), 2);
    EXPECT_TRUE(pl().CheckBoxEndrundenZeitManuell.Checked());
    EXPECT_EQ(e().ZwrPlatz1.Cells(cZwrSchiri, 1), QStringLiteral("Hans"));
    EXPECT_EQ(e().ZwrPlatz2.Cells(cZwrErgebnis, 1), QStringLiteral("3 : 0"));
    EXPECT_EQ(e().Platz2.Cells(cEndrundeSchiri, 1), QStringLiteral("Grete"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QStringLiteral("2 : 1"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeZeit, 1), QStringLiteral("17:45"));
    // Opening a file leaves the tournament unchanged.
    EXPECT_FALSE(d().Geaendert);

    // Keys of one row in the order referee, result, time; the Boolean in its own encoding.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // Within row 2 of pitch A the keys must come as referee, then result, then time.
    const qsizetype schiri = inhalt.indexOf("PlatzAEndrundenSchiri2=");
    EXPECT_LT(schiri, inhalt.indexOf("PlatzAEndrundenErgebnis2=2 : 1"));
    EXPECT_LT(inhalt.indexOf("PlatzAEndrundenErgebnis2="), inhalt.indexOf("PlatzAEndrundenZeit2="));
    // Most switches are written as Ja/Nein, but the manual-times flag as True, each line ending in
    // CRLF.
    EXPECT_TRUE(inhalt.contains("MitEndrunde=Ja\r\n"));
    EXPECT_TRUE(inhalt.contains("EndrundeEinPlatz=Nein\r\n"));
    EXPECT_TRUE(inhalt.contains("AnzZwiRundenPlaetze=4\r\n"));
    EXPECT_TRUE(inhalt.contains("EndrundenZeitManuell=True\r\n"));
}

TEST_F(EndrundenDateiTest, FehlendeSchluesselGebenDieVorgaben) {
    const QString pfad = datei(QStringLiteral("leer.qvo"));
    // The file holds only two groups and 12 teams; every final-round key is missing.
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("ZweiGruppen"), QStringLiteral("Ja"), pfad);
    MyWritePrivateProfileInt(QStringLiteral("Turnier"), QStringLiteral("AnzMannschaften"), 12, pfad);
    d().LetzteDatei = pfad;
    d().LetzterPfad = QFileInfo(pfad).path() + u'/';
    q().TurnierOeffnenBtnClick(false);
    EXPECT_FALSE(pl().MitEndrunde.Checked());
    // "Nein", but without a final round the action keeps it on one pitch.
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
    // Missing keys give 5 minutes of play and 1 minute of pause.
    EXPECT_EQ(pl().Spieldauer.Value(), 5);
    EXPECT_EQ(pl().SpielPause.Value(), 1);
    EXPECT_FALSE(pl().CheckBoxEndrundenZeitManuell.Checked());
    // "AnzZwiRundenPlaetze" 20 with 12 teams: lowered to the group places that exist.
    EXPECT_EQ(pl().AdvSpinEditAnzZwiRundenPlaetze.Value(), 12);
    EXPECT_EQ(pl().AdvSpinEditAnzPlatzierungsPlaetze.Value(), 12);
    pl().Show();
    // Showing the window does not move the lowered value again.
    EXPECT_EQ(pl().AdvSpinEditAnzZwiRundenPlaetze.Value(), 12);
}

TEST_F(EndrundenDateiTest, EndrundeOhneZweiGruppenWirdNichtGeladen) {
    const QString pfad = datei(QStringLiteral("eine.qvo"));
    // The final-round keys say Ja, but with no ZweiGruppen key the file has one group, so neither
    // switch is loaded and the button stays off.
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("MitEndrunde"), QStringLiteral("Ja"), pfad);
    MyWritePrivateProfileString(QStringLiteral("Turnier"), QStringLiteral("MitZwRunde"), QStringLiteral("Ja"), pfad);
    d().LetzteDatei = pfad;
    d().LetzterPfad = QFileInfo(pfad).path() + u'/';
    q().TurnierOeffnenBtnClick(false);
    EXPECT_FALSE(pl().MitEndrunde.Checked());
    EXPECT_FALSE(pl().MitZwRunde.Checked());
    EXPECT_FALSE(q().EndrundenBtn.Enabled());
}

TEST_F(EndrundenDateiTest, NeuesTurnierLeertAlleSchiriUndErgebnisZellen) {
    turnier(18, true);
    // 18 teams with 16 intermediate places and placement up to 18 give every grid more than four
    // rows, so clearing is checked on many rows.
    endrunde({true, 16, true, 18, false});
    for (TEndrundenGitter* g : e().Gitter()) {
        ASSERT_GT(g->RowCount(), 4) << g->objectName().toStdString();
        for (int r = 1; r < g->RowCount(); ++r) {
            g->setCells(cEndrundeSchiri, r, QStringLiteral("S"));
            g->setCells(cEndrundeErgebnis, r, QStringLiteral("1:0"));
        }
    }
    // The main window's game length is changed before the reset, yet the final-round length comes
    // back as 10.
    q().Spieldauer.setValue(20);
    q().TurnierInitialisieren(false);
    EXPECT_EQ(pl().Spieldauer.Value(), 10);
    EXPECT_FALSE(pl().CheckBoxEndrundenZeitManuell.Checked());
    // Every row from 1 on, in every grid, must have its referee and result cells empty after the
    // reset.
    for (TEndrundenGitter* g : e().Gitter())
        for (int r = 1; r < g->RowCount(); ++r) {
            EXPECT_TRUE(g->Cells(cEndrundeSchiri, r).isEmpty()) << g->objectName().toStdString() << r;
            EXPECT_TRUE(g->Cells(cEndrundeErgebnis, r).isEmpty()) << g->objectName().toStdString() << r;
        }
    // Neither final-standings window counts as initialised after the reset.
    EXPECT_FALSE(app->EndergebnisDlg->initialisiert);
    EXPECT_FALSE(app->EndergebnisDlg2->initialisiert);
}

}  // namespace
