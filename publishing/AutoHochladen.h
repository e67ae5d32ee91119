#pragma once
// "Nach jedem Ergebnis hochladen": after a change the tournament goes to the
// FTP account in the background. At most one upload per interval; changes in
// between are gathered and the newest state goes up with the next one. A
// failed upload is tried again after a pause that doubles up to a limit. The
// state is told in one line for the main window's status bar.

#include "publishing/Hochladen.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <optional>

struct tHochladeTakt {
    int AbstandMs = 30000;            // from the start of one upload to the next
    int ErstePauseMs = 30000;         // after the first failure
    int LaengstePauseMs = 8 * 60000;  // pauses double up to this
};

class TAutoHochladen : public QObject {
    Q_OBJECT
public:
    explicit TAutoHochladen(QObject* parent = nullptr);
    // Stops a running upload and waits for its thread.
    ~TAutoHochladen() override;

    tHochladeTakt Takt;
    // Whether an upload may run now: switch on, active account, a file open.
    std::function<bool()> OnErlaubt;
    // What goes up, fixed on the window's thread when an upload begins; no
    // value and the reason when that cannot be done.
    std::function<std::optional<tHochladeAuftrag>(QString& fehler)> OnAuftrag;
    // The log lines of an upload, given on the window's thread once it ended.
    std::function<void(const QString&)> OnProtokoll;

    // Something changed: an upload follows, at once or when the interval has passed.
    void Anstossen();
    // Forgets what is waiting and clears the state line; a running upload ends on its own.
    void Anhalten();

    // The line for the status bar; empty before the first upload.
    const QString& Status() const { return m_status; }
    bool Laeuft() const { return m_laeuft; }
    // Failures since the last success.
    int Fehlschlaege() const { return m_fehlschlaege; }

Q_SIGNALS:
    void begonnen();
    // After every upload (and when stopped: empty).
    void statusGeaendert(const QString& status);

private:
    void planen();
    void starten();
    void beendet(const tHochladeErgebnis& ergebnis);
    void statusSetzen(const QString& status);
    int pause() const;

    QTimer m_takt;
    QThreadPool m_faden;
    std::atomic<bool> m_abbruch{false};
    bool m_offen = false;  // a change waits for its upload
    bool m_laeuft = false;
    quint64 m_runde = 0;  // counts Anhalten
    int m_fehlschlaege = 0;
    QElapsedTimer m_letzterBeginn;
    QElapsedTimer m_letztesEnde;
    QString m_status;
};

// "Hochladen fehlgeschlagen: " and the reason in one line.
QString HochladeFehlerZeile(const QString& fehler);
