/*
 * Keeps the hall server's data while the server is stopped and hands it to a server core, built by
 * a function from the server module, at each start. The core d exists only from a successful
 * Starten until Anhalten. Every query here falls back to a neutral value without it. Anhalten
 * copies the document and its stand back, so the next start continues from them.
 */
#include "publishing/ErgebnisServer.h"

#include "publishing/Ergebnisseite.h"
#include "publishing/QREncode.h"
#include "support/Modul.h"

#include <QBuffer>

namespace {

const QString cServerModul = QStringLiteral("server");

}  // namespace

TErgebnisServer::TErgebnisServer(QObject* parent) : QObject(parent) {}

TErgebnisServer::~TErgebnisServer() = default;

void TErgebnisServer::setGrenzen(const TServerGrenzen& g) {
    m_grenzen = g;
    if (d)
        d->setGrenzen(g);
}

bool TErgebnisServer::Starten(const QString& adresse, quint16 port, QString* fehler) {
    // Stopping first lets a running server's latest document and stand flow into the start data
    // below.
    Anhalten();
    QString grund;
    auto* erzeugen = ModulFunktion<tServerErzeugen>(cServerModul, "quorvel_server_erzeugen", &grund);
    if (!erzeugen) {
        if (fehler)
            *fehler = QStringLiteral("Der Ergebnisserver kann nicht starten: ") + grund;
        return false;
    }
    const tServerStart start{.Grenzen = m_grenzen,
                             .Dokument = m_dokument,
                             .Stand = m_stand,
                             .QRPng = m_qrPng,
                             .Ergebnisseite = ErgebnisseiteDatei(cErgebnisseite),
                             .Anzeige = ErgebnisseiteDatei(cAnzeigeSeite)};
    d.reset(erzeugen(&start));
    // A core that fails to listen is dropped, so a failed start leaves no core behind.
    if (!d->Starten(adresse, port, fehler)) {
        d.reset();
        return false;
    }
    Q_EMIT gestartet();
    return true;
}

void TErgebnisServer::Anhalten() {
    if (!d)
        return;
    // The data stays for the next start; the connections end with the server.
    m_dokument = d->DokumentText();
    m_stand = d->DokumentStand();
    d.reset();
    Q_EMIT angehalten();
}

bool TErgebnisServer::Laeuft() const {
    return d && d->Laeuft();
}

quint16 TErgebnisServer::Port() const {
    return d ? d->Port() : 0;
}

void TErgebnisServer::DokumentSetzen(const QByteArray& dokument) {
    if (d) {
        d->DokumentSetzen(dokument);
    } else if (dokument != m_dokument) {
        m_dokument = dokument;
        // The stand counts only real changes: setting the same document twice while stopped does
        // not raise it.
        ++m_stand;
    }
}

void TErgebnisServer::setOeffentlicheAdresse(const QString& adresse) {
    if (adresse == m_adresse)
        return;
    m_adresse = adresse;
    m_qrPng.clear();
    // The QR image is rendered as PNG at zoom 8 with a quiet zone of 4; an empty address or a
    // failed render leaves no image.
    if (!adresse.isEmpty()) {
        TQRBarcode qr;
        qr.setQuietZone(4);
        qr.setZoom(8);
        qr.setQRText(adresse);
        QBuffer puffer(&m_qrPng);
        puffer.open(QIODevice::WriteOnly);
        if (qr.QRBitmap().isNull() || !qr.QRBitmap().save(&puffer, "PNG"))
            m_qrPng.clear();
    }
    if (d)
        d->setQRPng(m_qrPng);
}

int TErgebnisServer::OffeneVerbindungen() const {
    return d ? d->OffeneVerbindungen() : 0;
}

int TErgebnisServer::Ereignisstroeme() const {
    return d ? d->Ereignisstroeme() : 0;
}

QStringList HallenAdressen() {
    QStringList adressen;
    // Without the module the list stays empty.
    if (auto* finden = ModulFunktion<tServerAdressen>(cServerModul, "quorvel_server_adressen"))
        finden(&adressen);
    return adressen;
}

QString HallenLink(const QString& adresse, quint16 port) {
    return QStringLiteral("http://%1:%2/").arg(adresse).arg(port);
}

bool IstIpAdresse(const QString& text) {
    auto* pruefen = ModulFunktion<tServerIstIpAdresse>(cServerModul, "quorvel_server_ist_ip");
    return pruefen && pruefen(&text);
}
