#pragma once
// The running clock program without its windows: the model, the data read
// from the main program's settings store and followed as it changes, the
// periodic check timed to the next visible change, the whistles and the
// clock's own settings. The windows show it and forward the user's actions.

#include "chronolix/Chronolix.h"
#include "chronolix/DateiWaechter.h"
#include "chronolix/Einstellungen.h"
#include "chronolix/UhrKlang.h"

#include <QObject>
#include <QTimer>
#include <memory>

class TUhrBetrieb : public QObject {
    Q_OBJECT
public:
    TUhrBetrieb(const TZeitgeber& zeit, std::unique_ptr<TKlangSpieler> spieler, QObject* parent = nullptr);
    ~TUhrBetrieb() override;

    TChronolix& Uhr() { return m_uhr; }
    const TUhrEinstellungen& Einstellungen() const { return m_einstellungen; }
    // Applies and stores the clock's own settings.
    void setEinstellungen(const TUhrEinstellungen& e);
    QString SongOrdner() const { return m_songOrdner; }
    // What the status line shows: missing data, a sound that failed.
    QString Status() const;

    // Reads the store again; the model hears of it only when something differs.
    void DatenLesen();
    // Reads the main program's data document again (the match plan), likewise.
    void PlanLesen();
    // Runs the periodic check now (the timer does it on its own).
    void Takt();
    bool TaktGeplant() const { return m_takt.isActive(); }
    int TaktAbstandMs() const { return m_takt.interval(); }

Q_SIGNALS:
    void aenderung(int platz, unsigned was);
    void statusGeaendert(const QString& text);

private:
    void planen(std::optional<TDauer> wann);
    void klang(TKlangEreignis e);

    TChronolix m_uhr;
    std::unique_ptr<TKlangSpieler> m_spieler;
    TUhrKlang m_klang;
    TUhrEinstellungen m_einstellungen;
    QString m_storeDatei;
    QString m_songOrdner;
    TDateiWaechter* m_waechter = nullptr;
    TDateiWaechter* m_planWaechter = nullptr;
    QTimer m_takt;
    QString m_klangFehler;
    bool m_gelesen = false;
};
