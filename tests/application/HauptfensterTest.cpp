/*
 * Drives the main window's controls through the shared application fixture and checks how their
 * handlers spread into other controls, into the tournament record, into the settings store and
 * into the recorded messages. Questions take the answers queued before the call that asks them.
 * The change flag Geaendert and the status bar panels are read directly, so the tests also pin
 * down what the user sees. Tests that touch several controls depend on the order of the steps,
 * since one control's handler can change another's value or limits.
 */
#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "printing/Spinnen.h"
#include "results/Tabelle.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"

namespace {

using HauptfensterTest = TAnwendungsTest;

// Manual planning raises the team limit to 20, forces home and away games, disables two groups and
// the pause, and shows the league picture instead of the date panel.
TEST_F(HauptfensterTest, LigaUndGruppenSetzenDieHoechstzahlDerMannschaften) {
    q().ManuellePlanerstellung.setChecked(true);
    q().AnzMannschaften.setValue(20);
    EXPECT_EQ(q().AnzMannschaften.Value(), 20);
    EXPECT_TRUE(q().MitHinRueckSpielen.Checked());
    EXPECT_FALSE(q().ZweiGruppen.Enabled());
    EXPECT_FALSE(q().SpielPause.Enabled());
    EXPECT_TRUE(q().LigaBild.Visible());
    EXPECT_FALSE(q().DatumPanel.Visible());
    q().ManuellePlanerstellung.setChecked(false);
    // Leaving manual planning clamps the 20 teams down to 10.
    EXPECT_EQ(q().AnzMannschaften.Value(), 10);
    EXPECT_FALSE(q().MitHinRueckSpielen.Checked());
    q().ZweiGruppen.setChecked(true);
    EXPECT_TRUE(q().ZweiPlaetze.Checked());
    EXPECT_TRUE(q().Zeitversatz.Enabled());
    EXPECT_TRUE(q().EndrundenplanungBtn.Enabled());
    q().AnzMannschaften.setValue(30);
    // With two groups the limit is 18: asking for 30 yields 18.
    EXPECT_EQ(q().AnzMannschaften.Value(), 18);
    q().ZweiPlaetze.setChecked(false);
    EXPECT_FALSE(q().Zeitversatz.Enabled());
    // Unticking two pitches disables the offset and also resets it to 0.
    EXPECT_EQ(q().Zeitversatz.Value(), 0);
}

// The parameters are data the other windows read: every control writes its
// value into the record before its handler runs, so the handler (and each
// window it calls) already sees the new value.
TEST_F(HauptfensterTest, ParameterStehenImSatzBevorDerHandlerLaeuft) {
    tTurnierParameter& par = d().Parameter;
    // Each pair joins a check box with the bool member of the record it must write; the pointer to
    // member lets one loop check all five.
    const std::pair<TCheckBox*, bool tTurnierParameter::*> schalter[] = {
        {&q().ZweiGruppen, &tTurnierParameter::ZweiGruppen},
        {&q().ZweiPlaetze, &tTurnierParameter::ZweiPlaetze},
        {&q().MitHinRueckSpielen, &tTurnierParameter::MitHinRueckSpielen},
        {&q().OhneZeiten, &tTurnierParameter::OhneZeiten},
        {&q().ManuellePlanerstellung, &tTurnierParameter::ManuellePlanerstellung},
    };
    for (const auto& [box, feld] : schalter) {
        const bool neu = !box->Checked();
        // gesehen starts opposite to the new value, so if the wrapper never runs, or reads the old
        // value, the check fails.
        bool gesehen = !neu;
        // The window's own handler is kept, called from the wrapper so its reactions still run,
        // and put back right after the change.
        const THandler alt = box->OnClick;
        box->OnClick = [&, feld = feld, alt] {
            gesehen = par.*feld;
            if (alt)
                alt();
        };
        box->setChecked(neu);
        box->OnClick = alt;
        EXPECT_EQ(gesehen, neu) << box->objectName().toStdString();
        EXPECT_EQ(par.*feld, box->Checked()) << box->objectName().toStdString();
        // Set back so the next box starts from the fixture's state; this change runs the original
        // handler only.
        box->setChecked(!neu);
    }
    const std::pair<TSpinEdit*, int tTurnierParameter::*> zahlen[] = {
        {&q().AnzMannschaften, &tTurnierParameter::AnzMannschaften},
        {&q().Spieldauer, &tTurnierParameter::Spieldauer},
        {&q().SpielPause, &tTurnierParameter::SpielPause},
    };
    for (const auto& [feld, wert] : zahlen) {
        int gesehen = -1;
        const THandler alt = feld->OnChange;
        feld->OnChange = [&, wert = wert, alt] {
            gesehen = par.*wert;
            if (alt)
                alt();
        };
        // Raising by one is enough to fire OnChange; the value is not set back.
        feld->setValue(feld->Value() + 1);
        feld->OnChange = alt;
        EXPECT_EQ(gesehen, feld->Value()) << feld->objectName().toStdString();
        EXPECT_EQ(par.*wert, feld->Value()) << feld->objectName().toStdString();
    }
    // A handler that changes another control (a league sets the team count) keeps the record whole.
    q().ManuellePlanerstellung.setChecked(true);
    // Ticking manual planning makes its handler also tick home and away games and change the team
    // count; the record must follow those indirect changes too.
    EXPECT_TRUE(par.ManuellePlanerstellung);
    EXPECT_TRUE(par.MitHinRueckSpielen);
    EXPECT_EQ(par.AnzMannschaften, q().AnzMannschaften.Value());
    // The date control uses its own setter; the record must hold the same encoded day.
    q().Turniertag.setWert(q().Turniertag.Wert() + 1);
    EXPECT_EQ(par.Turniertag, q().Turniertag.Wert());
}

TEST_F(HauptfensterTest, HalbzeitenHaltenDieSpieldauerGerade) {
    // With two halves, 11 minutes become 12 and the step becomes 2, so the duration stays even;
    // back to one half, the 12 stays while the half-time pause is reset to 0 and disabled.
    q().Spieldauer.setValue(11);
    q().AnzHalbzeiten.setValue(2);
    EXPECT_EQ(q().Spieldauer.Value(), 12);
    EXPECT_EQ(q().Spieldauer.Increment(), 2);
    EXPECT_TRUE(q().HalbzeitPause.Enabled());
    q().HalbzeitPause.setValue(5);
    q().AnzHalbzeiten.setValue(1);
    EXPECT_EQ(q().Spieldauer.Value(), 12);
    EXPECT_EQ(q().HalbzeitPause.Value(), 0);
    EXPECT_FALSE(q().HalbzeitPause.Enabled());
}

TEST_F(HauptfensterTest, NamenJenseitsDerTeamzahlGehenVerlorenUndFarbenFolgenDenGruppen) {
    q().AnzMannschaften.setValue(6);
    q().Edit[5]->setText(QStringLiteral("Fünf"));
    // Dropping from 6 to 4 teams clears row 5 and greys it out; raising again fills the default
    // names "5. Team" and "6. Team", and "Fünf" does not come back.
    q().AnzMannschaften.setValue(4);
    EXPECT_TRUE(q().Edit[5]->Text().isEmpty());
    EXPECT_FALSE(q().Edit[5]->Enabled());
    EXPECT_EQ(q().Edit[5]->Color(), 0xC0C0C0);
    q().AnzMannschaften.setValue(6);
    EXPECT_EQ(q().Edit[5]->Text(), QStringLiteral("5. Team"));
    EXPECT_EQ(q().Edit[6]->Text(), QStringLiteral("6. Team"));

    q().ZweiGruppen.setChecked(true);
    q().AnzMannschaften.setValue(9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(q().Edit[i]->Color(), i <= 5 ? 0x00FFFF : 0x00FF00) << i;
    q().ZweiGruppen.setChecked(false);
    EXPECT_EQ(q().Edit[7]->Color(), 0xFFFFFF);
}

TEST_F(HauptfensterTest, MischenPermutiertBeideHaelftenGleich) {
    q().ZweiGruppen.setChecked(true);
    q().AnzMannschaften.setValue(9);
    for (int i = 1; i <= 9; ++i)
        q().Edit[i]->setText(QStringLiteral("T%1").arg(i));
    // Draw order 3, 3, 1, 4, 2: r(3)=1, r(1)=2, r(4)=3, r(2)=4.
    std::deque<int> wuerfe = {3, 3, 1, 4, 2};
    // Every draw is asked for a range of 4, the size of one half.
    q().Mischen([&wuerfe](int G) {
        EXPECT_EQ(G, 4);
        const int w = wuerfe.front();
        wuerfe.pop_front();
        return w;
    });
    // Both halves are reordered the same way (T1..T4 become T2, T4, T1, T3 and T5..T8 become T6,
    // T8, T5, T7), while T9 stays last.
    const QStringList erwartet = {QStringLiteral("T2"), QStringLiteral("T4"), QStringLiteral("T1"),
                                  QStringLiteral("T3"), QStringLiteral("T6"), QStringLiteral("T8"),
                                  QStringLiteral("T5"), QStringLiteral("T7"), QStringLiteral("T9")};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(q().Edit[i]->Text(), erwartet[i - 1]) << i;
    EXPECT_TRUE(app->daten.Geaendert);
}

TEST_F(HauptfensterTest, MischenNurNachJa) {
    q().Edit[1]->setText(QStringLiteral("A"));
    q().WuerfelBtnClick();  // answered No
    EXPECT_EQ(q().Edit[1]->Text(), QStringLiteral("A"));
    // The question was asked and the name is unchanged, so shuffling happens only after a
    // confirmation.
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("Die Mannschaften werden nach dem Zufallsprinzip")));
}

TEST_F(HauptfensterTest, VeranstalterNurImLigabetriebMarkierbar) {
    // The flag is cleared first to show that even a click outside league mode, which marks no
    // organiser, counts as a change.
    app->daten.Geaendert = false;
    q().TeamNrLabel[3]->Click();
    EXPECT_EQ(app->daten.VeranstalterMannschaft, 0);
    EXPECT_TRUE(app->daten.Geaendert);
    q().ManuellePlanerstellung.setChecked(true);
    q().TeamNrLabel[3]->Click();
    // In league mode a click marks team 3 and shows its number in red; a second click takes the
    // mark away and turns the colour back to 0.
    EXPECT_EQ(app->daten.VeranstalterMannschaft, 3);
    EXPECT_EQ(q().TeamNrLabel[3]->FontColor(), 0xFF0000);
    q().TeamNrLabel[3]->Click();
    EXPECT_EQ(app->daten.VeranstalterMannschaft, 0);
    EXPECT_EQ(q().TeamNrLabel[3]->FontColor(), 0);
    // A label beyond the team count does nothing.
    q().TeamNrLabel[12]->Click();
    EXPECT_EQ(app->daten.VeranstalterMannschaft, 0);
}

TEST_F(HauptfensterTest, FensterhoeheUndZeilenAb15) {
    q().ManuellePlanerstellung.setChecked(true);
    q().AnzMannschaften.setValue(14);
    // From 15 teams on, each further team adds a 20-pixel row: at 20 teams that is 5 rows beyond
    // 15, so 100 + 395 plus the status bar.
    const int h14 = q().Hoehe;
    EXPECT_FALSE(q().Edit[15]->Visible());
    q().AnzMannschaften.setValue(15);
    EXPECT_EQ(q().Hoehe, h14 + 20);
    EXPECT_TRUE(q().Edit[15]->Visible());
    EXPECT_FALSE(q().Edit[16]->Visible());
    q().AnzMannschaften.setValue(20);
    EXPECT_EQ(q().Hoehe, 5 * 20 + 395 + TQuorvel::StatusBarHoehe);
    EXPECT_EQ(q().SchliessenBtnTop, 5 * 20 + 325);
}

TEST_F(HauptfensterTest, DatenFuerDieSpieluhrImEinstellungsspeicher) {
    // The clock gets the time of one half: 10 minutes in two halves store 5, 30 store 15, and with
    // one half the whole 25 are stored.
    const struct { int dauer, halbzeiten, spielzeit; } faelle[] = {{25, 1, 25}, {10, 2, 5}, {30, 2, 15}};
    for (const auto& f : faelle) {
        q().AnzHalbzeiten.setValue(f.halbzeiten);
        q().Spieldauer.setValue(f.dauer);
        q().DatenFuerChronolixMerken();
        TWinRegistry r(QStringLiteral("Software"));
        EXPECT_EQ(r.ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("Spielzeit"), -1), f.spielzeit);
    }
    q().Edit[2]->setText(QStringLiteral("Eintracht Süd"));
    q().DatenFuerChronolixMerken();
    TWinRegistry r(QStringLiteral("Software"));
    EXPECT_EQ(r.ReadString(QStringLiteral("Quorvel"), QStringLiteral("Team2"), QString()),
              QStringLiteral("Eintracht Süd"));
    // The team count is stored too; 4 is the count the fixture starts with.
    EXPECT_EQ(r.ReadInteger(QStringLiteral("Quorvel"), QStringLiteral("AnzMannschaften"), 0), 4);
}

TEST_F(HauptfensterTest, FeiertageReihumAlleDreiSekunden) {
    q().Turniertag.setWert(Konventionen::EncodeDate(2024, 6, 1));
    const QStringList erwartet = {
        QStringLiteral("Aschermittwoch: 14.02.2024"), QStringLiteral("Karfreitag: 29.03.2024"),
        QStringLiteral("Ostern: 31.03.2024"),         QStringLiteral("Ostermontag: 01.04.2024"),
        QStringLiteral("Himmelfahrt: 09.05.2024"),    QStringLiteral("Pfingsten: 19.05.2024"),
        QStringLiteral("Pfingstmontag: 20.05.2024"),  QStringLiteral("Fronleichnam: 30.05.2024"),
        QStringLiteral("Aschermittwoch: 14.02.2024"),
    };
    // Tag = 0 restarts the cycle, so the first tick shows the first feast whatever ran before.
    q().FeiertagTimer.Tag = 0;
    // Each tick shows the next movable feast of the tournament day's year, 2024; after the eighth
    // tick it wraps back to Ash Wednesday.
    for (const QString& text : erwartet) {
        q().FeiertagTimer.Ausloesen();
        EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Feiertage), text);
    }
    EXPECT_EQ(q().FeiertagTimer.Interval(), 3000);
}

TEST_F(HauptfensterTest, UhrFehltMitMeldungUndDatumInDerVergangenheitWarnt) {
    // With no clock program present the button reports the missing file instead of starting it.
    q().UhrBtn.Click();
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("Datei ")));
    EXPECT_TRUE(p.meldungen.back().text.endsWith(QStringLiteral("chronolix nicht gefunden")));
    q().Turniertag.setWert(Konventionen::EncodeDate(2000, 1, 1));
    q().TurniertagClick();
    EXPECT_EQ(p.meldungen.back().text,
              QStringLiteral(
                  "!!! Achtung !!! Achtung !!! Achtung !!!\nDas eingestellte Datum liegt in der Vergangenheit !!!"));
}

TEST_F(HauptfensterTest, BerechnenBehaeltUngespeicherteAenderungen) {
    q().Edit[1]->setText(QStringLiteral("TSV Mühlhausen"));
    ASSERT_TRUE(d().Geaendert);
    // Computing the plan leaves the typed name flagged as an unsaved change, so closing asks once;
    // answered No, the close may go ahead.
    q().BerechnenBtnClick();
    EXPECT_TRUE(d().Geaendert);
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Geaendert), QStringLiteral("Geändert"));
    p.antworten.push_back(mrNo);
    EXPECT_TRUE(q().FormCloseQuery());
    EXPECT_EQ(p.meldungsTexte().filter(QStringLiteral("Soll der Turnierplan gespeichert werden")).size(), 1);
    // Saved, the computed plan is no change of its own.
    ASSERT_TRUE(q().TurnierSpeichern(datei(QStringLiteral("a.qvo"))));
    // After saving, computing again sets no flag: computing by itself is no change.
    q().BerechnenBtnClick();
    EXPECT_FALSE(d().Geaendert);
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Geaendert), QStringLiteral("-"));
}

TEST_F(HauptfensterTest, StartOhneDateiZeigtKeineAenderung) {
    // Evaluating an empty argument list opens no file and must not flag a change.
    q().AufrufParameterAuswerten({});
    EXPECT_FALSE(d().Geaendert);
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Geaendert), QStringLiteral("-"));
}

TEST_F(HauptfensterTest, NeuesTurnierSchliesstAuchDenSaisonverlauf) {
    app->SpinnenDlg->Show();
    app->TabelleDlg->Show();
    p.antworten.push_back(mrYes);
    // After the Yes, starting a new tournament also hides the two season windows.
    q().NeuesTurnierBtnClick();
    EXPECT_FALSE(app->SpinnenDlg->Visible());
    EXPECT_FALSE(app->TabelleDlg->Visible());
}

}  // namespace
