// The module quorvel_server: the results server on Qt HTTP Server and Qt
// Network, loaded by TErgebnisServer (ErgebnisServer.cpp) when it first starts.

#include "publishing/ServerKern.h"

#include <QAbstractHttpServer>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

namespace {

using tStatus = QHttpServerResponder::StatusCode;

// Where the redirect for "/" points: the results page with its query string.
const QByteArray cStartseite = "/index.html?jsondatei=daten.json&live=1";

// Reason phrases for the statuses that Abweisung is given, with "Error" for any other.
QByteArray StatusText(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 414:
            return "URI Too Long";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

// A whole response for a connection that is closed after it, written before
// Qt's parser sees the request (or instead of it).
QByteArray Abweisung(int status, const QString& text) {
    // Content-Length counts UTF-8 bytes, not characters. "Ungültige Anfrage." has 18 characters,
    // which are 19 bytes, and the newline makes 20.
    const QByteArray inhalt = text.toUtf8() + '\n';
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + StatusText(status) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(inhalt.size()) +
           "\r\nConnection: close\r\n\r\n" + inhalt;
}

// What a request head may hold: a request line of method, a path starting
// with "/" and the version; no control character but the line ends and tabs,
// and no NUL hidden as "%00".
bool KopfGueltig(const QByteArray& kopf) {
    // Only the request line is checked for its shape, but the loop below checks the whole head for
    // control characters.
    const qsizetype ende = kopf.indexOf("\r\n");
    const QByteArray zeile = ende < 0 ? kopf : kopf.left(ende);
    const QList<QByteArray> teile = zeile.split(' ');
    if (teile.size() != 3 || teile.at(0).isEmpty() || !teile.at(1).startsWith('/') ||
        !teile.at(2).startsWith("HTTP/1."))
        return false;
    // The method must be uppercase letters only, so "get" is refused with 400.
    for (const char c : teile.at(0))
        if (c < 'A' || c > 'Z')
            return false;
    if (teile.at(1).contains("%00"))
        return false;
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        const auto c = static_cast<unsigned char>(kopf.at(i));
        if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7f)
            return false;
    }
    return true;
}

// Watches one connection before Qt's parser reads it: the head of each
// request within its bound and well formed, no connection idle for long.
class TWache : public QObject {
public:
    // As a child of the socket, the watch is deleted with it. The idle timer runs from the moment
    // of accepting.
    TWache(QTcpSocket* socket, const TServerGrenzen& grenzen) : QObject(socket), m_socket(socket), m_grenzen(grenzen) {
        setObjectName(Name());
        m_leerlauf.setSingleShot(true);
        connect(&m_leerlauf, &QTimer::timeout, this,
                [this] { abweisen(408, QStringLiteral("Zeitüberschreitung: keine vollständige Anfrage.")); });
        m_leerlauf.start(m_grenzen.LeerlaufMs);
        // Connected before the HTTP server connects its own reader: this runs first.
        connect(socket, &QTcpSocket::readyRead, this, &TWache::pruefen);
    }
    // The watch of a connection is found by this name (it has no meta-object of its own).
    static QString Name() { return QStringLiteral("Wache"); }
    // The static_cast holds as long as no other direct child of the socket carries this name.
    static TWache* Von(QTcpSocket* socket) {
        return static_cast<TWache*>(socket->findChild<QObject*>(Name(), Qt::FindDirectChildrenOnly));
    }
    // An event stream: the connection stays open, whatever the client sends is dropped.
    void alsStrom() {
        // Stopping the idle timer keeps a quiet event stream from being closed with 408.
        m_strom = true;
        m_leerlauf.stop();
    }
    bool Strom() const { return m_strom; }

private:
    void pruefen() {
        if (m_aus)
            return;
        if (m_strom) {
            m_socket->readAll();
            return;
        }
        // peek leaves the bytes in the socket, so the HTTP server's reader, connected after this
        // one, still parses them. m_kopf keeps a copy of what has not yet formed a complete head.
        m_kopf += m_socket->peek(m_socket->bytesAvailable());
        // Each complete head, ending in a blank line, is checked and dropped from the copy, and
        // the idle timer restarts per request.
        for (qsizetype ende = m_kopf.indexOf("\r\n\r\n"); ende >= 0; ende = m_kopf.indexOf("\r\n\r\n")) {
            // A head longer than KopfBytes stops the loop, and the size check below refuses it.
            if (ende > m_grenzen.KopfBytes)
                break;
            if (!KopfGueltig(m_kopf.left(ende)))
                return abweisen(400, QStringLiteral("Ungültige Anfrage."));
            m_kopf.remove(0, ende + 4);
            m_leerlauf.start(m_grenzen.LeerlaufMs);
        }
        if (m_kopf.size() > m_grenzen.KopfBytes) {
            // With no line end within the first KopfBytes bytes, the request line alone is too
            // long, giving 414. Otherwise the header fields are too large, giving 431.
            const bool zeile = !m_kopf.left(m_grenzen.KopfBytes).contains("\r\n");
            return abweisen(zeile ? 414 : 431, zeile ? QStringLiteral("Die Adresse ist zu lang.")
                                                     : QStringLiteral("Die Kopfzeilen der Anfrage sind zu groß."));
        }
    }
    void abweisen(int status, const QString& text) {
        // m_aus makes any later readyRead return at once.
        m_aus = true;
        m_leerlauf.stop();
        // Nothing of it may reach the parser.
        m_socket->readAll();
        m_socket->write(Abweisung(status, text));
        // disconnectFromHost closes only after the written answer has gone out.
        m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    // This refers to TServer::Grenzen, so setGrenzen also changes the limits of watches already
    // running.
    const TServerGrenzen& m_grenzen;
    QTimer m_leerlauf;
    QByteArray m_kopf;
    bool m_strom = false;
    bool m_aus = false;
};

// Accepts connections up to the bound; beyond it a clear 503 and the door shuts.
class TTorServer : public QTcpServer {
public:
    TTorServer(const TServerGrenzen& grenzen, QObject* parent) : QTcpServer(parent), m_grenzen(grenzen) {}
    int Offen() const { return m_offen; }

protected:
    void incomingConnection(qintptr handle) override {
        // The socket is a child of the TCP server and is deleted later once it disconnects.
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Beyond the limit, for example the 401st connection with 400 allowed, the socket gets the
        // 503 and is never handed to the HTTP server or counted in m_offen.
        if (m_offen >= m_grenzen.Verbindungen) {
            socket->write(
                Abweisung(503, QStringLiteral("Zu viele Verbindungen – bitte gleich noch einmal versuchen.")));
            socket->disconnectFromHost();
            return;
        }
        ++m_offen;
        // The count falls only when the socket object is destroyed, after deleteLater, not at the
        // moment it disconnects.
        connect(socket, &QObject::destroyed, this, [this] { --m_offen; });
        // An answer goes out whole at once; nothing to gain from waiting for more.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The watch must exist before addPendingConnection, so that its readyRead handler is
        // connected ahead of the HTTP server's.
        new TWache(socket, m_grenzen);
        addPendingConnection(socket);
    }

private:
    const TServerGrenzen& m_grenzen;
    int m_offen = 0;
};

class TServer : public QAbstractHttpServer, public TServerKern {
public:
    explicit TServer(const tServerStart& start)
        : Grenzen(start.Grenzen),
          Dokument(start.Dokument),
          Stand(start.Stand),
          QRPng(start.QRPng),
          m_seite(start.Ergebnisseite),
          m_anzeige(start.Anzeige) {
        // ": " opens a comment line in the event-stream format, which clients ignore. The timer
        // starts only in Starten.
        m_herzschlag.callOnTimeout(this, [this] { allenStroemen(": \n\n"); });
        // The prepared answers and ETag exist before the first request.
        AntwortenBauen();
    }
    ~TServer() override {
        // The connections end with the server.
        for (QTcpSocket* s : findChildren<QTcpSocket*>())
            s->abort();
    }

    bool Starten(const QString& adresse, quint16 port, QString* fehler) override {
        auto* tor = new TTorServer(Grenzen, this);
        // The phones of a whole hall may connect at once; a connection the queue
        // drops is tried again by the phone only after a second.
        tor->setListenBacklogSize(Grenzen.Verbindungen);
        // An empty address listens on every IPv4 address.
        const QHostAddress wo = adresse.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(adresse);
        if (!tor->listen(wo, port)) {
            if (fehler)
                *fehler = QStringLiteral("Der Ergebnisserver kann nicht auf %1, Port %2 starten: %3")
                              .arg(adresse.isEmpty() ? QStringLiteral("allen Adressen") : adresse)
                              .arg(port)
                              .arg(tor->errorString());
            // Tor stays null on failure, so Laeuft and Port report a stopped server.
            return false;
        }
        Tor = tor;
        // From here the HTTP server takes the connections TTorServer adds as pending.
        bind(tor);
        m_herzschlag.start(Grenzen.HerzschlagMs);
        return true;
    }
    bool Laeuft() const override { return Tor && Tor->isListening(); }
    quint16 Port() const override { return Laeuft() ? Tor->serverPort() : 0; }
    void setGrenzen(const TServerGrenzen& g) override { Grenzen = g; }
    QByteArray DokumentText() const override { return Dokument; }
    quint64 DokumentStand() const override { return Stand; }
    void setQRPng(const QByteArray& png) override { QRPng = png; }
    int OffeneVerbindungen() const override { return Tor ? Tor->Offen() : 0; }
    int Ereignisstroeme() override { return OffeneStroeme(); }

    TServerGrenzen Grenzen;
    TTorServer* Tor = nullptr;
    QByteArray Dokument;
    QByteArray ETag = "\"0\"";
    quint64 Stand = 0;
    // The whole answers to GET /daten.json, built once per document: the
    // phones of a hall ask again and again, and the answer is always the same.
    QByteArray DatenAntwort;
    QByteArray UnveraendertAntwort;
    QByteArray QRPng;
    QList<QPointer<QTcpSocket>> Stroeme;

    void DokumentSetzen(const QByteArray& dokument) override {
        // Identical bytes change nothing: Stand, the ETag and the streams stay as they are.
        if (dokument == Dokument)
            return;
        Dokument = dokument;
        ++Stand;
        AntwortenBauen();
        // Streams receive the new Stand as an event, for example "data: 5\n\n" after Stand 4.
        allenStroemen("data: " + QByteArray::number(Stand) + "\n\n");
    }
    // ETag and the answers of the current document and Stand.
    void AntwortenBauen() {
        // The ETag combines Stand with the first 16 hex digits of the document's SHA-1, for
        // example "\"5-" followed by 16 hex digits and a quote.
        ETag = '"' + QByteArray::number(Stand) + '-' +
               QCryptographicHash::hash(Dokument, QCryptographicHash::Sha1).toHex().left(16) + '"';
        const QByteArray kopf = "\r\nCache-Control: no-cache\r\nX-Content-Type-Options: nosniff\r\nETag: " + ETag;
        DatenAntwort = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                       QByteArray::number(Dokument.size()) + kopf + "\r\n\r\n" + Dokument;
        // A 304 answer carries the ETag but no body.
        UnveraendertAntwort = "HTTP/1.1 304 Not Modified\r\nContent-Length: 0" + kopf + "\r\n\r\n";
    }
    int OffeneStroeme() {
        // QPointer turns null once a socket is deleted, so closed streams drop out here.
        Stroeme.removeIf([](const QPointer<QTcpSocket>& s) { return s.isNull(); });
        return int(Stroeme.size());
    }

protected:
    bool handleRequest(const QHttpServerRequest& anfrage, QTcpSocket* socket) override {
        const bool kopf = anfrage.method() == QHttpServerRequest::Method::Head;
        if (anfrage.method() != QHttpServerRequest::Method::Get && !kopf) {
            antworten(anfrage, socket, tStatus::MethodNotAllowed, "text/plain; charset=utf-8",
                      QStringLiteral("Nur Abrufen ist erlaubt.\n").toUtf8(), {{"Allow", "GET, HEAD"}});
            return true;
        }
        // The comparisons below are made against the encoded form of the path.
        const QString pfad = anfrage.url().path(QUrl::FullyEncoded);
        if (pfad == QLatin1String("/")) {
            antworten(anfrage, socket, tStatus::Found, "text/plain; charset=utf-8", "Weiter zur Ergebnisseite\n",
                      {{"Location", cStartseite}});
        } else if (pfad == QLatin1String("/index.html")) {
            antworten(anfrage, socket, tStatus::Ok, "text/html; charset=utf-8", m_seite);
        } else if (pfad == QLatin1String("/anzeige")) {
            antworten(anfrage, socket, tStatus::Ok, "text/html; charset=utf-8", m_anzeige);
        } else if (pfad == QLatin1String("/daten.json")) {
            // A substring test, so the ETag is also found inside a list of tags.
            const bool unveraendert = anfrage.value("If-None-Match").contains(ETag);
            if (!kopf)
                socket->write(unveraendert ? UnveraendertAntwort : DatenAntwort);
            else if (unveraendert)
                antworten(anfrage, socket, tStatus::NotModified, QByteArray(), QByteArray(), {{"ETag", ETag}});
            else
                antworten(anfrage, socket, tStatus::Ok, "application/json; charset=utf-8", Dokument, {{"ETag", ETag}});
        } else if (pfad == QLatin1String("/qr.png") && !QRPng.isEmpty()) {
            antworten(anfrage, socket, tStatus::Ok, "image/png", QRPng);
        } else if (pfad == QLatin1String("/ereignisse") && !kopf) {
            stromOeffnen(anfrage, socket);
        } else {
            antworten(anfrage, socket, tStatus::NotFound, "text/plain; charset=utf-8",
                      QStringLiteral("Nicht gefunden.\n").toUtf8());
        }
        return true;
    }
    void missingHandler(const QHttpServerRequest& anfrage, QTcpSocket* socket) override {
        antworten(anfrage, socket, tStatus::NotFound, "text/plain; charset=utf-8",
                  QStringLiteral("Nicht gefunden.\n").toUtf8());
    }

private:
    void antworten(const QHttpServerRequest& anfrage, QTcpSocket* socket, tStatus status, const QByteArray& typ,
                   const QByteArray& inhalt, std::initializer_list<std::pair<QByteArray, QByteArray>> weitere = {}) {
        QHttpServerResponder antwort = makeResponder(anfrage, socket);
        antwort.writeStatusLine(status);
        if (!typ.isEmpty())
            antwort.writeHeader("Content-Type", typ);
        // A 304 gets length 0, while a HEAD keeps the real length of the body it leaves out.
        antwort.writeHeader("Content-Length", QByteArray::number(status == tStatus::NotModified ? 0 : inhalt.size()));
        antwort.writeHeader("Cache-Control", "no-cache");
        antwort.writeHeader("X-Content-Type-Options", "nosniff");
        for (const auto& [name, wert] : weitere)
            antwort.writeHeader(name, wert);
        const bool mitInhalt = anfrage.method() != QHttpServerRequest::Method::Head && status != tStatus::NotModified;
        antwort.writeBody(mitInhalt ? inhalt : QByteArray());
    }
    void stromOeffnen(const QHttpServerRequest& anfrage, QTcpSocket* socket) {
        // The watch is switched first, so bytes the client sends later are dropped and the idle
        // timeout no longer applies.
        if (TWache* wache = TWache::Von(socket))
            wache->alsStrom();
        QHttpServerResponder antwort = makeResponder(anfrage, socket);
        antwort.writeStatusLine(tStatus::Ok);
        antwort.writeHeader("Content-Type", "text/event-stream; charset=utf-8");
        antwort.writeHeader("Cache-Control", "no-cache");
        antwort.writeHeader("X-Content-Type-Options", "nosniff");
        // The browser tries again after 3 s when the program was away.
        antwort.writeBody("retry: 3000\n\n");
        Stroeme << QPointer<QTcpSocket>(socket);
    }
    void allenStroemen(const QByteArray& text) {
        // Only sockets still connected are written to, and pruning the list afterwards removes
        // deleted ones.
        for (const QPointer<QTcpSocket>& s : std::as_const(Stroeme))
            if (s && s->state() == QAbstractSocket::ConnectedState)
                s->write(text);
        OffeneStroeme();
    }

    QTimer m_herzschlag;
    const QByteArray m_seite;
    const QByteArray m_anzeige;
};

}  // namespace

extern "C" Q_DECL_EXPORT TServerKern* quorvel_server_erzeugen(const tServerStart* start) {
    // Copies the start data into a new server. The caller owns it, and deleting it ends all
    // connections.
    return new TServer(*start);
}

extern "C" Q_DECL_EXPORT void quorvel_server_adressen(QStringList* adressen) {
    // Appends the IPv4 addresses of interfaces that are up, running and not loopback, without
    // clearing the list first.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                *adressen << e.ip().toString();
    }
}

extern "C" Q_DECL_EXPORT bool quorvel_server_ist_ip(const QString* text) {
    // True only when the text parses as an IP address; a host name gives a null QHostAddress.
    return !QHostAddress(*text).isNull();
}
