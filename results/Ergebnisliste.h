#pragma once
// The result lists of groups A and B: one row per group match in plan order;
// typing a result and pressing Enter recomputes everything.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <QStringList>
#include <array>
#include <functional>

class TElfmeterDlg;
class TPlattform;
class TRegelnDlg;
class TSchiriwahlDlg;
class TTabelleDlg;
class TUebersichtDlg;
class TurnierDaten;
struct TVeroeffentlichung;

constexpr int cErgebnislisteUeberschrift = 0;
constexpr int cErgebnisListeSpielNr = 0;
constexpr int cErgebnisListeSpielTag = 1;
constexpr int cErgebnisListeHeim = 2;
constexpr int cErgebnisListeGast = 3;
constexpr int cErgebnisListeSchiri = 4;
constexpr int cErgebnisListeErgebnis = 5;

class TErgebnisListeDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        TVeroeffentlichung& Veroeffentlichung;
        tNachbar<TSchiriwahlDlg> SchiriwahlDlg;
        tNachbar<TUebersichtDlg> UebersichtDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg2;
        tNachbar<TTabelleDlg> TabelleDlg;
        tNachbar<TTabelleDlg> TabelleDlg2;
        tNachbar<TRegelnDlg> RegelnDlg;
        tNachbar<TElfmeterDlg> ElfmeterDlg;
    };
    TErgebnisListeDlg(const tKontext& kontext, int welcheGruppe, const QString& name);

    int WelcheGruppe = 0;
    TStringGrid ErgebnisseDerGruppe{QStringLiteral("ErgebnisseDerGruppe")};
    TButton ElfMeterBtn{QStringLiteral("ElfMeterBtn")};
    TButton CloseBtn{QStringLiteral("CloseBtn")};
    TButton Button_FTPkopieren{QStringLiteral("Button_FTPkopieren")};
    TSteuerelement ButtonPanel{QStringLiteral("ButtonPanel")};
    TColor ButtonPanelFarbe = -1;  // -1: the standard bar colour
    TTimer TimerElfer;
    int AnzPaarungenImFenster = 0;
    bool NochKeinVorrundenSpiel = true;
    // Window geometry on the screen work area.
    int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
    bool Rollbalken = false;
    // Row height; the view raises it where its font needs more.
    int ZeilenHoehe = 20;
    static constexpr int LinienBreite = 1;
    static constexpr int ButtonPanelHoehe = 41;
    // Width of a team name in the small test label font; the view sets it.
    std::function<int(const QString&)> NamensBreite;
    // After the standings took new results: the final round's teams follow
    // (connected by the application object). Returns the final-round games
    // with a result that now have other teams, as lines for a message.
    std::function<QStringList()> OnEndrundeAktualisieren;

    void FormShow() override;
    void Update(int welcheGruppe, bool ZweiGruppen);
    void InitialisiereLayout(int AktGruppe, int AnzGrSpiele, bool ZweiGruppen);
    void InitialisiereTabelle(int AktGruppe, int AnzGrSpiele, bool ZweiGruppen);
    void ErgebnissePruefen(bool ZweiGruppen);
    void ErgebnislisteInitialisieren() { NochKeinVorrundenSpiel = true; }
    // The button panel takes the group's colour when two groups are played
    // (group B always), else the standard bar colour.
    void PanelFarbeSetzen(bool ZweiGruppen);
    // A key typed into the result cell whose editor holds editorText; false when
    // the key is swallowed (editorText may have changed).
    bool ErgebnisseDerGruppeKeyPress(QChar& Key, QString& editorText);
    void CloseBtnClick();
    // Enter in the result cell of a row, or leaving the cell after a change: the
    // text is already in the grid and everything is applied as Enter does. True
    // when the row holds a result or nothing, so the cursor may move on.
    bool EintragUebernehmen(int zeile);
    void ElfMeterBtnClick();
    void TimerElferTimer();
    void Button_FTPkopierenClick();
    // A stored result as the result column shows it: "3 : 1".
    static QString ErgebnisText(int heim, int gast);
    // The row the cursor moves to: the first without a result, or 1.
    int ErsteOffeneZeile = 1;

Q_SIGNALS:
    void layoutGeaendert();
    void farbeGeaendert();

private:
    bool mitSchiriListe() const;
    bool GruppenergebnisGeaendert(
        const std::array<std::array<tPaarungen, MaxPaarungen + 1>, MaxGruppen + 1>& vorher) const;
    // While the old group results are put back after the user declined.
    bool m_zuruecknehmen = false;
    tKontext kontext;
};
