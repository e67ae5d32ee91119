#pragma once
// Scripted platform for tests: answers to messages and dialogs are queued
// beforehand, everything shown or started is recorded.

#include "support/Klang.h"
#include "support/Plattform.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

struct TAufgezeichneteMeldung {
    QString text;
    TMsgDlgType art;
    TMsgDlgButtons knoepfe;
};

class TTestPlattform : public TPlattform {
public:
    // Answers for the next questions (boxes with more than an OK button);
    // without one a box is answered No, else Cancel, else OK.
    std::deque<TModalResult> antworten;
    std::deque<std::optional<QString>> dateiAntworten;
    std::deque<std::optional<TColor>> farbAntworten;
    std::deque<std::optional<QString>> schriftAntworten;
    std::vector<QString> schriftDialoge;  // the font strings the dialogs started with
    // Media players handed out (silent; owned by the windows), and the error a
    // new one reports before opening a file.
    std::vector<TStummerKlangSpieler*> klangSpieler;
    TKlangFehler klangVorabFehler;
    std::vector<TAufgezeichneteMeldung> meldungen;
    std::vector<TDateiDialogAngaben> dateiDialoge;
    QStringList gestarteteProgramme;
    QStringList geoeffneteDokumente;
    int dokumentErgebnis = 42;
    int piepser = 0;
    int druckerDialoge = 0;
    bool druckerDialogAntwort = false;
    std::optional<QDateTime> festeZeit;
    // Every message also runs a real modal box with its own event loop, as in
    // the GUI, answered from the script once it has taken the focus.
    bool modaleMeldungen = false;
    // Called where the GUI would create a window's view, and where it destroys them.
    std::function<void(TForm&)> beiAnsicht;
    std::function<void()> beiEnde;
    // Called while a message box is open: what the user sees behind it.
    std::function<void()> beiMeldung;

    TModalResult MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) override;
    // Recorded in meldungen with no buttons; answered from auswahlAntworten, else -1 (closed).
    int Auswahl(const QString& titel, const QString& text, TMsgDlgType art, const QStringList& knoepfe) override;
    std::deque<int> auswahlAntworten;
    std::vector<QStringList> auswahlKnoepfe;
    std::optional<QString> DateiOeffnenDialog(const TDateiDialogAngaben& a) override;
    std::optional<QString> DateiSpeichernDialog(const TDateiDialogAngaben& a) override;
    std::optional<TColor> FarbDialog(TColor start) override;
    std::optional<QString> SchriftDialog(const QString& schrift, bool nurTrueType) override;
    std::unique_ptr<TKlangSpieler> KlangSpielerErzeugen() override;
    bool ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) override;
    int DokumentOeffnen(const QString& url) override;
    void Piepen() override { ++piepser; }
    bool DruckerEinrichtenDialog() override {
        ++druckerDialoge;
        return druckerDialogAntwort;
    }
    void AnsichtErzeugen(TForm& f) override {
        if (beiAnsicht)
            beiAnsicht(f);
    }
    void AnsichtenEntfernen() override {
        if (beiEnde)
            beiEnde();
    }
    QDateTime Jetzt() const override { return festeZeit ? *festeZeit : QDateTime::currentDateTime(); }

    QStringList meldungsTexte() const;

private:
    void modalBeantworten(const QString& text, TModalResult antwort);
};
