#pragma once
// The printer interface the print utilities work on: the platform's list of
// printers, the selected one, its page set-up and device geometry, and the
// device a print job draws on. Free of QtGui so that headless code can hold it.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Device-capability indices as the printer driver interface numbers them.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// Device-mode paper codes.
constexpr int DMPAPER_A4 = 9;
constexpr int DMPAPER_USER = 256;

enum class TPrinterOrientation { poPortrait, poLandscape };

// Geometry of the current set-up in device pixels.
struct TDruckerGeometrie {
    int PixelProInchX = 0;
    int PixelProInchY = 0;
    QSize Papier;      // physical page
    QRect Bedruckbar;  // printable area, placed on the physical page
};

class TDrucker {
public:
    virtual ~TDrucker();

    virtual QStringList Printers() const = 0;
    // -1 when nothing is selected.
    virtual int PrinterIndex() const = 0;
    // Out-of-range indices are ignored.
    virtual void setPrinterIndex(int index) = 0;
    QString DruckerName() const;

    virtual TPrinterOrientation Orientation() const = 0;
    virtual void setOrientation(TPrinterOrientation richtung) = 0;

    // Paper as device-mode code. Setting works like the driver merge: a code
    // the device cannot take leaves the paper as it was, so callers read back.
    virtual int Papierformat() const = 0;
    virtual void setPapierformat(int code) = 0;

    virtual TDruckerGeometrie Geometrie() const = 0;
    // Capability by driver index (see above); unknown indices give 0.
    int GetDeviceCaps(int index) const;

    // One print job: title and copies, then the device to paint on (begin a
    // QPainter on it, newPage() between pages, end the painter), then
    // DruckEnde() so that the next job starts a new document. DruckEnde is
    // false (and says why) when the job did not reach its printer or file.
    virtual void setAuftrag(const QString& titel, int kopien) = 0;
    virtual QPagedPaintDevice* Zeichenflaeche() = 0;
    virtual bool DruckEnde(QString* fehler = nullptr) = 0;

    // The selected entry writes a PDF file whose name the user chooses.
    virtual bool PdfDateiErfragen() const { return false; }
    // Where the next job goes when the selected entry writes a file.
    virtual void setAusgabedatei(const QString& pfad) { (void)pfad; }
};
