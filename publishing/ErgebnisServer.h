#pragma once
// "Live im Hallennetz": the results of the tournament served in the hall's own
// network, for phones and a television, without internet access or PHP.
// Built on Qt HTTP Server. It serves only what is named here: the results
// page, the TV view, the current data document, an event stream of changes
// and the QR code of its own address; nothing is ever read from disk.
//
//   /             → the results page, told to read the data from this server
//   /index.html   the results page (the one the upload also puts on the web space)
//   /anzeige      the TV view
//   /daten.json   the data document, with ETag (If-None-Match → 304)
//   /ereignisse   Server-Sent Events: one "data:" line per change
//   /qr.png       the QR code of the page's address in the hall network
//
// Only GET and HEAD; bounded request head, bounded connections, idle
// connections closed. Runs on the caller's thread and event loop. Qt HTTP
// Server and Qt Network live in the module quorvel_server (ServerKern.h),
// loaded at the first start.

#include "publishing/ServerKern.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TErgebnisServer : public QObject {
    Q_OBJECT
public:
    explicit TErgebnisServer(QObject* parent = nullptr);
    ~TErgebnisServer() override;

    // Listens on adresse:port (adresse empty: every IPv4 address of this
    // machine; port 0: any free one). False with the German reason when the
    // port is taken, the address is not this machine's or the module is missing.
    bool Starten(const QString& adresse, quint16 port, QString* fehler = nullptr);
    void Anhalten();
    bool Laeuft() const;
    quint16 Port() const;
    void setGrenzen(const TServerGrenzen& g);

    // The current data document (UTF-8 JSON). A changed one is announced to
    // every open event stream at once.
    void DokumentSetzen(const QByteArray& dokument);
    // The address the QR code and the window name ("http://192.168.1.20:8080/").
    void setOeffentlicheAdresse(const QString& adresse);
    QString OeffentlicheAdresse() const { return m_adresse; }

    int OffeneVerbindungen() const;
    int Ereignisstroeme() const;

Q_SIGNALS:
    void gestartet();
    void angehalten();

private:
    // Only while it listens: an HTTP server sets up TLS when it is made, and
    // most tournaments never switch the hall network on.
    std::unique_ptr<TServerKern> d;
    // What a stopped server keeps for its next start.
    TServerGrenzen m_grenzen;
    QByteArray m_dokument = "{}";
    quint64 m_stand = 0;
    QByteArray m_qrPng;
    QString m_adresse;
};

// The non-loopback IPv4 addresses of the interfaces that are up: where the
// hall network reaches this machine (none without the module).
QStringList HallenAdressen();
// "http://ADRESSE:PORT/".
QString HallenLink(const QString& adresse, quint16 port);
// Whether the text is an IP address (never without the module).
bool IstIpAdresse(const QString& text);
