#pragma once
// What the print dialog reads from the other windows, in one place: the main
// window's settings, the plan and referee grids, the rules, the final round,
// the names window's footer, the results link, and the text window it opens.
// The application implements it on its windows; the tournament data itself
// (teams, groups, results, standings) the dialog reads directly.

#include "core/TurnierDefinitionen.h"
#include "scheduling/Spielplan.h"

#include <QImage>
#include <QString>
#include <QStringList>

class TStringGrid;
class QPainter;
class QRectF;
struct tTabellenZeile;

// The final round settings as the page renderer needs them.
struct tEndrundenStand {
    bool MitEndrunde = false;
    bool MitZwRunde = false;
    bool MitPlatzierungsspielen = false;
    bool EinPlatz = false;  // played on one pitch
};

class TDruckQuelle {
public:
    virtual ~TDruckQuelle() = default;

    // Main window.
    virtual bool Liga() const = 0;
    virtual int AnzMannschaften() const = 0;
    virtual bool ZweiGruppen() const = 0;
    virtual bool ZweiPlaetze() const = 0;
    virtual bool OhneZeiten() const = 0;

    // Plan window: a cell of the group's overview grid (column 1 time, 2 first
    // team, 3 second team; row = the group's match number), the group's
    // referee cell of a match, and the teams of a match (global numbers).
    virtual QString UebersichtZelle(int gruppe, int spalte, int spiel) const = 0;
    virtual QString SchiriZelle(int gruppe, int spiel) const = 0;
    virtual tPaarungen Paarung(int gruppe, int spiel) const = 0;
    // Referees are listed in the plan.
    virtual bool MitSchiriListe() const = 0;
    // Rules: minus points are rated.
    virtual bool MitPunktdifferenz() const = 0;

    // Final round: settings, the final standings list (entry 0 is its
    // heading); EndrundeErstellen builds the games (`TurnierDaten::Endrunde`)
    // when the final round window has not done so yet.
    virtual tEndrundenStand Endrunde() const = 0;
    virtual void EndrundeErstellen() = 0;
    virtual QStringList Endstand() const = 0;

    // Names window: the two footer lines (of the final-round page when
    // endrunde) and whether they are composed.
    virtual void Fusszeilen(QString& zeile1, QString& zeile2, bool endrunde = false) const = 0;
    virtual bool AutoFusszeile() const = 0;

    // The results link as QR picture while uploads are switched on; a null
    // picture otherwise.
    virtual QImage ErgebnisLinkQRCode() = 0;

    // Opens the text window on a slot of the print dialog (modal).
    virtual void TextBearbeiten(int slot) = 0;

    // League pages: a row of the standings window (1 = first place), its
    // current match day, the rules' name of the goals column, a cell of the
    // first result list (row = match number), the league plan's match-day
    // dates and team without a match.
    virtual const tTabellenZeile* TabellenZeile(int zeile) const = 0;
    virtual int WelcherSpieltagIstHeute() const = 0;
    virtual QString BewertungsArt() const = 0;
    virtual QString ErgebnisListenZelle(int spalte, int zeile) const = 0;
    virtual tSpieltagDatum SpieltagDatum(int spieltag) const = 0;
    virtual int SpielfreiIst(int spieltag) const = 0;
    // The season chart: drawn anew into a page rectangle; shown and drawn in
    // its window when that has not been shown yet.
    virtual void SaisonverlaufZeichnen(QPainter& maler, const QRectF& ziel) = 0;
    virtual void SaisonverlaufZeigen() = 0;
};
