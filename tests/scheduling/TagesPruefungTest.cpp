// The checks of an edited day time: every rule with its message and correction,
// in the order the rules are tested.

#include "tests/scheduling/PlanUmgebung.h"

namespace {

// Adds nothing to PlanTest; each test below rebuilds the fixture for every case by calling
// TearDown and SetUp itself.
class TagesPruefungTest : public PlanTest {};

// Each case edits one day-1 marker through ZeitpunktAendern. It then checks the warnings shown,
// checks that the corrected time reached both the picker and the timeline marker, and checks that
// the data is flagged as changed.
TEST_F(TagesPruefungTest, JedeRegelMeldetUndKorrigiert) {
    struct Fall {
        const char* name;
        // Whether the day-1 break is on before the edit; the break cases need it on, and the
        // others run without a break.
        bool mitPause;
        int index;
        TDateTime neu;  // relative to day 1
        // Expected warning texts, in the order shown; an empty list means the edit is accepted as
        // given.
        QStringList meldungen;
        int stunde, minute;  // the corrected value on day 1
    };
    // TDateTime counts in days, so one hour is 1/24 and 18.5 * h is 18:30. Going by the expected
    // values, a conflicting time is moved five minutes inside the bound it crossed. A start at
    // 12:00 inside the break becomes 11:55, and an end at 12:30 inside it becomes 13:05.
    const TDateTime h = 1.0 / 24.0;
    const Fall faelle[] = {
        {"Anfang vor Tagesbeginn", false, tliTag1Start, -1 * h,
         texte({"Der Turnieranfang (Turniertaganfang) muss vor dem Tagesanfang liegen."}), 0, 0},
        {"Anfang nach Ende", false, tliTag1Start, 18.5 * h,
         texte({"Der Turnieranfang muss vor dem Turnierende liegen."}), 17, 55},
        {"Anfang in der Pause", true, tliTag1Start, 12 * h, texte({"Der Turnieranfang muss vor der Pause liegen."}), 11,
         55},
        {"Anfang zulaessig", true, tliTag1Start, 5 * h, {}, 5, 0},
        {"Pause vor Anfang", true, tliTag1Startpause, 5 * h,
         texte({"Der Pausenanfang muss nach dem Turnierbeginn liegen."}), 6, 5},
        {"Pause nach Pausenende", true, tliTag1Startpause, 13.5 * h,
         texte({"Der Pausenanfang muss vor dem Pausenende liegen."}), 12, 55},
        {"Pausenende vor Pausenanfang", true, tliTag1Endepause, 11 * h,
         texte({"Das Pausenende muss nach dem Pausenanfang liegen."}), 12, 5},
        {"Pausenende nach Tagesende", true, tliTag1Endepause, 18.5 * h,
         texte({"Das Pausenende muss vor dem Turnier-(Tag-)ende liegen."}), 17, 55},
        {"Ende nach Mitternacht", false, tliTag1Ende, 24.5 * h,
         texte({"Das Turnierende (Turniertagende) muss vor dem Tagesende liegen."}), 23, 59},
        {"Ende vor Anfang", false, tliTag1Ende, 5 * h, texte({"Das Turnierende muss nach dem Anfang liegen."}), 6, 5},
        {"Ende in der Pause", true, tliTag1Ende, 12.5 * h, texte({"Das Turnierende muss nach der Pause liegen."}), 13,
         5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts every case from fresh state; otherwise the previous case's corrected time would
        // shift the bounds this case is checked against.
        TearDown();
        SetUp();
        zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(f.mitPause);
        // Clearing the messages and the changed flag here means the assertions below see only what
        // this single edit did.
        p.meldungen.clear();
        d().Geaendert = false;
        zeiten().ZeitpunktAendern(f.index, d().TurnierTag1 + f.neu);
        // A corrected day may push the plan past its end: that warning has an OK button.
        QStringList gezeigt;
        for (const TAufgezeichneteMeldung& m : p.meldungen) {
            EXPECT_EQ(m.art, TMsgDlgType::mtWarning);
            // Only dialogs that offer just the Yes button are collected; the comparison is for
            // equality, so any other button set is left out.
            if (m.knoepfe == TMsgDlgButtons(mbYes))
                gezeigt << m.text;
        }
        EXPECT_EQ(gezeigt, f.meldungen);
        // Picker and timeline must agree, so the correction has to reach both views.
        EXPECT_EQ(zeiten().Zeitpunkt(f.index).Wert(), um(1, f.stunde, f.minute));
        EXPECT_EQ(zeiten().Zeitleiste.Marke(f.index).Zeit, um(1, f.stunde, f.minute));
        EXPECT_TRUE(d().Geaendert);
    }
}

// Clicking the box, not calling setChecked, runs the check of the break start against the
// tournament start; the picker stays disabled until then.
TEST_F(TagesPruefungTest, PauseEinschaltenPrueftDenPausenanfang) {
    struct Fall {
        int anfangStunde, anfangMinute;
        QStringList meldungen;
        int stunde, minute;
    };
    // With the start at 13:30, the first rule moves the break start to 13:35, after the start. The
    // second rule then finds it past the break end and moves it to 12:55. With the start at 10:00
    // the break start stays at 12:00.
    const Fall faelle[] = {
        {12, 30, texte({"Der Pausenanfang muss nach dem Turnierbeginn liegen."}), 12, 35},
        // Corrections take effect one after the other: the second rule undoes the first.
        {13, 30,
         texte({"Der Pausenanfang muss nach dem Turnierbeginn liegen.",
                "Der Pausenanfang muss vor dem Pausenende liegen."}),
         12, 55},
        {10, 0, {}, 12, 0},
    };
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        // Moving the start can warn by itself, so the messages are cleared afterwards and only the
        // click's warnings are compared.
        zeitAendern(tliTag1Start, f.anfangStunde, f.anfangMinute);
        p.meldungen.clear();
        EXPECT_FALSE(zeiten().AdvDateTimePickerTag1Pause_Beginn.Enabled());
        zeiten().AdvOfficeCheckBoxTag1mitPause.Click();
        EXPECT_EQ(p.meldungsTexte(), f.meldungen);
        EXPECT_EQ(zeiten().AdvDateTimePickerTag1Pause_Beginn.Wert(), um(1, f.stunde, f.minute));
        EXPECT_TRUE(zeiten().AdvDateTimePickerTag1Pause_Beginn.Enabled());
    }
}

}  // namespace
