/*
 * Drives a two-group tournament into a state ready for final-round tests. turnier sets the team
 * count and the number of pitches, then computes. endrunde sets the final-round options in the
 * planning window and confirms them with its OK button. gruppenTabellen names the teams, writes
 * sorted group standings from the sizes of groups 1 and 2, and then has the table dialog enter the
 * results. endrundenStart sets the kick-off of the first final-round game, ergebnis applies a
 * result as if typed, and the rest read grid rows or columns into string lists for comparing.
 */
#include "tests/finals/EndrundenUmgebung.h"

#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Turnierdauer.h"

void EndrundenTest::turnier(int teams, bool zweiPlaetze) {
    q().ZweiGruppen.setChecked(true);
    q().ZweiPlaetze.setChecked(zweiPlaetze);
    q().AnzMannschaften.setValue(teams);
    q().BerechnenBtnClick();
}

void EndrundenTest::endrunde(const tEndrundenWahl& w) {
    pl().Show();
    pl().MitEndrunde.setChecked(true);
    pl().MitZwRunde.setChecked(w.zwischenrunde);
    pl().AdvSpinEditAnzZwiRundenPlaetze.setValue(w.zwischenrundenPlaetze);
    pl().MitPlatzierungsspielen.setChecked(w.platzierung);
    pl().AdvSpinEditAnzPlatzierungsPlaetze.setValue(w.platzierungsPlaetze);
    // The single-place option is only written while its checkbox is enabled; otherwise w.einPlatz
    // is ignored and the window keeps its own state.
    if (pl().CheckBoxEndrEinPlatz.Enabled())
        pl().CheckBoxEndrEinPlatz.setChecked(w.einPlatz);
    pl().OkBtn.Click();
}

void EndrundenTest::gruppenTabellen() {
    const int G1 = d().Turniergruppe[1].GruppenTeilnehmer;
    const int G2 = d().Turniergruppe[2].GruppenTeilnehmer;
    for (int p = 1; p <= G1; ++p) {
        // Numbers run backwards, so with G1 = 4 place 1 is team 4 and place 4 is team 1; a mix-up
        // between number and place then shows in the results.
        const int nr = G1 - p + 1;
        q().Edit[nr]->setText(QStringLiteral("A") + QString::number(p));
        d().SortierteTabelle[p].Nr = nr;
        d().SortierteTabelle[p].Platz = p;
    }
    for (int p = 1; p <= G2; ++p) {
        // Group B continues after group A: with G1 = 4 and G2 = 3, place 1 is team 7 and place 3
        // is team 5, stored at sorted-table entries 5 to 7.
        const int nr = G1 + G2 - p + 1;
        q().Edit[nr]->setText(QStringLiteral("B") + QString::number(p));
        d().SortierteTabelle[G1 + p].Nr = nr;
        d().SortierteTabelle[G1 + p].Platz = p;
    }
    // As the result list leaves it once a group match has a result.
    app->ErgebnisListeDlg->NochKeinVorrundenSpiel = false;
    // Runs only after the flag above is cleared, so the table dialog treats the group stage as
    // having results.
    app->TabelleDlg->ErgebnisseInTabelleEintragen(false);
}

void EndrundenTest::endrundenStart(int stunde, int minute) {
    app->TurnierdauerDlg->ZeitpunktAendern(tliErstesEndrSpiel,
                                           d().TurnierTag1 + Konventionen::EncodeTime(stunde, minute, 0, 0));
}

void EndrundenTest::ergebnis(TStringGrid& g, int zeile, const char* text) {
    QString zelle = QString::fromUtf8(text);
    // The carriage return stands for the Enter key, which makes the dialog apply the typed cell
    // text.
    e().Platz1KeyPress(g, zeile, zelle, QChar(u'\r'));
}

QString EndrundenTest::spiel(const TStringGrid& g, int zeile) {
    return g.Cells(1, zeile) + QStringLiteral(" | ") + g.Cells(2, zeile) + QStringLiteral(" | ") + g.Cells(3, zeile);
}

QStringList EndrundenTest::spiele(const TStringGrid& g) {
    QStringList l;
    // Row 0 is skipped; only rows 1 up to RowCount() - 1 are read.
    for (int r = 1; r < g.RowCount(); ++r)
        l << spiel(g, r);
    return l;
}

QStringList EndrundenTest::spalte(const TStringGrid& g, int s) {
    QStringList l;
    for (int r = 1; r < g.RowCount(); ++r)
        l << g.Cells(s, r);
    return l;
}

QStringList EndrundenTest::texte(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* s : l)
        t << QString::fromUtf8(s);
    return t;
}
