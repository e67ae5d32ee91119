#pragma once
// The printer of platforms without printers (headless runs, tests): one
// printer "PDF" at a fixed 600 pixels per inch whose jobs become PDF
// documents, in a file or in memory.

#include "printing/Drucker.h"

#include <QByteArray>
#include <QMarginsF>
#include <memory>

class QBuffer;
class QPdfWriter;
class QSaveFile;

class TPdfDrucker : public TDrucker {
public:
    static constexpr int Aufloesung = 600;
    static QString Name() { return QStringLiteral("PDF"); }

    // raenderMm: the unprintable margins a real printer would have.
    explicit TPdfDrucker(const QMarginsF& raenderMm = QMarginsF());
    ~TPdfDrucker() override;

    // Where the next document goes; empty: into memory (PdfDaten). A file is
    // replaced only by a complete document.
    void setAusgabedatei(const QString& pfad) override { m_datei = pfad; }
    // The last document finished in memory.
    QByteArray PdfDaten() const { return m_daten; }

    QStringList Printers() const override { return {Name()}; }
    int PrinterIndex() const override { return 0; }
    void setPrinterIndex(int) override {}
    TPrinterOrientation Orientation() const override { return m_richtung; }
    void setOrientation(TPrinterOrientation richtung) override;
    int Papierformat() const override { return m_papier; }
    void setPapierformat(int code) override;
    TDruckerGeometrie Geometrie() const override;
    void setAuftrag(const QString& titel, int kopien) override;
    QPagedPaintDevice* Zeichenflaeche() override;
    bool DruckEnde(QString* fehler = nullptr) override;

private:
    void seiteEinrichten();

    QMarginsF m_raender;
    TPrinterOrientation m_richtung = TPrinterOrientation::poPortrait;
    int m_papier = DMPAPER_A4;
    QString m_datei;
    QString m_titel;
    std::unique_ptr<QBuffer> m_puffer;
    std::unique_ptr<QSaveFile> m_dateiAusgabe;
    QString m_fehler;
    std::unique_ptr<QPdfWriter> m_writer;
    QByteArray m_daten;
};
