/*
 * Keeps the QR component's properties and rebuilds the symbol whenever one of them really changes.
 * Each setter clamps its value and hands it to aendern, which calls GenerateQR only on a
 * difference. GenerateQR encodes the text, picks the version, builds the matrix, renders the plain
 * picture, hands it to the bound sink and calls OnQRGenerated. The dotted rendering is only marked
 * stale there and is drawn by QRBitmapEx when first asked for.
 */
#include "publishing/QREncode.h"

#include "publishing/QRTabellen.h"

#include <QPainter>
#include <algorithm>

void TQRBild::BildSetzen(const QImage& bild) {
    m_bild = bild;
    // Stored before the signal, so listeners read the new picture.
    Q_EMIT geaendert();
}

TQRBarcode::TQRBarcode(QObject* owner) : QObject(owner) {}

TQRBarcode::~TQRBarcode() = default;

void TQRBarcode::setOverlay(const QImage& bild) {
    if (bild == oBitmap)
        return;
    oBitmap = bild;
    GenerateQR();
}

void TQRBarcode::setVersion(int v) {
    aendern(sQRVersion, std::clamp(v, 1, QRTabellen::MaxVersion));
}

// A negative quiet zone would put modules outside the picture; it counts as none.
void TQRBarcode::setQuietZone(int q) {
    aendern(iQRRand, std::clamp(q, 0, 10));
}

void TQRBarcode::setZoom(int z) {
    aendern(iQRZoom, std::clamp(z, 1, 100));
}

void TQRBarcode::setBlur(int b) {
    aendern(iQRBlur, std::min(b, 10));
}

void TQRBarcode::setColor0(TColor c) {
    aendern(iColor0, c);
}

void TQRBarcode::setColor1(TColor c) {
    aendern(iColor1, c);
}

void TQRBarcode::setShowBorder(bool b) {
    aendern(iShowBorder, b);
}

void TQRBarcode::setShowOverlayBorder(bool b) {
    aendern(iShowOvlBorder, b);
}

void TQRBarcode::setShowOverlay(bool b) {
    aendern(iShowOverlay, b);
}

void TQRBarcode::setAutoVersion(bool b) {
    aendern(iAutoVersion, b);
}

void TQRBarcode::setDottedQR(bool b) {
    aendern(iExtended, b);
}

void TQRBarcode::setQRImage(TQRBildSenke* bild) {
    if (bild == iImage)
        return;
    // The previous sink is cleared, so it no longer shows this component's symbol.
    if (iImage)
        iImage->BildSetzen(QImage());
    iImage = bild;
    GenerateQR();
}

void TQRBarcode::setQRText(const QString& text) {
    aendern(iQRText, text);
}

tQRDarstellung TQRBarcode::Darstellung() const {
    tQRDarstellung d;
    d.QuietZone = iQRRand;
    d.Zoom = iQRZoom;
    d.Blur = iQRBlur;
    d.Color0 = iColor0;
    d.Color1 = iColor1;
    d.ShowBorder = iShowBorder;
    d.ShowOverlay = iShowOverlay;
    d.ShowOvlBorder = iShowOvlBorder;
    d.Overlay = oBitmap;
    return d;
}

void TQRBarcode::GenerateQR() {
    const tQRDaten daten = QRDatenAusText(iQRText);
    m_ergebnis = daten.Ergebnis;
    m_ergebnisText = QRErgebnisText(daten);
    const int benoetigt = daten.Ergebnis == tQRErgebnis::Ok ? CalculateiQRVersion(int(daten.Bytes.size())) : 0;
    // The request itself stays: a Version written while the text is still
    // empty (as when a window loads its properties) must hold for the text
    // that follows.
    int version = sQRVersion;
    // With 5 requested and 3 needed, the result is 5 with AutoVersion off and 3 with it on. When 7
    // are needed the result is 7 either way. A text that cannot be encoded needs 0 and takes the
    // branch below.
    if (version < benoetigt || iAutoVersion || benoetigt == 0)
        version = benoetigt;

    // The dotted picture is stale from here on; QRBitmapEx redraws it on demand.
    xBitmap = QImage();
    m_xBitmapAktuell = false;
    if (version < 1 || version > QRTabellen::MaxVersion || !QRSymbolBauen(daten.Bytes, version, m_matrix)) {
        // no stale picture of an earlier text may remain readable
        iQRVersion = 0;
        iQRGridSize = 0;
        m_matrix = TQRMatrix();
        iBitmap = QImage();
        // Marked current so QRBitmapEx returns the empty picture instead of drawing an empty
        // matrix.
        m_xBitmapAktuell = true;
        if (iImage)
            iImage->BildSetzen(QImage());
        return;
    }
    iQRVersion = version;
    iQRGridSize = m_matrix.Groesse;
    iBitmap = GetQRBitmap(m_matrix, Darstellung());
    if (iImage)
        iImage->BildSetzen(QRBitmap());
    // The callback runs only after a generation that produced a symbol.
    if (OnQRGenerated)
        OnQRGenerated(this);
}

const QImage& TQRBarcode::QRBitmapEx() const {
    // every property change regenerates, so the properties now are those of the symbol
    if (!m_xBitmapAktuell) {
        xBitmap = GetQRBitmapEx(m_matrix, Darstellung());
        m_xBitmapAktuell = true;
    }
    return xBitmap;
}

void TQRBarcode::QRDrawCanvas(int X, int Y, QPainter& Canvas) {
    // Regenerates even when nothing changed, then draws only the plain picture, whatever DottedQR
    // says.
    GenerateQR();
    if (!iBitmap.isNull())
        Canvas.drawImage(X, Y, iBitmap);
}
