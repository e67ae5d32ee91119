#pragma once
// The main window as the windows of the subsystems see it: the tournament's
// parameters, the team rows, the buttons, the status bar, and the few calls
// they make on it. The window's logic (application/TurnierMain.h) builds on it.

#include "core/Datenbindung.h"
#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <array>
#include <memory>

class THauptfenster : public TForm {
public:
    THauptfenster(TDienste& d, TPlattform& p, tTurnierParameter& parameter)
        : TForm(d, QStringLiteral("Quorvel")), FeiertagTimer(QStringLiteral("FeiertagTimer"), p) {
        ParameterBinden(parameter);
    }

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
    TStatusBar StatusBar{QStringLiteral("StatusBar"), 5};
    TTimer FeiertagTimer;

    int Teamanzahl() const { return AnzMannschaften.Value(); }
    // A tournament file is open: the caption names it.
    bool DateiGeoeffnet() const { return Caption() != cKeineDatei; }
    static inline const QString cKeineDatei = QStringLiteral("Quorvel    (Keine Datei geöffnet)");

    // Pitch label of group g's pitch (names window).
    virtual QString Platzkennung(int g) const = 0;
    // The plan changed: buttons of windows that need a computed plan go off.
    virtual void AenderungVermerken() = 0;
    // Shows the result lists (the "Ergebnisse" button).
    virtual void ErgebnisBtnClick() = 0;
    // Game lengths, teams and pitches for the clock program.
    virtual void DatenFuerChronolixMerken() = 0;
    // The team fields' colours: the group colour within the team count, silver beyond.
    virtual void TeamFarbenSetzen() = 0;
    // Captions of the result lists and standings windows (group names, pitches,
    // tournament name and subtitle).
    virtual void ErgebnisFensterBeschriften() = 0;

private:
    // Every parameter control writes its value into the record when it changes,
    // before its handler runs (the views and the handler are told after it).
    void ParameterBinden(tTurnierParameter& par) {
        DatenBinden(this, AnzMannschaften, par.AnzMannschaften);
        DatenBinden(this, Spieldauer, par.Spieldauer);
        DatenBinden(this, AnzHalbzeiten, par.AnzHalbzeiten);
        DatenBinden(this, HalbzeitPause, par.HalbzeitPause);
        DatenBinden(this, SpielPause, par.SpielPause);
        DatenBinden(this, Zeitversatz, par.Zeitversatz);
        DatenBinden(this, ManuellePlanerstellung, par.ManuellePlanerstellung);
        DatenBinden(this, ZweiGruppen, par.ZweiGruppen);
        DatenBinden(this, ZweiPlaetze, par.ZweiPlaetze);
        DatenBinden(this, MitHinRueckSpielen, par.MitHinRueckSpielen);
        DatenBinden(this, OhneZeiten, par.OhneZeiten);
        DatenBinden(this, Turniertag, par.Turniertag);
    }
};
