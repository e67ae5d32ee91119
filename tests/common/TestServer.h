#pragma once
// Servers the tests talk to (FTP, FTP with TLS, SFTP, HTTP, and one that never
// answers), each a process of tests/common/testserver.py on a port of
// 127.0.0.1 that the system picks; stopped with the object.

#include <QProcess>
#include <QString>
#include <QStringList>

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
