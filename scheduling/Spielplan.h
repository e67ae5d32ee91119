#pragma once
// The league plan window: a complete round robin over match days, every
// pairing and the bye changeable per day, a date range per match day. With OK
// its pairings become the plan of the plan window.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"
#include "scheduling/SpielplanTabellen.h"

#include <array>
#include <memory>

class TIniSitzung;
class TPlattform;
class TUebersichtDlg;
class TurnierDaten;

// A selection box that can be marked, for a team chosen twice on one day.
class TAuswahlBox : public TListe {
    Q_OBJECT
public:
    using TListe::TListe;
    TColor Color() const { return m_color; }
    void setColor(TColor c) { aendern(m_color, c); }

private:
    TColor m_color = 0xFFFFFF;
};

struct tSpieltagDatum {
    TDateTime SpTagBeginnt = 0.0;
    TDateTime SpTagEndet = 0.0;
};

// Counts of a league of N teams played as one group.
struct tLigaLayout {
    int Teams = 0;
    int SpieleProTag = 0;         // P
    int ErsteSpieltage = 0;       // D: first-leg match days
    int HinrundenSpiele = 0;      // A: first-leg matches
    int Spieltage = 0;            // D, or 2D with return matches
    int Spiele = 0;               // A, or 2A
    int SpieleProTeilnehmer = 0;  // N - 1, or 2(N - 1)
};
tLigaLayout LigaLayout(int N, bool MitRueckSpielen);

class TSpielplanDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        tNachbar<TUebersichtDlg> UebersichtDlg;
    };
    explicit TSpielplanDlg(const tKontext& kontext);
    ~TSpielplanDlg() override;

    static constexpr TColor cRot = 0x0000FF;
    static constexpr TColor cWeiss = 0xFFFFFF;

    int AnzMannschaften = 0;
    bool ZweiGruppen = false;
    bool MitHinRueckSpielen = false;
    quint16 DerSpielTag = 1;
    // Not 0: the pairings are generated anew when the window is next shown.
    int MussInitialisiertWerden = -1;
    tPaarungsArray eigenePaarungen{};
    // Per match day the team with the bye; 0 nobody, -1 nothing read from a file.
    std::array<int, MaxSpieltage + 1> SpielfreiIst{};
    // A value below 1 is not set and shows as today.
    std::array<tSpieltagDatum, MaxSpieltage + 1> SpieltagDatum{};

    // [0] the bye box, [2k - 1] home and [2k] guest of the shown day's k-th match.
    std::array<std::unique_ptr<TAuswahlBox>, 2 * 10 + 1> Spielpartner;
    // The slider's position is the value.
    TSpinEdit SpieltagTracker{QStringLiteral("SpieltagTracker")};
    TLabel SpieltagLabel{QStringLiteral("SpieltagLabel")};
    TLabel SpielfreiLabel{QStringLiteral("SpielfreiLabel")};
    TLabel DatumLabel{QStringLiteral("DatumLabel")};
    TDatumsFeld MonthCalendarSpielTagBegin{QStringLiteral("MonthCalendarSpielTagBegin")};
    TDatumsFeld MonthCalendarSpielTagEnd{QStringLiteral("MonthCalendarSpielTagEnd")};
    TButton SpielplanBtn{QStringLiteral("SpielplanBtn")};
    TButton okBtn{QStringLiteral("okBtn")};
    TStatusBar InfoBar{QStringLiteral("InfoBar"), 5};

    // --- operations ---
    void Initialisieren(int Anzahl, bool InZweiGruppen, bool MitRueckSpielen);
    void BegegnungenGenerieren(quint16 AnzTeams, bool MitRueckSpielen);
    void BegegnungenEintragen(bool MitRueckSpielen, int SpTag, int Sfrei, const tSpieltagBretter& Bretter);
    void BegegnungenZeigen(quint16 Spieltag);
    void CheckBegegnungen(int Spieltag);
    void SpieltageSpeichern(TIniSitzung& MeineDatei) const;
    void SpieltageLaden(const TIniSitzung& MeineDatei);

    // --- handlers ---
    void SpielPartnerChange(int j);
    void SpieltagTrackerChange();
    void SpielplanBtnClick();
    // The user picked the date now in the calendar.
    void MonthCalendarSpielTagBeginClick();
    void MonthCalendarSpielTagEndClick();
    void okBtnClick();

    void FormShow() override;

protected:
    // Without a view the window shows and confirms at once: the pairings (new
    // or kept) become the plan.
    TModalResult ModalOhneAnsicht() override;

private:
    void PlanUebernehmen();
    tLigaLayout layout() const { return LigaLayout(AnzMannschaften, MitHinRueckSpielen); }
    TDateTime heute() const;

    tKontext kontext;
    // The window sets its own boxes while it shows a day; that is no edit.
    bool m_zeigen = false;
};
