#pragma once
// The built-in pairing orders of a single round robin (home, guest and referee
// team of every match, in group-relative numbers) and the reading of such
// order lists as the pairing matrix file holds them.

#include <QString>
#include <QStringList>

// The pairing order choices of the rules window.
constexpr int cQuorvelMatrix = 0;
constexpr int cDHB_Matrix = 1;
constexpr int cDatei_Matrix = 2;

struct tPaarungsListen {
    QString Heim;
    QString Gast;
    QString Schiri;
    int Anzahl = 0;  // first-leg matches the lists must hold
};

// The built-in lists for a group of n teams; for 6, 7 and 8 teams the handball
// variant with cDHB_Matrix. Any other size gives empty lists and Anzahl 0.
tPaarungsListen EingebautePaarungen(int n, int matrix);

// Splits an order list: entries end at a comma or a blank; blanks (every
// character up to the space) around an entry are skipped; a comma at the very
// end yields one empty final entry.
QStringList PaarungslisteZerlegen(const QString& wert);

// A decimal team number (optional sign); false for an empty or non-numeric entry.
bool PaarungsEintragLesen(const QString& eintrag, int& wert);

// The pairing matrix file: section "Spielmatrix", keys "Heim"+n, "Gast"+n and
// "Schiri"+n; the plan reads at most cMatrixWertLaenge characters of a value.
constexpr int cMatrixWertLaenge = 99;
QString MatrixSektion();
enum class tMatrixListe { Heim, Gast, Schiri };
QString MatrixSchluessel(tMatrixListe liste, int n);

// The three lists for n teams as the plan takes them from the matrix file: each
// value cut to cMatrixWertLaenge characters, the built-in list (cut as well)
// where a key is missing. Anzahl is the built-in count the lists must match.
tPaarungsListen MatrixDateiLesen(const QString& datei, int n, const tPaarungsListen& eingebaut);
