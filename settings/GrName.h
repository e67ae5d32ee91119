#pragma once
// The names window: tournament or league name and subtitle, group names and
// colours, pitch labels, promotion and relegation places of a league table,
// and the two footer lines of the printed plan (typed or composed).

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"

#include <functional>

class TIniSitzung;
class TDruckDlg;
class TEndergebnisDlg;
class TEndrundenPlanungDlg;
class TErgebnisListeDlg;
class THauptfenster;
class TPlattform;
class TRegelnDlg;
class TTabelleDlg;
class TTextDlg;
class TUebersichtDlg;
class TurnierDaten;

class TGrNameDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
        tNachbar<TUebersichtDlg> UebersichtDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg2;
        tNachbar<TTabelleDlg> TabelleDlg;
        tNachbar<TTabelleDlg> TabelleDlg2;
        tNachbar<TRegelnDlg> RegelnDlg;
        tNachbar<TEndergebnisDlg> EndergebnisDlg;
        tNachbar<TEndergebnisDlg> EndergebnisDlg2;
        tNachbar<TEndrundenPlanungDlg> EndrundenPlanungDlg;
        tNachbar<TDruckDlg> DruckDlg;
        tNachbar<TTextDlg> TextDlg;
    };
    explicit TGrNameDlg(const tKontext& kontext);

    TLabel Label5{QStringLiteral("Label5")};
    TEdit TurniernameEdit{QStringLiteral("TurniernameEdit")};
    TEdit UntertitelEdit{QStringLiteral("UntertitelEdit")};
    TEdit GrName1{QStringLiteral("GrName1")};
    TEdit GrName2{QStringLiteral("GrName2")};
    TButton SpeedButton_ColorGr1{QStringLiteral("SpeedButton_ColorGr1")};
    TButton SpeedButton_ColorGr2{QStringLiteral("SpeedButton_ColorGr2")};
    TListe PlatzNameBox1{QStringLiteral("PlatzNameBox1")};
    TListe PlatzNameBox2{QStringLiteral("PlatzNameBox2")};
    TSpinEdit AufsteigerBisEdit{QStringLiteral("AufsteigerBisEdit")};
    TSpinEdit AbsteigerAbEdit{QStringLiteral("AbsteigerAbEdit")};
    // A league place's colour in the standings: promotion or relegation, else the one given.
    TColor LigaPlatzFarbe(int Platz, TColor NeueFarbe) const;
    // Their background colours are the colours of promoted and relegated rows.
    TLabel AufsteigerBisLabel{QStringLiteral("AufsteigerBisLabel")};
    TLabel AbsteigerAbLabel{QStringLiteral("AbsteigerAbLabel")};
    TButton AufsteigerColorBtn{QStringLiteral("AufsteigerColorBtn")};
    TButton AbsteigerColorBtn{QStringLiteral("AbsteigerColorBtn")};
    TEdit Fusszeile1Edit{QStringLiteral("Fusszeile1Edit")};
    TEdit Fusszeile2Edit{QStringLiteral("Fusszeile2Edit")};
    TCheckBox AutoFusszeile{QStringLiteral("AutoFusszeile")};
    TButton Font1Btn{QStringLiteral("Font1Btn")};
    TButton Font2Btn{QStringLiteral("Font2Btn")};
    TButton Font3Btn{QStringLiteral("Font3Btn")};
    TButton Font4Btn{QStringLiteral("Font4Btn")};
    TButton OkBtn{QStringLiteral("OkBtn")};

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void GrNameFormShow(bool ZweiGruppen, bool ZweiPlaetze, bool ManuellePlanerstellung, int AnzMannschaften);
    void GrNameInitialisieren(bool LigaPlan);
    void GrNameSpeichern(TIniSitzung& MeineDatei);
    void GrNameLaden(const TIniSitzung& MeineDatei, int WievieleTeams);
    // Ten pitch names in the order 1a, 1b, ... 5b; each box keeps its position.
    void PlatznamenEintragen(const QStringList& namen);
    // Endrunde: the timing part states the final round's game length.
    void AutoFusszeileErstellen(QString& Auto_FZ_1, QString& Auto_FZ_2, bool Endrunde = false) const;
    void LabelInhaltKopieren();
    void AutoFusszeileClick();
    // A font button: the text window on that print slot.
    void FontBtnClick(int slot);
    void OkBtnClick();

private:
    // Changes the window makes itself copy into the print slots like typing
    // does, but are no change of the tournament.
    class Intern;
    void benutzerAenderung();
    void AnzeigenNachfuehren();
    void textGeaendert(TEdit& feld, int slot);
    void farbeWaehlen(TColor& farbe, const std::function<void(TColor)>& anwenden);
    void druckText(int slot, const QString& text);

    tKontext kontext;
    TurnierDaten& d;
    int m_intern = 0;
};
