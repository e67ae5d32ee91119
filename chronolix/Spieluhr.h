#pragma once
// The game clock of one pitch. Time is taken from a steady clock at every
// reading, never summed from timer ticks, so a whole tournament day keeps the
// exact time however late or irregular the screen updates come.

#include <QString>
#include <chrono>

using TDauer = std::chrono::nanoseconds;

// Source of monotonic time; tests turn it by hand.
class TZeitgeber {
public:
    virtual ~TZeitgeber() = default;
    virtual TDauer Jetzt() const = 0;
};

class TStetigeUhr : public TZeitgeber {
public:
    TDauer Jetzt() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

enum class TZaehlrichtung { Abwaerts, Aufwaerts };

class TSpieluhr {
public:
    explicit TSpieluhr(const TZeitgeber& zeit) : m_zeit(zeit) {}

    // Length of a half. A half already under way keeps its elapsed time.
    void setDauer(TDauer dauer);
    TDauer Dauer() const { return m_dauer; }

    TDauer Gelaufen() const;  // 0 … Dauer
    TDauer Rest() const { return m_dauer - Gelaufen(); }
    bool Laeuft() const { return m_laeuft; }
    bool Abgelaufen() const { return Gelaufen() >= m_dauer; }

    // Starting a finished half does nothing.
    void Starten();
    void Anhalten();
    // Back to the start of the half, stopped.
    void Zuruecksetzen();
    // Moves the elapsed time by delta, kept within 0 … Dauer.
    void Verstellen(TDauer delta);

    // For the periodic check: true exactly once when running time reaches the
    // end; the clock then stands at the end.
    bool AblaufPruefen();
    // True once when running time passes the last minute of a half that is
    // longer than a minute.
    bool SchlussminutePruefen();

    // "mm:ss" as the display shows it. Counting down a started second still
    // shows (10:00 until a full second has gone), so 00:00 means time is up.
    QString Text(TZaehlrichtung richtung) const;
    // How long until Text changes next while the clock runs.
    TDauer BisZurNaechstenAenderung(TZaehlrichtung richtung) const;

private:
    const TZeitgeber& m_zeit;
    TDauer m_dauer = std::chrono::minutes(10);
    TDauer m_angesammelt{0};  // elapsed up to the last start
    TDauer m_startpunkt{0};
    bool m_laeuft = false;
    bool m_ablaufOffen = false;  // running time reached the end, not yet reported
    bool m_schlussminuteGemeldet = false;
};

// Minutes and seconds of a whole number of seconds: "09:05", "120:00".
QString MinutenSekunden(long long sekunden);
