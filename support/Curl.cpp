/*
 * Loads libcurl at run time, looks up each function the program calls into a tCurl, and does the
 * library's process-wide set-up once. CurlBibliothekOeffnen only loads the library and looks up
 * the functions, and reports the first failure as a German sentence. CurlLaden wraps it in a
 * function-local static, so the first caller triggers loading and curl_global_init. Every later
 * caller gets the same pointer or the same stored reason. The static's destructor runs
 * curl_global_cleanup at process exit.
 */
#include "support/Curl.h"

#include <dlfcn.h>

namespace {

// Stores the symbol in ziel and, when it is absent, its name in fehlt. The bool return lets
// callers chain lookups with &&, so the first missing function stops the search and is the one
// reported.
template <class F>
bool finden(void* bibliothek, const char* name, F& ziel, QString& fehlt) {
    // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
    ziel = reinterpret_cast<F>(dlsym(bibliothek, name));
    if (!ziel)
        fehlt = QString::fromLatin1(name);
    return ziel != nullptr;
}

QString grund(const char* datei, const QString& ursache) {
    return QStringLiteral(
               "Die Bibliothek libcurl (%1) kann nicht geladen werden: %2. Ohne sie sind Hochladen und "
               "Update-Prüfung nicht möglich; bitte das Paket libcurl4 installieren.")
        .arg(QString::fromLocal8Bit(datei), ursache);
}

struct tCurlGlobal {
    std::optional<tCurl> curl;
    QString fehler;

    tCurlGlobal() {
        curl = CurlBibliothekOeffnen(cCurlBibliothek, &fehler);
        // A library that loads but fails its global set-up counts as unusable: the tCurl is
        // dropped, so CurlLaden hands out null with this reason.
        if (curl && curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            fehler = grund(cCurlBibliothek, QStringLiteral("die Einrichtung ist fehlgeschlagen"));
            curl.reset();
        }
    }
    // The library stays loaded: TLS libraries below it may still run exit handlers.
    ~tCurlGlobal() {
        if (curl)
            curl->global_cleanup();
    }
};

}  // namespace

std::optional<tCurl> CurlBibliothekOeffnen(const char* datei, QString* fehler) {
    // RTLD_NOW resolves every symbol at load time, so a broken library fails here and not during a
    // transfer. RTLD_LOCAL keeps its symbols out of the global namespace.
    void* bibliothek = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) {
        if (fehler) {
            const char* ursache = dlerror();
            *fehler = grund(datei, ursache ? QString::fromLocal8Bit(ursache) : QStringLiteral("unbekannter Fehler"));
        }
        return std::nullopt;
    }
    tCurl c;
    QString fehlt;
    const bool alle = finden(bibliothek, "curl_global_init", c.global_init, fehlt) &&
                      finden(bibliothek, "curl_global_cleanup", c.global_cleanup, fehlt) &&
                      finden(bibliothek, "curl_easy_init", c.easy_init, fehlt) &&
                      finden(bibliothek, "curl_easy_setopt", c.easy_setopt, fehlt) &&
                      finden(bibliothek, "curl_easy_perform", c.easy_perform, fehlt) &&
                      finden(bibliothek, "curl_easy_getinfo", c.easy_getinfo, fehlt) &&
                      finden(bibliothek, "curl_easy_reset", c.easy_reset, fehlt) &&
                      finden(bibliothek, "curl_easy_cleanup", c.easy_cleanup, fehlt) &&
                      finden(bibliothek, "curl_easy_strerror", c.easy_strerror, fehlt) &&
                      finden(bibliothek, "curl_slist_append", c.slist_append, fehlt) &&
                      finden(bibliothek, "curl_slist_free_all", c.slist_free_all, fehlt);
    if (!alle) {
        if (fehler)
            *fehler = grund(datei, QStringLiteral("die Funktion %1 fehlt").arg(fehlt));
        // The handle is closed only on this path; after a complete load it is not stored, so the
        // library is never unloaded.
        dlclose(bibliothek);
        return std::nullopt;
    }
    return c;
}

const tCurl* CurlLaden(QString* fehler) {
    // The only process-wide state besides the signal pipe of --serve: libcurl
    // wants its set-up once per process, before any thread uses it.
    static const tCurlGlobal global;
    if (!global.curl && fehler)
        *fehler = global.fehler;
    return global.curl ? &*global.curl : nullptr;
}
