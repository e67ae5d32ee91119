#pragma once
// In-memory INI document with the Windows profile rules: case-insensitive
// section and key names, first match wins, values stripped of blanks and one
// pair of enclosing quotes, unknown lines kept as they are.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

class TIniDatei {
public:
    enum class Kodierung { Cp1252, Utf16LE, Utf16BE, Utf8Bom };

    TIniDatei() { m_sektionen.append(Sektion{}); }

    // Missing, unreadable or garbage files give an empty document (never fails).
    static TIniDatei lesen(const QString& pfad);
    static TIniDatei ausBytes(const QByteArray& bytes);

    // Value without stripping the caller's size; false if section or key is missing.
    bool wert(const QString& sektion, const QString& schluessel, QString& ergebnis) const;
    bool hatSektion(const QString& sektion) const;
    // Every value a lookup finds, as (lower-case section, lower-case key, value),
    // sorted by section and key.
    struct Wert {
        QString sektion, schluessel, wert;
        bool operator==(const Wert&) const = default;
    };
    QVector<Wert> alleWerte() const;
    void setzen(const QString& sektion, const QString& schluessel, const QString& wert);

    // New text, in this document's encoding (cp1252 or, when a character does not
    // fit, UTF-16 with BOM), with CR LF line ends.
    QByteArray alsBytes() const;
    // Atomic: written to a temporary file in the same folder, then renamed.
    // With nurBesitzer the file is readable and writable by its owner only,
    // from the first byte on.
    bool speichern(const QString& pfad, QString* fehler = nullptr, bool nurBesitzer = false) const;

    Kodierung kodierung() const { return m_kodierung; }
    bool geaendert() const { return m_geaendert; }
    void alsGespeichertMarkieren() { m_geaendert = false; }

private:
    struct Eintrag {
        QString zeile;       // the raw line, or "key=value" for written entries
        QString schluessel;  // lower-case key; empty for lines that are no key
        int wertAb = -1;     // index of the first character after '='
    };
    struct Sektion {
        QString kopf;  // raw header line; empty for the lines before the first section
        QVector<Eintrag> eintraege;
        QHash<QString, int> index;  // lower-case key -> first entry
    };

    static QString dekodieren(const QByteArray& bytes, Kodierung& kodierung);
    // Trimmed and lower case: the form names are compared in.
    static QString normiert(QStringView s);
    // The same for one lookup, without a copy on the heap for ASCII names:
    // the string refers to the buffer and lives no longer than it.
    class Suchname {
    public:
        QString text(QStringView s);

    private:
        QVarLengthArray<char16_t, 64> m_puffer;
    };
    void zeileAnfuegen(QStringView zeile);

    QVector<Sektion> m_sektionen;
    QHash<QString, int> m_sektionsIndex;  // lower-case name -> first section
    Kodierung m_kodierung = Kodierung::Cp1252;
    bool m_geaendert = false;
};
