#pragma once
// The season chart window: one line per team through its table positions after
// each complete match day, place 1 on top. The model holds what the chart shows
// (series, axes, plot rectangle) and the mouse read-out; the view draws it and
// lets it draw itself into a page or picture.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <QRect>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

class TPlattform;
class TTabelleDlg;
class TurnierDaten;
class QPainter;
class QRectF;

struct tSpinnenAchse {
    QString Titel;
    int Minimum = 1;
    int Maximum = 1;
    bool Invertiert = false;
    // Share of the plot rectangle the range from Minimum to Maximum spans.
    double StartProzent = 0;
    double EndProzent = 100;
};

// One team's line: the place after match day j at index j - 1, 0 where the
// line has a gap.
struct tSpinnenSerie {
    QString Titel;
    QVector<int> Werte;
};

class TSpinnenDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        tNachbar<TTabelleDlg> TabelleDlg;
    };
    explicit TSpinnenDlg(const tKontext& kontext);

    static constexpr std::array<int, 6> PanelBreiten{120, 80, 80, 100, 200, 50};
    static constexpr int TitelLaenge = 61;
    static constexpr int TitelGroesse = 9;
    static constexpr int AchsenTitelGroesse = 8;
    static constexpr int LegendenGroesse = 8;
    static constexpr int MarkerGroesse = 3;

    TStatusBar StatusBar{QStringLiteral("StatusBar"), 6};
    QString Titel;
    tSpinnenAchse LinkeAchse;
    tSpinnenAchse UntereAchse;
    // Indexed by team number; the chart shows them in that order.
    std::array<std::optional<tSpinnenSerie>, MaxAnzMannschaften + 1> NeueSerie;
    int AnzSerien = 0;
    int WelcherTag = 0;
    int WelcherPlatz = 0;
    bool Activated = false;
    // The chart's plot rectangle in window pixels; the view keeps it current.
    QRect Plot;
    // The chart draws itself, scaled, into a rectangle of a page or picture;
    // set by the view.
    std::function<void(QPainter&, const QRectF&)> Zeichnen;

    void FormCreate() override;
    void FormShow() override;
    void Darstellen();
    void SpinneMouseMove(int x, int y) { SuchePosition(x, y); }
    void SuchePosition(int x, int y);
    // The series in chart order (team 1 first).
    const tSpinnenSerie* Serie(int index) const;
    // Saves the chart as a PNG picture under a name the user picks.
    bool BildSpeichern();

Q_SIGNALS:
    void dargestellt();

private:
    void PanelsSetzen(const QString& mannschaft, const QString& tag, const QString& platz);
    tKontext kontext;
};
