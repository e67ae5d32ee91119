/*
 * Fetches a URL into memory with the run-time-loaded libcurl. Only after a successful transfer is
 * the body written next to the given file name, under a .txt extension. A failure to load libcurl
 * or to write the file is logged; a failed transfer only returns false.
 */
#include "support/Curl.h"
#include "support/Dienste.h"
#include "support/INITTools.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Write callback: appends each chunk to the QByteArray given as CURLOPT_WRITEDATA. Returning the
// full byte count tells libcurl the chunk was taken.
size_t sammeln(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    static_cast<QByteArray*>(ziel)->append(daten, qsizetype(groesse * anzahl));
    return groesse * anzahl;
}

}  // namespace

bool GetMyInternetFile(TDienste& d, const QString& URLofFile, const QString& FileName, const QString& ProxyName,
                       int PortNr) {
    QString fehler;
    const tCurl* c = CurlLaden(&fehler);
    if (!c) {
        d.Log(QStringLiteral("INITTools"), QStringLiteral("GetMyInternetFile: ") + fehler);
        return false;
    }
    const QFileInfo info(FileName);
    // Example: FileName /tmp/neu.zip gives /tmp/neu.txt; completeBaseName keeps inner dots, so
    // a.b.zip becomes a.b.txt.
    const QString ziel = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".txt");

    CURL* curl = c->easy_init();
    if (!curl)
        return false;
    QByteArray antwort;
    const QByteArray url = URLofFile.toUtf8();
    const QByteArray proxy = (ProxyName + u':' + QString::number(PortNr)).toUtf8();
    const QByteArray agent = QFileInfo(ProgrammOrdner()).fileName().toUtf8() + "Quorvel";
    curl_slist* kopf = c->slist_append(nullptr, "Cache-Control: no-cache");
    kopf = c->slist_append(kopf, "Pragma: no-cache");
    c->easy_setopt(curl, CURLOPT_URL, url.constData());
    c->easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    c->easy_setopt(curl, CURLOPT_HTTPHEADER, kopf);
    c->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // HTTP status codes of 400 and above count as a failed transfer, so an error page is never
    // saved.
    c->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    c->easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    c->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    c->easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, sammeln);
    c->easy_setopt(curl, CURLOPT_WRITEDATA, &antwort);
    // A port of 0 means no proxy; the proxy text is built either way but handed to libcurl only
    // here.
    if (PortNr != 0)
        c->easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
    const CURLcode rc = c->easy_perform(curl);
    c->slist_free_all(kopf);
    c->easy_cleanup(curl);
    // Nothing is written when the address could not be reached.
    if (rc != CURLE_OK)
        return false;

    // QSaveFile writes to a temporary file and replaces ziel only on commit, so a partial write
    // leaves an earlier file in place.
    QSaveFile f(ziel);
    if (!f.open(QIODevice::WriteOnly) || f.write(antwort) != antwort.size() || !f.commit()) {
        d.Log(QStringLiteral("INITTools"), QStringLiteral("GetMyInternetFile: IOResult=") +
                                               QString::number(int(f.error())) + u'/' + ziel +
                                               QStringLiteral(" kann nicht geöffnet werden!"));
        return false;
    }
    return true;
}
