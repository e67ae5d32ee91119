/*
 * Implements TDrucker in memory with public fields a test sets and reads: printer names, selected
 * index, orientation, paper code and geometry. setPrinterIndex and setPapierformat ignore values
 * outside the name list or the accepted codes, so a rejected value shows as an unchanged field. No
 * drawing surface is given, and every job ends successfully.
 */
#pragma once
// A printer whose list, set-up and geometry a test chooses; it records what
// the print utilities ask of it.

#include "printing/Drucker.h"

#include <QList>

class TTestDrucker : public TDrucker {
public:
    QStringList namen{QStringLiteral("Laser Büro"), QStringLiteral("Tinte"), QStringLiteral("PDF")};
    int index = 0;
    TPrinterOrientation richtung = TPrinterOrientation::poLandscape;
    int papier = 1;                          // Letter
    // setPapierformat ignores any code not in this list and keeps the previous one.
    QList<int> bekanntePapiere{1, 5, 8, 9};  // what the "driver" accepts
    TDruckerGeometrie geometrie;
    // Counts every call to setOrientation, even one that sets the current value again.
    int richtungGesetzt = 0;

    TTestDrucker() {
        geometrie.PixelProInchX = 600;
        geometrie.PixelProInchY = 600;
        geometrie.Papier = QSize(4961, 7016);
        // Leaves 50 pixels on the left and right and 60 at the top and bottom unprintable.
        geometrie.Bedruckbar = QRect(50, 60, 4961 - 100, 7016 - 120);
    }

    QStringList Printers() const override { return namen; }
    int PrinterIndex() const override { return index; }
    // An index outside the name list is ignored and the selection kept.
    void setPrinterIndex(int i) override {
        if (i >= 0 && i < namen.size())
            index = i;
    }
    TPrinterOrientation Orientation() const override { return richtung; }
    void setOrientation(TPrinterOrientation r) override {
        richtung = r;
        ++richtungGesetzt;
    }
    int Papierformat() const override { return papier; }
    void setPapierformat(int code) override {
        if (bekanntePapiere.contains(code))
            papier = code;
    }
    TDruckerGeometrie Geometrie() const override { return geometrie; }
    void setAuftrag(const QString&, int) override {}
    // Code that asks for a surface to draw on gets nullptr.
    QPagedPaintDevice* Zeichenflaeche() override { return nullptr; }
    bool DruckEnde(QString* = nullptr) override { return true; }
};
