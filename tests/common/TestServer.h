#pragma once
// Servers the tests talk to (FTP, FTP with TLS, SFTP, HTTP, and one that never
// answers), each a process of tests/common/testserver.py on a port of
// 127.0.0.1 that the system picks; stopped with the object.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TFTPKlient;

class tTestServer {
public:
    // art: "ftp", "ftp-kuerzend" (keeps 1000 bytes of every upload), "ftps"
    // (explicit TLS, required), "ftps-implizit", "sftp", "http", "stumm";
    // argumente as testserver.py takes them after the art.
    tTestServer(const QString& art, const QStringList& argumente);
    ~tTestServer();
    tTestServer(const tTestServer&) = delete;
    tTestServer& operator=(const tTestServer&) = delete;

    bool laeuft() const { return m_port > 0 && m_prozess.state() == QProcess::Running; }
    int port() const { return m_port; }
    // What the server printed on stderr, to explain a start that failed.
    QString fehler() const { return m_fehler; }
    // http: the paths requested so far.
    QStringList anfragen();

private:
    QProcess m_prozess;
    int m_port = 0;
    QString m_fehler;
    QStringList m_anfragen;
};

// Why the servers of this art cannot run here (Python or a module missing);
// empty when they can.
QString TestServerFehlt(const QString& art);

// A server of one art with its own folder, user "verein" and password
// "Geheim 123"; TLS servers write their certificate, SFTP its host key.
class tServerMitOrdner {
public:
    explicit tServerMitOrdner(const QString& art, const QString& passwort = QStringLiteral("Geheim 123")) : m_art(art) {
        QDir().mkpath(wurzel());
        m_server =
            std::make_unique<tTestServer>(art, QStringList{wurzel(), QStringLiteral("verein"), passwort, schluessel()});
    }
    QString wurzel() const { return m_ordner.path() + QStringLiteral("/daten"); }
    QString schluessel() const { return m_ordner.path() + QStringLiteral("/schluessel.pem"); }
    tTestServer& server() { return *m_server; }
    // The account's server field for this server.
    QString adresse() const {
        const QString schema = m_art == QLatin1String("ftps-implizit") ? QStringLiteral("ftps://")
                               : m_art == QLatin1String("sftp")        ? QStringLiteral("sftp://")
                                                                       : QString();
        return schema + QStringLiteral("127.0.0.1:") + QString::number(m_server->port());
    }
    // The client set up for this server: address, user, password, trust.
    void einrichten(TFTPKlient& k, const QString& passwort = QStringLiteral("Geheim 123")) const;

private:
    QString m_art;
    QTemporaryDir m_ordner;
    std::unique_ptr<tTestServer> m_server;
};
