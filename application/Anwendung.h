#pragma once
// The application object. There is exactly one per run (and one per test case).

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "core/Veroeffentlichung.h"
#include "support/Dienste.h"
#include "support/ExeInfo.h"

#include <QStringList>
#include <functional>
#include <memory>

class TForm;
class TQuorvel;
class TIntroFenster;
class TLiveDaten;
class TNeueStartZeitDlg;
class TTurnierdauerDlg;
class TSchiriwahlDlg;
class TSpielplanDlg;
class TUebersichtDlg;
class TErgebnisListeDlg;
class TTabelleDlg;
class TRegelnDlg;
class TElfmeterDlg;
class TEndergebnisDlg;
class TEndrundenPlanungDlg;
class TZwRundeDlg;
class TEndrundenDlg;
class TDruckQuelle;
class TDruckDlg;
class TSpinnenDlg;
class TVereinsdatenDlg;
class TAboutBox;
class TGrNameDlg;
class TEinstellDlg;
class TTextDlg;
class TForm_JSon;
class TFTPverwaltungDlg;
class TIntUpdateDlg;

// The whole program: the services, the tournament data and every window model,
// created in the fixed start-up order and connected, the start-up and
// shut-down sequence. Each window gets from it only what its constructor
// names (its tKontext); none sees the application object.
class TAnwendung {
public:
    explicit TAnwendung(TPlattform& plattform);
    ~TAnwendung();
    TAnwendung(const TAnwendung&) = delete;
    TAnwendung& operator=(const TAnwendung&) = delete;

    TPlattform& plattform;
    TDienste dienste;
    TurnierDaten daten;
    TExeInfo exeInfo;
    QString Title;

    // The windows, layer by layer from the bottom; members are destroyed in
    // reverse, after FormDestroy has run on each in reverse creation order.
    // Made first and destroyed last of all windows.
    std::unique_ptr<THauptfenster> Hauptfenster;
    // The upload as the result lists and the final round window reach it.
    TVeroeffentlichung Veroeffentlichung;
    // scheduling
    std::unique_ptr<TNeueStartZeitDlg> NeueStartZeitDlg;
    std::unique_ptr<TTurnierdauerDlg> TurnierdauerDlg;
    std::unique_ptr<TSchiriwahlDlg> SchiriwahlDlg;
    std::unique_ptr<TSpielplanDlg> SpielplanDlg;
    std::unique_ptr<TUebersichtDlg> UebersichtDlg;
    // results
    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg;
    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg2;
    std::unique_ptr<TTabelleDlg> TabelleDlg;
    std::unique_ptr<TTabelleDlg> TabelleDlg2;
    std::unique_ptr<TRegelnDlg> RegelnDlg;
    std::unique_ptr<TElfmeterDlg> ElfmeterDlg;
    // finals
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg;
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg2;
    std::unique_ptr<TEndrundenPlanungDlg> EndrundenPlanungDlg;
    std::unique_ptr<TZwRundeDlg> ZwRundeDlg;
    std::unique_ptr<TEndrundenDlg> EndrundenDlg;
    // printing; what the print pages read from the windows above
    std::unique_ptr<TDruckQuelle> druckQuelle;
    std::unique_ptr<TDruckDlg> DruckDlg;
    std::unique_ptr<TSpinnenDlg> SpinnenDlg;
    // settings
    std::unique_ptr<TVereinsdatenDlg> VereinsdatenDlg;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TGrNameDlg> GrNameDlg;
    std::unique_ptr<TEinstellDlg> EinstellDlg;
    std::unique_ptr<TTextDlg> TextDlg;
    // publishing
    std::unique_ptr<TForm_JSon> Form_JSon;
    std::unique_ptr<TFTPverwaltungDlg> FTPverwaltungDlg;
    std::unique_ptr<TIntUpdateDlg> IntUpdateDlg;

    void Log(const QString& modul, const QString& text) { dienste.Log(modul, text); }

    // The GUI pauses after each start-up step; tests and headless runs do not.
    bool MitStartPausen = false;
    static constexpr bool MitIntroFenster = true;
    static constexpr int StartWartezeit = 150;

    // The main window with its logic; owned as Hauptfenster.
    TQuorvel* Quorvel = nullptr;
    std::unique_ptr<TIntroFenster> Intro;
    // The tournament as it stands, for the match clock and the results server;
    // checks only once started (the desktop window and --serve start it).
    std::unique_ptr<TLiveDaten> Live;

    // Steps 1 to 8 of the start-up: modules, windows, main window shown, command
    // line. Headless commands start without the splash window.
    void Starten(const QStringList& argumente, bool mitIntro = true);
    // Without the command line and without showing the main window: the models
    // a headless command works on.
    void ModelleErzeugen();
    // After the event loop: log the end and destroy the windows.
    void Beenden();

private:
    void ModuleStarten();
    void FensterErzeugen(bool mitIntro);
    void IntUpdateErzeugen();
    void Pause();
    template <class T, class... A>
    T* erzeugen(std::unique_ptr<T>& ziel, A&&... args);
    template <class T>
    void einrichten(T& fenster);
    // The calls of a window up to windows above its layer, connected before its
    // FormCreate; each asks for the other window when it runs, as it may come later.
    void verbinden(TForm&) {}
    void verbinden(TTurnierdauerDlg& f);
    void verbinden(TUebersichtDlg& f);
    void verbinden(TErgebnisListeDlg& f);
    void verbinden(TTabelleDlg& f);
    void verbinden(TEndrundenDlg& f);
    std::vector<TForm*> m_fenster;  // creation order, for FormDestroy
    bool m_beendet = false;
};
