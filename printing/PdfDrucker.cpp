/*
 * Turns print jobs into PDF documents. Zeichenflaeche creates one QPdfWriter per job, writing into
 * a QSaveFile at the chosen path or into a memory buffer. DruckEnde tears the writer down, keeps
 * the buffer's bytes, commits the file and reports any error gathered in m_fehler. Paper,
 * orientation and margins become a QPageLayout both for Geometrie and for a running writer, so a
 * change mid-job applies from the next page on.
 */
#include "printing/PdfDrucker.h"

#include "printing/Papierformat.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

QPageLayout seitenLayout(int papier, TPrinterOrientation richtung, const QMarginsF& raender) {
    const QPageSize groesse(SeitenformatAusCode(papier).value_or(QPageSize::A4));
    const auto lage = richtung == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(groesse, lage, QMarginsF(), QPageLayout::Millimeter);
    // Margins too wide for the page would be refused; a PDF then prints edge to edge.
    layout.setMargins(raender);
    return layout;
}

}  // namespace

TPdfDrucker::TPdfDrucker(const QMarginsF& raenderMm) : m_raender(raenderMm) {}

TPdfDrucker::~TPdfDrucker() = default;

void TPdfDrucker::setOrientation(TPrinterOrientation richtung) {
    m_richtung = richtung;
    seiteEinrichten();
}

void TPdfDrucker::setPapierformat(int code) {
    // An unknown code leaves the paper as it was, so m_papier keeps a code with a fixed size.
    if (SeitenformatAusCode(code))
        m_papier = code;
    seiteEinrichten();
}

void TPdfDrucker::seiteEinrichten() {
    // A running job takes the new set-up from its next page on.
    if (m_writer)
        m_writer->setPageLayout(seitenLayout(m_papier, m_richtung, m_raender));
}

TDruckerGeometrie TPdfDrucker::Geometrie() const {
    const QPageLayout layout = seitenLayout(m_papier, m_richtung, m_raender);
    TDruckerGeometrie g;
    g.PixelProInchX = Aufloesung;
    g.PixelProInchY = Aufloesung;
    // At 600 pixels per inch an A4 portrait page comes to about 4961 by 7016 pixels; the margins
    // shrink only the printable rectangle.
    g.Papier = layout.fullRectPixels(Aufloesung).size();
    g.Bedruckbar = layout.paintRectPixels(Aufloesung);
    return g;
}

void TPdfDrucker::setAuftrag(const QString& titel, int) {
    m_titel = titel;
    if (m_writer)
        m_writer->setTitle(titel);
}

QPagedPaintDevice* TPdfDrucker::Zeichenflaeche() {
    // A writer already in place is returned again, so all pages of a job go into one document, and
    // the output path chosen at this point holds for the whole job.
    if (m_writer)
        return m_writer.get();
    if (m_datei.isEmpty()) {
        m_puffer = std::make_unique<QBuffer>();
        m_puffer->open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(m_puffer.get());
    } else {
        QDir().mkpath(QFileInfo(m_datei).absolutePath());
        m_dateiAusgabe = std::make_unique<QSaveFile>(m_datei);
        // On failure the job gets no device, and the reason waits in m_fehler until DruckEnde
        // reports it.
        if (!m_dateiAusgabe->open(QIODevice::WriteOnly)) {
            m_fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(m_datei), m_dateiAusgabe->errorString());
            m_dateiAusgabe.reset();
            return nullptr;
        }
        m_writer = std::make_unique<QPdfWriter>(m_dateiAusgabe.get());
    }
    m_writer->setResolution(Aufloesung);
    m_writer->setCreator(QStringLiteral("Quorvel"));
    m_writer->setTitle(m_titel);
    seiteEinrichten();
    return m_writer.get();
}

bool TPdfDrucker::DruckEnde(QString* fehler) {
    // The writer goes first because it writes into the buffer or save file that are released
    // below.
    m_writer.reset();
    if (m_puffer) {
        m_daten = m_puffer->data();
        m_puffer.reset();
    }
    if (m_dateiAusgabe) {
        if (!m_dateiAusgabe->commit())
            m_fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(m_datei), m_dateiAusgabe->errorString());
        m_dateiAusgabe.reset();
    }
    const bool ok = m_fehler.isEmpty();
    if (fehler)
        *fehler = m_fehler;
    m_fehler.clear();
    return ok;
}
