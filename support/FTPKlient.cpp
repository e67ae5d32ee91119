/*
 * Parses the server field into protocol, host and port, and runs FTP, FTPS and SFTP requests over
 * one reused libcurl easy handle. Each public operation first checks the handle and the name with
 * bereit, then builds an absolute path from the current folder m_aktuell and turns it into a URL.
 * It hands that URL to ausfuehren, which resets the handle, sets the shared options, lets a lambda
 * add its own and performs the request. Every request records its commands and replies in a
 * tFTPAnfrage on the stack, from which the German m_meldung and checks such as the MKD reply are
 * taken. Connect must succeed before any other call.
 */
#include "support/FTPKlient.h"

#include "support/Curl.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QUrl>

// --- the server field --------------------------------------------------------------

namespace {

// Sets the optional error text and yields no value, so each rejection in FTPServerLesen is a
// single return.
std::optional<tFTPServer> abgelehnt(QString* fehler, const QString& grund) {
    if (fehler)
        *fehler = grund;
    return std::nullopt;
}

}  // namespace

std::optional<tFTPServer> FTPServerLesen(const QString& server, QString* fehler) {
    QString rest = server.trimmed();
    if (rest.isEmpty())
        return abgelehnt(fehler, QStringLiteral("Es ist kein FTP Server eingetragen."));
    tFTPServer s;
    // The scheme before "://" is compared in lower case; without one, s.Art keeps the default of
    // tFTPServer.
    if (const qsizetype schema = rest.indexOf(QStringLiteral("://")); schema >= 0) {
        const QString name = rest.left(schema).toLower();
        if (name == QLatin1String("ftp"))
            s.Art = tFTPArt::FTP;
        else if (name == QLatin1String("ftps"))
            s.Art = tFTPArt::FTPS;
        else if (name == QLatin1String("sftp"))
            s.Art = tFTPArt::SFTP;
        else
            return abgelehnt(fehler, QStringLiteral("Die Serveradresse „%1“ nennt ein unbekanntes Protokoll; möglich "
                                                    "sind ftp://, ftps:// und sftp://.")
                                         .arg(server.trimmed()));
        rest = rest.mid(schema + 3);
    }
    // The default port follows the protocol (FTPS 990, SFTP 22, otherwise 21). It is replaced
    // below only when the text names one.
    s.Port = s.Art == tFTPArt::FTPS ? 990 : s.Art == tFTPArt::SFTP ? 22 : 21;
    // One trailing slash is allowed; any other slash means a folder was typed into the server
    // field.
    if (rest.endsWith(u'/'))
        rest.chop(1);
    if (rest.contains(u'/'))
        return abgelehnt(fehler, QStringLiteral("Die Serveradresse „%1“ enthält ein Verzeichnis. Das Verzeichnis "
                                                "gehört in das Feld „FTP Server Verzeichnis“.")
                                     .arg(server.trimmed()));
    if (rest.contains(u'@'))
        return abgelehnt(fehler, QStringLiteral("Die Serveradresse „%1“ enthält einen Benutzernamen. Er gehört in "
                                                "das Feld „Benutzername“.")
                                     .arg(server.trimmed()));
    QString port;
    // Bracketed IPv6 form: "[::1]:2121" gives host ::1 and port 2121. Text after the bracket must
    // start with a colon, and "[::1]:" is refused for its empty port.
    if (rest.startsWith(u'[')) {
        const qsizetype ende = rest.indexOf(u']');
        if (ende < 0 || (ende + 1 < rest.size() && rest.at(ende + 1) != u':'))
            return abgelehnt(fehler, QStringLiteral("Die Serveradresse „%1“ ist unvollständig.").arg(server.trimmed()));
        s.Host = rest.mid(1, ende - 1);
        if (ende + 1 < rest.size())
            port = rest.mid(ende + 2);
        else
            port.clear();
        if (ende + 1 < rest.size() && port.isEmpty())
            return abgelehnt(fehler, QStringLiteral("Die Portnummer fehlt in „%1“.").arg(server.trimmed()));
    } else if (rest.count(u':') == 1) {
        s.Host = rest.section(u':', 0, 0);
        port = rest.section(u':', 1);
        if (port.isEmpty())
            return abgelehnt(fehler, QStringLiteral("Die Portnummer fehlt in „%1“.").arg(server.trimmed()));
    } else {
        // A bare IPv6 address has several colons and no port.
        s.Host = rest;
    }
    if (s.Host.isEmpty() || s.Host.contains(QLatin1Char(' ')) || s.Host.contains(u'\t'))
        return abgelehnt(fehler, QStringLiteral("Die Serveradresse „%1“ ist ungültig.").arg(server.trimmed()));
    if (!port.isEmpty()) {
        bool ok = false;
        const int nr = port.toInt(&ok);
        // toInt accepts a leading plus, so "+21" is refused here; 1 to 65535 is the valid TCP port
        // range.
        if (!ok || nr < 1 || nr > 65535 || port.startsWith(u'+'))
            return abgelehnt(fehler, QStringLiteral("Die Portnummer „%1“ ist ungültig.").arg(port));
        s.Port = nr;
    }
    return s;
}

// --- one request on the connection ---------------------------------------------------

struct tFTPAnfrage {
    // libcurl writes its detailed error text here during perform; meldungFuer prefers it over the
    // generic code text.
    char fehler[CURL_ERROR_SIZE] = {};
    // The commands sent and the server's first reply to each, in order; the
    // password is never kept.
    QStringList befehle;
    QStringList antworten;
    // Set after each command so only the first reply that follows is stored against it.
    bool antwortErwartet = false;
    // The upload source read by the read callback; null for requests without a body.
    QIODevice* datei = nullptr;
    QString quelle;  // the local file's name, for the message
    // Cancel flag shared with the caller, polled by the progress callback.
    const std::atomic<bool>* abbruch = nullptr;
    bool lesefehler = false;
    // Set by the host-key callback, so the message can tell a changed SFTP key from a distrusted
    // certificate, both of which end in CURLE_PEER_FAILED_VERIFICATION.
    bool schluesselGeaendert = false;

    // The reply to the last command that began with `befehl`.
    QString antwortAuf(const QString& befehl) const {
        // Searches backwards so a repeated command yields its latest reply; empty when the command
        // was never sent.
        for (qsizetype i = befehle.size() - 1; i >= 0; --i)
            if (befehle.at(i).startsWith(befehl, Qt::CaseInsensitive))
                return antworten.value(i);
        return QString();
    }
    QString letzteAntwort() const {
        // Skips commands that got no reply, so the message shows the last thing the server
        // actually said.
        for (qsizetype i = antworten.size() - 1; i >= 0; --i)
            if (!antworten.at(i).isEmpty())
                return antworten.at(i);
        return QString();
    }
};

namespace {

// Debug callback, active through CURLOPT_VERBOSE: outgoing header data are the commands, incoming
// header data the replies, and other kinds are ignored. A password line is stored as just "PASS".
int mitschreiben(CURL*, curl_infotype art, char* daten, size_t laenge, void* ziel) {
    auto* a = static_cast<tFTPAnfrage*>(ziel);
    const QString zeile = QString::fromUtf8(daten, qsizetype(laenge)).trimmed();
    if (art == CURLINFO_HEADER_OUT) {
        a->befehle << (zeile.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive) ? QStringLiteral("PASS") : zeile);
        a->antworten << QString();
        a->antwortErwartet = true;
    } else if (art == CURLINFO_HEADER_IN && a->antwortErwartet && !a->antworten.isEmpty()) {
        // The first line of a reply; continuation lines follow with "nnn-".
        a->antworten.last() = zeile.section(u'\n', 0, 0).trimmed();
        a->antwortErwartet = false;
    } else if (art == CURLINFO_HEADER_IN && a->befehle.isEmpty()) {
        a->befehle << QString();  // the greeting
        a->antworten << zeile.section(u'\n', 0, 0).trimmed();
    }
    return 0;
}

// Read callback for uploads: a return of 0 at the end of the device ends the upload. A read error
// aborts with CURLE_ABORTED_BY_CALLBACK, which meldungFuer reports as an unreadable file unless
// the cancel flag is set.
size_t lesen(char* puffer, size_t groesse, size_t anzahl, void* quelle) {
    auto* a = static_cast<tFTPAnfrage*>(quelle);
    const qint64 n = a->datei->read(puffer, qint64(groesse * anzahl));
    if (n < 0) {
        a->lesefehler = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

// Write and header sink that accepts and drops every byte.
size_t verwerfen(char*, size_t groesse, size_t anzahl, void*) {
    return groesse * anzahl;
}

// A nonzero return makes libcurl abort the transfer once the cancel flag is set.
int fortschritt(void* quelle, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* a = static_cast<tFTPAnfrage*>(quelle);
    return a->abbruch && a->abbruch->load() ? 1 : 0;
}

// A known key is accepted. A key not yet in the file is accepted, and libcurl adds it to the
// known-hosts file. Any other match result rejects the connection and marks the key as changed.
int hostSchluessel(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch treffer, void* ziel) {
    switch (treffer) {
        case CURLKHMATCH_OK:
            return CURLKHSTAT_FINE;
        case CURLKHMATCH_MISSING:
            return CURLKHSTAT_FINE_ADD_TO_FILE;
        default:
            break;
    }
    static_cast<tFTPAnfrage*>(ziel)->schluesselGeaendert = true;
    return CURLKHSTAT_REJECT;
}

// Percent-encodes each segment on its own so slashes stay separators: "/my dir/a#b" becomes
// "my%20dir/a%23b", without a leading slash.
QString segmente(const QString& pfad) {
    QStringList teile;
    for (const QString& teil : pfad.split(u'/', Qt::SkipEmptyParts))
        teile << QString::fromLatin1(QUrl::toPercentEncoding(teil));
    return teile.join(u'/');
}

// The German message for a failed request; the server's reply is added
// where it says more than the code.
QString meldungFuer(const tCurl& c, CURLcode rc, const tFTPAnfrage& a, const tFTPServer& s, int zeitlimit) {
    // The last reply the server gave, and libcurl's detailed error text or, when that is empty,
    // the text for the code.
    const QString antwort = a.letzteAntwort();
    const QString technisch = a.fehler[0] ? QString::fromUtf8(a.fehler) : QString::fromUtf8(c.easy_strerror(rc));
    QString text;
    switch (rc) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            text = QStringLiteral("Dieses Programm kann das Protokoll des Servers nicht (%1).").arg(technisch);
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            text = QStringLiteral("Der Server „%1“ ist unbekannt (Name nicht gefunden).").arg(s.Host);
            break;
        case CURLE_COULDNT_CONNECT:
            text = QStringLiteral("Der Server „%1“ nimmt auf Port %2 keine Verbindung an.").arg(s.Host).arg(s.Port);
            break;
        case CURLE_OPERATION_TIMEDOUT:
            text = QStringLiteral("Der Server „%1“ hat nicht innerhalb von %2 Sekunden geantwortet.")
                       .arg(s.Host)
                       .arg(zeitlimit);
            break;
        case CURLE_LOGIN_DENIED:
            text = QStringLiteral("Die Anmeldung wurde abgelehnt: Benutzername oder Passwort ist falsch.");
            break;
        case CURLE_USE_SSL_FAILED:
            text = QStringLiteral("Der Server lehnt die verschlüsselte Verbindung ab.");
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            text = a.schluesselGeaendert
                       ? QStringLiteral(
                             "Der Schlüssel des SFTP Servers „%1“ stimmt nicht mit dem früher gespeicherten "
                             "überein. Die Verbindung wurde nicht aufgebaut.")
                             .arg(s.Host)
                       : QStringLiteral("Das Zertifikat des Servers „%1“ ist nicht vertrauenswürdig (%2).")
                             .arg(s.Host, technisch);
            break;
        case CURLE_SSL_CONNECT_ERROR:
            text = QStringLiteral("Die verschlüsselte Verbindung kam nicht zustande (%1).").arg(technisch);
            break;
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_REMOTE_FILE_NOT_FOUND:
            text = QStringLiteral("Der Server verweigert den Zugriff.");
            break;
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_DISK_FULL:
            text = QStringLiteral("Der Server hat die Datei nicht angenommen.");
            break;
        // Only a set cancel flag means the user cancelled; otherwise the read callback aborted, so
        // it is reported as a read failure.
        case CURLE_ABORTED_BY_CALLBACK:
            if (a.abbruch && a.abbruch->load()) {
                text = QStringLiteral("Abgebrochen.");
                break;
            }
            [[fallthrough]];
        case CURLE_READ_ERROR:
            text = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(a.quelle);
            break;
        case CURLE_QUOTE_ERROR:
            text = QStringLiteral("Der Server hat den Befehl abgelehnt.");
            break;
        default:
            text = QStringLiteral("Fehler bei der Übertragung (%1).").arg(technisch);
            break;
    }
    // Only error replies, those not starting with 1 or 2, are appended; e.g. a refused login adds
    // " Antwort des Servers: 530 …".
    if (!antwort.isEmpty() && !antwort.startsWith(u'2') && !antwort.startsWith(u'1'))
        text += QStringLiteral(" Antwort des Servers: ") + antwort;
    return text;
}

// Requests whose failure means the connection itself is gone.
bool verbindungVerloren(CURLcode rc) {
    // ausfuehren clears m_verbunden for these codes; other failures, such as a refused file, leave
    // the connection in use.
    switch (rc) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_LOGIN_DENIED:
        case CURLE_USE_SSL_FAILED:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_SSH:
            return true;
        default:
            return false;
    }
}

}  // namespace

TFTPKlient::TFTPKlient() = default;

TFTPKlient::~TFTPKlient() {
    Disconnect();
}

QString TFTPKlient::absolut(const QString& verzeichnis) const {
    // Relative names are joined to m_aktuell, "." is dropped, and ".." removes the previous
    // segment but never climbs above the root. With m_aktuell "/a/b", "../c" gives "/a/c" and
    // "../../../x" gives "/x".
    QString pfad = verzeichnis.startsWith(u'/') ? verzeichnis : m_aktuell + u'/' + verzeichnis;
    QStringList teile;
    for (const QString& teil : pfad.split(u'/', Qt::SkipEmptyParts)) {
        if (teil == QLatin1String("."))
            continue;
        if (teil == QLatin1String("..")) {
            if (!teile.isEmpty())
                teile.removeLast();
            continue;
        }
        teile << teil;
    }
    return u'/' + teile.join(u'/');
}

QString TFTPKlient::wurzel() const {
    const tFTPServer& s = *m_server;
    const QString schema = s.Art == tFTPArt::FTP    ? QStringLiteral("ftp")
                           : s.Art == tFTPArt::FTPS ? QStringLiteral("ftps")
                                                    : QStringLiteral("sftp");
    const QString host = s.Host.contains(u':') ? u'[' + s.Host + u']' : s.Host;
    return schema + QStringLiteral("://") + host + u':' + QString::number(s.Port) + u'/';
}

QString TFTPKlient::url(const QString& pfad, bool verzeichnis) const {
    // For SFTP the folder slash is left off at the root, as wurzel() already ends in one.
    const QString teile = segmente(pfad);
    // FTP paths in a URL are relative to the login directory; "%2F" makes
    // them absolute. SFTP paths are absolute already.
    if (m_server->Art == tFTPArt::SFTP)
        return wurzel() + teile + (verzeichnis && !teile.isEmpty() ? QStringLiteral("/") : QString());
    return wurzel() + QStringLiteral("%2F") + teile + (verzeichnis ? QStringLiteral("/") : QString());
}

// Runs one request on the shared handle. easy_reset clears every option of the previous request
// but keeps the open connection, so each call sets all options again before einrichten adds or
// overrides its own. On success it clears m_meldung; on failure m_meldung holds the German
// message.
bool TFTPKlient::ausfuehren(tFTPAnfrage& a, const QString& adresse, const std::function<void()>& einrichten) {
    const tCurl* c = m_bibliothek;
    CURL* curl = static_cast<CURL*>(m_curl);
    c->easy_reset(curl);
    const QByteArray url = adresse.toUtf8();
    const QByteArray benutzer = Username.toUtf8();
    const QByteArray passwort = Password.toUtf8();
    const QByteArray zertifikate = CAZertifikate.toUtf8();
    const QByteArray bekannte = BekannteHosts.toUtf8();
    c->easy_setopt(curl, CURLOPT_URL, url.constData());
    c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");
    c->easy_setopt(curl, CURLOPT_USERNAME, benutzer.constData());
    c->easy_setopt(curl, CURLOPT_PASSWORD, passwort.constData());
    // The buffer lives in a, which every caller keeps on its stack until this call returns.
    c->easy_setopt(curl, CURLOPT_ERRORBUFFER, a.fehler);
    c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(Zeitlimit));
    c->easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(Zeitlimit));
    // A transfer that stalls for the time limit is given up.
    c->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    c->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(Zeitlimit));
    c->easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    c->easy_setopt(curl, CURLOPT_DEBUGFUNCTION, mitschreiben);
    c->easy_setopt(curl, CURLOPT_DEBUGDATA, &a);
    // Nothing a request fetches belongs on stdout (libcurl's default), not
    // even the size lines of a file query.
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, verwerfen);
    c->easy_setopt(curl, CURLOPT_HEADERFUNCTION, verwerfen);
    // The progress callback is installed only when there is a cancel flag; libcurl calls it only
    // with NOPROGRESS off.
    if (Abbruch) {
        a.abbruch = Abbruch;
        c->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        c->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, fortschritt);
        c->easy_setopt(curl, CURLOPT_XFERINFODATA, &a);
    }
    if (m_server->Art == tFTPArt::SFTP) {
        c->easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        // Host keys are checked only when a known-hosts file is configured.
        if (!BekannteHosts.isEmpty()) {
            c->easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, bekannte.constData());
            c->easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, hostSchluessel);
            c->easy_setopt(curl, CURLOPT_SSH_KEYDATA, &a);
        }
    } else {
        // Explicit TLS whenever the server offers it; ftps:// is TLS from the start.
        c->easy_setopt(curl, CURLOPT_USE_SSL, long(m_server->Art == tFTPArt::FTPS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        c->easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        if (!CAZertifikate.isEmpty())
            c->easy_setopt(curl, CURLOPT_CAINFO, zertifikate.constData());
        if (m_hoechstensTls12)
            c->easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
        // One CWD to the absolute folder of each request: libcurl keeps track
        // of where the connection is.
        c->easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    }
    // Runs after the common options so a request can replace them, e.g. with NOBODY for a login or
    // size query.
    if (einrichten)
        einrichten();
    const CURLcode rc = c->easy_perform(curl);
    if (rc == CURLE_OK) {
        m_meldung.clear();
        return true;
    }
    m_meldung = meldungFuer(*c, rc, a, *m_server, Zeitlimit);
    // Only failures that mean the connection is gone clear m_verbunden; the handle stays until the
    // next Disconnect.
    if (verbindungVerloren(rc))
        m_verbunden = false;
    return false;
}

bool TFTPKlient::Connect() {
    // A fresh Connect drops the TLS 1.2 limit. anmelden keeps whatever limit is set, which lets
    // the retry in ablegen stay on TLS 1.2.
    m_hoechstensTls12 = false;
    return anmelden();
}

bool TFTPKlient::anmelden() {
    // Drops any previous handle first, so anmelden is also a full reconnect and resets m_aktuell.
    Disconnect();
    QString fehler;
    m_server = FTPServerLesen(Host, &fehler);
    if (!m_server) {
        m_meldung = fehler;
        return false;
    }
    m_bibliothek = CurlLaden(&fehler);
    if (!m_bibliothek) {
        m_meldung = fehler;
        return false;
    }
    const tCurl* c = m_bibliothek;
    m_curl = c->easy_init();
    if (!m_curl) {
        m_meldung = QStringLiteral("Die Verbindung kann nicht vorbereitet werden.");
        return false;
    }
    tFTPAnfrage a;
    CURL* curl = static_cast<CURL*>(m_curl);
    // The login alone: the login directory without a transfer.
    const QString start = m_server->Art == tFTPArt::SFTP ? wurzel() + QStringLiteral("~/") : wurzel();
    const bool ok = ausfuehren(a, start, [c, curl] { c->easy_setopt(curl, CURLOPT_NOBODY, 1L); });
    if (!ok)
        return false;
    char* eingang = nullptr;
    c->easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &eingang);
    // The entry path is the folder the login landed in. A missing or empty one becomes "/", and a
    // relative one gets a leading slash before absolut normalises it.
    m_aktuell = eingang && *eingang ? QString::fromUtf8(eingang) : QStringLiteral("/");
    m_aktuell = absolut(m_aktuell.startsWith(u'/') ? m_aktuell : u'/' + m_aktuell);
    switch (m_server->Art) {
        case tFTPArt::SFTP:
            m_art = QStringLiteral("SFTP");
            break;
        case tFTPArt::FTPS:
            m_art = QStringLiteral("FTPS");
            break;
        case tFTPArt::FTP:
            // Plain FTP is called encrypted only when the AUTH command got a 234 reply.
            m_art = a.antwortAuf(QStringLiteral("AUTH")).startsWith(QLatin1String("234"))
                        ? QStringLiteral("FTP mit TLS")
                        : QStringLiteral("FTP ohne Verschlüsselung");
            break;
    }
    m_verbunden = true;
    return true;
}

void TFTPKlient::Disconnect() {
    // m_bibliothek is left as it is; only the handle is released, and only if one exists.
    if (m_curl)
        m_bibliothek->easy_cleanup(static_cast<CURL*>(m_curl));
    m_curl = nullptr;
    m_verbunden = false;
    m_aktuell.clear();
}

// Checks that a handle exists and that the name holds no control characters; m_verbunden is not
// consulted.
bool TFTPKlient::bereit(const QString& name) {
    if (!m_curl) {
        m_meldung = QStringLiteral("Keine Verbindung zum Server.");
        return false;
    }
    // A line break in a name would end the command and start another one.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            m_meldung = QStringLiteral("Der Name „%1“ enthält Steuerzeichen.").arg(name);
            return false;
        }
    return true;
}

bool TFTPKlient::ChangeDir(const QString& verzeichnis) {
    if (!bereit(verzeichnis))
        return false;
    // m_aktuell changes only after the server accepted the folder; on failure the request's
    // message follows a German lead-in.
    const QString ziel = absolut(verzeichnis);
    tFTPAnfrage a;
    const tCurl* c = m_bibliothek;
    CURL* curl = static_cast<CURL*>(m_curl);
    // FTP changes into the folder without a transfer; SFTP lists it.
    const bool sftp = m_server->Art == tFTPArt::SFTP;
    const bool ok = ausfuehren(a, url(ziel, true), [c, curl, sftp] {
        if (sftp)
            c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, verwerfen);
        else
            c->easy_setopt(curl, CURLOPT_NOBODY, 1L);
    });
    if (!ok) {
        m_meldung =
            QStringLiteral("Das Verzeichnis „%1“ gibt es nicht oder es ist nicht zugänglich. ").arg(ziel) + m_meldung;
        return false;
    }
    m_aktuell = ziel;
    return true;
}

bool TFTPKlient::ChangeDirUp() {
    return ChangeDir(QStringLiteral(".."));
}

bool TFTPKlient::MakeDir(const QString& verzeichnis) {
    if (!bereit(verzeichnis))
        return false;
    const QString ziel = absolut(verzeichnis);
    const bool sftp = m_server->Art == tFTPArt::SFTP;
    // Backslashes and double quotes are escaped for the quoted SFTP mkdir argument; the FTP MKD
    // takes the path unquoted.
    QString geschuetzt = ziel;
    geschuetzt.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    const QByteArray befehl =
        (sftp ? QString(QStringLiteral("mkdir \"") + geschuetzt + u'"') : QString(QStringLiteral("*MKD ") + ziel))
            .toUtf8();
    const tCurl* c = m_bibliothek;
    curl_slist* liste = c->slist_append(nullptr, befehl.constData());
    tFTPAnfrage a;
    CURL* curl = static_cast<CURL*>(m_curl);
    // A refused MKD would drop an FTP connection; with "*" libcurl goes on and
    // the reply tells whether the folder was made.
    bool ok = ausfuehren(a, wurzel(), [c, curl, liste] {
        c->easy_setopt(curl, CURLOPT_QUOTE, liste);
        c->easy_setopt(curl, CURLOPT_NOBODY, 1L);
    });
    // The command list is freed only after the request, as libcurl reads it during perform.
    c->slist_free_all(liste);
    // With "*" the FTP request succeeds even when MKD is refused, so the reply decides: 257 counts
    // as made, while 550 or no reply does not.
    if (ok && !sftp) {
        const QString antwort = a.antwortAuf(QStringLiteral("MKD"));
        if (!antwort.startsWith(u'2')) {
            m_meldung = QStringLiteral("Das Verzeichnis „%1“ wurde nicht angelegt. Antwort des Servers: %2")
                            .arg(ziel, antwort.isEmpty() ? QStringLiteral("keine") : antwort);
            ok = false;
        }
    } else if (!ok) {
        m_meldung = QStringLiteral("Das Verzeichnis „%1“ wurde nicht angelegt. ").arg(ziel) + m_meldung;
    }
    return ok;
}

bool TFTPKlient::hochladen(QIODevice& datei, const QString& quelle, const QString& adresse) {
    // Rewinding lets ablegen send the same device again on its second try.
    if (!datei.seek(0)) {
        m_meldung = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(quelle);
        return false;
    }
    tFTPAnfrage a;
    a.datei = &datei;
    a.quelle = quelle;
    const tCurl* c = m_bibliothek;
    CURL* curl = static_cast<CURL*>(m_curl);
    const curl_off_t groesse = datei.size();
    // The lambda takes a by reference; a outlives it, as ausfuehren returns before hochladen does.
    return ausfuehren(a, adresse, [c, curl, &a, groesse] {
        c->easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        c->easy_setopt(curl, CURLOPT_READFUNCTION, lesen);
        c->easy_setopt(curl, CURLOPT_READDATA, &a);
        c->easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, groesse);
    });
}

qint64 TFTPKlient::entfernteGroesse(const QString& adresse) {
    tFTPAnfrage a;
    const tCurl* c = m_bibliothek;
    CURL* curl = static_cast<CURL*>(m_curl);
    // A NOBODY request on a file URL makes libcurl only query the file's size.
    if (!ausfuehren(a, adresse, [c, curl] { c->easy_setopt(curl, CURLOPT_NOBODY, 1L); }))
        return -1;
    curl_off_t groesse = -1;
    // The size stays -1 when the server reports none, which ablegen accepts as no proof either
    // way.
    c->easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &groesse);
    return qint64(groesse);
}

bool TFTPKlient::Put(const QString& lokaleDatei, const QString& entfernterName) {
    if (!bereit(entfernterName))
        return false;
    QFile datei(lokaleDatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        m_meldung =
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden (%2).").arg(lokaleDatei, datei.errorString());
        return false;
    }
    return ablegen(datei, lokaleDatei, entfernterName);
}

bool TFTPKlient::Put(const QByteArray& daten, const QString& entfernterName) {
    if (!bereit(entfernterName))
        return false;
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    // The remote name takes the place of the source name in read-failure messages.
    return ablegen(puffer, entfernterName, entfernterName);
}

bool TFTPKlient::ablegen(QIODevice& datei, const QString& quelle, const QString& entfernterName) {
    // The target is the current folder plus the name, addressed absolutely.
    const QString adresse = url(m_aktuell + u'/' + entfernterName, false);
    const qint64 groesse = datei.size();
    // The server's own size of the file is the proof that all of it arrived
    // (-1: the server does not tell). A TLS 1.3 data connection can lose its
    // end when the server's late session tickets meet the client's close; a
    // second try keeps to TLS 1.2.
    qint64 angekommen = -1;
    // Example: 1000 local bytes, and the server reports 980 after an FTPS upload. The client
    // reconnects pinned to TLS 1.2, returns to the same folder and uploads again. If the size
    // differs once more, the loop stops with the incompleteness message.
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (!hochladen(datei, quelle, adresse))
            return false;
        angekommen = entfernteGroesse(adresse);
        if (angekommen < 0 || angekommen == groesse)
            return true;
        // SFTP has no TLS, and a try already on TLS 1.2 has nothing left to change, so no retry
        // follows.
        if (m_server->Art == tFTPArt::SFTP || m_hoechstensTls12)
            break;
        // Both connections anew: libcurl would go on with the TLS 1.3 control
        // connection and hand its session to the next data connection.
        const QString aktuell = m_aktuell;
        m_hoechstensTls12 = true;
        if (!anmelden())
            return false;
        // anmelden resets the current folder to the login directory, so the saved one is put back.
        m_aktuell = aktuell;
    }
    // Reached only when the reported size still differed after the last permitted try.
    m_meldung = QStringLiteral("Die Datei „%1“ ist unvollständig angekommen (%2 von %3 Bytes).")
                    .arg(entfernterName)
                    .arg(angekommen)
                    .arg(groesse);
    return false;
}
