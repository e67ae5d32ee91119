/*
 * Adapts one QPrinter to the TDrucker interface. The list holds the system printers plus a "PDF"
 * entry, and an index into that list selects either a native printer or PDF output into
 * m_ausgabedatei. Every change of printer, orientation or paper size reapplies the printer's
 * minimum margins, so geometry queries report the printable area.
 */
#include "ui/QtDrucker.h"

#include "printing/Papierformat.h"

#include <QPrinterInfo>

TQtDrucker::TQtDrucker(const QString& ausgabedatei) : m_ausgabedatei(ausgabedatei) {
    m_liste = QPrinterInfo::availablePrinterNames();
    // If a system printer is itself named "PDF", that entry stays a real printer and no file entry
    // is added.
    m_pdfIstDatei = !m_liste.contains(PdfName());
    if (m_pdfIstDatei)
        m_liste << PdfName();
    // A fresh printer that is already in PDF format or has no default printer name starts on the
    // PDF entry.
    if (m_printer.outputFormat() == QPrinter::PdfFormat || m_printer.printerName().isEmpty())
        setPrinterIndex(int(m_liste.indexOf(PdfName())));
    raenderDesDruckers();
}

TQtDrucker::~TQtDrucker() = default;

int TQtDrucker::PrinterIndex() const {
    // In file mode the index comes from the output format, not from the printer name.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && m_pdfIstDatei)
        return int(m_liste.indexOf(PdfName()));
    return int(m_liste.indexOf(m_printer.printerName()));
}

void TQtDrucker::setPrinterIndex(int index) {
    // Out-of-range indices, including the -1 that indexOf gives for a missing name, leave the
    // printer unchanged.
    if (index < 0 || index >= m_liste.size())
        return;
    const QString name = m_liste[index];
    if (name == PdfName() && m_pdfIstDatei) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_ausgabedatei);
    } else {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(name);
    }
    raenderDesDruckers();
}

// Printing starts at the printable area, as on the printer's own device.
void TQtDrucker::raenderDesDruckers() {
    m_printer.setFullPage(false);
    const QPageLayout layout = m_printer.pageLayout();
    // The page margins become the device's minimum margins, so pageRect equals the printable area.
    m_printer.setPageMargins(layout.minimumMargins(), layout.units());
}

TPrinterOrientation TQtDrucker::Orientation() const {
    return m_printer.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                          : TPrinterOrientation::poPortrait;
}

void TQtDrucker::setOrientation(TPrinterOrientation richtung) {
    m_printer.setPageOrientation(richtung == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    raenderDesDruckers();
}

int TQtDrucker::Papierformat() const {
    return CodeAusSeitenformat(m_printer.pageLayout().pageSize().id());
}

void TQtDrucker::setPapierformat(int code) {
    // An unknown code keeps the current page size; the margins are still reapplied.
    if (const auto id = SeitenformatAusCode(code))
        m_printer.setPageSize(QPageSize(*id));
    raenderDesDruckers();
}

TDruckerGeometrie TQtDrucker::Geometrie() const {
    TDruckerGeometrie g;
    g.PixelProInchX = m_printer.resolution();
    g.PixelProInchY = m_printer.resolution();
    g.Papier = m_printer.paperRect(QPrinter::DevicePixel).toRect().size();
    g.Bedruckbar = m_printer.pageRect(QPrinter::DevicePixel).toRect();
    return g;
}

void TQtDrucker::setAuftrag(const QString& titel, int kopien) {
    m_printer.setDocName(titel);
    // Counts below 1, including 0 and negatives, become 1.
    m_printer.setCopyCount(qMax(1, kopien));
}

bool TQtDrucker::PdfDateiErfragen() const {
    return m_pdfIstDatei && m_printer.outputFormat() == QPrinter::PdfFormat;
}

void TQtDrucker::setAusgabedatei(const QString& pfad) {
    m_ausgabedatei = pfad;
    if (PdfDateiErfragen())
        m_printer.setOutputFileName(pfad);
}

bool TQtDrucker::DruckEnde(QString* fehler) {
    // Any printer state other than Error counts as success.
    if (m_printer.printerState() != QPrinter::Error)
        return true;
    // For PDF output the message names the file that could not be written.
    if (fehler)
        *fehler = m_printer.outputFormat() == QPrinter::PdfFormat
                      ? QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(m_printer.outputFileName())
                      : QStringLiteral("Der Drucker meldet einen Fehler.");
    return false;
}
