#pragma once
// The media player of the desktop program: Qt Multimedia (GStreamer). It
// never waits: opening only checks the file, playing and its end or failure
// arrive through the event loop.

#include "support/Klang.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

class TQtKlangSpieler : public TKlangSpieler {
public:
    TQtKlangSpieler();
    ~TQtKlangSpieler() override;

    void Schliessen() override;
    void Laden(const QString& datei) override { m_datei = datei; }
    TKlangFehler Zustand() const override;
    TKlangFehler Oeffnen() override;
    void Abspielen() override;
    void Anhalten() override;
    bool Spielt() const override { return m_spielt; }

private:
    // Qt Multimedia loads its backend with the first player: made when a sound
    // is first wanted, not with the window (most days play none).
    QMediaPlayer& player();
    // The output outlives the player that plays into it.
    std::unique_ptr<QAudioOutput> m_ausgabe;
    std::unique_ptr<QMediaPlayer> m_player;
    QString m_datei;
    bool m_spielt = false;
};
