#include "ui/KlangSpieler.h"

#include <QUrl>

namespace {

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

}  // namespace

TQtKlangSpieler::TQtKlangSpieler() {
    m_player.setAudioOutput(&m_ausgabe);
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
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

TQtKlangSpieler::~TQtKlangSpieler() {
    QObject::disconnect(&m_player, nullptr, nullptr, nullptr);
    m_player.stop();
}

void TQtKlangSpieler::Schliessen() {
    m_spielt = false;
    m_player.stop();
    m_player.setSource(QUrl());
}

TKlangFehler TQtKlangSpieler::Zustand() const {
    if (!m_player.isAvailable())
        return {cKlangKeineWiedergabe, QStringLiteral("Keine Medienwiedergabe verfügbar")};
    return {};
}

TKlangFehler TQtKlangSpieler::Oeffnen() {
    if (const TKlangFehler f = KlangDateiPruefen(m_datei))
        return f;
    m_player.setSource(QUrl::fromLocalFile(m_datei));
    return {};
}

void TQtKlangSpieler::Abspielen() {
    m_spielt = true;
    m_player.play();
}

void TQtKlangSpieler::Anhalten() {
    m_spielt = false;
    m_player.stop();
}
