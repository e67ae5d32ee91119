#pragma once
// Benchmarks run in a temporary HOME: documents, settings store and log never
// touch the real user's files.

#include <QByteArray>
#include <QDir>
#include <QString>

inline void BenchHomeEinrichten(const QString& home) {
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // A first start reports the new log folder; a measured run is a later one.
    QDir().mkpath(home + QStringLiteral("/Documents/Quorvel/Log"));
}
