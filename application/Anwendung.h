#pragma once
// The application object. There is exactly one per run (and one per test case).

#include "publishing/VeroeffentlichungsKontext.h"

#include <QStringList>
#include <functional>
#include <memory>

class TForm;
class TQuorvel;
class TIntroFenster;
class TLiveDaten;

// The whole program: every window model, created in the fixed start-up order
// and connected, the start-up and shut-down sequence. The windows themselves
// see only their layer's part of it (publishing/VeroeffentlichungsKontext.h
// and below).
class TAnwendung : public TVeroeffentlichungsKontext {
public:
    explicit TAnwendung(TPlattform& plattform);
    ~TAnwendung() override;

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
