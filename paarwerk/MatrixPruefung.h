#pragma once
// The check of a pairing order: would the plan take it as it stands, is it a
// complete round robin with sound referees, and how fair is it to each team.

#include "paarwerk/Spielmatrix.h"

#include <QStringList>
#include <QVector>

// The figures of one team (group-relative number Team).
struct tTeamZahlen {
    int Team = 0;
    int Spiele = 0;
    int Heim = 0;
    int Gast = 0;
    int Schiri = 0;
    // Matches between two of its games, the fewest; -1 with fewer than two games.
    int KuerzestePause = -1;
    // How often it plays in two matches in a row.
    int Hintereinander = 0;
};

struct tPruefung {
    // Faults: the plan would not take the order, or it is no sound round robin.
    QStringList Fehler;
    // Fairness remarks; they do not make the order wrong.
    QStringList Hinweise;
    QVector<tTeamZahlen> Teams;  // one per team 1..n, from the entries that could be read
    bool inOrdnung() const { return Fehler.isEmpty(); }
};

// werte: the three values as the file holds them (home, guest, referee), when
// they differ from the table's own (a file written with blanks); their length
// is what the plan reads.
tPruefung MatrixPruefen(const tSpielmatrix& m, const QStringList& werte = {});

// The figures as lines of plain text (command line, save warning).
QStringList PruefungAlsText(const tSpielmatrix& m, const tPruefung& p);
