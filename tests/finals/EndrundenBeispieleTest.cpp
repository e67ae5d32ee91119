// The worked examples of the final round, compared cell by cell.

#include "tests/finals/EndrundenUmgebung.h"

namespace {

using EndrundenBeispiele = EndrundenTest;

// 10 teams in two groups of 5: intermediate round of places 1 and 2, placement
// games down to place 6.
constexpr tEndrundenWahl cZehnTeams{true, 4, true, 6, true};

// Ten teams, with results entered after the game plan is filled. On one pitch there are five
// final-round games: two in the intermediate round and three placement games. Row counts include
// the header row, so two games give 3 rows and three give 4.
TEST_F(EndrundenBeispiele, ZehnTeamsEinPlatzVorErgebnissenUndMitAllenErgebnissen) {
    turnier(10, false);
    endrunde(cZehnTeams);
    gruppenTabellen();
    e().TeamsEintragen();
    EXPECT_EQ(d().AnzEndrundenSpiele, 5);
    EXPECT_EQ(e().ZwrPlatz1.RowCount(), 3);
    EXPECT_EQ(e().Platz1.RowCount(), 4);
    EXPECT_FALSE(e().Platz2.Visible());
    EXPECT_FALSE(e().ZwrPlatz2.Visible());
    EXPECT_EQ(spiele(e().ZwrPlatz1), texte({"2.GrA - 1.GrB | A2 | B1", "1.GrA - 2.GrB | A1 | B2"}));
    EXPECT_EQ(spiele(e().Platz1),
              texte({" 5 .Platz | A3 | B3", " 3 .Platz | Verl. ZwR 2.GrA - 1.GrB | Verl. ZwR 1.GrA - 2.GrB",
                     " 1 .Platz | Sieger ZwR 2.GrA - 1.GrB | Sieger ZwR 1.GrA - 2.GrB"}));

    // In game 1 (A2 against B1), 1:2 makes B1 the winner. In game 2 (A1 against B2), 3:0 makes A1
    // the winner. The final becomes B1 against A1 and the third-place game A2 against B2.
    ergebnis(e().ZwrPlatz1, 1, "1:2");
    ergebnis(e().ZwrPlatz1, 2, "3:0");
    EXPECT_EQ(spiele(e().Platz1), texte({" 5 .Platz | A3 | B3", " 3 .Platz | A2 | B2", " 1 .Platz | B1 | A1"}));
    // 2:2 for fifth place, 0:1 for third (B2 third) and 2:1 in the final (B1 champion). The four
    // teams outside every game share 7th place.
    ergebnis(e().Platz1, 1, "2:2");
    ergebnis(e().Platz1, 2, "0:1");
    ergebnis(e().Platz1, 3, "2:1");
    // The draw for fifth place goes to the second team.
    EXPECT_EQ(endstand().Eintraege().mid(1),
              texte({"1: B1", "2: A1", "3: B2", "4: A2", "5: B3", "6: A3", "7: A4", "7: A5", "7: B4", "7: B5"}));
    // The second final-standings view lists the same top six places.
    EXPECT_EQ(app->EndergebnisDlg2->TreeViewEndstand.Eintraege().mid(1, 6),
              texte({"1: B1", "2: A1", "3: B2", "4: A2", "5: B3", "6: A3"}));
}

// The same ten teams spread over two pitches. Pitch 1 gets intermediate game 1, the fifth-place
// game and the final; pitch 2 gets intermediate game 2 and the third-place game.
TEST_F(EndrundenBeispiele, ZehnTeamsAufZweiPlaetzen) {
    turnier(10, true);
    endrunde({true, 4, true, 6, false});
    gruppenTabellen();
    e().TeamsEintragen();
    ASSERT_TRUE(e().ZweiPlatzLayout());
    EXPECT_EQ(e().ZwrPlatz1.RowCount(), 2);
    EXPECT_EQ(e().ZwrPlatz2.RowCount(), 2);
    EXPECT_EQ(e().Platz1.RowCount(), 3);
    EXPECT_EQ(e().Platz2.RowCount(), 2);
    EXPECT_TRUE(e().Platz2.Visible());
    EXPECT_TRUE(e().ZwrPlatz2.Visible());
    EXPECT_EQ(spiele(e().ZwrPlatz1), texte({"2.GrA - 1.GrB | A2 | B1"}));
    EXPECT_EQ(spiele(e().ZwrPlatz2), texte({"1.GrA - 2.GrB | A1 | B2"}));
    EXPECT_EQ(spiele(e().Platz1),
              texte({" 5 .Platz | A3 | B3", " 1 .Platz | Sieger ZwR 2.GrA - 1.GrB | Sieger ZwR 1.GrA - 2.GrB"}));
    EXPECT_EQ(spiele(e().Platz2), texte({" 3 .Platz | Verl. ZwR 2.GrA - 1.GrB | Verl. ZwR 1.GrA - 2.GrB"}));
    // Fixed cells in the group colours.
    EXPECT_EQ(e().Platz1.FixedColor(), d().Turniergruppe[1].Gruppenfarbe);
    EXPECT_EQ(e().ZwrPlatz2.FixedColor(), d().Turniergruppe[2].Gruppenfarbe);

    ergebnis(e().ZwrPlatz1, 1, "1:2");
    ergebnis(e().ZwrPlatz2, 1, "3:0");
    EXPECT_EQ(spiele(e().Platz1), texte({" 5 .Platz | A3 | B3", " 1 .Platz | B1 | A1"}));
    EXPECT_EQ(spiele(e().Platz2), texte({" 3 .Platz | A2 | B2"}));
    // Rows count per grid: row 2 of Platz1 is the final here, while it is row 3 on one pitch.
    ergebnis(e().Platz1, 1, "2:2");
    ergebnis(e().Platz2, 1, "0:1");
    ergebnis(e().Platz1, 2, "2:1");
    EXPECT_EQ(endstand().Eintraege().mid(1),
              texte({"1: B1", "2: A1", "3: B2", "4: A2", "5: B3", "6: A3", "7: A4", "7: A5", "7: B4", "7: B5"}));
}

// Sixteen teams, with the top four of each group in the intermediate round and placement games
// down to 10th place.
TEST_F(EndrundenBeispiele, SechzehnTeamsMitZwischenrundeAchtAufEinemPlatz) {
    turnier(16, false);
    endrunde({true, 8, true, 10, true});
    gruppenTabellen();
    e().TeamsEintragen();
    EXPECT_EQ(d().AnzPlatzierungsSpiele, 5);
    EXPECT_EQ(spiele(e().ZwrPlatz1), texte({"4.GrA - 3.GrB | A4 | B3", "3.GrA - 4.GrB | A3 | B4",
                                            "2.GrA - 1.GrB | A2 | B1", "1.GrA - 2.GrB | A1 | B2"}));
    EXPECT_EQ(spiele(e().Platz1),
              texte({" 9 .Platz | A5 | B5", " 7 .Platz | Verl. ZwR 4.GrA - 3.GrB | Verl. ZwR 3.GrA - 4.GrB",
                     " 5 .Platz | Sieger ZwR 4.GrA - 3.GrB | Sieger ZwR 3.GrA - 4.GrB",
                     " 3 .Platz | Verl. ZwR 2.GrA - 1.GrB | Verl. ZwR 1.GrA - 2.GrB",
                     " 1 .Platz | Sieger ZwR 2.GrA - 1.GrB | Sieger ZwR 1.GrA - 2.GrB"}));
    // 4:0 sends A4 on as a winner. In the 1:1 between A3 and B4, B4 goes on and A3 plays for 7th,
    // as a draw goes to the second team.
    ergebnis(e().ZwrPlatz1, 1, "4:0");
    ergebnis(e().ZwrPlatz1, 2, "1:1");
    EXPECT_EQ(spiel(e().Platz1, 2), QStringLiteral(" 7 .Platz | B3 | A3"));
    EXPECT_EQ(spiel(e().Platz1, 3), QStringLiteral(" 5 .Platz | A4 | B4"));
    // Teams outside the games share the place after the last game played out.
    ergebnis(e().Platz1, 1, "0:3");
    EXPECT_EQ(endstand().Eintraege().mid(9),
              texte({"9: B5", "10: A5", "11: A6", "11: A7", "11: A8", "11: B6", "11: B7", "11: B8"}));
}

// Even with the tournament on two pitches, a lone final stays on one pitch, the one-pitch box is
// ticked and the other grids are hidden.
TEST_F(EndrundenBeispiele, NurEinFinaleImmerAufEinemPlatz) {
    turnier(10, true);
    endrunde({false, 4, false, 4, false});
    gruppenTabellen();
    e().TeamsEintragen();
    EXPECT_TRUE(pl().CheckBoxEndrEinPlatz.Checked());
    EXPECT_FALSE(e().ZweiPlatzLayout());
    EXPECT_EQ(spiele(e().Platz1), texte({" 1 .Platz | A1 | B1"}));
    EXPECT_FALSE(e().ZwrPlatz1.Visible());
    EXPECT_FALSE(e().Platz2.Visible());
}

// Without group tables, the cells name group places in place of teams.
TEST_F(EndrundenBeispiele, VorDemErstenGruppenergebnisStehenPlatzhalter) {
    turnier(10, false);
    endrunde(cZehnTeams);
    e().TeamsEintragen();
    EXPECT_EQ(spiele(e().ZwrPlatz1), texte({"2.GrA - 1.GrB | 2.VorR. Gruppe A | 1.VorR. Gruppe B",
                                            "1.GrA - 2.GrB | 1.VorR. Gruppe A | 2.VorR. Gruppe B"}));
    EXPECT_EQ(spiel(e().Platz1, 1), QStringLiteral(" 5 .Platz | 3. VorR. Gruppe A | 3. VorR. Gruppe B"));
    // Intermediate results are not carried on while no group match has a result.
    ergebnis(e().ZwrPlatz1, 1, "1:2");
    EXPECT_EQ(spiel(e().Platz1, 3), QStringLiteral(" 1 .Platz | Sieger ZwR 2.GrA - 1.GrB | Sieger ZwR 1.GrA - 2.GrB"));
}

TEST_F(EndrundenBeispiele, NurDasSpielUmPlatzDreiHatEinErgebnis) {
    turnier(10, false);
    endrunde(cZehnTeams);
    gruppenTabellen();
    // The intermediate results make B1 and A1 the finalists and A2 and B2 the third-place pair.
    // Only third place gets a result, so the finalists share 1st.
    ergebnis(e().ZwrPlatz1, 1, "1:2");
    ergebnis(e().ZwrPlatz1, 2, "3:0");
    ergebnis(e().Platz1, 2, "0:1");
    // The game for fifth place has no result: its teams share 5th place (not the
    // refill with every team from place 1, which listed B1 twice and lost A3 and B3).
    EXPECT_EQ(endstand().Eintraege().mid(1),
              texte({"1: B1", "1: A1", "3: B2", "4: A2", "5: A3", "5: B3", "7: A4", "7: A5", "7: B4", "7: B5"}));
}

TEST_F(EndrundenBeispiele, OhneEndspielergebnisAlleTeamsAufPlatzEins) {
    turnier(10, false);
    endrunde(cZehnTeams);
    gruppenTabellen();
    e().TeamsEintragen();
    // Entry 0 is the tournament name. With no result yet, all ten teams share 1st place in group
    // order.
    EXPECT_EQ(endstand().Eintrag(0), d().DerTurniername.text());
    EXPECT_EQ(endstand().Eintraege().mid(1),
              texte({"1: A1", "1: A2", "1: A3", "1: A4", "1: A5", "1: B1", "1: B2", "1: B3", "1: B4", "1: B5"}));
}

}  // namespace
