#pragma once
// The tournament as it stands, for the hall: the results-page document built
// again and again (by default twice a second), compared with the last one
// and, when anything but the moment of building differs, kept, written to the
// fixed place the match clock reads (LiveDatenDatei) and reported. So every
// accepted result, final-round entry and plan computation reaches the clock
// and the results server at once, without saving the tournament.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class TAnwendung;

class TLiveDaten : public QObject {
    Q_OBJECT
public:
    // datei: where the document goes; empty: nowhere (only kept and reported).
    TLiveDaten(TAnwendung& app, const QString& datei, QObject* parent = nullptr);

    // Starts the regular check; the first runs at once.
    void Starten(int abstandMs = 500);
    void Anhalten();
    // Builds the document now; true when it changed.
    bool Pruefen();

    // The current document: UTF-8 without byte-order mark, as --export-json writes it.
    const QByteArray& Dokument() const { return m_dokument; }
    // Counts the changes; a new value means a new document.
    quint64 Stand() const { return m_stand; }
    // Why the document could not be written to its place; empty while it could.
    const QString& Fehler() const { return m_fehler; }

Q_SIGNALS:
    void geaendert();

private:
    TAnwendung& m_app;
    QString m_datei;
    QTimer m_takt;
    QByteArray m_dokument;
    QByteArray m_vergleich;  // the document without the moment of building
    quint64 m_stand = 0;
    QString m_fehler;
};

// The document with the value of "Aktualisierung" left out: what makes it new.
QByteArray OhneAktualisierung(const QByteArray& dokument);
