#pragma once
// The match plan the clock follows: per pitch, the matches in the order they
// are played, read from the tournament's data document (the one the results
// page shows). The main program rewrites that document at a fixed place on
// every change; the clock watches it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TUhrSpiel {
    QString Zeit;  // kick-off as it stands in the data ("9:30", "A: 10:00")
    QString Heim;
    QString Gast;
    bool Gespielt = false;  // a result is entered
    bool Endrunde = false;

    bool operator==(const TUhrSpiel&) const = default;
};

struct TSpielFolge {
    QStringList Plaetze;                         // pitch names, pitch 1 first
    std::vector<std::vector<TUhrSpiel>> Spiele;  // per pitch, in plan order

    bool Leer() const { return Spiele.empty(); }
    bool operator==(const TSpielFolge&) const = default;
};

// The document's matches per pitch. Group matches carry their pitch as "A: "
// or "B: " before the kick-off, or in the pitch name of their group; two
// groups that never kick off at the same time share one pitch. Final round
// matches count once both teams are known. Empty (and the reason in fehler)
// when the text is no data document; empty without reason when it has no plan.
TSpielFolge SpielFolgeLesen(const QByteArray& json, QString* fehler = nullptr);

// One line per match, pitch by pitch: pitch, kick-off, home – guest.
QStringList SpielFolgeZeilen(const TSpielFolge& folge);
