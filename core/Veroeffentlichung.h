#pragma once
// What the windows below the publishing window (result lists, final round)
// use of it. The application object connects it once that window exists;
// until then nothing can be published.

#include <QString>
#include <functional>

class TButton;

struct TVeroeffentlichung {
    // Publishing is switched on with a real account and a tournament file is open.
    std::function<bool()> Moeglich;
    // The upload; the button's caption shows its steps. True when every file arrived.
    std::function<bool(TButton*)> Hochladen;
    // Opens the results link in the browser; the button is the sender.
    std::function<void(TButton&)> ImBrowser;
    // The update check; the status text for the main window.
    std::function<QString()> UpdatePruefen;
    // The "Internet" window, modal; afterwards its update status text.
    std::function<QString()> Fenster;

    bool moeglich() const { return Moeglich && Moeglich(); }
};
