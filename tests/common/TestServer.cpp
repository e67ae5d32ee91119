/*
 * Runs the Python test server script as a child process and learns its port from a stdout line
 * "PORT n". The constructor blocks until that line arrives, the process ends, or 20 s pass. On
 * failure the process is killed and its stderr is kept for the test's message. HTTP requests that
 * the server prints as "ANFRAGE path" lines are collected later by anfragen(). tServerMitOrdner
 * sets up an FTP client for a server it started.
 */
#include "tests/common/TestServer.h"

#include "support/FTPKlient.h"

#include <QElapsedTimer>

namespace {

const QString cPython = QStringLiteral("/usr/bin/python3");

}  // namespace

tTestServer::tTestServer(const QString& art, const QStringList& argumente) {
    m_prozess.start(cPython, QStringList{QStringLiteral(TURNIER_TESTSERVER), art} + argumente);
    QElapsedTimer uhr;
    uhr.start();
    QByteArray zeile;
    // The loop waits in 200 ms steps so that a dead process or the 20 s limit is noticed. For
    // example, the line "PORT 40123" sets m_port to 40123 and ends the loop.
    while (m_port == 0 && uhr.elapsed() < 20000 && m_prozess.state() != QProcess::NotRunning) {
        if (!m_prozess.canReadLine() && !m_prozess.waitForReadyRead(200))
            continue;
        zeile = m_prozess.readLine().trimmed();
        if (zeile.startsWith("PORT "))
            m_port = zeile.mid(5).toInt();
    }
    if (m_port == 0) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
        m_fehler = QString::fromUtf8(m_prozess.readAllStandardError());
    }
}

tTestServer::~tTestServer() {
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

QStringList tTestServer::anfragen() {
    // Lines read here accumulate in m_anfragen, so each call returns every request seen so far.
    // The 100 ms wait gives a request just made time to be printed.
    m_prozess.waitForReadyRead(100);
    while (m_prozess.canReadLine()) {
        const QByteArray zeile = m_prozess.readLine().trimmed();
        if (zeile.startsWith("ANFRAGE "))
            m_anfragen << QString::fromUtf8(zeile.mid(8));
    }
    return m_anfragen;
}

QString TestServerFehlt(const QString& art) {
    QString modul;
    if (art.startsWith(QLatin1String("ftps")))
        modul = QStringLiteral("pyftpdlib, OpenSSL");
    else if (art.startsWith(QLatin1String("ftp")))
        modul = QStringLiteral("pyftpdlib");
    else if (art == QLatin1String("sftp"))
        modul = QStringLiteral("asyncssh");
    else
        modul = QStringLiteral("http.server");
    QProcess p;
    p.start(cPython, {QStringLiteral("-c"), QStringLiteral("import ") + modul});
    // A missing interpreter, a crash and a failed import all count as missing. The message names
    // the interpreter and the modules.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 mit %2 fehlt: Test übersprungen (bash werkzeuge/turnier.sh testen installiert es)")
            .arg(cPython, modul);
    return QString();
}

void tServerMitOrdner::einrichten(TFTPKlient& k, const QString& passwort) const {
    k.Host = adresse();
    k.Username = QStringLiteral("verein");
    k.Password = passwort;
    k.Zeitlimit = 10;
    // Only the TLS arts get the certificate file as trusted CAs. known_hosts lies in the server's
    // own temporary folder for every art.
    if (m_art.startsWith(QLatin1String("ftps")))
        k.CAZertifikate = schluessel();
    k.BekannteHosts = m_ordner.path() + QStringLiteral("/known_hosts");
}
