#pragma once
// The FTP client of the upload and the connection test: log in, walk and make
// directories, store files. The server field of an account names the protocol:
// "host" or "host:port" is FTP that asks for TLS and uses it whenever the
// server offers it, "ftps://host" is FTP inside TLS from the first byte
// (implicit), "sftp://host" is SFTP. Every call blocks until the server has
// answered or the time limit has passed.

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QIODevice;

enum class tFTPArt { FTP, FTPS, SFTP };

struct tFTPServer {
    tFTPArt Art = tFTPArt::FTP;
    QString Host;
    int Port = 21;
};

// The server field of an account: "host", "host:port", "[IPv6]:port" or a URL
// ftp://, ftps://, sftp:// with an optional port and nothing after a final
// "/". No value, and the German reason, for anything else.
std::optional<tFTPServer> FTPServerLesen(const QString& server, QString* fehler = nullptr);

struct tFTPAnfrage;
struct tCurl;

class TFTPKlient {
public:
    TFTPKlient();
    ~TFTPKlient();
    TFTPKlient(const TFTPKlient&) = delete;
    TFTPKlient& operator=(const TFTPKlient&) = delete;

    QString Host;  // the account's server field
    QString Username;
    QString Password;
    // Seconds a server may take to accept, to answer a command, or to go on
    // with a transfer.
    int Zeitlimit = 20;
    // Certificates that TLS servers are checked against; empty: the system's.
    QString CAZertifikate;
    // Host keys of SFTP servers: a new server's key is added, a server whose
    // key has changed is refused. Empty: no check.
    QString BekannteHosts;
    // Set from another thread, it ends the current and every later request
    // within about a second ("Abgebrochen."). Null: never.
    const std::atomic<bool>* Abbruch = nullptr;

    bool Connect();
    bool Connected() const { return m_verbunden; }
    void Disconnect();
    // Relative to the current directory, or absolute with a leading "/".
    bool ChangeDir(const QString& verzeichnis);
    bool ChangeDirUp();
    bool MakeDir(const QString& verzeichnis);
    QString RetrieveCurrentDir() const { return m_aktuell; }
    // Stores a local file under the name in the current directory.
    bool Put(const QString& lokaleDatei, const QString& entfernterName);
    // Stores these bytes under the name in the current directory.
    bool Put(const QByteArray& daten, const QString& entfernterName);

    // Why the last call failed, in German; empty after a success.
    QString Meldung() const { return m_meldung; }
    // How the connection is protected: "FTP mit TLS", "FTP ohne Verschlüsselung",
    // "FTPS", "SFTP"; empty while not connected.
    QString Verbindungsart() const { return m_verbunden ? m_art : QString(); }

private:
    // Logs in anew, at most with TLS 1.2 when m_hoechstensTls12 is set.
    bool anmelden();
    // One request on the connection: the options every request needs, then
    // the request's own; false with the message when it failed.
    bool ausfuehren(tFTPAnfrage& anfrage, const QString& url, const std::function<void()>& einrichten);
    // False with the message without a connection or for a name with control characters.
    bool bereit(const QString& name);
    QString absolut(const QString& verzeichnis) const;
    // "ftp://host:port/": the login directory.
    QString wurzel() const;
    // The address of a path below the server; a directory ends in "/".
    QString url(const QString& pfad, bool verzeichnis) const;

    // quelle: what the message calls the data when they cannot be read.
    bool ablegen(QIODevice& datei, const QString& quelle, const QString& entfernterName);
    bool hochladen(QIODevice& datei, const QString& quelle, const QString& adresse);
    // The size the server reports for a file; -1 when it tells none.
    qint64 entfernteGroesse(const QString& adresse);

    const tCurl* m_bibliothek = nullptr;
    void* m_curl = nullptr;
    bool m_hoechstensTls12 = false;
    std::optional<tFTPServer> m_server;
    bool m_verbunden = false;
    QString m_aktuell;
    QString m_meldung;
    QString m_art;
};
