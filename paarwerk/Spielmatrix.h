#pragma once
// A pairing order of one group size as the editor holds it: the matches as the
// cells of a table (home, guest, referee team), kept as text so that whatever a
// user types or a file holds can be shown and checked, and the matrix file
// these tables are read from and written to.

#include "scheduling/Paarungstabellen.h"

#include <QString>
#include <QVector>
#include <optional>

constexpr int cMinGruppe = 2;
constexpr int cMaxGruppe = 10;

struct tMatrixSpiel {
    QString Heim, Gast, Schiri;
    bool operator==(const tMatrixSpiel&) const = default;
};

struct tSpielmatrix {
    int n = 0;
    QVector<tMatrixSpiel> Spiele;

    // One of the three values as the file holds it: the entries joined by commas.
    QString Liste(tMatrixListe liste) const;
    // The table of three values, split as the plan splits them; a shorter list
    // leaves its cells empty.
    static tSpielmatrix ausListen(int n, const QString& heim, const QString& gast, const QString& schiri);
    bool operator==(const tSpielmatrix&) const = default;
};

// First-leg matches of a group of n teams (0 outside 2..10).
int SpielAnzahl(int n);

// The built-in order of the plan (cQuorvelMatrix or cDHB_Matrix).
tSpielmatrix EingebauteMatrix(int n, int matrix);

// One group size as a file holds it. Vorhanden: at least one of its three keys
// is there; a missing key stands for the built-in list, as the plan takes it,
// and is named in Fehlend.
struct tDateiMatrix {
    tSpielmatrix Matrix;
    QVector<tMatrixListe> Fehlend;
};

// Reads the full values (not cut as the plan cuts them, so that the check can
// say what is too long). nullopt when the file has no key of size n.
std::optional<tDateiMatrix> MatrixAusDatei(const QString& datei, int n);

// The sizes 2..10 the file has a key for.
QVector<int> GroessenInDatei(const QString& datei);

// Writes the three keys of each table into the file through the profile layer
// of the main program, atomically; every other key and line of the file stays
// as it was. False with a German reason when the file cannot be written (or
// exists but cannot be read, since its other content would be lost).
bool MatrizenSchreiben(const QString& datei, const QVector<tSpielmatrix>& matrizen, QString* fehler = nullptr);

// Where the editor opens and saves by default: "Spielmatrix" in the program's
// documents folder.
QString MatrixOrdner();
