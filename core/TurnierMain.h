#pragma once
// The main window: the tournament's parameters, the team rows, the button bar
// that opens every other window, and the tournament file commands.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <QStringList>
#include <array>
#include <memory>

class TIniSitzung;
class TAnwendung;

class TQuorvel : public TForm {
    Q_OBJECT
public:
    explicit TQuorvel(TAnwendung& app);
    ~TQuorvel() override;

    // --- parameter controls ---
    TSpinEdit AnzMannschaften{QStringLiteral("AnzMannschaften")};
    TSpinEdit Spieldauer{QStringLiteral("Spieldauer")};
    TSpinEdit AnzHalbzeiten{QStringLiteral("AnzHalbzeiten")};
    TSpinEdit HalbzeitPause{QStringLiteral("HalbzeitPause")};
    TSpinEdit SpielPause{QStringLiteral("SpielPause")};
    TSpinEdit Zeitversatz{QStringLiteral("Zeitversatz")};
    TCheckBox ManuellePlanerstellung{QStringLiteral("ManuellePlanerstellung")};
    TCheckBox ZweiGruppen{QStringLiteral("ZweiGruppen")};
    TCheckBox ZweiPlaetze{QStringLiteral("ZweiPlaetze")};
    TCheckBox MitHinRueckSpielen{QStringLiteral("MitHinRueckSpielen")};
    TCheckBox OhneZeiten{QStringLiteral("OhneZeiten")};
    TDatumsFeld Turniertag{QStringLiteral("Turniertag")};

    // --- team rows: [0] is the hidden "Dummys" field ---
    std::array<std::unique_ptr<TLabel>, MaxAnzMannschaften + 1> TeamNrLabel;
    std::array<std::unique_ptr<TEdit>, MaxAnzMannschaften + 1> Edit;

    // --- right-hand area ---
    TSteuerelement DatumPanel{QStringLiteral("DatumPanel")};
    TSteuerelement LigaBild{QStringLiteral("LigaBild")};
    TButton ZeitplanungBtn{QStringLiteral("ZeitplanungBtn")};
    TButton EndrundenplanungBtn{QStringLiteral("EndrundenplanungBtn")};
    TButton SchliessenBtn{QStringLiteral("SchliessenBtn")};

    // --- button bar ---
    TButton NeuesTurnierBtn{QStringLiteral("NeuesTurnierBtn")};
    TButton NeuerLigaPlanBtn{QStringLiteral("NeuerLigaPlanBtn")};
    TButton TurnierOeffnenBtn{QStringLiteral("TurnierOeffnenBtn")};
    TButton TurnierSpeichernBtn{QStringLiteral("TurnierSpeichernBtn")};
    TButton AusdruckBtn{QStringLiteral("AusdruckBtn")};
    TButton DruckConfigBtn{QStringLiteral("DruckConfigBtn")};
    TButton WuerfelBtn{QStringLiteral("WuerfelBtn")};
    TButton BerechnenBtn{QStringLiteral("BerechnenBtn")};
    TButton ErgebnisBtn{QStringLiteral("ErgebnisBtn")};
    TButton EndrundenBtn{QStringLiteral("EndrundenBtn")};
    TButton SpinnenBtn{QStringLiteral("SpinnenBtn")};
    TButton GrNameBtn{QStringLiteral("GrNameBtn")};
    TButton VereinDBBtn{QStringLiteral("VereinDBBtn")};
    TButton SchiriBtn{QStringLiteral("SchiriBtn")};
    TButton UhrBtn{QStringLiteral("UhrBtn")};
    TButton RegelnBtn{QStringLiteral("RegelnBtn")};
    TButton EinstellBtn{QStringLiteral("EinstellBtn")};
    TButton HomePageBtn{QStringLiteral("HomePageBtn")};
    TButton HilfeBtn{QStringLiteral("HilfeBtn")};
    TButton InfoBtn{QStringLiteral("InfoBtn")};
    // The buttons in bar order, for the view.
    QList<TButton*> Knopfleiste() const;

    TStatusBar StatusBar{QStringLiteral("StatusBar"), 5};
    TTimer FeiertagTimer;

    // Window geometry the height rule of the parameter change sets.
    int Hoehe = 0;
    int SchliessenBtnTop = 0;
    int PanelHoehe = 0;
    static constexpr int StatusBarHoehe = 19;

    // --- lifecycle (start-up and shut-down) ---
    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void AufrufParameterAuswerten(const QStringList& argumente);
    // Joins a path split over several arguments (at most 10 parts).
    static QString AufrufParameterZusammensetzen(const QStringList& argumente);

    // --- window logic ---
    void AllesEinstellen();
    // The team fields' colours: the group colour within the team count, silver beyond.
    void TeamFarbenSetzen();
    void ParameterChange();
    void ManuellePlanerstellungClick();
    void ZweiGruppenClick();
    void ZweiPlaetzeClick();
    void MitHinRueckSpielenClick();
    void TeamNrLabelClick(TLabel* label);
    void WuerfelBtnClick();
    // The shuffle with a given random source (1..G uniformly).
    void Mischen(const std::function<int(int)>& zufall);
    QStringList EditContextPopup(int team) const;
    void TurniertagClick();
    void DatenFuerChronolixMerken();
    void FeiertagTimerTimer();
    void UhrBtnClick();
    void HilfeBtnClick();
    void RegelnBtnClick();
    void BerechnenBtnClick();
    void ErgebnisBtnClick();
    void SpinnenBtnClick();
    // Captions of the result lists and standings windows (group names, pitches,
    // tournament name and subtitle).
    void ErgebnisFensterBeschriften();
    // Pitch label of group g's pitch (names window).
    QString Platzkennung(int g) const;
    void AusdruckBtnClick();
    void DruckConfigBtnClick();
    void GrNameBtnClick();
    void VereinDBBtnClick();
    void EinstellBtnClick();
    void InfoBtnClick();
    void HomePageBtnClick();
    // A tournament file is open: the caption names it.
    bool DateiGeoeffnet() const { return Caption() != cKeineDatei; }
    static inline const QString cKeineDatei = QStringLiteral("Quorvel    (Keine Datei geöffnet)");

    // --- tournament file ---
    bool TurnierSpeichern(const QString& MeineDatei, QString* fehler = nullptr);
    void TurnierLaden(const QString& MeineDatei);
    void TurnierInitialisieren(bool LigaPlan);
    void LogoDateiPruefen(QString& LogoName);
    void AenderungVermerken();
    void AenderungsVermerkZuruecknehmen();
    void OffeneErgebnisFensterSchliessen();
    // Enables the buttons of the windows that need a computed plan.
    void KnoepfeFreigeben();
    void NeuesTurnierBtnClick();
    void NeuerLigaPlanBtnClick();
    // mitSender false: the command line's open, without a file dialog.
    void TurnierOeffnenBtnClick(bool mitSender = true);
    void TurnierSpeichernBtnClick();
    static QString CaptionFuerPfad(const QString& pfad);

    int Teamanzahl() const { return AnzMannschaften.Value(); }

Q_SIGNALS:
    // Window height and panel sizes changed with the team count.
    void geometrieGeaendert();

private:
    void TeamZeilenErzeugen();
    void KnoepfeBeschriften();
    void HoeheAnpassen();
    // Tournament mode: at most 10 teams in one group, 18 in two.
    void TeamanzahlGrenzeSetzen();
    void ProgrammeinstellungenSpeichern();
    void DruckTexteLaden(TIniSitzung& MeineDatei);
    // The printer of the last run, from the printer selection file.
    void DruckerEinstellen();

    TAnwendung& app;
    TurnierDaten& d;
};
