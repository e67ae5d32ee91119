// Kick-off arithmetic, planned days, the final-round start and the timeline.

#include "tests/scheduling/PlanUmgebung.h"

namespace {

// Fixture with a two-day setup helper and a reader for group A's kick-off column. It also holds
// the warning text and the kick-off list that several tests share.
class TurnierdauerTest : public PlanTest {
protected:
    // Two days 09:00-17:00, a break 12:00-13:00 on day 1; six teams, 30-minute slots.
    void zweiTageEinrichten(int geplanteTage) {
        // The item index is the number of planned days minus one: index 0 gives GeplanteTage 1,
        // and index 2 is the three-day setting. Day 2 is raised first because its pickers are
        // disabled while one day is planned, as the final-round test checks.
        zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(1);
        zeitAendern(tliTag2Start, 9, 0);
        zeitAendern(tliTag2Ende, 17, 0);
        zeitAendern(tliTag1Start, 9, 0);
        zeitAendern(tliTag1Ende, 17, 0);
        zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(true);
        // 20 minutes of play plus 5 of half-time plus 5 between matches make the 30-minute slots.
        // Four teams keep the setup plan short; the tests raise the count to six.
        einstellen({.teams = 4, .spieldauer = 20, .halbzeitPause = 5, .spielPause = 5});
        // The drop to one day comes only after every day-2 time has been set.
        if (geplanteTage == 1)
            zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(0);
        zeiten().AdvDateTimePickerErstesEndrSpiel.setWert(um(1, 13, 0));
        // Warnings from the setup are discarded, so each test counts only its own.
        p.meldungen.clear();
    }
    // Row 0 is the header, so the kick-off texts start at row 1; trimming removes the padding in
    // front of the time.
    QStringList anstoesse() {
        QStringList l;
        for (int r = 1; r < plan().GruppeA.RowCount(); ++r)
            l << plan().GruppeA.Cells(1, r).trimmed();
        return l;
    }
    // Shown when the plan runs past day 1 while only one day is planned.
    const QString warnungTag1 =
        QStringLiteral("Das Turnierende geht über den ersten Turniertag hinaus. Es ist jedoch nur 1 Tag geplant !");
    // Six teams play 15 matches. Six slots run from 09:00 to 11:30. The 12:00 slot falls into the
    // break, so play resumes at 13:00, and eight slots follow up to 16:30. The 17:00 slot reaches
    // the day end, so match 15 kicks off at 09:00 on day 2.
    const QStringList beispielZeiten = texte({"9:00", "9:30", "10:00", "10:30", "11:00", "11:30", "13:00", "13:30",
                                              "14:00", "14:30", "15:00", "15:30", "16:00", "16:30", "9:00"});
};

TEST_F(TurnierdauerTest, BeispielZweiGeplanteTage) {
    zweiTageEinrichten(2);
    q().AnzMannschaften.setValue(6);
    berechnen();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(anstoesse(), beispielZeiten);
    // Kick-off at 09:00 plus 20 minutes of play plus 5 of half-time gives the 09:25 end; picker
    // and timeline marker carry the same value.
    EXPECT_EQ(zeiten().AdvDateTimePickerEndeLetztesGrSpiel.Wert(), um(2, 9, 25));
    EXPECT_EQ(zeiten().LabelLetztesGrSpiel.Caption(), QStringLiteral("Gruppenspiele enden am 2. Turniertag um"));
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(2, 9, 40));
    EXPECT_EQ(zeiten().LabelErstesEndrSpiel.Caption(), QStringLiteral("Die Endrunde beginnt am 2. Turniertag um"));
    EXPECT_EQ(zeiten().Zeitleiste.Marke(tliLetztesSpiel).Zeit, um(2, 9, 25));
}

TEST_F(TurnierdauerTest, EinGeplanterTagWirdEinmalMitWarnungErweitert) {
    zweiTageEinrichten(1);
    ASSERT_EQ(zeiten().GeplanteTage(), 1);
    // The raise happens while match 14 pushes the final-round start past the day.
    QList<TDateTime> ende;
    // Records the end of the group stage each time the planned-day setting changes; a single entry
    // proves the day is added only once. Match 14 kicks off at 16:30 and ends at 16:55, which is
    // the value recorded.
    QObject::connect(&zeiten().AdvOfficeRadioGroupTurnierdauer, &TSteuerelement::geaendert,
                     [this, &ende] { ende << zeiten().AdvDateTimePickerEndeLetztesGrSpiel.Wert(); });
    q().AnzMannschaften.setValue(6);
    q().BerechnenBtnClick();
    EXPECT_EQ(meldungen(warnungTag1), 1);
    // Exactly one message, so raising the day count opens no further dialogs.
    EXPECT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtWarning);
    EXPECT_EQ(zeiten().GeplanteTage(), 2);
    EXPECT_EQ(ende, QList<TDateTime>{um(1, 16, 55)});
    EXPECT_EQ(anstoesse(), beispielZeiten);
    // After the raise, day 2 can be edited but day 3 still cannot.
    EXPECT_TRUE(zeiten().AdvDateTimePickerTag2_Beginn.Enabled());
    EXPECT_FALSE(zeiten().AdvDateTimePickerTag3_Beginn.Enabled());
}

TEST_F(TurnierdauerTest, BeimLadenUndAnzeigenBleibtEsBeiEinemTag) {
    zweiTageEinrichten(1);
    // LadenOderInit is raised only around the team change. The plan still moves match 15 onto day
    // 2, but it neither warns nor adds a day.
    d().LadenOderInit = true;
    q().AnzMannschaften.setValue(6);
    d().LadenOderInit = false;
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(zeiten().GeplanteTage(), 1);
    // The kick-offs move to the next day in any case.
    EXPECT_EQ(anstoesse(), beispielZeiten);
    // Showing the window neither warns nor adds a day; only the explicit computation below warns.
    zeiten().Show();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(zeiten().GeplanteTage(), 1);
    berechnen();
    EXPECT_EQ(meldungen(warnungTag1), 1);
}

TEST_F(TurnierdauerTest, PausenUndTagesendenVerschiebenDenAnstoss) {
    zweiTageEinrichten(2);
    zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(2);
    zeiten().AdvOfficeCheckBoxTag2mitPause.setChecked(true);
    zeitAendern(tliTag3Start, 8, 0);
    zeitAendern(tliTag3Ende, 10, 0);
    p.meldungen.clear();
    // ein is the candidate kick-off, versatz a delay in minutes and aus the expected result. Both
    // cases that use versatz are moved, and the delay lands on top of the new time: 12:00 with 5
    // becomes 13:05.
    struct Fall {
        TDateTime ein;
        int versatz;
        TDateTime aus;
    };
    // Read in pairs: times before the break or at its end stay as they are. 12:00 to 12:59 jump to
    // 13:00. 17:00 jumps to the next day's start, which is 09:00 on day 2 or 08:00 on day 3. On
    // day 3, the last planned day without a break, nothing moves, even past its 10:00 end or on
    // day 4.
    const Fall faelle[] = {
        {um(1, 11, 59), 0, um(1, 11, 59)}, {um(1, 12, 0), 0, um(1, 13, 0)}, {um(1, 12, 59), 0, um(1, 13, 0)},
        {um(1, 13, 0), 0, um(1, 13, 0)},   {um(1, 12, 0), 5, um(1, 13, 5)}, {um(1, 16, 59), 0, um(1, 16, 59)},
        {um(1, 17, 0), 0, um(2, 9, 0)},    {um(1, 23, 30), 5, um(2, 9, 5)}, {um(2, 12, 30), 0, um(2, 13, 0)},
        {um(2, 17, 0), 0, um(3, 8, 0)},    {um(3, 12, 0), 0, um(3, 12, 0)}, {um(3, 18, 0), 0, um(3, 18, 0)},
        {um(4, 1, 0), 0, um(4, 1, 0)},
    };
    for (const Fall& f : faelle) {
        tGRSpielanfang a;
        TDateTime zeit = f.ein;
        // zeit is passed by reference and rewritten. a receives the same time in Gr_DT and, as
        // text with the given prefix, in Gr_ZS.
        zeiten().PauseUeberspringen(a, QStringLiteral("B: "), zeit, quint16(f.versatz));
        EXPECT_EQ(zeit, f.aus) << qPrintable(Konventionen::DateTimeToStr(f.ein));
        EXPECT_EQ(a.Gr_DT, f.aus);
        EXPECT_EQ(a.Gr_ZS.text(), TTurnierdauerDlg::AnstossText(QStringLiteral("B: "), f.aus));
    }
    // Three days are planned: nothing to warn about.
    EXPECT_TRUE(p.meldungen.empty());
}

TEST_F(TurnierdauerTest, ZeitversatzNachDerPause) {
    // Five teams on two fields: 12 minutes of play plus 3 between make 15-minute slots, and field
    // B kicks off 5 minutes behind field A.
    einstellen({.teams = 5, .zweiPlaetze = true, .spieldauer = 12, .spielPause = 3, .zeitversatz = 5});
    zeitAendern(tliTag1Start, 11, 0);
    zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(true);
    berechnen();
    // A plays at 11:00, 11:15, 11:30 and 11:45, and B five minutes later, ending at 11:50. A's
    // next slot at 12:00 falls into the break and moves to 13:00. B keeps its offset and plays at
    // 13:05.
    EXPECT_EQ(plan().GruppeA.Cells(1, 9), QStringLiteral("A: 13:00"));
    EXPECT_EQ(plan().GruppeA.Cells(1, 10), QStringLiteral("B: 13:05"));
    EXPECT_EQ(plan().GruppeA.Cells(1, 8), QStringLiteral("B: 11:50"));
}

TEST_F(TurnierdauerTest, LangePlaeneBleibenAufGanzenMinuten) {
    // 90 slots of 7 minutes from 06:00 all fit into day 1.
    einstellen({.teams = 10, .spieldauer = 5, .spielPause = 2, .rueckspiele = true});
    berechnen();
    // Ten teams with return matches play 45 times 2 = 90 matches, plus the header row. Row 61
    // kicks off 60 × 7 = 420 minutes after 06:00, at 13:00. Row 90 kicks off 89 × 7 = 623 minutes
    // after, at 16:23, and ends 5 minutes later at 16:28. The exact comparisons fail if the times
    // drift off whole minutes.
    ASSERT_EQ(plan().GruppeA.RowCount(), 91);
    EXPECT_EQ(plan().GruppeA.Cells(1, 61), QStringLiteral("    13:00"));
    EXPECT_EQ(plan().GruppeA.Cells(1, 90), QStringLiteral("    16:23"));
    EXPECT_EQ(zeiten().AdvDateTimePickerEndeLetztesGrSpiel.Wert(), um(1, 16, 28));
}

TEST_F(TurnierdauerTest, AnstosstextUndLigaSpieltag) {
    // Without a prefix, a one-digit hour is padded with a space to two digits; with a prefix, the
    // prefix goes in front of that padded text.
    const QPair<QString, QString> texte[] = {
        {QString(), QStringLiteral(" 9:05")},
        {QStringLiteral("A: "), QStringLiteral("A:  9:05")},
    };
    for (const auto& [zusatz, text] : texte)
        EXPECT_EQ(TTurnierdauerDlg::AnstossText(zusatz, um(1, 9, 5)), text);
    // Only the time of day is shown, not the day.
    EXPECT_EQ(TTurnierdauerDlg::AnstossText(QStringLiteral("B: "), um(2, 14, 30)), QStringLiteral("B: 14:30"));
    EXPECT_EQ(TTurnierdauerDlg::TagNummer(um(3, 23, 59)), 3);

    // With four matches per day in group 1 and these arguments, the kick-off text is the match
    // day. Matches 1–4 give 1, 5–8 give 2 and match 9 gives 3, and group B's text equals group
    // A's.
    d().Turniergruppe[1].AnzahlSpieleProTag = 4;
    for (int spiel = 1; spiel <= 9; ++spiel) {
        const tSpielanfang s =
            zeiten().ZeitBerechnen(zpHauptrunde, quint16(spiel), true, false, false, um(1, 9, 0), 10, 0, 2, 0);
        EXPECT_EQ(s.GrA.Gr_ZS.text(), QString::number((spiel - 1) / 4 + 1));
        EXPECT_EQ(s.GrB.Gr_ZS.text(), s.GrA.Gr_ZS.text());
    }
}

TEST_F(TurnierdauerTest, EndrundenbeginnFolgtDenGeplantenTagen) {
    zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(1);
    zeiten().ZeitpunktAendern(tliErstesEndrSpiel, um(2, 10, 0));
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(2, 10, 0));
    // After the end of day 1: the start of day 2; before the start of day 2: the end of day 1.
    zeiten().ZeitpunktAendern(tliErstesEndrSpiel, um(1, 19, 0));
    // 19:00 on day 1 lies after day 1's end and becomes 06:00 on day 2; 05:00 on day 2 lies before
    // day 2's start and becomes 18:00 on day 1.
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(2, 6, 0));
    zeiten().ZeitpunktAendern(tliErstesEndrSpiel, um(2, 5, 0));
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(1, 18, 0));
    EXPECT_EQ(zeiten().Zeitleiste.Marke(tliErstesEndrSpiel).Zeit, um(1, 18, 0));
    // A corrected value still counts as a change.
    EXPECT_TRUE(d().Geaendert);

    zeiten().ZeitpunktAendern(tliErstesEndrSpiel, um(2, 10, 0));
    // Dropping to one day pulls a day-2 final-round start back to 13:00 on day 1 and disables the
    // day-2 and day-3 controls. The marker's allowed range still reaches 23:59 on day 2.
    zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(0);
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(1, 13, 0));
    EXPECT_EQ(zeiten().LabelErstesEndrSpiel.Caption(), QStringLiteral("Die Endrunde beginnt am 1. Turniertag um"));
    EXPECT_FALSE(zeiten().AdvDateTimePickerTag2_Beginn.Enabled());
    EXPECT_FALSE(zeiten().AdvOfficeCheckBoxTag3mitPause.Enabled());
    EXPECT_EQ(zeiten().ZeitGrenzen(tliErstesEndrSpiel).second, um(2, 23, 59));
}

TEST_F(TurnierdauerTest, NeuberechnungLegtZeitenAufIhrenTagUndZeigtDieZeitleiste) {
    // Day 2's start is given on day 1 with 400 ms. After the switch to two days it reads exactly
    // 09:00 on day 2, so the recomputation moves it onto its day and drops the milliseconds.
    zeiten().AdvDateTimePickerTag2_Beginn.setWert(d().TurnierTag1 + Konventionen::EncodeTime(9, 0, 0, 400));
    zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(1);
    EXPECT_EQ(zeiten().AdvDateTimePickerTag2_Beginn.Wert(), um(2, 9, 0));
    const TZeitleiste& z = zeiten().Zeitleiste;
    // The timeline spans from the start of day 1 to the start of day 3, with one section per
    // planned day.
    EXPECT_EQ(z.Von(), d().TurnierTag1);
    EXPECT_EQ(z.Bis(), d().TurnierTag3);
    EXPECT_EQ(z.Abschnitte(), texte({"1. Turniertag", "2. Turniertag"}));
    EXPECT_EQ(z.Marke(tliTag2Start).Zeit, um(2, 9, 0));
    // Break markers have an empty label while the break is off.
    EXPECT_TRUE(z.Marke(tliTag1Startpause).Label.isEmpty());
    zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(true);
    EXPECT_EQ(z.Marke(tliTag1Startpause).Label, QStringLiteral("Pause Beginn"));
    EXPECT_EQ(z.Marke(tliTag1Endepause).Label, QStringLiteral("Pause Ende"));
    EXPECT_TRUE(z.Marke(tliTag1Endepause).Strich);
    // Without a final round, the start picker is hidden and the marker of the last final-round
    // match loses its label; passing true restores the label.
    zeiten().InitialisierenFuerEndrunde(false);
    EXPECT_FALSE(zeiten().AdvDateTimePickerErstesEndrSpiel.Visible());
    EXPECT_TRUE(z.Marke(tliLetztesEndrSpiel).Label.isEmpty());
    zeiten().InitialisierenFuerEndrunde(true);
    EXPECT_EQ(z.Marke(tliLetztesEndrSpiel).Label, QStringLiteral("Letztes Endrundenspiel"));
    // The hint joins the control name and three time texts with " / ".
    zeiten().ZeitHintSetzen(tliTag1Start);
    EXPECT_EQ(zeiten().AdvDateTimePickerTag1_Beginn.Hint(),
              QStringLiteral("AdvDateTimePickerTag1_Beginn / 01.01.1900 06:00:00 / 01.01.1900 / 01.01.1900"));
}

TEST_F(TurnierdauerTest, TurniertagWirdZwischenDenFensternUebergeben) {
    const TDateTime datum = Konventionen::EncodeDate(2031, 5, 17);
    // The date set in the q() window reaches the time window through its click handler and marks
    // the data as changed; the time window passes a date back the same way.
    q().Turniertag.setWert(datum);
    q().TurniertagClick();
    EXPECT_EQ(zeiten().Turniertag.Wert(), datum);
    EXPECT_TRUE(d().Geaendert);
    zeiten().Turniertag.setWert(datum + 1);
    zeiten().TurniertagClick();
    EXPECT_EQ(q().Turniertag.Wert(), datum + 1);
    // Reinitialising resets the date to the date part of p.Jetzt().
    q().TurnierInitialisieren(false);
    EXPECT_EQ(zeiten().Turniertag.Wert(), Konventionen::DatumsTeil(Konventionen::ausQDateTime(p.Jetzt())));
}

// A reset and a load hold the plan back: what they change computes it once, at
// the end of the outermost hold; a computation asked for on purpose runs at once.
TEST_F(TurnierdauerTest, AufgeschobenerPlanFolgtEinmalAmEnde) {
    using tAufschub = TTurnierdauerDlg::tPlanAufschub;
    // rechnungenWaehrend is the number of computations while the hold is on. rechnungenDanach is
    // the total after the hold ends, so both include the immediate runs.
    struct tFall {
        const char* name;
        std::function<void()> waehrend;
        int rechnungenWaehrend;
        int rechnungenDanach;
        int zeilen;  // plan rows (header and matches) in the end
    };
    // Row counts: 4 teams play 6 matches (7 rows), 6 teams play 15 (16 rows) and 5 teams play 10
    // (11 rows).
    const tFall faelle[] = {
        {"nichts geändert", [] {}, 0, 0, 7},
        {"zwei Änderungen",
         [this] {
             q().AnzMannschaften.setValue(6);
             q().Spieldauer.setValue(20);
         },
         0, 1, 16},
        {"verschachtelt: erst das äußere Ende rechnet",
         [this] {
             // The inner hold ends with the lambda, yet nothing is computed until the outer hold
             // in the test ends.
             const tAufschub innen(&zeiten());
             q().AnzMannschaften.setValue(6);
         },
         0, 1, 16},
        {"sofort gerechnet, danach nichts",
         [this] {
             q().AnzMannschaften.setValue(6);
             // A computation asked for explicitly runs at once inside the hold and leaves nothing
             // pending, so the end of the hold adds no second run.
             zeiten().AlleTurnierzeitenNeuBerechnen(true);
         },
         1, 1, 16},
        {"sofort gerechnet, danach geändert",
         [this] {
             // The change made after the immediate run is pending again, so the end of the hold
             // computes a second time and the plan ends with 11 rows for five teams.
             zeiten().AlleTurnierzeitenNeuBerechnen(true);
             q().AnzMannschaften.setValue(5);
         },
         1, 2, 11},
    };
    int rechnungen = 0;
    // Set only once; the counter is reset per case after einstellen, so the setup's own
    // computation is not counted.
    zeiten().OnZeitenNeuBerechnet = [&rechnungen] { ++rechnungen; };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellen({.teams = 4});
        ASSERT_EQ(plan().GruppeA.RowCount(), 7);
        rechnungen = 0;
        {
            // The hold lasts for this block; leaving the block at the closing brace runs the
            // pending computation.
            const tAufschub aufschub(&zeiten());
            f.waehrend();
            EXPECT_EQ(rechnungen, f.rechnungenWaehrend);
        }
        EXPECT_EQ(rechnungen, f.rechnungenDanach);
        EXPECT_EQ(plan().GruppeA.RowCount(), f.zeilen);
        // What the compute button makes of the same parameters.
        const QStringList anstoss = anstoesse();
        // A run of the compute button on the same parameters must give the same kick-offs as the
        // held-back plan.
        berechnen();
        EXPECT_EQ(anstoesse(), anstoss);
    }
}

// The held-back plan is computed as during a load: running past the planned
// days it neither warns nor adds a day; the compute button does both.
TEST_F(TurnierdauerTest, AufgeschobenerPlanErweitertKeinenTag) {
    zweiTageEinrichten(1);
    {
        const TTurnierdauerDlg::tPlanAufschub aufschub(&zeiten());
        q().AnzMannschaften.setValue(6);
    }
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(zeiten().GeplanteTage(), 1);
    EXPECT_EQ(anstoesse(), beispielZeiten);
    // The hold leaves the load flag down after it ends, even though the computation it ran behaved
    // like one during a load.
    EXPECT_FALSE(d().LadenOderInit);
    berechnen();
    EXPECT_EQ(meldungen(warnungTag1), 1);
    EXPECT_EQ(zeiten().GeplanteTage(), 2);
}

}  // namespace

namespace {

class NeueStartZeitTest : public PlanTest {};

TEST_F(NeueStartZeitTest, AlteZeitAusDemTextUndNeuerAnstosstext) {
    struct Fall {
        const char* text;
        int stunde, minute;
    };
    // Any prefix or padding before h:mm is skipped. Texts without a readable time, or with an hour
    // such as 25, give 00:00.
    const Fall faelle[] = {
        {" 9:05", 9, 5}, {"14:30", 14, 30}, {"   7:00", 7, 0}, {"A: 10:15", 10, 15}, {"B:  9:45", 9, 45},
        {"", 0, 0},      {"abc", 0, 0},     {"25:00", 0, 0},   {"x:10", 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TNeueStartZeitDlg::ZeitAusText(QString::fromLatin1(f.text)),
                  Konventionen::EncodeTime(f.stunde, f.minute, 0, 0))
            << f.text;

    TNeueStartZeitDlg& n = *app->NeueStartZeitDlg;
    EXPECT_TRUE(n.NeueStartzeit.isEmpty());
    d().EndrundeGeaendert = false;
    // Setting the picker writes the padded time text, matching what AnstossText gives without a
    // prefix, and flags the final round as changed.
    n.AdvDateTimePickerNeueZeit.setWert(Konventionen::EncodeTime(9, 5, 0, 0));
    EXPECT_EQ(n.NeueStartzeit, QStringLiteral(" 9:05"));
    EXPECT_TRUE(d().EndrundeGeaendert);
    // Cancel leaves the text to the caller, who ignores it.
    n.Show();
    n.BitBtnCancel.Click();
    EXPECT_EQ(n.ModalResult, mrCancel);
    EXPECT_FALSE(n.Visible());
}

}  // namespace
