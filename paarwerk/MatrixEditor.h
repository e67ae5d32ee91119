#pragma once
// The editor without its window: the file being edited, the table of each group
// size the user looked at, what changed, and opening and saving. The window
// shows one size at a time and hands every edit here.

#include "paarwerk/MatrixPruefung.h"

#include <QSet>
#include <map>

class TMatrixEditor {
public:
    TMatrixEditor();

    int Groesse() const { return m_groesse; }
    // Shows size n: its table from the file, else the built-in order as a start.
    void GroesseSetzen(int n);
    const tSpielmatrix& Matrix() const;
    tPruefung Pruefung() const;
    // Where the shown table comes from and which sizes the file has, for the
    // window's status line.
    QString Herkunft() const;

    // Edits of the shown table.
    void ZelleSetzen(int zeile, tMatrixListe spalte, const QString& text);
    void ZeileVerschieben(int von, int nach);
    void ZeileEinfuegen(int zeile);
    void ZeileLoeschen(int zeile);
    // Replaces the shown table (built-in or generated order).
    void Fuellen(const tSpielmatrix& m);

    const QString& Datei() const { return m_datei; }
    bool Geaendert() const { return !m_geaendert.isEmpty(); }
    bool Geaendert(int n) const { return m_geaendert.contains(n); }

    // A new, empty document (no file yet).
    void Neu();
    // Takes the file as the document; a missing file is fine (it is created on
    // saving). False with a German reason when it cannot be read.
    bool Oeffnen(const QString& datei, QString* fehler = nullptr);
    // The faults of every changed size, one line each, to warn before saving.
    QStringList FehlerDerAenderungen() const;
    // Writes the changed sizes into the document's file, or, with another file,
    // every size the document holds (its file's and the edited ones) into that
    // file, which then becomes the document. Other keys and lines of the
    // target stay as they were.
    bool Speichern(const QString& datei, QString* fehler = nullptr);

private:
    QString herkunftDerTabelle() const;
    tSpielmatrix& bearbeitbar();
    void geaendert();

    QString m_datei;
    int m_groesse = 5;
    std::map<int, tSpielmatrix> m_tabellen;
    std::map<int, QVector<tMatrixListe>> m_fehlend;  // keys the file lacks, per size read from it
    QSet<int> m_ausDatei;
    QSet<int> m_geaendert;
};
