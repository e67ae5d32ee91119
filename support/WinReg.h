#pragma once
// The per-user settings store: sections of named values (text, integer, boolean
// as 0/1), kept in one file in the user's XDG config folder.

#include "support/IniDatei.h"

#include <QString>

// The program's folder in the user's config folder (~/.config/Quorvel).
QString EinstellungsOrdner();
// The current data document of the open tournament, rewritten on every change
// for the match clock: a fixed place, whatever the tournament file is called.
QString LiveDatenDatei();

class TWinRegistry {
public:
    // keyPath names the store ("Software"); the file lives in the config folder.
    explicit TWinRegistry(const QString& keyPath);

    QString FFileName;  // the key path given at creation

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    void WriteBool(const QString& Section, const QString& Ident, bool Value);

    bool ValueExists(const QString& Section, const QString& Ident) const;

    // Several writes in a row reach the file once, when the last batch ends.
    class Stapel {
    public:
        explicit Stapel(TWinRegistry& r) : m_r(r) { ++m_r.m_stapel; }
        ~Stapel() {
            if (--m_r.m_stapel == 0)
                m_r.speichern();
        }
        Stapel(const Stapel&) = delete;
        Stapel& operator=(const Stapel&) = delete;

    private:
        TWinRegistry& m_r;
    };
    QString dateiPfad() const { return m_pfad; }

private:
    void schreiben(const QString& Section, const QString& Ident, const QString& Value);
    void speichern();
    int m_stapel = 0;

    QString m_pfad;
    TIniDatei m_daten;
    QByteArray m_geschrieben;  // the file's text as last read or written
};
