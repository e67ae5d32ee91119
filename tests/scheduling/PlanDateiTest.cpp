// The tournament file keeps the time frame, the referees and the plan.

#include "tests/scheduling/PlanUmgebung.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The helpers write a raw file to one fixed path and read a saved file back as Latin-1 text. Both
// check their open with EXPECT, so a failure is reported but the test goes on.
class PlanDateiTest : public PlanTest {
protected:
    QString schreiben(const QByteArray& inhalt) {
        // WriteOnly truncates, so each call replaces the whole file at the same path. f closes
        // when it goes out of scope, before the path reaches the caller.
        const QString pfad = datei(QStringLiteral("Turniere/t.qvo"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    QString lesen(const QString& pfad) {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    }
};

TEST_F(PlanDateiTest, SpeichernUndLadenStelltZeitenSchirisUndPlanWiederHer) {
    einstellen({.teams = 5});
    // Item index 1 is saved as Turnierdauer=1 and planned as two days.
    zeiten().AdvOfficeRadioGroupTurnierdauer.setItemIndex(1);
    zeitAendern(tliTag1Start, 9, 0);
    zeitAendern(tliTag1Ende, 17, 0);
    zeiten().AdvOfficeCheckBoxTag1mitPause.setChecked(true);
    zeitAendern(tliTag2Start, 8, 0);
    zeiten().ZeitpunktAendern(tliErstesEndrSpiel, um(2, 10, 0));
    zeiten().Turniertag.setWert(Konventionen::EncodeDate(2031, 5, 17));
    schiri().SetTurnierSchiris(texte({"Anna", "Bernd", "Cora"}));
    schiri().SetmitSchiriListe(SchirisGestellt);
    schiri().CheckBox_SchiriPlatztausch.setChecked(true);
    berechnen();
    const QString pfad = datei(QStringLiteral("Turniere/plan.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));

    const QString text = lesen(pfad);
    // The time points keep only their day, as 01.01.1900 to 03.01.1900, apart from the real date
    // 17.05.2031. The ten pairings are all 5·4/2 games of five teams. Appending CRLF makes each
    // value match a whole line.
    for (const char* zeile : {"Tag1_Beginn_Date=01.01.1900",
                              "Tag1_Beginn_Time=09:00:00",
                              "Tag1Pause_MitPause=True",
                              "Tag1Pause_Beginn_Time=12:00:00",
                              "Tag1_Ende_Time=17:00:00",
                              "Tag2_Beginn_Date=02.01.1900",
                              "Tag2_Beginn_Time=08:00:00",
                              "Tag2Pause_MitPause=False",
                              "Tag3_Ende_Date=03.01.1900",
                              "EndrundenStartZeit_Date=02.01.1900",
                              "EndrundenStartZeit_Time=10:00:00",
                              "Turnier_Beginn_Date=17.05.2031",
                              "Turnierdauer=1",
                              "SchiriPlatztausch=True",
                              "Angelegt=2",
                              "AnzSchiris=3",
                              "Schiri-1=Anna",
                              "Schiri-3=Cora",
                              "AnzPaarungen=10",
                              "Heim1=1",
                              "Gast1=2",
                              "Schiri1=5",
                              "Heim10=5",
                              "Gast10=2",
                              "Schiri10=4"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(zeile) + QStringLiteral("\r\n"))) << zeile;

    // A second application sharing p loads the file from a freshly initialised state, so every
    // value checked below must come from the file. The messages raised while building it are
    // cleared first.
    TAnwendung zweite(p);
    zweite.ModelleErzeugen();
    zweite.Quorvel->TurnierInitialisieren(false);
    p.meldungen.clear();
    zweite.Quorvel->TurnierLaden(pfad);
    EXPECT_TRUE(p.meldungen.empty());
    const TTurnierdauerDlg& z = *zweite.TurnierdauerDlg;
    // Indices 0 to tliTag3Ende cover every time point of all three days.
    for (int i = 0; i <= tliTag3Ende; ++i)
        EXPECT_EQ(z.Zeitpunkt(i).Wert(), zeiten().Zeitpunkt(i).Wert()) << i;
    EXPECT_TRUE(z.AdvOfficeCheckBoxTag1mitPause.Checked());
    EXPECT_FALSE(z.AdvOfficeCheckBoxTag2mitPause.Checked());
    EXPECT_EQ(z.GeplanteTage(), 2);
    EXPECT_EQ(z.AdvDateTimePickerErstesEndrSpiel.Wert(), um(2, 10, 0));
    EXPECT_EQ(z.Turniertag.Wert(), Konventionen::EncodeDate(2031, 5, 17));
    EXPECT_EQ(zweite.Quorvel->Turniertag.Wert(), Konventionen::EncodeDate(2031, 5, 17));
    EXPECT_EQ(zweite.SchiriwahlDlg->GetmitSchiriListe(), SchirisGestellt);
    EXPECT_EQ(zweite.SchiriwahlDlg->GetTurnierSchiris(), texte({"Anna", "Bernd", "Cora"}));
    EXPECT_TRUE(zweite.SchiriwahlDlg->CheckBox_SchiriPlatztausch.Checked());
    EXPECT_EQ(zweite.daten.Turniergruppe[1].TatsaechlicheSpielanzahl, 10);
    for (int m = 1; m <= 10; ++m) {
        EXPECT_EQ(zweite.UebersichtDlg->Sortiert[size_t(m)].Heim, plan().Sortiert[size_t(m)].Heim);
        EXPECT_EQ(zweite.UebersichtDlg->Sortiert[size_t(m)].Gast, plan().Sortiert[size_t(m)].Gast);
        EXPECT_EQ(zweite.UebersichtDlg->SchiriSortiert[size_t(m)].Mannschaft,
                  plan().SchiriSortiert[size_t(m)].Mannschaft);
    }
    EXPECT_FALSE(zweite.daten.Geaendert);
    EXPECT_FALSE(zweite.daten.LadenOderInit);
}

TEST_F(PlanDateiTest, FehlendeSchluesselGebenDieVorgaben) {
    const QString pfad = schreiben("[Version]\r\nVersion=8.2.0.0\r\n[Turnier]\r\nAnzMannschaften=4\r\n");
    // A file holding only a team count yields the defaults. These are three days from 6:00 to
    // 18:00 with pauses, the first final-round game on day 3 at 13:00, no referee list and no
    // games.
    q().TurnierLaden(pfad);
    EXPECT_EQ(zeiten().GeplanteTage(), 3);
    for (int t = 1; t <= 3; ++t) {
        // Each day has four time points starting at index 4·(t - 1): the start, then the pause
        // begin, then the end at offset 3. Day 2, for example, uses indices 4, 5 and 7.
        EXPECT_TRUE(zeiten().PausenSchalter(t).Checked());
        EXPECT_TRUE(zeiten().Zeitpunkt(4 * (t - 1) + 1).Enabled());
        EXPECT_EQ(zeiten().Zeitpunkt(4 * (t - 1)).Wert(), um(t, 6, 0));
        EXPECT_EQ(zeiten().Zeitpunkt(4 * (t - 1) + 3).Wert(), um(t, 18, 0));
    }
    EXPECT_EQ(zeiten().AdvDateTimePickerErstesEndrSpiel.Wert(), um(3, 13, 0));
    EXPECT_EQ(schiri().GetmitSchiriListe(), keineSchiriListe);
    EXPECT_TRUE(schiri().GetTurnierSchiris().isEmpty());
    EXPECT_EQ(d().Turniergruppe[1].TatsaechlicheSpielanzahl, 0);
}

TEST_F(PlanDateiTest, AeltereSchiriSchluesselUndUebergrosseAnzahlen) {
    struct Fall {
        QByteArray turnier;
        SchiriListenTyp modus;
    };
    // When the older Schiedsrichterplan key is present, Ja or Nein decides the mode. The named
    // referees of [Schiriplan] are then not taken over, despite Angelegt=2.
    const Fall faelle[] = {
        {"Schiedsrichterplan=Ja\r\n", SchirisVonTeams},
        {"Schiedsrichterplan=Nein\r\n", keineSchiriListe},
    };
    for (const Fall& f : faelle) {
        q().TurnierLaden(
            schreiben("[Turnier]\r\n" + f.turnier + "[Schiriplan]\r\nAngelegt=2\r\nAnzSchiris=1\r\nSchiri-1=X\r\n"));
        EXPECT_EQ(schiri().GetmitSchiriListe(), f.modus);
        EXPECT_TRUE(schiri().GetTurnierSchiris().isEmpty());
    }
    // An AnzPaarungen beyond the limit is cut to MaxPaarungen while Heim380 is still read, and a
    // game without its Gast key gets -1. An oversized AnzSchiris does not stop Schiri-2 from
    // becoming the second list entry.
    q().TurnierLaden(
        schreiben("[Paarungen]\r\nAnzPaarungen=5000\r\nHeim380=3\r\n"
                  "[Schiriplan]\r\nAngelegt=2\r\nAnzSchiris=999999999\r\nSchiri-2=Y\r\n"));
    EXPECT_EQ(d().Turniergruppe[1].TatsaechlicheSpielanzahl, MaxPaarungen);
    EXPECT_EQ(plan().Sortiert[380].Heim, 3);
    EXPECT_EQ(plan().Sortiert[380].Gast, -1);
    EXPECT_EQ(schiri().GetTurnierSchiris().value(1), QStringLiteral("Y"));
}

TEST_F(PlanDateiTest, OeffnenBerechnetUndZeigtDenPlan) {
    const QString pfad = schreiben(
        "[Turnier]\r\nAnzMannschaften=6\r\nSpieldauer=20\r\nSpielPause=10\r\n"
        "Tag1_Ende_Time=10:00:00\r\nTurnierdauer=0\r\n");
    d().LetzteDatei = pfad;
    d().LetzterPfad = QFileInfo(pfad).path() + u'/';
    bool gezeigt = false;
    // Records whether the plan window became visible at any point during the open.
    QObject::connect(&plan(), &TForm::sichtbarkeitGeaendert, [&gezeigt](bool s) { gezeigt = gezeigt || s; });
    p.meldungen.clear();
    q().TurnierOeffnenBtnClick(false);
    EXPECT_TRUE(gezeigt);
    // Six teams give 15 games plus the header row. Twenty minutes of play and a 10-minute break
    // make 30-minute slots, so matches 1 to 8 start from 6:00 and the eighth ends at 9:50.
    EXPECT_EQ(plan().GruppeA.RowCount(), 16);
    EXPECT_EQ(plan().GruppeA.Cells(1, 1), QStringLiteral("     6:00"));
    // Match 9 no longer fits into day 1 (06:00-10:00). Loading stays silent;
    // the computation after it tells the user once and plans a second day.
    EXPECT_EQ(plan().GruppeA.Cells(1, 9), QStringLiteral("     6:00"));
    EXPECT_EQ(meldungen(QStringLiteral(
                  "Das Turnierende geht über den ersten Turniertag hinaus. Es ist jedoch nur 1 Tag geplant !")),
              1);
    EXPECT_EQ(zeiten().GeplanteTage(), 2);
    // The compute after loading adds the second day without marking the tournament as changed.
    EXPECT_FALSE(d().Geaendert);
}

}  // namespace
