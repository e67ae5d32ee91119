#pragma once
// The application object: owns the platform services, the tournament data and
// every window model, creates them in the fixed start-up order and tears them
// down at the end. There is exactly one per run (and one per test case).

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
class TZwRundeDlg;
class TDruckDlg;
class TRegelnDlg;
class TTabelleDlg;
class TErgebnisListeDlg;
class TElfmeterDlg;
class TNeueStartZeitDlg;
class TTurnierdauerDlg;
class TSchiriwahlDlg;
class TSpielplanDlg;
class TUebersichtDlg;
class TEndergebnisDlg;
class TEndrundenPlanungDlg;
class TEndrundenDlg;
class TVereinsdatenDlg;
class TAboutBox;
class TGrNameDlg;
class TEinstellDlg;
class TForm_JSon;
class TFTPverwaltungDlg;
class TIntUpdateDlg;
class TSpinnenDlg;
class TTextDlg;
class TDruckQuelle;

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
    // The GUI pauses after each start-up step; tests and headless runs do not.
    bool MitStartPausen = false;
    static constexpr bool MitIntroFenster = true;
    static constexpr int StartWartezeit = 150;

    // What the print dialog reads from the other windows.
    std::unique_ptr<TDruckQuelle> druckQuelle;

    // Windows, in creation order.
    std::unique_ptr<TQuorvel> Quorvel;
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg;
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg2;
    std::unique_ptr<TNeueStartZeitDlg> NeueStartZeitDlg;
    std::unique_ptr<TTurnierdauerDlg> TurnierdauerDlg;
    std::unique_ptr<TForm_JSon> Form_JSon;
    std::unique_ptr<TEndrundenPlanungDlg> EndrundenPlanungDlg;
    std::unique_ptr<TSchiriwahlDlg> SchiriwahlDlg;
    std::unique_ptr<TSpielplanDlg> SpielplanDlg;
    std::unique_ptr<TVereinsdatenDlg> VereinsdatenDlg;
    std::unique_ptr<TZwRundeDlg> ZwRundeDlg;
    std::unique_ptr<TEndrundenDlg> EndrundenDlg;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TGrNameDlg> GrNameDlg;
    std::unique_ptr<TEinstellDlg> EinstellDlg;
    std::unique_ptr<TDruckDlg> DruckDlg;
    std::unique_ptr<TTextDlg> TextDlg;
    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg;
    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg2;
    std::unique_ptr<TTabelleDlg> TabelleDlg;
    std::unique_ptr<TTabelleDlg> TabelleDlg2;
    std::unique_ptr<TRegelnDlg> RegelnDlg;
    std::unique_ptr<TElfmeterDlg> ElfmeterDlg;
    std::unique_ptr<TSpinnenDlg> SpinnenDlg;
    std::unique_ptr<TUebersichtDlg> UebersichtDlg;
    std::unique_ptr<TFTPverwaltungDlg> FTPverwaltungDlg;
    std::unique_ptr<TIntUpdateDlg> IntUpdateDlg;
    std::unique_ptr<TIntroFenster> Intro;
    // The upload as the result lists and the final round window reach it.
    TVeroeffentlichung Veroeffentlichung;

    // Steps 1 to 8 of the start-up: modules, windows, main window shown, command
    // line. Headless commands start without the splash window.
    void Starten(const QStringList& argumente, bool mitIntro = true);
    // Without the command line and without showing the main window: the models
    // a headless command works on.
    void ModelleErzeugen();
    // After the event loop: log the end and destroy the windows.
    void Beenden();

    void Log(const QString& modul, const QString& text) { dienste.Log(modul, text); }

private:
    void ModuleStarten();
    void FensterErzeugen(bool mitIntro);
    void IntUpdateErzeugen();
    void Pause();
    template <class T, class... A>
    T* erzeugen(std::unique_ptr<T>& ziel, A&&... args);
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
