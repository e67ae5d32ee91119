#pragma once
// The media player of the desktop program: Qt Multimedia (GStreamer) in the
// module quorvel_klang (support/Modul). It never waits: opening only checks
// the file, playing and its end or failure arrive through the event loop.

#include "support/Klang.h"

#include <QObject>
#include <QPointer>
#include <memory>

// Closed while the program starts; opens once the main window is shown. What
// may wait until then (the media backend) waits for it.
class TStartTor : public QObject {
    Q_OBJECT
public:
    bool Offen() const { return m_offen; }
    void Oeffnen();

Q_SIGNALS:
    void geoeffnet();

private:
    bool m_offen = false;
};

class TQtKlangSpieler : public TKlangSpieler {
public:
    // With a closed gate a sound played during start-up starts once it opens;
    // its backend is loaded then, not before the main window is shown.
    explicit TQtKlangSpieler(TStartTor* tor = nullptr);
    ~TQtKlangSpieler() override;

    void Schliessen() override;
    void Laden(const QString& datei) override { m_datei = datei; }
    TKlangFehler Zustand() const override;
    TKlangFehler Oeffnen() override;
    void Abspielen() override;
    void Anhalten() override;
    bool Spielt() const override { return m_spielt; }
    // Whether the module and Qt Multimedia's backend are loaded.
    bool HatBackend() const { return m_medien != nullptr; }

private:
    // Qt Multimedia loads its backend with the first player: made when a sound
    // is first wanted, not with the window (most days play none). nullptr when
    // the module cannot be loaded (the reason in m_modulFehler).
    TKlangSpieler* medien();
    // No backend yet, and it must wait for the gate.
    bool wartet() const { return !m_medien && m_tor && !m_tor->Offen(); }
    void nachDemStart();
    std::unique_ptr<TKlangSpieler> m_medien;
    QString m_modulFehler;
    QPointer<TStartTor> m_tor;
    // Receives the gate's signal; goes with the player.
    QObject m_wache;
    QString m_datei;
    QString m_geoeffnet;  // opened while the backend waits
    bool m_spielt = false;
};
