#include "publishing/AutoHochladen.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

QString HochladeFehlerZeile(const QString& fehler) {
    // The message boxes' texts put the reason after "Meldung: ".
    QString grund = fehler;
    if (const qsizetype m = grund.lastIndexOf(QLatin1String("Meldung: ")); m >= 0)
        grund = grund.mid(m + 9);
    return QStringLiteral("Hochladen fehlgeschlagen: ") + grund.simplified();
}

TAutoHochladen::TAutoHochladen(QObject* parent) : QObject(parent) {
    m_takt.setSingleShot(true);
    // A coarse timer may fire a little early, and the interval is a promise.
    m_takt.setTimerType(Qt::PreciseTimer);
    connect(&m_takt, &QTimer::timeout, this, &TAutoHochladen::starten);
    // One upload at a time, and the window's thread never waits for the network.
    m_faden.setMaxThreadCount(1);
}

TAutoHochladen::~TAutoHochladen() {
    m_abbruch = true;
    m_faden.waitForDone();
}

void TAutoHochladen::Anstossen() {
    if (!OnErlaubt || !OnErlaubt())
        return;
    m_offen = true;
    planen();
}

void TAutoHochladen::Anhalten() {
    // A running upload's end no longer counts.
    ++m_runde;
    m_offen = false;
    m_takt.stop();
    m_fehlschlaege = 0;
    statusSetzen(QString());
}

int TAutoHochladen::pause() const {
    if (m_fehlschlaege == 0)
        return 0;
    qint64 p = std::max(Takt.ErstePauseMs, 0);
    for (int i = 1; i < m_fehlschlaege && p < Takt.LaengstePauseMs; ++i)
        p *= 2;
    return int(std::min<qint64>(p, Takt.LaengstePauseMs));
}

void TAutoHochladen::planen() {
    if (!m_offen || m_laeuft || m_takt.isActive())
        return;
    qint64 warten = 0;
    if (m_letzterBeginn.isValid())
        warten = Takt.AbstandMs - m_letzterBeginn.elapsed();
    if (m_fehlschlaege > 0)
        warten = std::max(warten, pause() - m_letztesEnde.elapsed());
    m_takt.start(int(std::max<qint64>(warten, 0)));
}

void TAutoHochladen::starten() {
    if (!m_offen || m_laeuft)
        return;
    // Switched off, account gone or file closed since the change: nothing goes up.
    if (!OnErlaubt || !OnErlaubt() || !OnAuftrag) {
        m_offen = false;
        return;
    }
    m_offen = false;
    QString fehler;
    const std::optional<tHochladeAuftrag> auftrag = OnAuftrag(fehler);
    m_letzterBeginn.start();
    if (!auftrag) {
        tHochladeErgebnis ergebnis;
        ergebnis.Fehler = fehler;
        beendet(ergebnis);
        return;
    }
    m_laeuft = true;
    Q_EMIT begonnen();
    m_faden.start([this, a = *auftrag, runde = m_runde] {
        QStringList protokoll;
        const tHochladeErgebnis ergebnis = TurnierHochladen(
            a, [&protokoll](const QString& z) { protokoll << z; }, {}, &m_abbruch);
        // Back on the window's thread; dropped when this object is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, ergebnis, protokoll, runde] {
                m_laeuft = false;
                if (OnProtokoll)
                    for (const QString& zeile : protokoll)
                        OnProtokoll(zeile);
                if (runde == m_runde)
                    beendet(ergebnis);
                else
                    planen();
            },
            Qt::QueuedConnection);
    });
}

void TAutoHochladen::beendet(const tHochladeErgebnis& ergebnis) {
    if (ergebnis.Fehler.isEmpty()) {
        m_fehlschlaege = 0;
        statusSetzen(QStringLiteral("Hochgeladen ") + QTime::currentTime().toString(QStringLiteral("HH:mm")));
    } else {
        ++m_fehlschlaege;
        m_letztesEnde.start();
        // Tried again after the pause even when nothing changes meanwhile.
        m_offen = true;
        statusSetzen(HochladeFehlerZeile(ergebnis.Fehler));
        if (OnProtokoll)
            OnProtokoll(QStringLiteral("Hochladen fehlgeschlagen (%1. Mal), nächster Versuch in %2 s")
                            .arg(m_fehlschlaege)
                            .arg(pause() / 1000.0));
    }
    planen();
}

void TAutoHochladen::statusSetzen(const QString& status) {
    m_status = status;
    Q_EMIT statusGeaendert(status);
}
