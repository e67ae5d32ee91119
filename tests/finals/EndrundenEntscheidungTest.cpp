// Who goes on from a final-round game: shoot-outs, plain draws, typos, and
// played games whose teams a later group result changes.

#include "application/TurnierMain.h"
#include "publishing/Unit_json.h"
#include "scheduling/Uebersicht.h"
#include "support/INITutils.h"
#include "tests/finals/EndrundenUmgebung.h"

namespace {

class EndrundenEntscheidungTest : public EndrundenTest {
protected:
    // One pitch, games for places 3 and 1: row 1 A2 - B2, row 2 the final A1 - B1.
    void finale() {
        turnier(8, false);
        endrunde({false, 4, true, 4, true});
        gruppenTabellen();
        e().TeamsEintragen();
        ASSERT_EQ(spiel(e().Platz1, 2), QStringLiteral(" 1 .Platz | A1 | B1"));
    }
    // Typed into a result cell and applied as Enter does.
    bool eintragen(TStringGrid& g, int zeile, const char* text) {
        g.setCells(cEndrundeErgebnis, zeile, QString::fromUtf8(text));
        return e().EintragUebernehmen(g, zeile);
    }
    int meldungen(const char* teil) { return int(p.meldungsTexte().filter(QString::fromUtf8(teil)).size()); }
    QString platz(int eintrag) { return endstand().Eintrag(eintrag); }
};

TEST_F(EndrundenEntscheidungTest, ElfmeterschiessenEntscheidetUnentschieden) {
    finale();
    const struct {
        const char* ergebnis;
        const char* erster;
        const char* zweiter;
    } faelle[] = {
        {"2 : 2 (4 : 3)", "1: A1", "2: B1"}, {"1:1 (5:6)", "1: B1", "2: A1"}, {"0 : 0(3:2)", "1: A1", "2: B1"},
        {"3 : 1", "1: A1", "2: B1"},         {"1 : 2", "1: B1", "2: A1"},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(eintragen(e().Platz1, 2, f.ergebnis)) << f.ergebnis;
        EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(platz(1), QString::fromUtf8(f.erster)) << f.ergebnis;
        EXPECT_EQ(platz(2), QString::fromUtf8(f.zweiter)) << f.ergebnis;
    }
    EXPECT_EQ(meldungen("Fehler im Ergebnis"), 0);
    EXPECT_EQ(meldungen("Unentschieden"), 0);
}

TEST_F(EndrundenEntscheidungTest, UnentschiedenOhneElfmeterWirdJeSpielEinmalErklaert) {
    finale();
    EXPECT_TRUE(eintragen(e().Platz1, 2, "2 : 2"));
    // The stored rule stands: the second team goes on.
    EXPECT_EQ(platz(1), QStringLiteral("1: B1"));
    ASSERT_EQ(meldungen("Unentschieden"), 1);
    const QString erklaerung = p.meldungsTexte().filter(QStringLiteral("Unentschieden")).front();
    EXPECT_TRUE(erklaerung.contains(QStringLiteral("zweite Mannschaft")));
    EXPECT_TRUE(erklaerung.contains(QStringLiteral("B1")));
    EXPECT_TRUE(erklaerung.contains(QStringLiteral("2 : 2 (4 : 3)")));
    EXPECT_TRUE(eintragen(e().Platz1, 2, "3 : 3"));
    EXPECT_EQ(meldungen("Unentschieden"), 1);
    EXPECT_TRUE(eintragen(e().Platz1, 1, "0 : 0"));
    EXPECT_EQ(meldungen("Unentschieden"), 2);
}

TEST_F(EndrundenEntscheidungTest, TippfehlerBehaeltDasLetzteErgebnis) {
    finale();
    EXPECT_TRUE(eintragen(e().Platz1, 2, "2 : 2 (4 : 3)"));
    for (const char* tippfehler : {"1:1 (5:5)", "3:1 (4:3)", "21", "2 : 2 (4:3"}) {
        p.meldungen.clear();
        EXPECT_FALSE(eintragen(e().Platz1, 2, tippfehler)) << tippfehler;
        EXPECT_EQ(meldungen("Fehler im Ergebnis"), 1) << tippfehler;
        EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QStringLiteral("2 : 2 (4 : 3)")) << tippfehler;
        EXPECT_EQ(platz(1), QStringLiteral("1: A1")) << tippfehler;
    }
    // Emptied on purpose: not played, both teams share the place.
    EXPECT_TRUE(eintragen(e().Platz1, 1, "1 : 0"));
    EXPECT_TRUE(eintragen(e().Platz1, 2, ""));
    EXPECT_EQ(platz(1), QStringLiteral("1: A1"));
    EXPECT_EQ(platz(2), QStringLiteral("1: B1"));
    // Without an earlier result a typo leaves the cell empty.
    EXPECT_FALSE(eintragen(e().Platz1, 2, "7"));
    EXPECT_TRUE(e().Platz1.Cells(cEndrundeErgebnis, 2).isEmpty());
}

TEST_F(EndrundenEntscheidungTest, DateiHaeltDasElfmeterschiessenLesbarFuerAeltereFassungen) {
    finale();
    EXPECT_TRUE(eintragen(e().Platz1, 2, "2 : 2 (4 : 3)"));
    EXPECT_TRUE(eintragen(e().Platz1, 1, "1 : 0"));
    const QString pfad = datei(QStringLiteral("elfmeter.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    const QByteArray inhalt = DateiLesen(pfad);
    // The key every reader knows holds the draw; the shoot-out stands beside it.
    EXPECT_TRUE(inhalt.contains("PlatzAEndrundenErgebnis2=2 : 2\r\n"));
    EXPECT_TRUE(inhalt.contains("PlatzAEndrundenElfmeter2=2 : 2 (4 : 3)\r\n"));
    EXPECT_TRUE(inhalt.contains("PlatzAEndrundenErgebnis1=1 : 0\r\n"));
    EXPECT_FALSE(inhalt.contains("PlatzAEndrundenElfmeter1"));

    auto oeffnen = [&] {
        d().LetzteDatei = pfad;
        d().LetzterPfad = QFileInfo(pfad).path() + u'/';
        q().TurnierOeffnenBtnClick(false);
    };
    oeffnen();
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QStringLiteral("2 : 2 (4 : 3)"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 1), QStringLiteral("1 : 0"));

    // A program that knows no shoot-out changed the result: its result counts.
    ASSERT_TRUE(MyWritePrivateProfileString(d().Progname, QStringLiteral("PlatzAEndrundenErgebnis2"),
                                            QStringLiteral("0 : 1"), pfad));
    oeffnen();
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 2), QStringLiteral("0 : 1"));
    // Saved again, the stale shoot-out is gone.
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    EXPECT_TRUE(DateiLesen(pfad).contains("PlatzAEndrundenElfmeter2=\r\n"));
}

// The games are data: entered through a grid they stand in the tournament data
// with their teams, the result read and its state; the file and the export
// read the data, and the grids show what the data holds.
TEST_F(EndrundenEntscheidungTest, SpieleSindDatenDieDateiExportUndGitterLesen) {
    finale();
    EXPECT_TRUE(eintragen(e().Platz1, 2, "2 : 2 (4 : 3)"));
    const tEndrundenSpiel& endspiel = d().Endrunde.Spiel(tEndrundenFeld::PlatzA, 2);
    EXPECT_EQ(endspiel.SpielUm, QStringLiteral(" 1 .Platz"));
    EXPECT_EQ(endspiel.Heim, QStringLiteral("A1"));
    EXPECT_EQ(endspiel.Gast, QStringLiteral("B1"));
    EXPECT_TRUE(endspiel.Gueltig);
    EXPECT_EQ(std::make_pair(endspiel.ToreHeim, endspiel.ToreGast), std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(endspiel.Elfmeter.Heim, endspiel.Elfmeter.Gast), std::make_pair(4, 3));
    EXPECT_EQ(endspiel.Zustand, tSpielZustand::Gespielt);
    EXPECT_EQ(d().Endrunde.Spiel(tEndrundenFeld::PlatzA, 1).Zustand, tSpielZustand::Offen);

    d().Endrunde.SpielAendern(tEndrundenFeld::PlatzA, 1)->Schiri = QStringLiteral("Nur in den Daten");
    const QString pfad = datei(QStringLiteral("daten.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    EXPECT_TRUE(DateiLesen(pfad).contains("PlatzAEndrundenSchiri1=Nur in den Daten\r\n"));
    app->Form_JSon->JSON_DatenErfassen();
    EXPECT_TRUE(app->Form_JSon->Memo_JS.join(QString()).contains(QStringLiteral(R"("Schiri":"Nur in den Daten")")));
    e().TeamsEintragen();
    EXPECT_EQ(e().Platz1.Cells(cEndrundeSchiri, 1), QStringLiteral("Nur in den Daten"));
}

class EndrundenNachGruppenaenderungTest : public EndrundenEntscheidungTest {
protected:
    static constexpr int cFinale = 2;
    // Two groups of four, T1 and T5 win all their games; the final T1 - T5
    // (row 2, below the game for third place) is played 2 : 1.
    void gespielt() {
        turnier(8, false);
        for (int i = 1; i <= 8; ++i)
            q().Edit[i]->setText(QStringLiteral("T%1").arg(i));
        endrunde({false, 4, true, 2, true});
        q().ErgebnisBtnClick();
        for (int g = 1; g <= 2; ++g) {
            const int versatz = d().Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
            for (int z = 1; z <= d().Turniergruppe[g].TatsaechlicheSpielanzahl; ++z) {
                const tPaarungen& s = app->UebersichtDlg->Sortiert[size_t(z + versatz)];
                liste(g).ErgebnisseDerGruppe.setCells(
                    cErgebnisListeErgebnis, z, s.Heim < s.Gast ? QStringLiteral("3 : 0") : QStringLiteral("0 : 3"));
            }
        }
        liste(1).CloseBtnClick();
        ASSERT_EQ(spiel(e().Platz1, cFinale), QStringLiteral(" 1 .Platz | T1 | T5"));
        ASSERT_TRUE(eintragen(e().Platz1, cFinale, "2 : 1"));
    }
    TErgebnisListeDlg& liste(int g) { return g == 1 ? *app->ErgebnisListeDlg : *app->ErgebnisListeDlg2; }
    // The row of group A's game between T1 and T2, and the text that lets T2 win it.
    std::pair<int, QString> t1GegenT2() {
        for (int z = 1; z <= d().Turniergruppe[1].TatsaechlicheSpielanzahl; ++z) {
            const tPaarungen& s = app->UebersichtDlg->Sortiert[size_t(z)];
            if ((s.Heim == 1 && s.Gast == 2) || (s.Heim == 2 && s.Gast == 1))
                return {z, s.Heim == 1 ? QStringLiteral("0 : 5") : QStringLiteral("5 : 0")};
        }
        return {0, QString()};
    }
    int fragen() { return meldungen("Die Endrunde hat schon Ergebnisse"); }
    // T2 beats T1 in group A after the final was played, and the organiser lets the final change.
    void finaleUmgestellt() {
        gespielt();
        const auto [zeile, neu] = t1GegenT2();
        ASSERT_GT(zeile, 0);
        p.antworten.push_back(mrYes);
        liste(1).ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, neu);
        liste(1).EintragUebernehmen(zeile);
    }
    void speichernUndOeffnen(const QString& pfad) {
        ASSERT_TRUE(q().TurnierSpeichern(pfad));
        p.antworten.push_back(mrYes);
        q().NeuesTurnierBtnClick();
        d().LetzteDatei = pfad;
        d().LetzterPfad = QFileInfo(pfad).path() + u'/';
        q().TurnierOeffnenBtnClick(false);
    }
};

TEST_F(EndrundenNachGruppenaenderungTest, NeinStelltDasGruppenergebnisWiederHer) {
    gespielt();
    const auto [zeile, neu] = t1GegenT2();
    ASSERT_GT(zeile, 0);
    const QString alt = liste(1).ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, zeile);
    const tPaarungen altGespeichert = d().Ergebnisse[1][zeile];
    p.antworten.push_back(mrNo);
    liste(1).ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, neu);
    liste(1).EintragUebernehmen(zeile);
    ASSERT_EQ(fragen(), 1);
    EXPECT_TRUE(p.meldungsTexte()
                    .filter(QStringLiteral("Die Endrunde"))
                    .front()
                    .contains(QStringLiteral("bisher T1 - T5, jetzt T2 - T5")));
    EXPECT_EQ(liste(1).ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, zeile), alt);
    EXPECT_EQ(d().Ergebnisse[1][zeile].Heim, altGespeichert.Heim);
    EXPECT_EQ(d().Ergebnisse[1][zeile].Gast, altGespeichert.Gast);
    EXPECT_EQ(spiel(e().Platz1, cFinale), QStringLiteral(" 1 .Platz | T1 | T5"));
    EXPECT_FALSE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    EXPECT_EQ(platz(1), QStringLiteral("1: T1"));
}

TEST_F(EndrundenNachGruppenaenderungTest, JaMarkiertDasErgebnisBisEsBestaetigtIst) {
    finaleUmgestellt();
    ASSERT_EQ(fragen(), 1);
    EXPECT_EQ(spiel(e().Platz1, cFinale), QStringLiteral(" 1 .Platz | T2 | T5"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, cFinale), QStringLiteral("2 : 1"));
    EXPECT_TRUE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    // The mark is the game's state; it remembers the teams the result was entered for.
    const tEndrundenSpiel& spielFinale = d().Endrunde.Spiel(tEndrundenFeld::PlatzA, cFinale);
    EXPECT_EQ(spielFinale.Zustand, tSpielZustand::Markiert);
    EXPECT_EQ(spielFinale.ErgebnisHeim + u'-' + spielFinale.ErgebnisGast, QStringLiteral("T1-T5"));
    // Recomputing asks no second time; the mark stays.
    liste(1).CloseBtnClick();
    EXPECT_EQ(fragen(), 1);
    EXPECT_TRUE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    // Entered again for the new teams, the result is no longer marked.
    EXPECT_TRUE(eintragen(e().Platz1, cFinale, "2 : 1"));
    EXPECT_FALSE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    EXPECT_EQ(spielFinale.Zustand, tSpielZustand::Gespielt);
    // A group change that leaves the final's teams alone asks nothing.
    liste(2).ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, QStringLiteral("3 : 3"));
    liste(2).EintragUebernehmen(1);
    EXPECT_EQ(fragen(), 1);
}

TEST_F(EndrundenNachGruppenaenderungTest, DieMarkeUeberstehtSpeichernUndOeffnen) {
    finaleUmgestellt();
    ASSERT_TRUE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    const QString pfad = datei(QStringLiteral("markiert.qvo"));
    speichernUndOeffnen(pfad);
    // Reopened, the result still belongs to the teams it was entered for.
    EXPECT_EQ(spiel(e().Platz1, cFinale), QStringLiteral(" 1 .Platz | T2 | T5"));
    EXPECT_TRUE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    const tEndrundenSpiel& s = d().Endrunde.Spiel(tEndrundenFeld::PlatzA, cFinale);
    EXPECT_EQ(s.ErgebnisHeim + u'-' + s.ErgebnisGast, QStringLiteral("T1-T5"));
    // Entered again and saved, the mark is gone from the file too.
    EXPECT_TRUE(eintragen(e().Platz1, cFinale, "2 : 1"));
    ASSERT_FALSE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    speichernUndOeffnen(pfad);
    EXPECT_EQ(spiel(e().Platz1, cFinale), QStringLiteral(" 1 .Platz | T2 | T5"));
    EXPECT_FALSE(e().ErgebnisMarkiert(e().Platz1, cFinale));
    EXPECT_EQ(platz(1), QStringLiteral("1: T2"));
}

TEST_F(EndrundenNachGruppenaenderungTest, NachDemOeffnenStehenTabelleUndEndstandSofort) {
    gespielt();
    const QStringList vorher = endstand().Eintraege();
    ASSERT_EQ(platz(1), QStringLiteral("1: T1"));
    speichernUndOeffnen(datei(QStringLiteral("endstand.qvo")));
    // No result window was opened: the standings and the final standings are right all the same.
    EXPECT_FALSE(app->ErgebnisListeDlg->Visible());
    EXPECT_FALSE(app->TabelleDlg->Visible());
    EXPECT_EQ(endstand().Eintraege(), vorher);
    EXPECT_EQ(app->TabelleDlg->TabellenInhalt[1].Name->Caption(), QStringLiteral("T1"));
    // The time planner refills the final round: still the same.
    app->TurnierdauerDlg->Show();
    app->TurnierdauerDlg->Close();
    EXPECT_EQ(endstand().Eintraege(), vorher);
    EXPECT_FALSE(d().Geaendert);
}

}  // namespace
