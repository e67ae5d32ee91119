#pragma once
// The system's printers through Qt's print support, plus "PDF" for printing
// into a file (the only entry on machines without printers).

#include "printing/Drucker.h"

#include <QPrinter>

class TQtDrucker : public TDrucker {
public:
    // ausgabedatei: where the "PDF" entry prints to.
    explicit TQtDrucker(const QString& ausgabedatei);
    ~TQtDrucker() override;

    static QString PdfName() { return QStringLiteral("PDF"); }
    QPrinter& Printer() { return m_printer; }

    QStringList Printers() const override { return m_liste; }
    int PrinterIndex() const override;
    void setPrinterIndex(int index) override;
    TPrinterOrientation Orientation() const override;
    void setOrientation(TPrinterOrientation richtung) override;
    int Papierformat() const override;
    void setPapierformat(int code) override;
    TDruckerGeometrie Geometrie() const override;
    void setAuftrag(const QString& titel, int kopien) override;
    QPagedPaintDevice* Zeichenflaeche() override { return &m_printer; }
    bool DruckEnde(QString* fehler = nullptr) override;
    bool PdfDateiErfragen() const override;
    void setAusgabedatei(const QString& pfad) override;

private:
    void raenderDesDruckers();

    QPrinter m_printer{QPrinter::HighResolution};
    QStringList m_liste;
    QString m_ausgabedatei;
    // No system printer is called "PDF": the entry prints into the file.
    bool m_pdfIstDatei = true;
};
