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
    // The same in a section found before: its number (-1 for none) stays valid
    // until a value is set.
    int sektionsNummer(const QString& sektion) const;
    bool wert(int sektionsNummer, const QString& schluessel, QString& ergebnis) const;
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
    // A name as the index compares it (trimmed, lower case). It views text that
    // the document keeps: its lower-case copy of the file, or m_namen.
    struct Name {
        QStringView text;
        bool operator==(const Name& n) const { return text == n.text; }
        // A member of Name: GCC lets the hash, Name's friend, reach no private member of TIniDatei.
        static size_t streuwert(QStringView name, size_t seed) noexcept;
        friend size_t qHash(const Name& n, size_t seed) noexcept { return streuwert(n.text, seed); }
    };
    // A line read from the file is a piece of m_text: a file of two thousand
    // lines is one allocation, not two thousand.
    struct Eintrag {
        qsizetype ab = 0;
        qsizetype laenge = 0;
        QString geschrieben;  // the line "key=value" once written (or blank) here
        bool eigen = false;   // the line is geschrieben, not a piece of m_text
        int wertAb = -1;      // index of the first character after '='; -1 for lines that are no key
    };
    struct Sektion {
        QString kopf;  // raw header line; empty for the lines before the first section
        QVector<Eintrag> eintraege;
        QHash<Name, int> index;  // key -> first entry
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
    QStringView zeile(const Eintrag& e) const {
        return e.eigen ? QStringView(e.geschrieben) : QStringView(m_text).mid(e.ab, e.laenge);
    }
    // The index name of a piece of m_text.
    Name nameAusText(QStringView teil);
    // A name the document keeps for its index from now on.
    Name eigenerName(const QString& normiertername);
    // True when the line is a section header and opened a section.
    bool zeileAnfuegen(qsizetype ab, qsizetype laenge);

    QString m_text;          // the file as read; never changed, the entries view it
    QString m_klein;         // m_text with ASCII letters in lower case: the names read view it
    QList<QString> m_namen;  // other names in the index (non-ASCII, written)
    QVector<Sektion> m_sektionen;
    QHash<Name, int> m_sektionsIndex;  // name -> first section
    Kodierung m_kodierung = Kodierung::Cp1252;
    bool m_geaendert = false;
};
