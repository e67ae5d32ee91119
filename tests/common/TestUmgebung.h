#pragma once
// Every test runs in its own temporary HOME: documents, settings store and log
// never touch the real user's files.

#include <gtest/gtest.h>
#include <QTemporaryDir>

class TTestMitHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString home() const { return m_home.path(); }
    // The program's documents folder, with trailing "/".
    QString myDocDir() const { return m_home.path() + QStringLiteral("/Documents/Quorvel/"); }
    // A file below the test's home (folders created).
    QString datei(const QString& relativ) const;

private:
    QTemporaryDir m_home;
};

// Path of a fixture in tests/data.
QString TestDaten(const QString& name);
// Whole file contents; empty when it cannot be read.
QByteArray DateiLesen(const QString& pfad);
// Writes the file (folders created); false when that failed.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt);
// A port on 127.0.0.1 that nobody listens on right now.
int FreierPort();
