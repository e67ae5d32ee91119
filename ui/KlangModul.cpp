// The module quorvel_klang: the Qt Multimedia player behind TQtKlangSpieler.
// Only this file links Qt Multimedia and its codec and audio libraries.

#include "support/Klang.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Turns Qt's error code into a German message and appends the backend's own text in parentheses
// when that text is not empty, e.g. FormatError with "codec missing" gives "Das Klangformat wird
// nicht unterstützt (codec missing)"; codes without a case get the general text.
QString fehlerText(QMediaPlayer::Error fehler, const QString& technisch) {
    QString text;
    switch (fehler) {
        case QMediaPlayer::ResourceError:
            text = QStringLiteral("Die Datei kann nicht abgespielt werden");
            break;
        case QMediaPlayer::FormatError:
            text = QStringLiteral("Das Klangformat wird nicht unterstützt");
            break;
        case QMediaPlayer::NetworkError:
            text = QStringLiteral("Netzwerkfehler");
            break;
        case QMediaPlayer::AccessDeniedError:
            text = QStringLiteral("Kein Zugriff auf die Datei");
            break;
        default:
            text = QStringLiteral("Fehler der Wiedergabe");
            break;
    }
    return technisch.isEmpty() ? text : text + QStringLiteral(" (") + technisch + u')';
}

// Plays at once: the gate and the file check are the caller's.
class TMedienSpieler : public TKlangSpieler {
public:
    TMedienSpieler() {
        // The output is attached before any source is set, so every later play() has somewhere to
        // send its sound.
        m_player.setAudioOutput(&m_ausgabe);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
            // Both handlers act only while m_spielt is set, so an end or error that arrives after
            // Anhalten or Schliessen stays silent; each clears the flag before its callback, so
            // the callback already sees Spielt() false.
            if (s != QMediaPlayer::EndOfMedia || !m_spielt)
                return;
            m_spielt = false;
            if (BeiEnde)
                BeiEnde();
        });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error fehler, const QString& text) {
                             if (!m_spielt)
                                 return;
                             // The backend may keep reporting "playing" after an error.
                             m_spielt = false;
                             m_player.stop();
                             if (BeiFehler)
                                 BeiFehler({cKlangWiedergabeFehler, fehlerText(fehler, text)});
                         });
    }
    ~TMedienSpieler() override {
        // Disconnecting first means no handler runs while stop() and the member destructors run.
        QObject::disconnect(&m_player, nullptr, nullptr, nullptr);
        m_player.stop();
    }

    void Schliessen() override {
        m_spielt = false;
        m_player.stop();
        // The empty QUrl releases the player's source; m_datei is kept, so a later Oeffnen loads
        // the same file again.
        m_player.setSource(QUrl());
    }
    // Only stores the path; nothing reaches the player until Oeffnen.
    void Laden(const QString& datei) override { m_datei = datei; }
    TKlangFehler Zustand() const override {
        if (!m_player.isAvailable())
            return {cKlangKeineWiedergabe, QStringLiteral("Keine Medienwiedergabe verfügbar")};
        return {};
    }
    TKlangFehler Oeffnen() override {
        // The source loads in the background and failures come later through errorOccurred, so
        // this returns no error.
        m_player.setSource(QUrl::fromLocalFile(m_datei));
        return {};
    }
    void Abspielen() override {
        // The flag is set before play() so that an end or error reported for this playback passes
        // the handlers' check.
        m_spielt = true;
        m_player.play();
    }
    void Anhalten() override {
        m_spielt = false;
        m_player.stop();
    }
    bool Spielt() const override { return m_spielt; }

private:
    // The output outlives the player that plays into it.
    QAudioOutput m_ausgabe;
    QMediaPlayer m_player;
    QString m_datei;
    // True from Abspielen until the end, an error, Anhalten or Schliessen.
    bool m_spielt = false;
};

}  // namespace

// C linkage keeps the symbol name plain, so the player side can look it up as
// "quorvel_klang_erzeugen"; the caller owns the returned player.
extern "C" Q_DECL_EXPORT TKlangSpieler* quorvel_klang_erzeugen() {
    return new TMedienSpieler;
}
