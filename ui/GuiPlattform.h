#pragma once
// The platform of the desktop program: Qt dialogs, processes, screen, timers
// and the views of the window models.

#include "support/Plattform.h"

#include <memory>

class TQtDrucker;
class QObject;

class TGuiPlattform : public TPlattform {
public:
    TGuiPlattform();
    ~TGuiPlattform() override;
    TModalResult MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) override;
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
    void AnsichtErzeugen(TForm& fenster) override;
    TDrucker* Drucker() override;
    bool DruckerEinrichtenDialog() override;

private:
    std::unique_ptr<TQtDrucker> m_drucker;
    std::unique_ptr<QObject> m_hinweisSperre;
};

// "Turnierplan|*.qvo" -> "Turnierplan (*.qvo)"
QString QtFilter(const QString& filter);
