#pragma once
// The main window: the tournament's parameters, the team rows, the button bar
// that opens every other window, and the tournament file commands.

#include "core/Hauptfenster.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class TIniSitzung;
class TAnwendung;

class TQuorvel : public THauptfenster {
    Q_OBJECT
public:
    explicit TQuorvel(TAnwendung& app);
    ~TQuorvel() override;

    // The buttons in bar order, for the view.
    QList<TButton*> Knopfleiste() const;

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
    void TeamFarbenSetzen() override;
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
    void FeiertagTimerTimer();
    void DatenFuerChronolixMerken() override;
    void UhrBtnClick();
    void HilfeBtnClick();
    void RegelnBtnClick();
    void BerechnenBtnClick();
    void ErgebnisBtnClick() override;
    // Evaluates every stored result without showing a window: counters,
    // standings and the final round's teams follow.
    void ErgebnisseAuswerten();
    void SpinnenBtnClick();
    void ErgebnisFensterBeschriften() override;
    QString Platzkennung(int g) const override;
    void AusdruckBtnClick();
    void DruckConfigBtnClick();
    void GrNameBtnClick();
    void VereinDBBtnClick();
    void EinstellBtnClick();
    void InfoBtnClick();
    void HomePageBtnClick();

    // --- tournament file ---
    bool TurnierSpeichern(const QString& MeineDatei, QString* fehler = nullptr);
    // Every key of the tournament into an open file; no caption, no change marks.
    void TurnierSchreiben(TIniSitzung& sitzung);
    // gehoertZu: the file the tournament belongs to when it is read from
    // elsewhere (a recovery copy; empty: a new tournament).
    void TurnierLaden(const QString& MeineDatei, const std::optional<QString>& gehoertZu = std::nullopt);
    void TurnierLaden(TIniSitzung& sitzung, const std::optional<QString>& gehoertZu = std::nullopt);
    void TurnierInitialisieren(bool LigaPlan);
    void LogoDateiPruefen(QString& LogoName);
    void AenderungVermerken() override;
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
    // Opens a recovery copy as the tournament of `datei` (empty: a new one),
    // marked as changed, so that the next save goes where the organiser expects.
    void KopieOeffnen(const QString& kopie, const QString& datei);
    // The file the tournament in memory belongs to (saved to or opened from);
    // empty for a new tournament.
    QString Turnierdatei;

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
    // What opening runs on a file: reset, load, plan, final round.
    void DateiEinlesen(const QString& datei, const std::optional<QString>& gehoertZu = std::nullopt);
    void DateiEinlesen(TIniSitzung& sitzung, const std::optional<QString>& gehoertZu = std::nullopt);
    // The printer of the last run, from the printer selection file.
    void DruckerEinstellen();
    // Reset and load set the parameters one after the other: the handler runs
    // once after the last of them, not for every value on the way (each run
    // recomputes the whole plan).
    void ParameterSammeln();
    void GesammelteParameterAnwenden();

    TAnwendung& app;
    TurnierDaten& d;
    bool m_parameterSammeln = false;
    bool m_parameterGesammelt = false;
};
