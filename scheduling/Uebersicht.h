#pragma once
// The plan window: derives the group records, fills the plan (pairing order per
// group, return legs, referees, kick-off texts, names) and shows it on three
// tab pages. Other windows read the plan's public fields directly.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"
#include "scheduling/Paarungstabellen.h"

#include <array>

class TIniSitzung;
class TPlattform;
class TSchiriwahlDlg;
class TTurnierdauerDlg;
class TurnierDaten;

class TUebersichtDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        tNachbar<TSchiriwahlDlg> SchiriwahlDlg;
        tNachbar<TTurnierdauerDlg> TurnierdauerDlg;
    };
    explicit TUebersichtDlg(const tKontext& kontext);

    // --- the plan ---
    // Home and guest team of match m (global number); entry 0 stays (0, 0, false).
    tPaarungsArray Sortiert{};
    // Referee team of match m (pairing order's referee list).
    std::array<tSchiri, 401> SchiriSortiert{};
    int LetzterSchiri = 0;
    // Some group's order lets a team play two matches in a row.
    bool Mannschaftswiederholungen = false;
    TStringGrid GruppeA{QStringLiteral("GruppeA")};
    TStringGrid GruppeB{QStringLiteral("GruppeB")};
    TStringGrid SchiriPlan{QStringLiteral("SchiriPlan")};
    std::array<TStringGrid*, 3> pUebersichtGruppe{};  // [1] GruppeA, [2] GruppeB

    // The pairing order chosen in the rules window.
    int TurnierMatrixWahl() const;
    // Connected by the application object: the rules window's pairing order
    // (unset: the program's own), and the names window the "Turniername" button opens.
    std::function<int()> OnTurnierMatrixWahl;
    THandler OnGruppenNamenBearbeiten;

    // --- controls ---
    TPageControl PageControl{QStringLiteral("PageControl")};
    static constexpr int cSeiteGruppeA = 0;
    static constexpr int cSeiteGruppeB = 1;
    static constexpr int cSeiteSchiri = 2;
    TSteuerelement WiederholPanel{QStringLiteral("WiederholPanel")};
    TSteuerelement LichtGelb{QStringLiteral("LichtGelb")};
    TSteuerelement LichtDunkel{QStringLiteral("LichtDunkel")};
    // Opens the names window; disabled until that window is part of the program.
    TButton GruppenBtn{QStringLiteral("GruppenBtn")};
    TButton OkBtn{QStringLiteral("OkBtn")};
    TButton AbbruchBtn{QStringLiteral("AbbruchBtn")};
    TTimer LichtTimer;
    TTimer CaptionTimer;
    int CaptionZaehler = 0;

    // --- operations ---
    void BerechnenInitialisieren();
    // False when an entry of the pairing matrix file stopped the computation;
    // the part computed until then stays.
    bool Berechnen();
    bool PaarungenSortieren(int g);
    void PaarungstabelleInitialisieren(int g);
    bool SpielZuweisungVorbereiten(int g, int ersterPlatz, int matrix);
    bool SpielzuweisungAusListe(int g, const QStringList& heim, const QStringList& gast, const QStringList& schiri,
                                int ersterPlatz);
    void SpielZuweisung(int platz, int heim, int gast, bool benutzt);
    void SchiriZuweisung(int spiel, int team);
    void SchiriPlanInitialisieren(int g);
    bool GibtEsWiederholungen(int g) const;

    void LichtTimerTimer();
    void CaptionTimerTimer();
    // Tab captions from the group names (also after the names window closed).
    void GruppenNamenAktualisieren();

    // --- tournament file: section "Paarungen" ---
    void PaarungenSpeichern(TIniSitzung& MeineDatei) const;
    void PaarungenLaden(const TIniSitzung& MeineDatei);

    void FormShow() override;
    void FormClose() override;

private:
    void GitterVorbereiten(TStringGrid& gitter, int zeilen, const QString& spalte2, const QString& spalte3);
    void Zeitfenster();
    void SchirisEintragen(int g);
    void NamenEintragen(int g);
    void Fehler(const QString& text);

    tKontext kontext;
    TurnierDaten& d;
};
