#pragma once
// libcurl, loaded when the first transfer needs it: linked, it and the
// libraries it pulls in (TLS, Kerberos, LDAP, SSH …) would cost every start
// of the program. Only its types and constants come from the header.

#include <curl/curl.h>
#include <QString>
#include <optional>

// The functions of libcurl this program calls.
struct tCurl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// The library the program uses.
inline constexpr const char* cCurlBibliothek = "libcurl.so.4";

// Loads the library file (a name the dynamic loader looks up, or a path) and
// finds every function, without the process-wide set-up. No value, and the
// German reason, when the file cannot be loaded or lacks a function.
std::optional<tCurl> CurlBibliothekOeffnen(const char* datei, QString* fehler = nullptr);

// libcurl after its process-wide set-up, done once for the whole run (and
// undone at its end); every transfer starts here. Null, and the German
// reason, when the library cannot be loaded: each later call says the same.
const tCurl* CurlLaden(QString* fehler = nullptr);
