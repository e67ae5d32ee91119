/*
 * Implements the start gate and a player that loads its media module only when a sound is first
 * wanted. TStartTor opens once and emits geoeffnet. TQtKlangSpieler creates the real player
 * through medien() and forwards each call to it. While the gate is closed, Oeffnen only checks the
 * file and records it in m_geoeffnet and Abspielen only sets m_spielt; nachDemStart then loads,
 * opens and plays that recorded file. The inner player's callbacks pass through only while
 * m_spielt is set.
 */
#include "ui/KlangSpieler.h"

#include "support/Modul.h"

void TStartTor::Oeffnen() {
    // A second Oeffnen emits nothing.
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
    // Nothing to do if the backend already exists or no sound was started while the gate was
    // closed.
    if (m_medien || !m_spielt)
        return;
    TKlangSpieler* s = medien();
    // A module that cannot be loaded turns the sound started during start-up into a reported
    // failure.
    if (const TKlangFehler f = Zustand()) {
        m_spielt = false;
        if (BeiFehler)
            BeiFehler(f);
        return;
    }
    s->Laden(m_geoeffnet);
    s->Oeffnen();
    s->Abspielen();
}

TKlangSpieler* TQtKlangSpieler::medien() {
    // A failed load is not retried: once m_modulFehler holds a reason, every later call returns
    // nullptr.
    if (m_medien || !m_modulFehler.isEmpty())
        return m_medien.get();
    auto* erzeugen = ModulFunktion<TKlangSpieler*()>(QStringLiteral("klang"), "quorvel_klang_erzeugen", &m_modulFehler);
    if (!erzeugen)
        return nullptr;
    m_medien.reset(erzeugen());
    // Forwarded only while this player still counts as playing, so Anhalten on this player also
    // silences a late end from the inner one.
    m_medien->BeiEnde = [this] {
        if (!m_spielt)
            return;
        m_spielt = false;
        if (BeiEnde)
            BeiEnde();
    };
    m_medien->BeiFehler = [this](const TKlangFehler& f) {
        if (!m_spielt)
            return;
        m_spielt = false;
        if (BeiFehler)
            BeiFehler(f);
    };
    return m_medien.get();
}

TQtKlangSpieler::~TQtKlangSpieler() {
    if (!m_medien)
        return;
    // Clearing the callbacks before Anhalten keeps the inner player from calling back into this
    // object while it is destroyed.
    m_medien->BeiEnde = nullptr;
    m_medien->BeiFehler = nullptr;
    m_medien->Anhalten();
}

void TQtKlangSpieler::Schliessen() {
    m_spielt = false;
    m_geoeffnet.clear();
    if (m_medien)
        m_medien->Schliessen();
}

TKlangFehler TQtKlangSpieler::Zustand() const {
    // Not known while the backend waits: a missing one is reported when the sound starts.
    if (wartet())
        return {};
    // Only a player can tell whether there is a backend.
    auto* selbst = const_cast<TQtKlangSpieler*>(this);
    if (TKlangSpieler* s = selbst->medien())
        return s->Zustand();
    return {cKlangKeineWiedergabe, QStringLiteral("Keine Medienwiedergabe verfügbar. ") + m_modulFehler};
}

TKlangFehler TQtKlangSpieler::Oeffnen() {
    if (const TKlangFehler f = KlangDateiPruefen(m_datei))
        return f;
    // Recorded before the wait check, so nachDemStart can still open this file once the gate
    // opens.
    m_geoeffnet = m_datei;
    if (wartet())
        return {};
    TKlangSpieler* s = medien();
    if (!s)
        return Zustand();
    s->Laden(m_datei);
    return s->Oeffnen();
}

void TQtKlangSpieler::Abspielen() {
    m_spielt = true;
    if (wartet())
        return;
    // Without a module the flag is cleared again, so Spielt() stays false and no end callback will
    // follow.
    if (TKlangSpieler* s = medien())
        s->Abspielen();
    else
        m_spielt = false;
}

void TQtKlangSpieler::Anhalten() {
    m_spielt = false;
    if (m_medien)
        m_medien->Anhalten();
}
