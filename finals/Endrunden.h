#pragma once
// The final-round window: turns the group tables into the games of the
// crosswise intermediate round, the placement games and the final, takes their
// kick-off times, referees and results, and derives the final standings. The
// games are data (`TurnierDaten::Endrunde`); its four grids show them, one a
// list, and what is typed into their time, referee and result cells goes
// straight into the list.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"
#include "results/Ergebniszerlegung.h"

#include <QPair>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>

class TIniSitzung;
class TEndergebnisDlg;
class TErgebnisListeDlg;
class THauptfenster;
class TNeueStartZeitDlg;
class TPlattform;
class TSchiriwahlDlg;
class TTabelleDlg;
class TTurnierdauerDlg;
class TurnierDaten;
struct TVeroeffentlichung;
class TEndrundenPlanungDlg;

// A final-round grid with the colour of its fixed cells.
class TEndrundenGitter : public TStringGrid {
    Q_OBJECT
public:
    using TStringGrid::TStringGrid;
    TColor FixedColor() const { return m_fixedColor; }
    void setFixedColor(TColor c);
    // Height of a row in window pixels; rows are placed one below the other.
    static constexpr int cZeilenHoehe = 24;
    int GitterHoehe() const { return RowCount() * cZeilenHoehe; }
    int GitterBreite() const;

private:
    TColor m_fixedColor = 0x00FFFF;
};

class TEndrundenDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        TVeroeffentlichung& Veroeffentlichung;
        THauptfenster& Hauptfenster;
        tNachbar<TNeueStartZeitDlg> NeueStartZeitDlg;
        tNachbar<TTurnierdauerDlg> TurnierdauerDlg;
        tNachbar<TSchiriwahlDlg> SchiriwahlDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg;
        tNachbar<TTabelleDlg> TabelleDlg;
        tNachbar<TEndergebnisDlg> EndergebnisDlg;
        tNachbar<TEndergebnisDlg> EndergebnisDlg2;
        tNachbar<TEndrundenPlanungDlg> EndrundenPlanungDlg;
    };
    explicit TEndrundenDlg(const tKontext& kontext);

    TEndrundenGitter ZwrPlatz1{QStringLiteral("ZwrPlatz1")};
    TEndrundenGitter ZwrPlatz2{QStringLiteral("ZwrPlatz2")};
    TEndrundenGitter Platz1{QStringLiteral("Platz1")};
    TEndrundenGitter Platz2{QStringLiteral("Platz2")};
    TLabel ZwrLabel{QStringLiteral("ZwrLabel")};
    TLabel EndrundeLabel{QStringLiteral("EndrundeLabel")};
    TLabel LabelGroessenTest{QStringLiteral("LabelGroessenTest")};
    TButton BtnOk{QStringLiteral("BtnOk")};
    TButton BtnDrucken{QStringLiteral("BtnDrucken")};
    TButton Button_FTPkopieren{QStringLiteral("Button_FTPkopieren")};
    TButton SpeedButton_SpielplanImBrowser{QStringLiteral("SpeedButton_SpielplanImBrowser")};
    // The referee popup menu: one caption per item.
    QStringList SchiriMenue;

    int MaxFensterhoehe1Platz = 0;
    int MaxFensterHoehe2Plaetze = 0;
    int AktuelleZeileInDerTabelle = 0;
    int AktuelleSpalteInDerTabelle = 0;
    TStringGrid* AktuelleTabelle = nullptr;
    bool NochKeinZwiRundenSpiel = true;
    bool EndrundeErstellt() const { return GetEndrundeErstellt(); }
    bool GetEndrundeErstellt() const { return EndrErstellt; }
    int ClientWidth = 0;
    int ClientHeight = 0;
    // Text width in the window font; the view measures, without one an
    // average character width stands in.
    std::function<int(const QString&)> TextBreite;

    // The grids in the order of the window (and of the lists, `cEndrundenFelder`).
    std::array<TEndrundenGitter*, 4> Gitter() { return {&ZwrPlatz1, &ZwrPlatz2, &Platz1, &Platz2}; }
    std::array<const TEndrundenGitter*, 4> Gitter() const { return {&ZwrPlatz1, &ZwrPlatz2, &Platz1, &Platz2}; }
    TEndrundenGitter& GitterVon(tEndrundenFeld f) { return *Gitter()[size_t(f)]; }
    // The list a grid shows.
    tEndrundenFeld FeldVon(const TStringGrid& gitter) const;

    // --- operations ---
    void EndrundenFensterAktualisieren();
    void FensterGestaltung();
    void TeamsEintragen();
    void TeamsEintragen_InZwischenrundenTabelle();
    void TeamsEintragen_1Platz();
    void TeamsEintragen_1Platz_MitPlatzierungsspiele();
    void TeamsEintragen_2Plaetze();
    void TeamsEintragen_2Plaetze_MitPlatzierungsspiele();
    void SpielanfangszeitEintragen();
    void EndergebnisDarstellen();
    void EndergebnisseZerlegen(int EndPlatz, int SpielNr, tEndrundenFeld feld, bool& KeinErgebnisGefunden);
    void EndergebnisslisteVervollstaendigen(bool Alle);
    // One pass over the games from the lowest place to the final.
    void EndergebnisSpieleEintragen(bool& KeinErgebnisGefunden);
    void EndrundeInitialisieren();
    void EndrundeLaden(const TIniSitzung& MeineDatei);
    void EndrundeSpeichern(TIniSitzung& MeineDatei) const;
    // The lists into the grids: rows, cells, which grids show.
    void Zeigen();

    // --- layout ---
    bool ZweiPlatzLayout() const;
    bool MitZwischenrunde() const;
    bool MitPlatzierungsspielen() const;
    bool MitEndrunde() const;

    // --- user input ---
    // Right mouse button released over a grid at (X, Y) inside the grid.
    void Platz1MouseUp(TStringGrid& gitter, int X, int Y);
    void SchiriAuswahl1Click(const QString& caption);
    // A key typed into a grid; text is the cell editor's text and may change.
    // Returns the key to insert, '\0' when it was swallowed.
    // Enter puts the text into the result cell of the row and refills everything.
    QChar Platz1KeyPress(TStringGrid& gitter, int zeile, QString& text, QChar key);
    // Enter in a result cell, or leaving it after a change: the text is already
    // in the grid and everything is refilled. True when the cell holds a result
    // or nothing, so the cursor may move on.
    bool EintragUebernehmen(TStringGrid& gitter, int zeile);
    void BtnOkClick() { TeamsEintragen(); }
    // A played game whose teams are no longer those its result was entered
    // for (a group result changed after it): the result stays and is marked
    // until it is entered again.
    bool ErgebnisMarkiert(const TStringGrid& gitter, int zeile) const;
    // The games the last refill marked that were not marked before it, as
    // lines for a message.
    QStringList NeuMarkiert;
    void BtnDruckenClick();
    // The print window with the pages of the final round (connected by the application object).
    THandler OnDrucken;

    void FormCreate() override;
    void FormShow() override;

Q_SIGNALS:
    void layoutGeaendert();
    // The referee menu pops up at this point of the window's client area.
    void schiriMenueZeigen(int x, int y);
    void markierungGeaendert();

private:
    struct tZiel {
        tEndrundenFeld feld;
        int nr;
    };
    // Winners and losers of the intermediate games (or placeholders naming the
    // game) into the games that `ziele` gives for the pair k.
    void ZwischenrundeWeitergeben(const std::function<std::pair<tZiel, tZiel>(int k)>& ziele);
    tEndrunde& runde() { return d.Endrunde; }
    const tEndrunde& runde() const { return d.Endrunde; }
    // Game nr of a list; nullptr outside it (like a cell outside its grid).
    tEndrundenSpiel* spiel(tEndrundenFeld f, int nr) { return d.Endrunde.SpielAendern(f, nr); }
    // Reads the result of a game into it; within one refill each game is read
    // (and an error reported) only once. An entry that cannot be read falls
    // back to the last result it held (or nothing), which still counts.
    bool ErgebnisLesen(tEndrundenFeld f, int nr);
    // Compares the teams of every played game with those its result was
    // entered for (Bestaetigen) and sets the marks.
    void MarkierungenPruefen();
    void Bestaetigen(tEndrundenFeld f, int nr);
    bool IstTeam(const QString& name) const;
    static QString Sieger(const tEndrundenSpiel& s);
    static QString Verlierer(const tEndrundenSpiel& s);
    QString TeamAusGruppe(bool gruppeB, int platz, bool zwischenrunde) const;
    bool NochKeinVorrundenSpiel() const;
    QString PlatzTeam(int position) const;
    // List and game of game A or B of the intermediate-round pair k (4, 8, ..).
    tZiel ZwischenrundenSpiel(int k, bool spielB) const;
    void SchiriMenueAufbauen();
    // Headers, widths and alignment of the four grids.
    void KoepfeSetzen(int teamBreite);
    TEndrundenPlanungDlg& planung() const;
    // A time, referee or result typed into a grid goes into its game.
    void ZelleUebernehmen(tEndrundenFeld f, int spalte, int zeile);

    tKontext kontext;
    TurnierDaten& d;
    bool EndrErstellt = false;
    bool m_fuellen = false;
    // The games read in the current refill.
    QSet<QPair<int, int>> m_gelesen;
    // Forgets what belongs to the games of the tournament before.
    void ZellenzustandVergessen();
};
