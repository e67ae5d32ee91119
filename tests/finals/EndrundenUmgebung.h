#pragma once
// A started application with a two-group tournament: the main window set and
// computed like a user does, the final round configured in its settings
// window, and group standings as the result list leaves them.

#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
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

class EndrundenTest : public TAnwendungsTest {
protected:
    TEndrundenDlg& e() { return *app->EndrundenDlg; }
    TEndrundenPlanungDlg& pl() { return *app->EndrundenPlanungDlg; }
    TEndstandListe& endstand() { return app->EndergebnisDlg->TreeViewEndstand; }

    // Two groups on one or two pitches, computed.
    void turnier(int teams, bool zweiPlaetze);
    // The settings window opened, set and closed as the user would.
    void endrunde(const tEndrundenWahl& w);
    // Group tables after the group games: A_p and B_p are the teams named
    // "A<p>" and "B<p>"; their team numbers run backwards through each group so
    // that only the standings tell the places.
    void gruppenTabellen();
    // Kick-off of the first final-round game on day 1.
    void endrundenStart(int stunde, int minute);
    // Types a result into a grid row and applies it with Enter.
    void ergebnis(TStringGrid& g, int zeile, const char* text);

    // Columns 1..3 (label, first team, second team) of a row, joined by " | ".
    static QString spiel(const TStringGrid& g, int zeile);
    static QStringList spiele(const TStringGrid& g);
    static QStringList spalte(const TStringGrid& g, int spalte);
    static QStringList texte(std::initializer_list<const char*> l);
};
