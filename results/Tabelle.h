#pragma once
// The standings window: rows of labels in table order. Other windows (final
// round, printing, export) read the label texts, so they are a contract.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class THauptfenster;
class TRegelnDlg;
class TurnierDaten;

struct tTabellenZeile {
    std::unique_ptr<TLabel> Platz, Name, Spiele, Tore, Punkte, Elfer, HSpiele, HGew, HUnent, HVerl, HTore, ASpiele,
        AGew, AUnent, AVerl, ATore;
    // In creation order (left to right); the home and away labels come last,
    // from index ErsterHeimAusw on.
    std::array<TLabel*, 16> alle() const;
    std::array<TLabel*, 10> heimAusw() const;
    static constexpr size_t ErsterHeimAusw = 6;
};

class TTabelleDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
        tNachbar<TTabelleDlg> TabelleDlg;
        tNachbar<TTabelleDlg> TabelleDlg2;
        tNachbar<TRegelnDlg> RegelnDlg;
    };
    TTabelleDlg(const tKontext& kontext, const QString& name);

    int TorVerhStellenzahl = 0;
    int RefHeight = 0;
    int RefWidth = 0;
    int RefLabelHeight = 15;
    int WelcherSpieltagIstHeute = 0;
    std::array<tTabellenZeile, MaxAnzMannschaften + 1> TabellenInhalt;
    // Window font size (Page Up / Page Down); the labels keep size 9.
    int Schriftgroesse = 9;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // Measures a text in the window font of the given size: the view sets it;
    // without a view the reference font's metrics scale with the size.
    std::function<QSize(const QString&, int)> Messen;

    void FormCreate() override;
    void FormShow() override;
    void Initialisieren();
    void ErgebnisseInTabelleEintragen(bool PktDifAnzeigen);
    TColor FarbeAendern(int Platz, TColor NeueFarbe) const;
    void ErgebnissLabelAusrichten();
    void LabelHoeheAendern(int hoehe);
    // Page Up / Page Down.
    void SchriftGroesser();
    void SchriftKleiner();
    void FormDblClick();
    // Connected by the application object: a league place's colour from the
    // names window (unset: unchanged).
    std::function<TColor(int Platz, TColor NeueFarbe)> OnLigaPlatzFarbe;

Q_SIGNALS:
    void layoutGeaendert();

private:
    std::unique_ptr<TLabel> CreateTabelleLabel(int Nr, int Breite);
    QSize messen(const QString& text) const;
    tKontext kontext;
    int m_laufendeNr = 0;
    // The second window, closed: the standings it is to show when it opens.
    std::optional<bool> m_nachholen;
};
