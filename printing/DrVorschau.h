#pragma once
// The preview pages: one window per page a print run would produce, each with
// a page bitmap the page renderers draw on exactly as on the printer. The unit
// counts the windows and releases them; it draws nothing but the blank page.

#include "core/Fenster.h"

#include <QImage>
#include <array>
#include <memory>

class TDrVorschau;

// The greatest number of preview pages that can exist at one time.
constexpr int MaxVFenster = 10;

class TDruckVorschau : public TForm {
    Q_OBJECT
public:
    TDruckVorschau(TDienste& dienste, TDrVorschau& einheit);

    // The page bitmap; its resolution is the one given to BlattgroesseSetzen.
    QImage VorschauImage;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int PixelsPerInch = 96;
    int Left = 0;
    int Top = 0;
    static constexpr int HelpContext = 400;

    // Sizes window and page and clears the page to white.
    void BlattgroesseSetzen(int Breite, int Hoehe, int Aufloesung);

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void FormDestroy() override;

Q_SIGNALS:
    // Size, position or page content changed: the view repaints.
    void blattGeaendert();

private:
    TDrVorschau& m_einheit;
};

class TDrVorschau {
public:
    explicit TDrVorschau(TDienste& dienste);
    ~TDrVorschau();
    TDrVorschau(const TDrVorschau&) = delete;
    TDrVorschau& operator=(const TDrVorschau&) = delete;

    // Slots 1..10; an empty slot holds nothing.
    std::array<std::unique_ptr<TDruckVorschau>, MaxVFenster + 1> DruckVorschau;
    int DrCount = 0;

    int GetDrVCount() const { return DrCount; }
    // Creates the window of the next page into slot DrCount + 1 and shows it;
    // none when all slots are taken.
    TDruckVorschau* SeiteErzeugen();
    // Releases every preview window; afterwards DrCount is 0.
    void SpeicherFreigeben();

private:
    friend class TDruckVorschau;
    TDienste& m_dienste;
};
