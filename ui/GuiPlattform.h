#pragma once
// The platform of the desktop program: Qt dialogs, processes, screen, timers
// and the views of the window models.

#include "support/Plattform.h"

#include <functional>
#include <memory>
#include <vector>

class TAnsichten;
class TQtDrucker;
class TStartTor;
class QObject;

class TGuiPlattform : public TPlattform {
public:
    TGuiPlattform();
    ~TGuiPlattform() override;
    TModalResult MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) override;
    int Auswahl(const QString& titel, const QString& text, TMsgDlgType art, const QStringList& knoepfe) override;
    std::optional<QString> DateiOeffnenDialog(const TDateiDialogAngaben& angaben) override;
    std::optional<QString> DateiSpeichernDialog(const TDateiDialogAngaben& angaben) override;
    std::optional<TColor> FarbDialog(TColor start) override;
    std::optional<QString> SchriftDialog(const QString& schrift, bool nurTrueType) override;
    std::unique_ptr<TKlangSpieler> KlangSpielerErzeugen() override;
    // Off: an application-wide filter swallows every tool tip.
    void setHinweiseZeigen(bool an) override;
    bool ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) override;
    int DokumentOeffnen(const QString& url) override;
    void Piepen() override;
    QRect Arbeitsbereich() const override;
    QMargins Fensterrahmen() const override;
    void Pause(int ms) override;
    void NachrichtenVerarbeiten() override;
    bool TimerLaufen() const override { return true; }
    bool HatDesktop() const override { return true; }
    void AnsichtErzeugen(TForm& fenster) override;
    void AnsichtenEntfernen() override;
    TAnsichten& Ansichten() { return *m_ansichten; }
    TDrucker* Drucker() override;
    bool DruckerEinrichtenDialog() override;
    bool EigenerDrucker() const override { return true; }
    void DruckerVorbereiten(const std::function<void()>& arbeit) override;
    bool DruckerBereit() const override;

    // Unattended (the program started offscreen by a script or a measurement):
    // message boxes and dialogs are answered as in a headless command, one
    // line on stderr, instead of waiting for a click that never comes.
    void setUnbeaufsichtigt(bool an) { m_unbeaufsichtigt = an; }

    // The desktop start: from StartBeginnt until the event loop runs after
    // StartBeendet, sounds and the printer wait (their backends load after
    // the main window).
    void StartBeginnt();
    void StartBeendet();

private:
    std::unique_ptr<TAnsichten> m_ansichten;
    bool m_unbeaufsichtigt = false;
    std::unique_ptr<TQtDrucker> m_drucker;
    std::vector<std::function<void()>> m_druckerArbeit;
    std::unique_ptr<QObject> m_hinweisSperre;
    std::unique_ptr<TStartTor> m_startTor;
};

// German dates and numbers and German texts in Qt's own dialogs, for the
// whole run; after the application object exists.
void DeutschEinstellen();
// "Turnierplan|*.qvo" -> "Turnierplan (*.qvo)"
QString QtFilter(const QString& filter);
