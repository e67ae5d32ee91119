// League mode end to end: a new league from the main window, the compute
// command with the league plan window, match days in the plan and result
// lists, the table position after every complete match day, and saving and
// loading a league with its match-day keys.

#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "settings/GrName.h"
#include "tests/scheduling/LigaUmgebung.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

// Reads a whole file as raw bytes. A file that cannot be opened gives an empty array, so later
// splits and searches find nothing instead of stopping the test.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test here starts from the fixed day of 1 March 2024 with the messages cleared. The helpers
// create a league, open a file through the open command, and build league files with chosen
// match-day keys.
class LigaTest : public LigaUmgebung {
protected:
    void neueLiga(int teams) {
        // The mrYes reply is queued before the click so that any question the new-league command
        // asks gets answered. The team count is set only after the click, on the league that the
        // click created.
        p.antworten.push_back(mrYes);
        q().NeuerLigaPlanBtnClick();
        q().AnzMannschaften.setValue(teams);
    }
    void oeffnen(const QString& pfad) {
        // The open command gets the file from LetzteDatei and LetzterPfad. QFileInfo::path() has
        // no trailing separator, so one is appended to form the directory.
        d().LetzteDatei = pfad;
        d().LetzterPfad = QFileInfo(pfad).path() + u'/';
        q().TurnierOeffnenBtnClick(false);
    }
    // A saved five-team league whose match-day keys are replaced by the given lines.
    QString ligaDatei(const QByteArray& spieltagZeilen) {
        neueLiga(5);
        q().BerechnenBtnClick();
        const QString pfad = datei(QStringLiteral("liga.qvo"));
        EXPECT_TRUE(q().TurnierSpeichern(pfad));
        QByteArray neu;
        // Splitting on '\n' leaves the '\r' of each CRLF line in place, so adding '\n' back keeps
        // the file's line endings. Lines that are empty after the split, such as the one after the
        // final newline, are dropped.
        for (const QByteArray& zeile : lies(pfad).split('\n')) {
            if (zeile.startsWith("StartTag") || zeile.startsWith("EndeTag") || zeile.startsWith("SpielFrei") ||
                zeile.isEmpty())
                continue;
            neu += zeile + '\n';
            // The given lines go straight after the [Paarungen] header, where the saved file keeps
            // its match-day keys. They replace every StartTag, EndeTag and SpielFrei line skipped
            // above.
            if (zeile.startsWith("[Paarungen]"))
                neu += spieltagZeilen;
        }
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(neu);
        f.close();
        // Messages from computing and saving are dropped, so a test sees only those raised by
        // opening the file.
        p.meldungen.clear();
        return pfad;
    }
};

TEST_F(LigaTest, BerechnenZeigtErstDenLigaplanUndDannSpieltageImPlan) {
    // Five teams with return games give 5·4/2·2 = 20 matches, hence 21 rows with the header. With
    // an odd count one team rests each day, so there are two matches a day over ten days.
    neueLiga(5);
    EXPECT_TRUE(q().ManuellePlanerstellung.Checked());
    EXPECT_TRUE(q().MitHinRueckSpielen.Checked());
    q().BerechnenBtnClick();
    EXPECT_EQ(liga().AnzMannschaften, 5);
    EXPECT_TRUE(liga().MitHinRueckSpielen);
    EXPECT_EQ(liga().MussInitialisiertWerden, 0);

    const TStringGrid& g = plan().GruppeA;
    EXPECT_EQ(g.RowCount(), 21);
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("Spieltag"));
    struct Zeile {
        int row;
        const char* tag;
        int heim, gast;
    };
    // The second half mirrors the first. Day 6 (row 11) is day 1's 2 – 5 with the sides swapped,
    // and row 20 swaps day 5's 5 – 1. Day cells are trimmed because they are padded.
    const Zeile zeilen[] = {{1, "1", 2, 5},  {2, "1", 3, 4},  {3, "2", 5, 3},
                            {10, "5", 5, 1}, {11, "6", 5, 2}, {20, "10", 1, 5}};
    for (const Zeile& z : zeilen) {
        EXPECT_EQ(g.Cells(1, z.row).trimmed(), QString::fromLatin1(z.tag)) << z.row;
        EXPECT_EQ(g.Cells(2, z.row), d().TeamName(z.heim)) << z.row;
        EXPECT_EQ(g.Cells(3, z.row), d().TeamName(z.gast)) << z.row;
    }
}

TEST_F(LigaTest, GestellteSchirisBleibenBeimErneutenBerechnen) {
    neueLiga(5);
    app->SchiriwahlDlg->SetTurnierSchiris({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
    app->SchiriwahlDlg->SetmitSchiriListe(SchirisGestellt);
    // With three referees for the first four games, game 4 cycles back to the first name. Each of
    // the three runs must give this same column.
    const QString erwartet = QStringLiteral("Anna|Ben|Cem|Anna");
    // A new kick-off time or another click on compute must not hand the games to other referees.
    for (int lauf = 1; lauf <= 3; ++lauf) {
        q().BerechnenBtnClick();
        QStringList spalte;
        for (int r = 1; r <= 4; ++r)
            spalte << plan().SchiriPlan.Cells(2, r);
        EXPECT_EQ(spalte.join(u'|'), erwartet) << lauf;
    }
}

TEST_F(LigaTest, AenderungsvermerkNachDemBerechnenImLigabetrieb) {
    neueLiga(6);
    // League: what was unsaved before and in the league window stays unsaved.
    EXPECT_TRUE(d().Geaendert);
    q().BerechnenBtnClick();
    EXPECT_TRUE(d().Geaendert);
    // Saving clears the flag, and a compute with nothing changed since then must leave it clear.
    ASSERT_TRUE(q().TurnierSpeichern(datei(QStringLiteral("a.qvo"))));
    q().BerechnenBtnClick();
    EXPECT_FALSE(d().Geaendert);
    EXPECT_TRUE(q().ErgebnisBtn.Enabled());
    // Tournament: the switch to it is a change that computing does not save.
    q().ManuellePlanerstellung.setChecked(false);
    EXPECT_TRUE(d().Geaendert);
    q().BerechnenBtnClick();
    EXPECT_TRUE(d().Geaendert);
}

TEST_F(LigaTest, WannDerLigaplanNeuErzeugtWird) {
    neueLiga(6);
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int erwartet;
    };
    // A compute in league mode sets MussInitialisiertWerden to 0, and any change that affects the
    // pairings sets it to -1. Setting the team count back to 6 does not restore 0, a compute in
    // tournament mode leaves -1, and a loaded league counts as computed.
    const Schritt schritte[] = {
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        // Game length and breaks leave the pairings alone.
        {"Spieldauer", [this] { q().Spieldauer.setValue(40); }, 0},
        {"Halbzeiten", [this] { q().AnzHalbzeiten.setValue(1); }, 0},
        {"Teamzahl", [this] { q().AnzMannschaften.setValue(7); }, -1},
        {"Teamzahl zurueck", [this] { q().AnzMannschaften.setValue(6); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        {"Teamzahl", [this] { q().AnzMannschaften.setValue(7); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        {"Rueckspiele", [this] { q().MitHinRueckSpielen.setChecked(false); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        {"Turniermodus", [this] { q().ManuellePlanerstellung.setChecked(false); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, -1},
        {"Ligamodus", [this] { q().ManuellePlanerstellung.setChecked(true); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        {"Speichern", [this] { ASSERT_TRUE(q().TurnierSpeichern(datei(QStringLiteral("w.qvo")))); }, 0},
        {"Neue Liga", [this] { neueLiga(5); }, -1},
        {"Berechnen", [this] { q().BerechnenBtnClick(); }, 0},
        {"Laden", [this] { q().TurnierLaden(datei(QStringLiteral("w.qvo"))); }, 0},
        {"Spieldauer nach Laden", [this] { q().Spieldauer.setValue(20); }, 0},
    };
    // Each step is checked right after it runs and is named in the failure message. An ASSERT
    // inside a lambda leaves only that lambda, so the loop still goes on after a failed save.
    for (const Schritt& s : schritte) {
        s.tun();
        EXPECT_EQ(liga().MussInitialisiertWerden, s.erwartet) << s.was;
    }
}

TEST_F(LigaTest, ErneutesBerechnenBehaeltBearbeitetePaarungen) {
    neueLiga(6);
    q().BerechnenBtnClick();
    liga().Show();
    liga().SpieltagTracker.setValue(2);
    // With six teams and three matches a day, day 2 starts at match 4. The item index is the team
    // number minus one, as in the bye test below.
    liga().Spielpartner[1]->setItemIndex(0);  // match 4: team 1 at home
    liga().okBtn.Click();
    // Neither a compute nor a new game length undoes the edit. Only the new team count replaces
    // the plan with the built-in order, where match 4 is 4 – 5.
    q().BerechnenBtnClick();
    EXPECT_EQ(plan().Sortiert[4].Heim, 1);
    EXPECT_EQ(plan().GruppeA.Cells(2, 4), d().TeamName(1));
    q().Spieldauer.setValue(50);
    q().BerechnenBtnClick();
    EXPECT_EQ(plan().Sortiert[4].Heim, 1);
    // A new team count means a new plan.
    q().AnzMannschaften.setValue(8);
    q().BerechnenBtnClick();
    EXPECT_EQ(plan().Sortiert[4].Heim, 4);
    EXPECT_EQ(plan().Sortiert[4].Gast, 5);
}

TEST_F(LigaTest, LigaSpeichernUndLadenBehaeltPlanSpielfreiUndDaten) {
    neueLiga(5);
    q().BerechnenBtnClick();
    liga().Show();
    // Five teams play two matches a day, so day 3 holds matches 5 and 6. Index 3 gives team 4 the
    // bye, and index 4 puts team 5 at home in match 5.
    liga().SpieltagTracker.setValue(3);
    liga().Spielpartner[0]->setItemIndex(3);  // bye for team 4
    liga().Spielpartner[1]->setItemIndex(4);  // match 5 home: team 5
    liga().MonthCalendarSpielTagBegin.setWert(datum(9, 3));
    liga().MonthCalendarSpielTagBeginClick();
    liga().MonthCalendarSpielTagEnd.setWert(datum(10, 3));
    liga().MonthCalendarSpielTagEndClick();
    liga().okBtn.Click();
    q().BerechnenBtnClick();
    const QString pfad = datei(QStringLiteral("liga.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));

    const QString text = QString::fromLatin1(lies(pfad));
    const qsizetype paarungen = text.indexOf(QStringLiteral("[Paarungen]"));
    ASSERT_GE(paarungen, 0);
    // Per match day in this order; a whole date without a time.
    const qsizetype start3 = text.indexOf(QStringLiteral("StartTag3=09.03.2024\r\n"), paarungen);
    const qsizetype ende3 = text.indexOf(QStringLiteral("EndeTag3=10.03.2024\r\n"), paarungen);
    const qsizetype frei3 = text.indexOf(QStringLiteral("SpielFrei3=4\r\n"), paarungen);
    const qsizetype start4 = text.indexOf(QStringLiteral("StartTag4=01.03.2024\r\n"), paarungen);
    EXPECT_TRUE(start3 > paarungen && start3 < ende3 && ende3 < frei3 && frei3 < start4) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SpielFrei38=")));
    EXPECT_FALSE(text.contains(QStringLiteral("SpielFrei39=")));

    // Open it as from the command line into a changed program state.
    neueLiga(8);
    // Opening replaces an eight-team league, so the count, the plan and the byes must come from
    // the file. Day 1 keeps its computed bye for team 1, the team missing from 2 – 5 and 3 – 4.
    oeffnen(pfad);
    EXPECT_TRUE(q().ManuellePlanerstellung.Checked());
    EXPECT_EQ(q().AnzMannschaften.Value(), 5);
    EXPECT_FALSE(d().Geaendert);
    EXPECT_EQ(liga().MussInitialisiertWerden, 0);
    EXPECT_EQ(plan().Sortiert[5].Heim, 5);
    EXPECT_EQ(liga().eigenePaarungen[5].Heim, 5);
    EXPECT_EQ(liga().SpielfreiIst[3], 4);
    EXPECT_EQ(liga().SpielfreiIst[1], 1);
    EXPECT_EQ(liga().SpieltagDatum[3].SpTagBeginnt, datum(9, 3));
    EXPECT_EQ(liga().SpieltagDatum[3].SpTagEndet, datum(10, 3));
    EXPECT_EQ(plan().GruppeA.Cells(2, 5), d().TeamName(5));
}

TEST_F(LigaTest, FehlendeSchluesselGebenHeuteUndKeinSpielfrei) {
    // The empty argument removes every match-day key. Both dates of each day then fall back to the
    // fixed today, and each bye becomes -1, which leaves the bye selector with no item.
    oeffnen(ligaDatei(QByteArray()));
    EXPECT_TRUE(p.meldungen.empty()) << p.meldungsTexte().join(u'|').toStdString();
    for (int tag = 1; tag <= MaxSpieltage; ++tag) {
        EXPECT_EQ(liga().SpieltagDatum[size_t(tag)].SpTagBeginnt, datum(1, 3)) << tag;
        EXPECT_EQ(liga().SpieltagDatum[size_t(tag)].SpTagEndet, datum(1, 3)) << tag;
        EXPECT_EQ(liga().SpielfreiIst[size_t(tag)], -1) << tag;
    }
    liga().Show();
    EXPECT_EQ(liga().Spielpartner[0]->ItemIndex(), -1);
}

TEST_F(LigaTest, UnlesbareDatenWerdenHeuteOhneMeldung) {
    struct Fall {
        const char* wert;
        TDateTime erwartet;
    };
    // Anything that is not a valid day.month.year date falls back silently to today, including 31
    // February, the ISO order and an invalid time. A valid time is dropped, one-digit fields and
    // surrounding blanks are accepted, and 30.12.1899 is kept as 0.0.
    const Fall faelle[] = {
        {"Kaese", datum(1, 3)},    {"31.02.2024", datum(1, 3)},          {"2024-03-05", datum(1, 3)},
        {"", datum(1, 3)},         {"05.03.2024 25:00:00", datum(1, 3)}, {"05.03.2024 18:30:00", datum(5, 3)},
        {"5.3.2024", datum(5, 3)}, {"  07.04.2024  ", datum(7, 4)},      {"30.12.1899", 0.0},
    };
    QByteArray schluessel;
    for (int i = 0; i < int(std::size(faelle)); ++i)
        schluessel += "StartTag" + QByteArray::number(i + 1) + '=' + faelle[i].wert + "\r\nEndeTag" +
                      QByteArray::number(i + 1) + '=' + faelle[i].wert + "\r\n";
    // A readable bye number is kept even beyond the five teams (99). Unreadable text gives 0,
    // whereas a missing key gives -1.
    oeffnen(ligaDatei(schluessel + "SpielFrei1=3\r\nSpielFrei2=99\r\nSpielFrei3=abc\r\n"));
    EXPECT_TRUE(p.meldungen.empty());
    for (int i = 0; i < int(std::size(faelle)); ++i) {
        EXPECT_EQ(liga().SpieltagDatum[size_t(i + 1)].SpTagBeginnt, faelle[i].erwartet) << faelle[i].wert;
        EXPECT_EQ(liga().SpieltagDatum[size_t(i + 1)].SpTagEndet, faelle[i].erwartet) << faelle[i].wert;
    }
    EXPECT_EQ(liga().SpielfreiIst[1], 3);
    EXPECT_EQ(liga().SpielfreiIst[2], 99);
    EXPECT_EQ(liga().SpielfreiIst[3], 0);
    // A bye beyond the teams selects nothing; showing such days does not fail.
    liga().Show();
    liga().SpieltagTracker.setValue(2);
    EXPECT_EQ(liga().Spielpartner[0]->ItemIndex(), -1);
    // Day 9 holds the 0.0 date from the last case, yet the calendar shows today for it.
    liga().SpieltagTracker.setValue(9);
    EXPECT_EQ(liga().MonthCalendarSpielTagBegin.Wert(), datum(1, 3));
}

TEST_F(LigaTest, ErgebnislisteMitSpieltagUndTabellenplatzNachVollstaendigenSpieltagen) {
    // Four teams with return games give six days of two matches. Row 3 therefore falls in day 2,
    // and row 12, the last match, falls in day 6.
    neueLiga(4);
    q().BerechnenBtnClick();
    q().ErgebnisBtnClick();
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    TStringGrid& g = liste.ErgebnisseDerGruppe;
    EXPECT_EQ(g.Cells(cErgebnisListeSpielTag, 0), QStringLiteral("Spieltag"));
    EXPECT_EQ(g.Cells(cErgebnisListeSpielTag, 3).trimmed(), QStringLiteral("2."));
    EXPECT_EQ(g.Cells(cErgebnisListeSpielTag, 12).trimmed(), QStringLiteral("6."));
    // A position of 0 means the team has no position for that day.
    auto plaetze = [this](int tag) {
        QList<int> l;
        for (int t = 1; t <= 4; ++t)
            l << d().Mannschaften[size_t(t)].TabellenPlatz[size_t(tag)];
        return l;
    };
    auto eintragen = [&](int zeile, const char* ergebnis) {
        g.setCells(cErgebnisListeErgebnis, zeile, QString::fromLatin1(ergebnis));
        liste.CloseBtnClick();
    };
    // Day 1: 1 - 4 and 2 - 3; day 2: 4 - 3 and 1 - 2.
    eintragen(1, "2 : 0");
    eintragen(2, "1 : 1");
    // After day 1, team 1 has won, teams 2 and 3 are level with a draw, and team 4 has lost.
    EXPECT_EQ(plaetze(1), (QList<int>{1, 2, 3, 4}));
    eintragen(3, "3 : 0");
    // Four matches a day and three results: day 2 is not complete yet.
    EXPECT_EQ(plaetze(2), (QList<int>{0, 0, 0, 0}));
    // Team 2 leads with a draw and a win, and team 3 is last on 1 : 4 goals. Teams 1 and 4 each
    // have a win, a loss and a goal difference of +1, so sorting checks only that they hold
    // positions 2 and 3.
    eintragen(4, "0 : 1");
    QList<int> tag2 = plaetze(2);
    EXPECT_EQ(tag2[1], 1);
    EXPECT_EQ(tag2[2], 4);
    std::sort(tag2.begin(), tag2.end());
    EXPECT_EQ(tag2, (QList<int>{1, 2, 3, 4}));
    // Taking a result back leaves its day without positions.
    eintragen(1, "");
    EXPECT_EQ(plaetze(1), (QList<int>{0, 0, 0, 0}));
    EXPECT_NE(plaetze(2), (QList<int>{0, 0, 0, 0}));
}

TEST_F(LigaTest, TabelleFaerbtAufUndAbsteigerNurImLigabetrieb) {
    neueLiga(6);
    q().BerechnenBtnClick();
    TGrNameDlg& namen = *app->GrNameDlg;
    // Positions 1 and 2 take the promotion label's colour, 5 and 6 take the relegation colour, and
    // 3 and 4 stay white.
    namen.GrNameFormShow(false, false, true, 6);
    namen.AufsteigerBisEdit.setValue(2);
    namen.AbsteigerAbEdit.setValue(5);
    namen.OkBtnClick();
    q().ErgebnisBtnClick();
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, QStringLiteral("1 : 0"));
    liste.CloseBtnClick();
    const TTabelleDlg& tabelle = *app->TabelleDlg;
    const TColor auf = namen.AufsteigerBisLabel.Color(), ab = namen.AbsteigerAbLabel.Color();
    ASSERT_NE(auf, ab);
    const TColor erwartet[7] = {0, auf, auf, 0xFFFFFF, 0xFFFFFF, ab, ab};
    for (int platz = 1; platz <= 6; ++platz)
        for (TLabel* l : tabelle.TabellenInhalt[size_t(platz)].alle())
            ASSERT_EQ(l->Color(), erwartet[platz]) << platz;
    EXPECT_EQ(tabelle.TabellenInhalt[1].Name->Caption(), d().TeamName(1));
    EXPECT_EQ(tabelle.TabellenInhalt[6].Name->Caption(), d().TeamName(6));

    // A tournament table keeps the colours of the name fields.
    q().ManuellePlanerstellung.setChecked(false);
    q().BerechnenBtnClick();
    q().ErgebnisBtnClick();
    liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, QStringLiteral("1 : 0"));
    liste.CloseBtnClick();
    for (int platz = 1; platz <= 6; ++platz)
        EXPECT_EQ(tabelle.TabellenInhalt[size_t(platz)].Platz->Color(), 0xFFFFFF) << platz;
}

}  // namespace
