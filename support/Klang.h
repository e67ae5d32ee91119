#pragma once
// Playing one sound file at a time: the media player behind the settings
// window. The GUI plays through Qt Multimedia; headless runs and tests use the
// silent player, which checks files the same way but makes no sound.

#include <QString>
#include <functional>

// An error of the player: number and German text; number 0 = no error.
struct TKlangFehler {
    int Nummer = 0;
    QString Text;
    explicit operator bool() const { return Nummer != 0; }
};

// Error numbers the players report.
constexpr int cKlangKeineWiedergabe = 1;  // no media backend
constexpr int cKlangDateiFehlt = 2;       // missing or unreadable file
constexpr int cKlangDateiLeer = 3;
constexpr int cKlangFormatUnbekannt = 4;
constexpr int cKlangDateiBeschaedigt = 5;  // header says WAV, contents do not
constexpr int cKlangWiedergabeFehler = 6;  // the backend gave up while playing

class TKlangSpieler {
public:
    virtual ~TKlangSpieler() = default;
    // Stops and releases the current file.
    virtual void Schliessen() = 0;
    // Takes the file name; the kind of file decides how it is played.
    virtual void Laden(const QString& datei) = 0;
    // What the player reports before a file is opened (no backend, ...).
    virtual TKlangFehler Zustand() const = 0;
    // Opens the loaded file; an error when it cannot be played.
    virtual TKlangFehler Oeffnen() = 0;
    // Starts playing the opened file; never waits.
    virtual void Abspielen() = 0;
    virtual void Anhalten() = 0;
    virtual bool Spielt() const = 0;

    // Playing ended by itself.
    std::function<void()> BeiEnde;
    // Playing failed after it had started.
    std::function<void(const TKlangFehler&)> BeiFehler;
};

// Checks that a file exists and looks like a sound the players understand
// (WAV with format and data, MP3, Ogg, FLAC); no error when it does.
TKlangFehler KlangDateiPruefen(const QString& datei);

// The player of headless runs and tests: opens like the others, plays nothing.
class TStummerKlangSpieler : public TKlangSpieler {
public:
    void Schliessen() override;
    void Laden(const QString& datei) override { m_datei = datei; }
    TKlangFehler Zustand() const override { return VorabFehler; }
    TKlangFehler Oeffnen() override;
    void Abspielen() override;
    void Anhalten() override { m_spielt = false; }
    bool Spielt() const override { return m_spielt; }

    QString Datei() const { return m_datei; }
    bool Geoeffnet() const { return m_geoeffnet; }
    // Tests: the error the player reports before opening, and the end of playing.
    TKlangFehler VorabFehler;
    void EndeMelden();

private:
    QString m_datei;
    bool m_geoeffnet = false;
    bool m_spielt = false;
};
