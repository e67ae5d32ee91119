#pragma once
// The borderless window for the projector: team names, score and time of
// every pitch in type as large as the window allows. Only what changed is
// drawn again: a running clock costs one small area per second.

#include "chronolix/ui/AnzeigeLayout.h"

#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <array>

class TChronolix;

class TAnzeigeFenster : public QWidget {
    Q_OBJECT
public:
    explicit TAnzeigeFenster(const TChronolix& uhr, QWidget* parent = nullptr);

    bool Dunkel() const { return m_dunkel; }
    void setDunkel(bool dunkel);
    // Follows a change of the model (pitch -1: all).
    void Aenderung(int platz, unsigned was);

    const std::vector<TPlatzFelder>& Felder() const { return m_felder; }
    // Counters for measurements and tests: paint events, the pixels they
    // covered, and the area painted last.
    int Zeichnungen = 0;
    qint64 GemalteFlaeche = 0;
    QRegion LetzterBereich;

Q_SIGNALS:
    void vollbildUmschalten();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    struct TSatz {  // the fitted names of one pitch
        TGesetzterText Heim, Gast, Titel;
    };
    void neuAufteilen();
    void namenSetzen(int p);
    void feldMalen(QPainter& m, const QRect& feld, const QStringList& zeilen, int pixel, const QColor& farbe,
                   Qt::Alignment ausrichtung = Qt::AlignCenter);
    QColor vordergrund(int p) const;
    QColor hintergrund(int p) const;

    const TChronolix& m_uhr;
    bool m_dunkel = true;
    std::vector<TPlatzFelder> m_felder;
    std::array<TSatz, 2> m_saetze;
    int m_zeitPixel = 0;
    int m_torPixel = 0;
    int m_halbzeitPixel = 0;
    QPoint m_zieheVon;
};
