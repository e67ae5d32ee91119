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

void TStartTor::Oeffnen() {
    if (m_offen)
        return;
    m_offen = true;
    Q_EMIT geoeffnet();
}

TQtKlangSpieler::TQtKlangSpieler(TStartTor* tor) : m_tor(tor) {
    if (tor && !tor->Offen())
        QObject::connect(tor, &TStartTor::geoeffnet, &m_wache, [this] { nachDemStart(); });
}

void TQtKlangSpieler::nachDemStart() {
    if (m_player || !m_spielt)
        return;
    QMediaPlayer& p = player();
    if (!p.isAvailable()) {
        m_spielt = false;
        if (BeiFehler)
            BeiFehler(Zustand());
        return;
    }
    p.setSource(m_quelle);
    p.play();
}

QMediaPlayer& TQtKlangSpieler::player() {
    if (m_player)
        return *m_player;
    m_ausgabe = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    QMediaPlayer& p = *m_player;
    p.setAudioOutput(m_ausgabe.get());
    QObject::connect(&p, &QMediaPlayer::mediaStatusChanged, &p, [this](QMediaPlayer::MediaStatus s) {
        if (s != QMediaPlayer::EndOfMedia || !m_spielt)
            return;
        m_spielt = false;
        if (BeiEnde)
            BeiEnde();
    });
    QObject::connect(&p, &QMediaPlayer::errorOccurred, &p, [this](QMediaPlayer::Error fehler, const QString& text) {
        if (!m_spielt)
            return;
        // The backend may keep reporting "playing" after an error.
        m_spielt = false;
        m_player->stop();
        if (BeiFehler)
            BeiFehler({cKlangWiedergabeFehler, fehlerText(fehler, text)});
    });
    return p;
}

TQtKlangSpieler::~TQtKlangSpieler() {
    if (!m_player)
        return;
    QObject::disconnect(m_player.get(), nullptr, nullptr, nullptr);
    m_player->stop();
}

void TQtKlangSpieler::Schliessen() {
    m_spielt = false;
    m_quelle.clear();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

TKlangFehler TQtKlangSpieler::Zustand() const {
    // Not known while the backend waits: a missing one is reported when the sound starts.
    if (wartet())
        return {};
    // Only a player can tell whether there is a backend.
    if (!const_cast<TQtKlangSpieler*>(this)->player().isAvailable())
        return {cKlangKeineWiedergabe, QStringLiteral("Keine Medienwiedergabe verfügbar")};
    return {};
}

TKlangFehler TQtKlangSpieler::Oeffnen() {
    if (const TKlangFehler f = KlangDateiPruefen(m_datei))
        return f;
    m_quelle = QUrl::fromLocalFile(m_datei);
    if (!wartet())
        player().setSource(m_quelle);
    return {};
}

void TQtKlangSpieler::Abspielen() {
    m_spielt = true;
    if (!wartet())
        player().play();
}

void TQtKlangSpieler::Anhalten() {
    m_spielt = false;
    if (m_player)
        m_player->stop();
}
