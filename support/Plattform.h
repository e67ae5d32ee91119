#pragma once
// Everything the program takes from the platform, behind one interface with a
// GUI implementation (ui/), a headless one (for commands without a display)
// and a scripted one (tests).

#include <QDateTime>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TDrucker;
class TForm;
class TKlangSpieler;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
};
using TMsgDlgButtons = unsigned;

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Colours as the data model keeps them: 0x00BBGGRR.
using TColor = int;

struct TDateiDialogAngaben {
    QString Titel;
    QString Filter;  // "Turnierplan|*.qvo" (description|pattern pairs)
    QString Verzeichnis;
    QString DateiName;
    QString StandardEndung;  // without the dot
    bool MussExistieren = false;
    bool UeberschreibenFragen = false;
};

class TPlattform {
public:
    virtual ~TPlattform() = default;

    // Modal message box; the answer is one of the buttons given.
    virtual TModalResult MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) = 0;
    // Modal question whose buttons say what they do ("Wiederherstellen"
    // instead of Yes); the first one is the default Enter takes. The answer is
    // the index of the button pressed; -1 when the box was closed without one
    // or nobody can answer (headless).
    virtual int Auswahl(const QString& titel, const QString& text, TMsgDlgType art, const QStringList& knoepfe) {
        (void)titel;
        (void)text;
        (void)art;
        (void)knoepfe;
        return -1;
    }
    // File dialogs: no value = cancelled.
    virtual std::optional<QString> DateiOeffnenDialog(const TDateiDialogAngaben& angaben) = 0;
    virtual std::optional<QString> DateiSpeichernDialog(const TDateiDialogAngaben& angaben) = 0;
    virtual std::optional<TColor> FarbDialog(TColor start) = 0;
    // Font dialog on font strings ("Arial,10,1,$00000000"); no value = cancelled.
    virtual std::optional<QString> SchriftDialog(const QString& schrift, bool nurTrueType) {
        (void)schrift;
        (void)nurTrueType;
        return std::nullopt;
    }
    // A media player for sound files; silent unless the platform has sound.
    virtual std::unique_ptr<TKlangSpieler> KlangSpielerErzeugen();

    // Starts a program without waiting; false when it could not be started.
    virtual bool ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) = 0;
    // Opens a document or address with the platform's opener. The result follows
    // the shell convention of the original program: above 32 is success, 2 = file
    // not found, 31 = no application associated, other values are errors.
    virtual int DokumentOeffnen(const QString& url) = 0;
    // The platform's error beep.
    virtual void Piepen() {}

    // Work area of the screen a window opens on.
    virtual QRect Arbeitsbereich() const { return QRect(0, 0, 1920, 1080); }
    // What the window manager adds around a window's client area (title bar on
    // top): window positions and heights count the frame, as the layouts of the
    // windows expect.
    virtual QMargins Fensterrahmen() const { return {}; }
    virtual QDateTime Jetzt() const { return QDateTime::currentDateTime(); }

    // Start-up pauses and message processing; only the GUI waits.
    virtual void Pause(int ms) { (void)ms; }
    virtual void NachrichtenVerarbeiten() {}
    // Whether model timers run (the GUI's event loop); elsewhere tests tick them.
    virtual bool TimerLaufen() const { return false; }

    // Whether the program runs on a user's desktop (menu entries, file types).
    virtual bool HatDesktop() const { return false; }
    // Gives a window model its view (GUI only), made when the window is first
    // shown or its view first asked for (TForm::Ansicht); the platform owns it.
    virtual void AnsichtErzeugen(TForm& fenster) { (void)fenster; }
    // Destroys the views, last made first, while the models still live (program end).
    virtual void AnsichtenEntfernen() {}

    // The printer interface (printing/). The GUI brings the system's printers;
    // the other platforms get a device plugged in, because printing/ builds on
    // this library and not the other way round. Without one: none.
    virtual TDrucker* Drucker() { return m_drucker.get(); }
    void DruckerEinsetzen(std::shared_ptr<TDrucker> drucker) { m_drucker = std::move(drucker); }
    // Whether the platform brings its own printer, made by Drucker() on first use.
    virtual bool EigenerDrucker() const { return false; }
    // Asking the system for its printers is slow on the desktop (the print
    // system and its libraries), so there work of the start-up that needs the
    // printer waits until the main window is shown or the printer is first
    // asked for, whichever comes first; jobs run in the order given.
    // Elsewhere, and once the printer is there, it runs right away.
    virtual void DruckerVorbereiten(const std::function<void()>& arbeit) { arbeit(); }
    // False while DruckerVorbereiten would wait.
    virtual bool DruckerBereit() const { return true; }
    // The printer set-up dialog; false when cancelled or when there is none.
    virtual bool DruckerEinrichtenDialog() { return false; }
    // The program-wide hint switch: tool tips in every window on or off.
    bool HinweiseZeigen() const { return m_hinweiseZeigen; }
    virtual void setHinweiseZeigen(bool an) { m_hinweiseZeigen = an; }

private:
    std::shared_ptr<TDrucker> m_drucker;
    bool m_hinweiseZeigen = true;
};
