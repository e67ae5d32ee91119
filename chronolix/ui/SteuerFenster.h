#pragma once
// The operator's window: per pitch the two teams, goals, the clock with its
// buttons; above them the stage (final round), halves, counting direction,
// whistles and where and how the display window shows.

#include "chronolix/Einstellungen.h"
#include "chronolix/ui/AnzeigeFenster.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QScreen;
class TUhrBetrieb;

class TSteuerFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit TSteuerFenster(TUhrBetrieb& betrieb, QWidget* parent = nullptr);
    ~TSteuerFenster() override;

    TAnzeigeFenster& Anzeige() { return *m_anzeige; }
    // Shows the display window on the chosen screen, full screen or not.
    void AnzeigeZeigen();
    void VollbildUmschalten();
    // A second start of the program asked for this window.
    void NachVorne();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct TTafel {
        QGroupBox* Rahmen = nullptr;
        QComboBox* Heim = nullptr;
        QComboBox* Gast = nullptr;
        QLabel* ToreHeim = nullptr;
        QLabel* ToreGast = nullptr;
        QLabel* Zeit = nullptr;
        QLabel* Halbzeit = nullptr;
        QPushButton* Start = nullptr;
        QPushButton* NaechsteHalbzeit = nullptr;
    };
    QWidget* einstellungenBauen();
    QGroupBox* tafelBauen(int p);
    void zeigen(int platz, unsigned was);
    void tafelZeigen(int p, unsigned was);
    void teamListenFuellen();
    void bildschirmeFuellen();
    QScreen* gewaehlterBildschirm() const;
    void einstellungAendern(const std::function<void(TUhrEinstellungen&)>& aendern);

    TUhrBetrieb& m_betrieb;
    std::unique_ptr<TAnzeigeFenster> m_anzeige;
    std::array<TTafel, 2> m_tafeln;
    QCheckBox* m_endrunde = nullptr;
    QSpinBox* m_halbzeiten = nullptr;
    QComboBox* m_richtung = nullptr;
    QCheckBox* m_pfiffe = nullptr;
    QComboBox* m_bildschirm = nullptr;
    QComboBox* m_farben = nullptr;
    QPushButton* m_anzeigeKnopf = nullptr;
    QPushButton* m_vollbildKnopf = nullptr;
    QLabel* m_status = nullptr;
};
