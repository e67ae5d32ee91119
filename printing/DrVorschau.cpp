/*
 * Manages print preview pages as forms that share one counter. TDrVorschau owns up to MaxVFenster
 * pages in DruckVorschau slots from 1 upward. DrCount rises in FormCreate and falls in
 * FormDestroy, and each page logs every lifecycle step with that count. SeiteErzeugen puts the
 * next page in slot DrCount + 1, and SpeicherFreigeben destroys all pages.
 */
#include "printing/DrVorschau.h"

#include <QPainter>

namespace {

const QString cName = QStringLiteral("DruckVorschau");

QString zaehler(const TDrVorschau& e) {
    return QStringLiteral(". DrCount:") + QString::number(e.DrCount);
}

}  // namespace

TDruckVorschau::TDruckVorschau(TDienste& d, TDrVorschau& einheit) : TForm(d, cName), m_einheit(einheit) {
    setCaption(QStringLiteral("Druck Vorschau"));
}

void TDruckVorschau::FormCreate() {
    ++m_einheit.DrCount;
    Log(QStringLiteral("FormCreate") + zaehler(m_einheit));
    setCaption(QStringLiteral("Vorschau Seite: ") + QString::number(m_einheit.DrCount));
}

void TDruckVorschau::FormShow() {
    Log(QStringLiteral("FormShow") + zaehler(m_einheit));
    // Successive pages cascade 20 pixels down and right.
    Left = Top = m_einheit.DrCount * 20;
    Q_EMIT blattGeaendert();
}

void TDruckVorschau::FormClose() {
    // Closing only hides: the page keeps its slot and its count.
    Log(QStringLiteral("FormClose") + zaehler(m_einheit));
}

void TDruckVorschau::FormDestroy() {
    Log(QStringLiteral("FormDestroy") + zaehler(m_einheit));
    --m_einheit.DrCount;
}

void TDruckVorschau::BlattgroesseSetzen(int Breite, int Hoehe, int Aufloesung) {
    ClientWidth = Breite;
    ClientHeight = Hoehe;
    PixelsPerInch = Aufloesung;
    // qMax keeps the image at least 1×1 when given a zero or negative size.
    VorschauImage = QImage(qMax(1, Breite), qMax(1, Hoehe), QImage::Format_RGB32);
    // Fonts given in points come out at the size they have on this page.
    const int punkteProMeter = qRound(Aufloesung / 0.0254);
    VorschauImage.setDotsPerMeterX(punkteProMeter);
    VorschauImage.setDotsPerMeterY(punkteProMeter);
    VorschauImage.fill(Qt::white);
    Q_EMIT blattGeaendert();
}

TDrVorschau::TDrVorschau(TDienste& d) : m_dienste(d) {
    d.Log(QStringLiteral("DrVorschau"), QStringLiteral("Initialization. DrCount:0"));
}

TDrVorschau::~TDrVorschau() {
    SpeicherFreigeben();
}

TDruckVorschau* TDrVorschau::SeiteErzeugen() {
    // Slot 0 stays unused. With no pages, the first page goes to slot 1. A full or occupied slot
    // gives nullptr.
    const int slot = DrCount + 1;
    if (slot > MaxVFenster || DruckVorschau[size_t(slot)])
        return nullptr;
    auto& fenster = DruckVorschau[size_t(slot)];
    fenster = std::make_unique<TDruckVorschau>(m_dienste, *this);
    // FormCreate raises DrCount, so the next call takes the next slot.
    fenster->FormCreate();
    m_dienste.plattform.AnsichtErzeugen(*fenster);
    // Modeless: the pages stay open beside the print dialog.
    fenster->Show();
    return fenster.get();
}

void TDrVorschau::SpeicherFreigeben() {
    for (int i = 1; i <= MaxVFenster; ++i) {
        if (auto& fenster = DruckVorschau[size_t(i)]) {
            // Each page runs FormDestroy, which lowers DrCount, before it is freed. Pending events
            // are then processed after every page.
            fenster->FormDestroy();
            fenster.reset();
            m_dienste.plattform.NachrichtenVerarbeiten();
        }
    }
}
