#pragma once
// The final-round settings: whether a final round follows the groups, with an
// intermediate round and placement games, on one pitch or two, and the timing
// of its games. Derives the game counts the final round, the time planner,
// printing and the export read.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"

class TIniSitzung;
class TEndrundenDlg;
class THauptfenster;
class TTurnierdauerDlg;
class TurnierDaten;

class TEndrundenPlanungDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
        tNachbar<TTurnierdauerDlg> TurnierdauerDlg;
        tNachbar<TEndrundenDlg> EndrundenDlg;
    };
    explicit TEndrundenPlanungDlg(const tKontext& kontext);

    TCheckBox MitEndrunde{QStringLiteral("MitEndrunde")};
    TCheckBox MitZwRunde{QStringLiteral("MitZwRunde")};
    TSpinEdit AdvSpinEditAnzZwiRundenPlaetze{QStringLiteral("AdvSpinEditAnzZwiRundenPlaetze")};
    TLabel LabelZwiRundenPlaetze{QStringLiteral("LabelZwiRundenPlaetze")};
    TCheckBox MitPlatzierungsspielen{QStringLiteral("MitPlatzierungsspielen")};
    TSpinEdit AdvSpinEditAnzPlatzierungsPlaetze{QStringLiteral("AdvSpinEditAnzPlatzierungsPlaetze")};
    TLabel LabelPlatzierungsspiele{QStringLiteral("LabelPlatzierungsspiele")};
    TCheckBox CheckBoxEndrEinPlatz{QStringLiteral("CheckBoxEndrEinPlatz")};
    TSteuerelement ImagePlatz1{QStringLiteral("ImagePlatz1")};
    TSteuerelement ImagePlatz2{QStringLiteral("ImagePlatz2")};
    TSpinEdit Spieldauer{QStringLiteral("Spieldauer")};
    TSpinEdit SpielPause{QStringLiteral("SpielPause")};
    TSpinEdit Zeitversatz{QStringLiteral("Zeitversatz")};
    TSteuerelement PanelEndrZeiten{QStringLiteral("PanelEndrZeiten")};
    TCheckBox CheckBoxEndrundenZeitManuell{QStringLiteral("CheckBoxEndrundenZeitManuell")};
    TLabel LabelAnzEndrundenSpiele{QStringLiteral("LabelAnzEndrundenSpiele")};
    TButton OkBtn{QStringLiteral("OkBtn")};

    void Initialisieren(bool InitMitEndrunde);
    void EndrundenGrafikSuchen();
    // The bounds of both spin edits follow the team count; larger values are lowered.
    void GrenzenAnTeilnehmerzahl();
    // The final round uses both pitches (the main window plays on two and the
    // final round is not put on one).
    bool AufZweiPlaetzen() const;

    void MitEndrundeClick();
    void MitZwRundeClick();
    void MitPlatzierungsspielenClick();
    void AdvSpinEditAnzZwiRundenPlaetzeChange();
    void AdvSpinEditAnzPlatzierungsPlaetzeChange();
    void CheckBoxEndrEinPlatzClick();
    // The action's update check; true when it changed the check box (whose
    // handler has then run).
    bool ActionEndrAuf1PlatzUpdate();
    void ImagePlatz1Click();
    void CheckBoxEndrundenZeitManuellClick();
    void OkBtnClick() { Close(mrOk); }

    void TurnierLaden(const QString& ProgName, const TIniSitzung& MeineDatei);
    void TurnierSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const;

    void FormCreate() override;
    void FormShow() override;

private:
    // Clicks of the two check boxes share their shape.
    void ZusatzrundeClick(TCheckBox& box, TSpinEdit& spin, void (TEndrundenPlanungDlg::*spinHandler)());
    // Sets a check box; its handler runs once, also when the value stays.
    void Schalten(TCheckBox& box, bool wert, void (TEndrundenPlanungDlg::*handler)());
    void AenderungImHauptfenster();
    tKontext kontext;
    TurnierDaten& d;
    // Loading sets every switch and number; the final round window follows
    // them once at the end, not after each.
    bool m_laden = false;
    bool m_fensterVeraltet = false;
};
