#pragma once
// The time planner: up to three tournament days with start, optional break and
// end, the calendar date, the start of the final round, and the kick-off
// arithmetic every plan takes its times from.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <array>

class TIniSitzung;
class THauptfenster;
class TPlattform;
class TUebersichtDlg;
class TurnierDaten;

// Indices of the time points; the timeline markers use the same numbers.
enum : int {
    tliTag1Start = 0,
    tliTag1Startpause = 1,
    tliTag1Endepause = 2,
    tliTag1Ende = 3,
    tliTag2Start = 4,
    tliTag2Startpause = 5,
    tliTag2Endepause = 6,
    tliTag2Ende = 7,
    tliTag3Start = 8,
    tliTag3Startpause = 9,
    tliTag3Endepause = 10,
    tliTag3Ende = 11,
    tliLetztesSpiel = 12,
    tliErstesEndrSpiel = 13,
    tliLetztesEndrSpiel = 14,
};
constexpr int AnzZeitpunkte = 14;  // 0..13 have a control; 14 is a marker only
constexpr int AnzMarken = 15;

struct tZeitMarke {
    TDateTime Zeit = 0.0;
    QString Label;
    int Groesse = 0;
    bool Strich = false;
};

// The timeline: one section per planned day and one marker per time point.
class TZeitleiste : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    TDateTime Von() const { return m_von; }
    TDateTime Bis() const { return m_bis; }
    int Teilungen() const { return m_teilungen; }
    void setBereich(TDateTime von, TDateTime bis, int teilungen);
    const tZeitMarke& Marke(int i) const { return m_marken.at(size_t(i)); }
    void setMarkenZeit(int i, TDateTime zeit);
    void setMarkenStil(int i, const QString& label, int groesse, bool strich);
    // Captions of the day sections ("1. Turniertag" ...).
    QStringList Abschnitte() const;

private:
    TDateTime m_von = 0.0;
    TDateTime m_bis = 0.0;
    int m_teilungen = 1;
    std::array<tZeitMarke, AnzMarken> m_marken{};
};

class TTurnierdauerDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
        tNachbar<TUebersichtDlg> UebersichtDlg;
    };
    explicit TTurnierdauerDlg(const tKontext& kontext);

    // Time points 0..13. The pickers report only the user's edits (through
    // ZeitpunktAendern); values set by code run nothing.
    TDatumsFeld AdvDateTimePickerTag1_Beginn{QStringLiteral("AdvDateTimePickerTag1_Beginn")};
    TDatumsFeld AdvDateTimePickerTag1Pause_Beginn{QStringLiteral("AdvDateTimePickerTag1Pause_Beginn")};
    TDatumsFeld AdvDateTimePickerTag1Pause_Ende{QStringLiteral("AdvDateTimePickerTag1Pause_Ende")};
    TDatumsFeld AdvDateTimePickerTag1_Ende{QStringLiteral("AdvDateTimePickerTag1_Ende")};
    TDatumsFeld AdvDateTimePickerTag2_Beginn{QStringLiteral("AdvDateTimePickerTag2_Beginn")};
    TDatumsFeld AdvDateTimePickerTag2Pause_Beginn{QStringLiteral("AdvDateTimePickerTag2Pause_Beginn")};
    TDatumsFeld AdvDateTimePickerTag2Pause_Ende{QStringLiteral("AdvDateTimePickerTag2Pause_Ende")};
    TDatumsFeld AdvDateTimePickerTag2_Ende{QStringLiteral("AdvDateTimePickerTag2_Ende")};
    TDatumsFeld AdvDateTimePickerTag3_Beginn{QStringLiteral("AdvDateTimePickerTag3_Beginn")};
    TDatumsFeld AdvDateTimePickerTag3Pause_Beginn{QStringLiteral("AdvDateTimePickerTag3Pause_Beginn")};
    TDatumsFeld AdvDateTimePickerTag3Pause_Ende{QStringLiteral("AdvDateTimePickerTag3Pause_Ende")};
    TDatumsFeld AdvDateTimePickerTag3_Ende{QStringLiteral("AdvDateTimePickerTag3_Ende")};
    TDatumsFeld AdvDateTimePickerEndeLetztesGrSpiel{QStringLiteral("AdvDateTimePickerEndeLetztesGrSpiel")};
    TDatumsFeld AdvDateTimePickerErstesEndrSpiel{QStringLiteral("AdvDateTimePickerErstesEndrSpiel")};
    TLabel LabelLetztesGrSpiel{QStringLiteral("LabelLetztesGrSpiel")};
    TLabel LabelErstesEndrSpiel{QStringLiteral("LabelErstesEndrSpiel")};

    TCheckBox AdvOfficeCheckBoxTag1mitPause{QStringLiteral("AdvOfficeCheckBoxTag1mitPause")};
    TCheckBox AdvOfficeCheckBoxTag2mitPause{QStringLiteral("AdvOfficeCheckBoxTag2mitPause")};
    TCheckBox AdvOfficeCheckBoxTag3mitPause{QStringLiteral("AdvOfficeCheckBoxTag3mitPause")};
    TRadioGroup AdvOfficeRadioGroupTurnierdauer{QStringLiteral("AdvOfficeRadioGroupTurnierdauer")};
    TDatumsFeld Turniertag{QStringLiteral("Turniertag")};
    TZeitleiste Zeitleiste{QStringLiteral("Zeitleiste")};

    // What the windows above this one do; the application object connects it.
    // Unset: nothing follows new times.
    THandler OnZeitenNeuBerechnet;  // after the plan followed new kick-off times

    TDatumsFeld& Zeitpunkt(int i);
    const TDatumsFeld& Zeitpunkt(int i) const;
    TCheckBox& PausenSchalter(int tag);  // day 1..3
    const TCheckBox& PausenSchalter(int tag) const;
    // Planned days 1..3.
    int GeplanteTage() const;

    // --- kick-off arithmetic ---
    tSpielanfang ZeitBerechnen(tZeitPlanung phase, quint16 SpielNr, bool ManuellerPlan, bool AufZweiPlaetzen,
                               bool InZweiGruppen, TDateTime MyStartZeit, int MySpieldauer, int MyHalbzeitpause,
                               int MySpielpause, int MyZeitversatz);
    void PauseUeberspringen(tGRSpielanfang& NeueZeit, const QString& ZeitZusatz, TDateTime& MyNewStartZeit,
                            quint16 Versatz);
    // Prefix + hour padded with blanks to two places + ":" + two-digit minute.
    static QString AnstossText(const QString& zusatz, TDateTime zeit);
    // Day of the month of a time point: 1..3 for the tournament days.
    static int TagNummer(TDateTime zeit);
    // Time points as whole seconds (fractions of a second dropped) and back.
    static qint64 Sekunden(TDateTime zeit);
    static TDateTime AusSekunden(qint64 sekunden);

    // --- window logic ---
    // trotzAufschub: computes the plan even while a tPlanAufschub holds it back.
    void AlleTurnierzeitenNeuBerechnen(bool trotzAufschub = false);
    // While one lives, new times do not compute the plan: a reset and a load set
    // many values, each of which would. The outermost one computes it once at
    // its end, as during a load, if a change asked for it since it was last computed.
    class tPlanAufschub {
    public:
        explicit tPlanAufschub(TTurnierdauerDlg* dlg);
        ~tPlanAufschub();
        tPlanAufschub(const tPlanAufschub&) = delete;
        tPlanAufschub& operator=(const tPlanAufschub&) = delete;

    private:
        TTurnierdauerDlg* m_dlg;
    };
    void InitialisierenFuerEndrunde(bool MitEndrunde);
    void TurniertagClick();
    // The user's edit of time point 0..11 or 13, with checks and corrections.
    void ZeitpunktAendern(int index, TDateTime wert);
    void PausenSchalterClick(int tag);
    void AdvOfficeRadioGroupTurnierdauerClick();
    // Earliest and latest value a time control accepts.
    std::pair<TDateTime, TDateTime> ZeitGrenzen(int index) const;
    // The mouse entered a time control: its hint shows name, value and limits.
    void ZeitHintSetzen(int index);
    void MarkeSetzen(int index, TDateTime zeit) { Zeitleiste.setMarkenZeit(index, zeit); }

    // --- tournament file ---
    void TurnierSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const;
    void TurnierLaden(const QString& ProgName, const TIniSitzung& MeineDatei);

    void FormCreate() override;
    void FormShow() override;

private:
    // Day limits and break switches of one computation, in whole seconds.
    struct tGrenzen {
        std::array<qint64, 12> p{};
        std::array<bool, 3> pause{};
    };
    tGrenzen GrenzenLesen() const;
    // Moves a kick-off (whole seconds) out of breaks and nights.
    qint64 Verschieben(qint64 N, qint64 W, const tGrenzen& g);
    void TagCheck(int index, TDateTime& v);
    void EndrundenStartCheck(TDateTime& v);
    void PausenAnzeigen();
    // Planned days without recomputation (loading, a plan running past a day).
    void TageEinstellen(int n);
    void Warnung(const QString& text);

    void PlanBerechnen();

    tKontext kontext;
    TurnierDaten& d;
    bool m_intern = false;  // planned days changed by the program, not the user
    int m_planAufschub = 0;
    bool m_planFaellig = false;
};
