#pragma once
// Between the results server (publishing/ErgebnisServer) and the module
// quorvel_server (ServerModul.cpp), which alone links Qt HTTP Server and Qt
// Network. Plain data and one interface: the module needs nothing of the
// program, the program nothing of those libraries until the server starts.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TServerGrenzen {
    int Verbindungen = 400;     // open connections, event streams included
    int KopfBytes = 16 * 1024;  // request line and headers of one request
    int LeerlaufMs = 15000;     // a connection without a complete request is closed
    int HerzschlagMs = 15000;   // a comment line keeps event streams (and their routers) awake
};

// What a server starts with.
struct tServerStart {
    TServerGrenzen Grenzen;
    QByteArray Dokument;
    quint64 Stand = 0;
    QByteArray QRPng;
    QByteArray Ergebnisseite;  // index.html
    QByteArray Anzeige;        // the TV view
};

// One listening server; it stops when it goes.
class TServerKern {
public:
    virtual ~TServerKern() = default;
    // False with the German reason when the port is taken or the address is not this machine's.
    virtual bool Starten(const QString& adresse, quint16 port, QString* fehler) = 0;
    virtual bool Laeuft() const = 0;
    virtual quint16 Port() const = 0;
    virtual void setGrenzen(const TServerGrenzen& g) = 0;
    virtual void DokumentSetzen(const QByteArray& dokument) = 0;
    virtual QByteArray DokumentText() const = 0;
    virtual quint64 DokumentStand() const = 0;
    virtual void setQRPng(const QByteArray& png) = 0;
    virtual int OffeneVerbindungen() const = 0;
    virtual int Ereignisstroeme() = 0;
};

// The module's C functions.
using tServerErzeugen = TServerKern*(const tServerStart* start);
using tServerAdressen = void(QStringList* adressen);
using tServerIstIpAdresse = bool(const QString* text);
