// The league plan window: generation over match days, byes, return matches,
// the selection boxes with their marking, the slider, the new-plan button,
// the match-day dates and the show/OK logic.

#include "tests/scheduling/LigaUmgebung.h"

#include <QFile>

#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

using tPaar = std::pair<int, int>;

class SpielplanTest : public LigaUmgebung {
protected:
    // The window as the compute command prepares it, with a freshly generated plan.
    void erzeugen(int n, bool rueck) {
        liga().Initialisieren(n, false, rueck);
        liga().BegegnungenGenerieren(quint16(n), rueck);
    }
    std::vector<tPaar> spieltag(int tag) {
        const int P = LigaLayout(liga().AnzMannschaften, liga().MitHinRueckSpielen).SpieleProTag;
        std::vector<tPaar> v;
        for (int k = 1; k <= P; ++k) {
            const tPaarungen& s = liga().eigenePaarungen[size_t((tag - 1) * P + k)];
            v.emplace_back(s.Heim, s.Gast);
        }
        return v;
    }
    int auswahl(int box) { return liga().Spielpartner[size_t(box)]->ItemIndex(); }
    TColor farbe(int box) { return liga().Spielpartner[size_t(box)]->Color(); }
    void waehlen(int box, int team) { liga().Spielpartner[size_t(box)]->setItemIndex(team - 1); }
    QString logText() {
        QFile f(d().LogFileName);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(SpielplanTest, SpieltageFolgenDenFestenTabellen) {
    struct Fall {
        int teams;
        int tag;
        int spielfrei;
        std::vector<tPaar> spiele;
    };
    const Fall faelle[] = {
        {5, 1, 1, {{2, 5}, {3, 4}}},
        {5, 2, 4, {{5, 3}, {1, 2}}},
        {5, 3, 2, {{3, 1}, {4, 5}}},
        {5, 4, 5, {{1, 4}, {2, 3}}},
        {5, 5, 3, {{4, 2}, {5, 1}}},
        {6, 1, 0, {{1, 6}, {2, 5}, {3, 4}}},
        {6, 2, 0, {{6, 4}, {5, 3}, {1, 2}}},
        {6, 3, 0, {{2, 6}, {3, 1}, {4, 5}}},
        {6, 4, 0, {{6, 5}, {1, 4}, {2, 3}}},
        {6, 5, 0, {{3, 6}, {4, 2}, {5, 1}}},
        // Three teams: the four-team table without board 1, one match a day.
        {3, 1, 1, {{2, 3}}},
        {3, 2, 3, {{1, 2}}},
        {3, 3, 2, {{3, 1}}},
        // 19 teams: the 20-team table without board 1.
        {19, 1, 19, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}}},
        {19, 2, 7, {{10, 19}, {6, 3}, {16, 13}, {14, 11}, {12, 9}, {8, 5}, {4, 17}, {18, 1}, {2, 15}}},
        {19, 19, 9, {{16, 2}, {14, 15}, {12, 13}, {10, 11}, {8, 19}, {4, 5}, {6, 7}, {18, 3}, {17, 1}}},
        {20, 4, 0, {{20, 3}, {6, 18}, {16, 9}, {14, 19}, {12, 7}, {10, 5}, {8, 17}, {15, 13}, {2, 11}, {4, 1}}},
        {20, 19, 0, {{20, 9}, {16, 2}, {14, 15}, {12, 13}, {10, 11}, {8, 19}, {4, 5}, {6, 7}, {18, 3}, {17, 1}}},
        // Circle method at its largest size.
        {18, 2, 0, {{18, 10}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {1, 2}}},
    };
    for (const Fall& f : faelle) {
        erzeugen(f.teams, false);
        EXPECT_EQ(spieltag(f.tag), f.spiele) << f.teams << " Teams, Spieltag " << f.tag;
        EXPECT_EQ(liga().SpielfreiIst[size_t(f.tag)], f.spielfrei) << f.teams << " Teams, Spieltag " << f.tag;
    }
}

TEST_F(SpielplanTest, RueckrundeTauschtHeimUndGastUndBehaeltSpielfrei) {
    erzeugen(5, true);
    EXPECT_EQ(liga().eigenePaarungen[11].Heim, 5);
    EXPECT_EQ(liga().eigenePaarungen[11].Gast, 2);
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_EQ(liga().SpielfreiIst[size_t(tag + 5)], liga().SpielfreiIst[size_t(tag)]) << tag;
        std::vector<tPaar> getauscht;
        for (const tPaar& s : spieltag(tag))
            getauscht.emplace_back(s.second, s.first);
        EXPECT_EQ(spieltag(tag + 5), getauscht) << tag;
    }
    // Generating without return matches leaves the second half unset.
    erzeugen(5, false);
    EXPECT_EQ(liga().eigenePaarungen[11].Heim, -1);
    EXPECT_EQ(liga().eigenePaarungen[11].Gast, -1);
}

// For every size: each pair meets exactly once per leg, nobody plays twice on a
// day, the bye belongs to the one team that does not play, nothing beyond the
// season is set.
TEST_F(SpielplanTest, JedesPaarEinmalJeRundeUndNiemandZweimalAmTag) {
    for (int n = 3; n <= 20; ++n) {
        for (bool rueck : {false, true}) {
            erzeugen(n, rueck);
            const tLigaLayout l = LigaLayout(n, rueck);
            const auto& plan = liga().eigenePaarungen;
            std::set<tPaar> paare;
            for (int m = 1; m <= l.HinrundenSpiele; ++m) {
                const tPaarungen& s = plan[size_t(m)];
                ASSERT_TRUE(s.Heim >= 1 && s.Heim <= n && s.Gast >= 1 && s.Gast <= n && s.Heim != s.Gast)
                    << n << " Teams, Spiel " << m;
                EXPECT_TRUE(paare.insert(std::minmax(s.Heim, s.Gast)).second) << n << " Teams, Spiel " << m;
                if (rueck) {
                    EXPECT_EQ(plan[size_t(l.HinrundenSpiele + m)].Heim, s.Gast) << n << " Teams, Spiel " << m;
                    EXPECT_EQ(plan[size_t(l.HinrundenSpiele + m)].Gast, s.Heim) << n << " Teams, Spiel " << m;
                }
            }
            EXPECT_EQ(int(paare.size()), n * (n - 1) / 2) << n;
            for (int tag = 1; tag <= l.Spieltage; ++tag) {
                std::set<int> spielen;
                for (const tPaar& s : spieltag(tag)) {
                    EXPECT_TRUE(spielen.insert(s.first).second) << n << " Teams, Spieltag " << tag;
                    EXPECT_TRUE(spielen.insert(s.second).second) << n << " Teams, Spieltag " << tag;
                }
                const int frei = liga().SpielfreiIst[size_t(tag)];
                if (n % 2 == 0) {
                    EXPECT_EQ(frei, 0) << n << " Teams, Spieltag " << tag;
                } else {
                    EXPECT_EQ(int(spielen.size()), n - 1) << n << " Teams, Spieltag " << tag;
                    EXPECT_FALSE(spielen.count(frei)) << n << " Teams, Spieltag " << tag;
                    EXPECT_TRUE(frei >= 1 && frei <= n) << n << " Teams, Spieltag " << tag;
                }
            }
            for (int m = l.Spiele + 1; m <= MaxPaarungen; ++m)
                ASSERT_EQ(plan[size_t(m)].Heim, -1) << n << " Teams, Spiel " << m;
        }
    }
}

TEST_F(SpielplanTest, TeamzahlAusserhalbDerTabellenGibtEinenLeerenPlan) {
    for (int n : {2, 21}) {
        erzeugen(5, false);
        liga().Initialisieren(n, false, true);
        liga().BegegnungenGenerieren(quint16(n), true);
        for (int m = 1; m <= MaxPaarungen; ++m) {
            ASSERT_EQ(liga().eigenePaarungen[size_t(m)].Heim, -1) << n;
            ASSERT_EQ(liga().eigenePaarungen[size_t(m)].Gast, -1) << n;
        }
    }
    // Shown, an empty plan selects no team.
    liga().Initialisieren(2, false, false);
    liga().MussInitialisiertWerden = -1;
    liga().Show();
    EXPECT_EQ(auswahl(1), -1);
    EXPECT_EQ(auswahl(2), -1);
}

TEST_F(SpielplanTest, AuswahlZeigtDenSpieltagUndMarkiertWiederholteTeams) {
    erzeugen(19, true);
    liga().Show();
    liga().SpieltagTracker.setValue(2);
    // Day 2 of the 20-team table without board 1; item index = team - 1.
    EXPECT_EQ(auswahl(1), 9);
    EXPECT_EQ(auswahl(2), 18);
    EXPECT_EQ(auswahl(18), 14);
    EXPECT_EQ(auswahl(0), 6);
    for (int box = 0; box <= 18; ++box)
        EXPECT_EQ(farbe(box), TSpielplanDlg::cWeiss) << box;
    d().Geaendert = false;

    // The bye goes to a team that plays: both its boxes turn red, nothing is refused.
    waehlen(0, 10);
    EXPECT_EQ(liga().SpielfreiIst[2], 10);
    EXPECT_EQ(farbe(0), TSpielplanDlg::cRot);
    EXPECT_EQ(farbe(1), TSpielplanDlg::cRot);
    EXPECT_EQ(farbe(2), TSpielplanDlg::cWeiss);
    EXPECT_TRUE(d().Geaendert);

    // A guest change touches the shown day's match only, not its return match.
    waehlen(4, 1);  // match 2 of day 2 (global 11): 6 - 1
    EXPECT_EQ(liga().eigenePaarungen[11].Gast, 1);
    EXPECT_EQ(liga().eigenePaarungen[171 + 11].Heim, 3);
    EXPECT_EQ(farbe(4), TSpielplanDlg::cRot);
    EXPECT_EQ(farbe(16), TSpielplanDlg::cRot);  // 18 - 1 is match 8
    EXPECT_EQ(farbe(3), TSpielplanDlg::cWeiss);

    // Repairing the bye clears its marks.
    waehlen(0, 3);
    EXPECT_EQ(farbe(0), TSpielplanDlg::cWeiss);
    EXPECT_EQ(farbe(1), TSpielplanDlg::cWeiss);
}

TEST_F(SpielplanTest, TeamnummernOhneTeamWaehlenNichtsAus) {
    // A tournament file may hold any number for a pairing or a bye.
    const int faelle[] = {0, -1, -5, std::numeric_limits<int>::min()};
    for (const int team : faelle) {
        erzeugen(5, false);
        liga().eigenePaarungen[1] = tPaarungen{team, team, false};
        liga().SpielfreiIst[1] = team;
        liga().BegegnungenZeigen(1);
        EXPECT_EQ(auswahl(0), -1) << team;
        EXPECT_EQ(auswahl(1), -1) << team;
        EXPECT_EQ(auswahl(2), -1) << team;
    }
}

TEST_F(SpielplanTest, AnzeigenEinesSpieltagesIstKeineAenderung) {
    erzeugen(6, false);
    liga().Show();
    // Even team count: the bye box is off and selects nothing; alone it is not marked.
    EXPECT_FALSE(liga().Spielpartner[0]->Enabled());
    EXPECT_FALSE(liga().SpielfreiLabel.Enabled());
    EXPECT_EQ(auswahl(0), -1);
    EXPECT_EQ(farbe(0), TSpielplanDlg::cWeiss);

    // An unset match stays unset when its day is shown; boxes that select
    // nothing count as equal, the bye box among them.
    liga().eigenePaarungen[4] = tPaarungen{-1, -1, false};
    const tPaarungen vorher = liga().eigenePaarungen[5];
    d().Geaendert = false;
    liga().SpieltagTracker.setValue(2);
    EXPECT_EQ(liga().eigenePaarungen[4].Heim, -1);
    EXPECT_EQ(liga().eigenePaarungen[4].Gast, -1);
    EXPECT_EQ(liga().eigenePaarungen[5].Heim, vorher.Heim);
    EXPECT_EQ(liga().eigenePaarungen[5].Gast, vorher.Gast);
    EXPECT_FALSE(d().Geaendert);
    EXPECT_EQ(auswahl(1), -1);
    for (int box : {0, 1, 2})
        EXPECT_EQ(farbe(box), TSpielplanDlg::cRot) << box;
    EXPECT_EQ(farbe(3), TSpielplanDlg::cWeiss);
}

TEST_F(SpielplanTest, DreiTeamsWerdenNichtMarkiert) {
    erzeugen(3, false);
    liga().Show();
    waehlen(0, 2);  // the bye for a team that plays on day 1
    EXPECT_EQ(liga().SpielfreiIst[1], 2);
    EXPECT_EQ(farbe(0), TSpielplanDlg::cWeiss);
    EXPECT_EQ(farbe(1), TSpielplanDlg::cWeiss);
}

TEST_F(SpielplanTest, SchiebereglerWaehltDenTagUndNeuerPlanNurAmErstenTag) {
    erzeugen(6, false);
    liga().Show();
    liga().SpieltagTracker.setValue(3);
    EXPECT_EQ(liga().DerSpielTag, 3);
    EXPECT_EQ(liga().SpieltagLabel.Caption(), QStringLiteral("3. Spieltag"));
    EXPECT_FALSE(liga().SpielplanBtn.Enabled());
    liga().SpieltagTracker.setValue(1);
    EXPECT_TRUE(liga().SpielplanBtn.Enabled());

    waehlen(1, 5);
    d().Geaendert = false;
    p.antworten.push_back(mrNo);
    liga().SpielplanBtn.Click();
    EXPECT_EQ(p.meldungen.back().text,
              QStringLiteral("Es wird ein Ligaspielplan erstellt.\nAlle bisherigen Eingaben gehen verloren."));
    EXPECT_EQ(p.meldungen.back().art, TMsgDlgType::mtWarning);
    EXPECT_EQ(liga().eigenePaarungen[1].Heim, 5);
    EXPECT_FALSE(d().Geaendert);

    p.antworten.push_back(mrYes);
    liga().SpielplanBtn.Click();
    EXPECT_EQ(liga().eigenePaarungen[1].Heim, 1);
    EXPECT_TRUE(d().Geaendert);
    // The boxes show the slider's day again, not the last day generated.
    EXPECT_EQ(auswahl(1), 0);
    EXPECT_EQ(auswahl(2), 5);
}

TEST_F(SpielplanTest, SpieltagDatumVonBisMitPruefungDesEndes) {
    erzeugen(6, false);
    liga().Show();
    liga().SpieltagTracker.setValue(2);
    const tSpieltagDatum tag1 = liga().SpieltagDatum[1];

    // A begin after the shown end pulls the end along; the time of day is dropped.
    liga().MonthCalendarSpielTagBegin.setWert(datum(10, 3) + 0.75);
    liga().MonthCalendarSpielTagBeginClick();
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagBeginnt, datum(10, 3));
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagEndet, datum(10, 3));
    EXPECT_EQ(liga().MonthCalendarSpielTagEnd.Wert(), datum(10, 3));

    // A match day may span several days.
    liga().MonthCalendarSpielTagEnd.setWert(datum(12, 3));
    liga().MonthCalendarSpielTagEndClick();
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagEndet, datum(12, 3));
    EXPECT_TRUE(p.meldungen.empty());

    // An end before the begin is refused with the message and set to the begin.
    liga().MonthCalendarSpielTagEnd.setWert(datum(5, 3));
    liga().MonthCalendarSpielTagEndClick();
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, QStringLiteral("Das Spieltagendedatum muss nach dem Beginn liegen !"));
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtError);
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagEndet, datum(10, 3));
    EXPECT_EQ(liga().MonthCalendarSpielTagEnd.Wert(), datum(10, 3));

    // An earlier begin keeps the end.
    liga().MonthCalendarSpielTagBegin.setWert(datum(8, 3));
    liga().MonthCalendarSpielTagBeginClick();
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagBeginnt, datum(8, 3));
    EXPECT_EQ(liga().SpieltagDatum[2].SpTagEndet, datum(10, 3));
    EXPECT_EQ(liga().SpieltagDatum[1].SpTagBeginnt, tag1.SpTagBeginnt);

    // The calendars follow the shown day; an unset date shows today.
    liga().SpieltagDatum[3] = tSpieltagDatum{0.0, -5.0};
    liga().SpieltagTracker.setValue(3);
    EXPECT_EQ(liga().MonthCalendarSpielTagBegin.Wert(), datum(1, 3));
    EXPECT_EQ(liga().MonthCalendarSpielTagEnd.Wert(), datum(1, 3));
    liga().SpieltagTracker.setValue(2);
    EXPECT_EQ(liga().MonthCalendarSpielTagBegin.Wert(), datum(8, 3));
}

TEST_F(SpielplanTest, ZeigenOhneAnsichtErzeugtUndUebernimmtDenPlan) {
    liga().Initialisieren(5, false, true);
    EXPECT_EQ(liga().MussInitialisiertWerden, -1);
    EXPECT_EQ(liga().ShowModal(), mrOk);
    EXPECT_FALSE(liga().Visible());
    EXPECT_EQ(liga().MussInitialisiertWerden, 0);
    const tPaarungsArray& sortiert = app->UebersichtDlg->Sortiert;
    EXPECT_EQ(sortiert[1].Heim, 2);
    EXPECT_EQ(sortiert[1].Gast, 5);
    EXPECT_EQ(sortiert[11].Heim, 5);
    EXPECT_EQ(sortiert[21].Heim, -1);
    EXPECT_EQ(logText().count(QStringLiteral("SpielplanDlg: \tIn FormShow neue Begegnungen generieren.")), 1);

    // Shown again, the plan last taken over comes back, edits included.
    liga().Initialisieren(5, false, true);
    liga().Show();
    EXPECT_EQ(liga().eigenePaarungen[1].Heim, 2);
    waehlen(1, 4);
    liga().okBtn.Click();
    EXPECT_EQ(sortiert[1].Heim, 4);
    liga().Initialisieren(5, false, true);
    liga().ShowModal();
    EXPECT_EQ(sortiert[1].Heim, 4);
    EXPECT_EQ(liga().eigenePaarungen[1].Heim, 4);
}

TEST_F(SpielplanTest, ZeigenStelltBoxenReglerUndStatuszeileEin) {
    struct Fall {
        int teams;
        bool rueck;
        int sichtbar;  // boxes 0 .. sichtbar
        std::array<const char*, 5> status;
    };
    const Fall faelle[] = {
        {5, true, 4, {"5 Teams", "1 Gruppe", "8 Spiele/Team", "2 Spiele/Tag", "10 Spieltage"}},
        {20, false, 20, {"20 Teams", "1 Gruppe", "19 Spiele/Team", "10 Spiele/Tag", "19 Spieltage"}},
        {3, false, 2, {"3 Teams", "1 Gruppe", "2 Spiele/Team", "1 Spiele/Tag", "3 Spieltage"}},
    };
    q().ManuellePlanerstellung.setChecked(true);
    for (const Fall& f : faelle) {
        q().AnzMannschaften.setValue(f.teams);
        liga().Initialisieren(f.teams, false, f.rueck);
        liga().Show();
        for (int box = 0; box <= 20; ++box) {
            EXPECT_EQ(liga().Spielpartner[size_t(box)]->Visible(), box <= f.sichtbar) << f.teams << " Box " << box;
            ASSERT_EQ(liga().Spielpartner[size_t(box)]->Items().size(), f.teams);
        }
        EXPECT_EQ(liga().Spielpartner[3]->Items().at(2), d().TeamName(3));
        EXPECT_EQ(liga().Spielpartner[0]->Enabled(), f.teams % 2 == 1);
        EXPECT_EQ(liga().SpieltagTracker.MaxValue(), LigaLayout(f.teams, f.rueck).Spieltage);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(liga().InfoBar.Panel(i), QString::fromUtf8(f.status[size_t(i)])) << f.teams;
        liga().Close();
    }
}

TEST_F(SpielplanTest, KuerzereSaisonSetztDenReglerAufDenLetztenTag) {
    liga().Initialisieren(20, false, true);
    liga().Show();
    liga().SpieltagTracker.setValue(30);
    liga().Close();
    liga().Initialisieren(4, false, true);
    liga().MussInitialisiertWerden = -1;
    liga().Show();
    EXPECT_EQ(liga().DerSpielTag, 6);
    EXPECT_EQ(liga().SpieltagLabel.Caption(), QStringLiteral("6. Spieltag"));
    // Day 6 of four teams with return matches: day 3 swapped (3 - 1 becomes 1 - 3).
    EXPECT_EQ(auswahl(3), 0);
    EXPECT_EQ(auswahl(4), 2);
}

}  // namespace
