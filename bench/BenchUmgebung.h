#pragma once
// Benchmarks run in a temporary HOME: documents, settings store and log never
// touch the real user's files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

inline void BenchHomeEinrichten(const QString& home) {
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_STATE_HOME", (home + QStringLiteral("/.local/state")).toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // Benchmarks live below the build folder, the modules beside the program.
    qputenv("QUORVEL_MODULORDNER", TURNIER_MODULORDNER);
    // A first start reports the new log folder; a measured run is a later one.
    QDir().mkpath(home + QStringLiteral("/Documents/Quorvel/Log"));
}

// The run count: the first argument (at least 1), else the bench's own.
inline int Laeufe(int argc, char** argv, int vorgabe) {
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : vorgabe;
}

// A bench of the whole program: a temporary HOME and QtGui offscreen, because
// the windows lay out and print with font measures.
class TBenchGui {
public:
    TBenchGui(int& argc, char** argv) : m_qapp((einrichten(m_home), argc), argv) {}
    // A file in the temporary HOME.
    QString pfad(const QString& name) const { return m_home.path() + u'/' + name; }

private:
    static void einrichten(const QTemporaryDir& home) {
        BenchHomeEinrichten(home.path());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir m_home;
    QGuiApplication m_qapp;
};

// With a folder as second argument, the bench leaves its files there to be looked at.
inline void DateienAblegen(int argc, char** argv, std::initializer_list<QString> dateien) {
    if (argc <= 2)
        return;
    const QString ordner = QString::fromLocal8Bit(argv[2]) + u'/';
    for (const QString& f : dateien) {
        const QString ziel = ordner + QFileInfo(f).fileName();
        QFile::remove(ziel);
        QFile::copy(f, ziel);
    }
}
