// Kick-off times, referees, keys and the final standings window as the user
// meets them in the final-round window.

#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "tests/finals/EndrundenUmgebung.h"

namespace {

using EndrundenZeitenTest = EndrundenTest;

QString hhmm(TDateTime t) {
    return Konventionen::zuQTime(t).toString(QStringLiteral("hh:mm"));
}

TEST_F(EndrundenZeitenTest, EinPlatzSpielnummernFortlaufend) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    pl().Spieldauer.setValue(10);
    pl().SpielPause.setValue(2);
    endrundenStart(14, 0);
    EXPECT_EQ(spalte(e().ZwrPlatz1, cZwrZeit), texte({"14:00", "14:12"}));
    EXPECT_EQ(spalte(e().Platz1, cEndrundeZeit), texte({"14:24", "14:36", "14:48"}));
    // The end of the last game: its kick-off plus match length and half-time break.
    EXPECT_EQ(hhmm(app->TurnierdauerDlg->Zeitleiste.Marke(tliLetztesEndrSpiel).Zeit), QStringLiteral("14:58"));
    // The time planner's final-round start moves every kick-off.
    endrundenStart(15, 30);
    EXPECT_EQ(spalte(e().Platz1, cEndrundeZeit), texte({"15:54", "16:06", "16:18"}));
}

TEST_F(EndrundenZeitenTest, ZweiPlaetzeMitDenArgumentenJePlatz) {
    q().AnzHalbzeiten.setValue(2);
    q().HalbzeitPause.setValue(5);
    turnier(10, true);
    q().Zeitversatz.setValue(4);
    endrunde({true, 4, true, 6, false});
    pl().Spieldauer.setValue(10);
    pl().SpielPause.setValue(2);
    pl().Zeitversatz.setValue(3);
    endrundenStart(14, 0);
    // Intermediate round: game 1 on both pitches, pitch 1 with the final round's offset.
    EXPECT_EQ(spalte(e().ZwrPlatz1, cZwrZeit), texte({"14:03"}));
    EXPECT_EQ(spalte(e().ZwrPlatz2, cZwrZeit), texte({"14:00"}));
    // Final round games 2 and 3 on pitch 1 (slot 10 + 5 + 2 minutes) ...
    EXPECT_EQ(spalte(e().Platz1, cEndrundeZeit), texte({"14:20", "14:37"}));
    // ... and game 2 on pitch 2, whose slot has no half-time break.
    EXPECT_EQ(spalte(e().Platz2, cEndrundeZeit), texte({"14:12"}));
    EXPECT_EQ(hhmm(app->TurnierdauerDlg->Zeitleiste.Marke(tliLetztesEndrSpiel).Zeit), QStringLiteral("14:52"));
}

// Answers the kick-off window like a user: a new time, then OK.
class TNeueZeitEingabe : public IAnsicht {
public:
    TNeueZeitEingabe(TNeueStartZeitDlg& dlg, QTime zeit) : m_dlg(dlg), m_zeit(zeit) {}
    void zeigen() override {}
    void modalZeigen() override {
        ++aufrufe;
        m_dlg.AdvDateTimePickerNeueZeit.setWert(Konventionen::EncodeTime(m_zeit.hour(), m_zeit.minute(), 0, 0));
        m_dlg.BitBtnOk.Click();
    }
    void verbergen() override {}
    int aufrufe = 0;

private:
    TNeueStartZeitDlg& m_dlg;
    QTime m_zeit;
};

TEST_F(EndrundenZeitenTest, ManuelleZeitenPerRechtsklick) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    endrundenStart(14, 0);
    TNeueStartZeitDlg& neu = *app->NeueStartZeitDlg;
    TNeueZeitEingabe eingabe(neu, QTime(16, 5));
    neu.setAnsicht(&eingabe);
    const int zeile2 = 2 * TEndrundenGitter::cZeilenHoehe + 5;

    // Without manual times a click on a time cell does nothing.
    e().Platz1MouseUp(e().Platz1, 10, zeile2);
    EXPECT_EQ(eingabe.aufrufe, 0);

    pl().CheckBoxEndrundenZeitManuell.setChecked(true);
    d().EndrundeGeaendert = false;
    e().Platz1MouseUp(e().Platz1, 10, zeile2);
    EXPECT_EQ(eingabe.aufrufe, 1);
    EXPECT_EQ(e().AktuelleSpalteInDerTabelle, 1);
    EXPECT_EQ(e().Platz1.Cells(cEndrundeZeit, 2), QStringLiteral("16:05"));
    EXPECT_TRUE(d().EndrundeGeaendert);
    // Taking results keeps the times set by hand.
    const QStringList vorher = spalte(e().Platz1, cEndrundeZeit);
    ergebnis(e().ZwrPlatz1, 1, "1:0");
    endrundenStart(15, 0);
    EXPECT_EQ(spalte(e().Platz1, cEndrundeZeit), vorher);
    neu.setAnsicht(nullptr);
}

using EndrundenEingabeTest = EndrundenTest;

TEST_F(EndrundenEingabeTest, SchiriMenueAusTeamsOderListe) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    e().Show();
    ASSERT_EQ(e().SchiriMenue.size(), 10);
    EXPECT_EQ(e().SchiriMenue.first(), QStringLiteral("A5"));  // team 1's name

    QList<QPoint> menues;
    QObject::connect(&e(), &TEndrundenDlg::schiriMenueZeigen, &e(),
                     [&menues](int x, int y) { menues << QPoint(x, y); });
    int x = 0;
    for (int c = 0; c < cEndrundeSchiri; ++c)
        x += e().Platz1.ColWidths(c);
    d().Geaendert = false;
    e().Platz1MouseUp(e().Platz1, x + 3, TEndrundenGitter::cZeilenHoehe + 2);
    ASSERT_EQ(menues.size(), 1);
    EXPECT_EQ(menues[0], QPoint(e().Platz1.Left() + x + 3, e().Platz1.Top() + 2 * TEndrundenGitter::cZeilenHoehe));
    EXPECT_EQ(e().AktuelleSpalteInDerTabelle, 5);
    EXPECT_TRUE(d().Geaendert);
    e().SchiriAuswahl1Click(QStringLiteral("&Hans && Grete"));
    EXPECT_EQ(e().Platz1.Cells(cEndrundeSchiri, 1), QStringLiteral("Hans  Grete"));
    // The header row holds no game.
    e().Platz1MouseUp(e().Platz1, x + 3, 2);
    EXPECT_EQ(menues.size(), 1);
    EXPECT_EQ(e().Platz1.Cells(cEndrundeSchiri, 0), QStringLiteral("Schiedsrichter"));

    // Referees supplied by the organiser fill the menu instead of the teams.
    app->SchiriwahlDlg->SetmitSchiriListe(SchirisGestellt);
    app->SchiriwahlDlg->SetTurnierSchiris({QStringLiteral("Erika"), QStringLiteral("Fritz")});
    e().Hide();
    e().Show();
    EXPECT_EQ(e().SchiriMenue, (QStringList{QStringLiteral("Erika"), QStringLiteral("Fritz")}));
}

TEST_F(EndrundenEingabeTest, TastenImErgebnisfeldUndEnterUebernimmt) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    e().TeamsEintragen();
    QString text;
    QString getippt;
    for (const QChar k : QStringLiteral("2 x1")) {
        const QChar ein = e().Platz1KeyPress(e().ZwrPlatz1, 1, text, k);
        if (!ein.isNull())
            text += ein;
    }
    EXPECT_EQ(text, QStringLiteral("2 : 1"));
    EXPECT_EQ(p.piepser, 1);  // the letter
    EXPECT_TRUE(d().Geaendert);
    EXPECT_TRUE(e().Platz1KeyPress(e().ZwrPlatz1, 1, text, QChar(u'\r')).isNull());
    EXPECT_EQ(e().ZwrPlatz1.Cells(cZwrErgebnis, 1), QStringLiteral("2 : 1"));
    // At once in the final standings: the winner A2 plays the final.
    EXPECT_EQ(spiel(e().Platz1, 3), QStringLiteral(" 1 .Platz | A2 | Sieger ZwR 1.GrA - 2.GrB"));
    e().Platz1KeyPress(e().ZwrPlatz1, 2, getippt = QStringLiteral("0:4"), QChar(u'\r'));
    e().Platz1KeyPress(e().Platz1, 3, getippt = QStringLiteral("0:1"), QChar(u'\r'));
    EXPECT_EQ(endstand().Eintrag(1), QStringLiteral("1: B2"));
    EXPECT_EQ(endstand().Eintrag(2), QStringLiteral("2: A2"));
    // A second colon is typed as it is, and the result is then rejected.
    text = QStringLiteral("3 : ");
    EXPECT_EQ(e().Platz1KeyPress(e().Platz1, 1, text, QChar(u':')), QChar(u':'));
    EXPECT_EQ(text, QStringLiteral("3 : "));
    // A shoot-out typed with blanks as the goals are: "2 2 (4 3)".
    text.clear();
    for (const QChar k : QStringLiteral("2 2 (4 3)")) {
        const QChar ein = e().Platz1KeyPress(e().Platz1, 1, text, k);
        if (!ein.isNull())
            text += ein;
    }
    EXPECT_EQ(text, QStringLiteral("2 : 2 (4 : 3)"));
}

TEST_F(EndrundenEingabeTest, UngueltigesErgebnisEinmalJeUebernahmeGemeldet) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    p.meldungen.clear();
    ergebnis(e().ZwrPlatz1, 1, "3");
    EXPECT_EQ(p.meldungsTexte(), QStringList{QStringLiteral("Fehler im Ergebnis: 3")});
    // Counts as not played: the game keeps its placeholders.
    EXPECT_EQ(spiel(e().Platz1, 3), QStringLiteral(" 1 .Platz | Sieger ZwR 2.GrA - 1.GrB | Sieger ZwR 1.GrA - 2.GrB"));
}

// The final played before the games for 3rd and 5th place: those games' teams
// share their game's upper place, and every team is listed once. A typo over
// the final then: the game keeps its result, and so must the final standings,
// also while the error box is open and after it is closed.
TEST_F(EndrundenEingabeTest, TippfehlerUeberEndspielLaesstEndstandStehen) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    gruppenTabellen();
    ergebnis(e().ZwrPlatz1, 1, "2:1");
    ergebnis(e().ZwrPlatz1, 2, "0:4");
    ergebnis(e().Platz1, 3, "0:1");
    const QStringList vorher = endstand().Eintraege();
    ASSERT_EQ(vorher.size(), 11);
    ASSERT_EQ(vorher.mid(1, 2), texte({"1: B2", "2: A2"}));
    struct Spiel {
        int zeile, platz;
    };
    for (const Spiel& s : {Spiel{2, 3}, Spiel{1, 5}}) {
        const QString platz = QString::number(s.platz) + QStringLiteral(": ");
        EXPECT_EQ(vorher.mid(s.platz, 2),
                  QStringList({platz + e().Platz1.Cells(2, s.zeile), platz + e().Platz1.Cells(3, s.zeile)}))
            << s.platz;
    }
    QStringList teams;
    for (const QString& eintrag : vorher.mid(1))
        teams << eintrag.section(QStringLiteral(": "), 1);
    teams.removeDuplicates();
    EXPECT_EQ(teams.size(), 10) << vorher.join(u'|').toStdString();
    QStringList waehrendDerMeldung;
    p.beiMeldung = [&] { waehrendDerMeldung = endstand().Eintraege(); };
    p.meldungen.clear();
    ergebnis(e().Platz1, 3, "3:x");
    EXPECT_EQ(p.meldungsTexte(), QStringList{QStringLiteral("Fehler im Ergebnis: 3:x")});
    EXPECT_EQ(e().Platz1.Cells(cEndrundeErgebnis, 3), QStringLiteral("0:1"));
    EXPECT_EQ(endstand().Eintraege(), vorher);
    EXPECT_EQ(waehrendDerMeldung, vorher);
}

TEST_F(EndrundenEingabeTest, EndstandFensterRechtsUntenOderUnterDerTabelle) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    TEndergebnisDlg& endstandDlg = *app->EndergebnisDlg;
    // Every change of the settings refills the final round and shows the view.
    EXPECT_TRUE(endstandDlg.Visible());
    endstandDlg.Hide();
    app->TabelleDlg->Hide();
    e().TeamsEintragen();
    ASSERT_TRUE(endstandDlg.Visible());
    const QRect bereich = p.Arbeitsbereich();
    EXPECT_EQ(endstandDlg.Left + endstandDlg.ClientWidth, bereich.right() + 1);
    EXPECT_EQ(endstandDlg.Top + endstandDlg.ClientHeight, bereich.bottom() + 1);
    endstandDlg.Hide();
    gruppenTabellen();  // shows the standings window
    e().TeamsEintragen();
    EXPECT_EQ(endstandDlg.Top, bereich.top() + app->TabelleDlg->ClientHeight);
    // Without a final round the window stays closed.
    endstandDlg.Hide();
    pl().MitEndrunde.setChecked(false);
    e().TeamsEintragen();
    EXPECT_FALSE(endstandDlg.Visible());
}

TEST_F(EndrundenEingabeTest, GruppenergebnisseFuellenDieEndrunde) {
    turnier(10, false);
    endrunde({true, 4, true, 6, true});
    q().ErgebnisBtnClick();
    EXPECT_EQ(spiel(e().Platz1, 1), QStringLiteral(" 5 .Platz | 3. VorR. Gruppe A | 3. VorR. Gruppe B"));
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    QString text;
    for (const QChar k : QStringLiteral("2 0")) {
        QChar taste = k;
        if (liste.ErgebnisseDerGruppeKeyPress(taste, text))
            text += taste;
    }
    liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, text);
    liste.CloseBtnClick();
    const auto& tabelle = app->TabelleDlg->TabellenInhalt;
    const int G1 = d().Turniergruppe[1].GruppenTeilnehmer;
    EXPECT_EQ(spiel(e().Platz1, 1), QStringLiteral(" 5 .Platz | ") + tabelle[3].Name->Caption() +
                                        QStringLiteral(" | ") + tabelle[G1 + 3].Name->Caption());
    EXPECT_EQ(e().ZwrPlatz1.Cells(cZwrAusGr1, 1), tabelle[2].Name->Caption());
    EXPECT_FALSE(tabelle[2].Name->Caption().isEmpty());
}

using EndergebnisTest = EndrundenTest;

TEST_F(EndergebnisTest, GroesseFolgtDerTeamzahl) {
    TEndergebnisDlg& dlg = *app->EndergebnisDlg2;
    dlg.EndergebnisInitialisieren();
    struct Fall {
        int teams, hoehe;
    };
    for (const Fall f : {Fall{10, 182}, Fall{12, 214}, Fall{20, 346}, Fall{8, 148}}) {
        dlg.TeilnehmerzahlSetzen(QStringLiteral("Hallencup"), f.teams);
        EXPECT_EQ(dlg.TreeViewEndstand.Anzahl(), f.teams + 1);
        EXPECT_EQ(dlg.ClientHeight, f.hoehe) << f.teams;
        EXPECT_EQ(dlg.TreeViewEndstand.Eintrag(0), QStringLiteral("Hallencup"));
        EXPECT_TRUE(dlg.initialisiert);
    }
    // Entries added for 20 teams keep "Neu" until the final round writes them.
    TEndergebnisDlg& frisch = *app->EndergebnisDlg;
    frisch.TeilnehmerzahlSetzen(QString(), 20);
    EXPECT_EQ(frisch.TreeViewEndstand.Eintrag(18), QStringLiteral("18:"));
    EXPECT_EQ(frisch.TreeViewEndstand.Eintrag(19), QStringLiteral("Neu"));
    EXPECT_EQ(frisch.TreeViewEndstand.Eintrag(20), QStringLiteral("Neu"));
}

TEST_F(EndergebnisTest, SchriftgroesseUndDoppelklick) {
    TEndergebnisDlg& dlg = *app->EndergebnisDlg;
    struct Fall {
        int start, taste, danach;
    };
    const Fall faelle[] = {{10, TEndergebnisDlg::cTasteBildAuf, 11},
                           {14, TEndergebnisDlg::cTasteBildAuf, 14},
                           {9, TEndergebnisDlg::cTasteBildAb, 8},
                           {8, TEndergebnisDlg::cTasteBildAb, 8}};
    for (const Fall& f : faelle) {
        dlg.TreeViewEndstand.setSchriftgroesse(f.start);
        EXPECT_TRUE(dlg.TreeViewEndstandKeyDown(true, f.taste));
        EXPECT_EQ(dlg.TreeViewEndstand.Schriftgroesse(), f.danach) << f.start;
    }
    EXPECT_FALSE(dlg.TreeViewEndstandKeyDown(false, TEndergebnisDlg::cTasteBildAuf));
    EXPECT_FALSE(dlg.TreeViewEndstandKeyDown(true, 0x41));
    // The second view opens only from a visible first one.
    dlg.FormDblClick();
    EXPECT_FALSE(app->EndergebnisDlg2->Visible());
    dlg.Show();
    dlg.FormDblClick();
    EXPECT_TRUE(app->EndergebnisDlg2->Visible());
}

}  // namespace
