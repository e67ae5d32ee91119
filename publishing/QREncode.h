#pragma once
// TQRBarcode: the non-visual component that turns a text into a QR code
// symbol (byte mode, error correction level H) and renders it. Every property
// change regenerates the symbol at once; a bound picture sink receives it.

#include "publishing/QRBild.h"
#include "publishing/QRSymbol.h"
#include "support/Plattform.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPainter;

// Where a window shows the symbol: its image control's picture. An empty
// picture clears it.
class TQRBildSenke : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void BildSetzen(const QImage& bild) = 0;
};

// An image control's picture, for windows and tests.
class TQRBild : public TQRBildSenke {
    Q_OBJECT
public:
    using TQRBildSenke::TQRBildSenke;
    void BildSetzen(const QImage& bild) override;
    const QImage& Picture() const { return m_bild; }

Q_SIGNALS:
    void geaendert();

private:
    QImage m_bild;
};

class TQRBarcode : public QObject {
    Q_OBJECT
public:
    explicit TQRBarcode(QObject* owner = nullptr);
    ~TQRBarcode() override;

    const QImage& Overlay() const { return oBitmap; }
    void setOverlay(const QImage& bild);
    // The version in use (0 without symbol); writing sets the requested one.
    int Version() const { return iQRVersion; }
    void setVersion(int v);
    int QuietZone() const { return iQRRand; }
    void setQuietZone(int q);
    int Zoom() const { return iQRZoom; }
    void setZoom(int z);
    int Blur() const { return iQRBlur; }
    void setBlur(int b);
    TColor Color0() const { return iColor0; }
    void setColor0(TColor c);
    TColor Color1() const { return iColor1; }
    void setColor1(TColor c);
    bool ShowBorder() const { return iShowBorder; }
    void setShowBorder(bool b);
    bool ShowOverlayBorder() const { return iShowOvlBorder; }
    void setShowOverlayBorder(bool b);
    bool ShowOverlay() const { return iShowOverlay; }
    void setShowOverlay(bool b);
    bool AutoVersion() const { return iAutoVersion; }
    void setAutoVersion(bool b);
    bool DottedQR() const { return iExtended; }
    void setDottedQR(bool b);
    // Called after each generation with the component as sender.
    std::function<void(QObject* Sender)> OnQRGenerated;
    TQRBildSenke* QRImage() const { return iImage; }
    void setQRImage(TQRBildSenke* bild);
    const QString& QRText() const { return iQRText; }
    void setQRText(const QString& text);

    // The dotted rendering when DottedQR is on, else the plain one.
    const QImage& QRBitmap() const { return iExtended ? QRBitmapEx() : iBitmap; }
    // Drawn when first asked for after a generation: it costs a hundred times
    // the plain one, and the program's windows show the plain one.
    const QImage& QRBitmapEx() const;

    void GenerateQR();
    // Regenerates, then draws the plain rendering at (X, Y).
    void QRDrawCanvas(int X, int Y, QPainter& Canvas);

    // Why the last generation made no symbol (Ok when it made one) and the
    // German message for it.
    tQRErgebnis Ergebnis() const { return m_ergebnis; }
    const QString& ErgebnisText() const { return m_ergebnisText; }

private:
    tQRDarstellung Darstellung() const;
    template <class T>
    void aendern(T& feld, const T& wert) {
        if (feld == wert)
            return;
        feld = wert;
        GenerateQR();
    }

    int iQRVersion = 0;
    int sQRVersion = 1;
    int iQRGridSize = 0;
    int iQRRand = 4;
    int iQRZoom = 2;
    int iQRBlur = 0;
    QImage iBitmap;
    QImage oBitmap;
    mutable QImage xBitmap;
    mutable bool m_xBitmapAktuell = true;
    TQRMatrix m_matrix;  // of the symbol shown, for the dotted rendering
    bool iShowBorder = false;
    bool iShowOverlay = false;
    bool iShowOvlBorder = false;
    bool iAutoVersion = true;
    bool iExtended = false;
    TColor iColor0 = 0xFFFFFF;
    TColor iColor1 = 0x000000;
    // Not owned; a sink that is destroyed unbinds itself.
    QPointer<TQRBildSenke> iImage;
    QString iQRText;
    tQRErgebnis m_ergebnis = tQRErgebnis::KeinText;
    QString m_ergebnisText;
};
