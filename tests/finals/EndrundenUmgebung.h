#pragma once
// A two-group tournament for final-round tests: the main window set and
// computed like a user does, the final round configured in its settings
// window, and group standings as the result list leaves them. The helpers sit
// on top of either fixture: the model tests' started application or the view
// tests' application with views.

#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Turnierdauer.h"
#include "tests/common/AnwendungsTest.h"

#include <QStringList>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

struct tEndrundenWahl {
    bool zwischenrunde = false;
    int zwischenrundenPlaetze = 4;
    bool platzierung = false;
    int platzierungsPlaetze = 4;
    bool einPlatz = true;
};

template <class Basis>
class EndrundenHilfe : public Basis {
protected:
    TEndrundenDlg& e() { return *this->app->EndrundenDlg; }
    TEndrundenPlanungDlg& pl() { return *this->app->EndrundenPlanungDlg; }
    TEndstandListe& endstand() { return this->app->EndergebnisDlg->TreeViewEndstand; }

    // Two groups on one or two pitches, computed.
    void turnier(int teams, bool zweiPlaetze) {
        TQuorvel& q = *this->app->Quorvel;
        q.ZweiGruppen.setChecked(true);
        q.ZweiPlaetze.setChecked(zweiPlaetze);
        q.AnzMannschaften.setValue(teams);
        q.BerechnenBtnClick();
    }

    // The settings window opened, set and closed as the user would.
    void endrunde(const tEndrundenWahl& w) {
        pl().Show();
        pl().MitEndrunde.setChecked(true);
        pl().MitZwRunde.setChecked(w.zwischenrunde);
        pl().AdvSpinEditAnzZwiRundenPlaetze.setValue(w.zwischenrundenPlaetze);
        pl().MitPlatzierungsspielen.setChecked(w.platzierung);
        pl().AdvSpinEditAnzPlatzierungsPlaetze.setValue(w.platzierungsPlaetze);
        if (pl().CheckBoxEndrEinPlatz.Enabled())
            pl().CheckBoxEndrEinPlatz.setChecked(w.einPlatz);
        pl().OkBtn.Click();
    }

    // Group tables after the group games: A_p and B_p are the teams named
    // "A<p>" and "B<p>"; their team numbers run backwards through each group so
    // that only the standings tell the places.
    void gruppenTabellen() {
        TurnierDaten& d = this->app->daten;
        TQuorvel& q = *this->app->Quorvel;
        const int G1 = d.Turniergruppe[1].GruppenTeilnehmer;
        const int G2 = d.Turniergruppe[2].GruppenTeilnehmer;
        for (int z = 1; z <= G1 + G2; ++z) {
            const bool b = z > G1;
            const int platz = b ? z - G1 : z;
            const int nr = (b ? G1 + G2 : G1) - platz + 1;
            q.Edit[nr]->setText((b ? QStringLiteral("B") : QStringLiteral("A")) + QString::number(platz));
            d.SortierteTabelle[z].Nr = nr;
            d.SortierteTabelle[z].Platz = platz;
        }
        // As the result list leaves it once a group match has a result.
        this->app->ErgebnisListeDlg->NochKeinVorrundenSpiel = false;
        this->app->TabelleDlg->ErgebnisseInTabelleEintragen(false);
    }

    // Kick-off of the first final-round game on day 1.
    void endrundenStart(int stunde, int minute) {
        this->app->TurnierdauerDlg->ZeitpunktAendern(
            tliErstesEndrSpiel, this->app->daten.TurnierTag1 + Konventionen::EncodeTime(stunde, minute, 0, 0));
    }

    // Types a result into a grid row and applies it with Enter.
    void ergebnis(TStringGrid& g, int zeile, const char* text) {
        QString zelle = QString::fromUtf8(text);
        e().Platz1KeyPress(g, zeile, zelle, QChar(u'\r'));
    }

    // Columns 1..3 (label, first team, second team) of a row, joined by " | ".
    static QString spiel(const TStringGrid& g, int zeile) {
        return g.Cells(1, zeile) + QStringLiteral(" | ") + g.Cells(2, zeile) + QStringLiteral(" | ") +
               g.Cells(3, zeile);
    }
    static QStringList spiele(const TStringGrid& g) {
        QStringList l;
        for (int r = 1; r < g.RowCount(); ++r)
            l << spiel(g, r);
        return l;
    }
    static QStringList spalte(const TStringGrid& g, int s) {
        QStringList l;
        for (int r = 1; r < g.RowCount(); ++r)
            l << g.Cells(s, r);
        return l;
    }
    static QStringList texte(std::initializer_list<const char*> l) {
        QStringList t;
        for (const char* s : l)
            t << QString::fromUtf8(s);
        return t;
    }
};

using EndrundenTest = EndrundenHilfe<TAnwendungsTest>;
