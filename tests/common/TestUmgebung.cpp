/*
 * Points HOME and the XDG config, data and state folders at a temporary directory for each test.
 * Also provides helpers for paths below that directory and for reading or writing whole files.
 */
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void TTestMitHome::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_STATE_HOME", (m_home.path() + QStringLiteral("/.local/state")).toUtf8());
    // Unset so that no documents folder inherited from the environment is used.
    qunsetenv("XDG_DOCUMENTS_DIR");
}

void TTestMitHome::TearDown() {}

QString TTestMitHome::datei(const QString& relativ) const {
    const QString pfad = m_home.path() + u'/' + relativ;
    // Creates the parent folders but not the file, so the returned path can be written at once.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    return pfad;
}

QString TestDaten(const QString& name) {
    return QStringLiteral(TURNIER_TESTDATEN) + u'/' + name;
}

QByteArray DateiLesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // A file that cannot be opened and a write of fewer bytes than given both return false.
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}
