#pragma once
// What the clock takes from the main program: the match data the main window
// keeps current in the settings store (section "Quorvel") and the whistle
// sounds chosen in the program settings. Read only; never written back.

#include <QString>
#include <QStringList>

class TWinRegistry;

inline const QString cUhrSektion = QStringLiteral("Quorvel");
constexpr int cUhrVorgabeMinuten = 10;
constexpr int cUhrMaxMinuten = 120;
constexpr int cMaxHalbzeiten = 4;

struct TUhrKlaenge {
    QString Anpfiff;
    bool MitAnpfiff = true;
    QString Schlussminute;
    bool MitSchlussminute = true;
    QString Abpfiff;
    bool MitAbpfiff = true;

    bool operator==(const TUhrKlaenge&) const = default;
};

struct TUhrDaten {
    int Spielzeit = cUhrVorgabeMinuten;       // minutes per half
    int SpielzeitEndRd = cUhrVorgabeMinuten;  // minutes per half in the final round
    int Halbzeiten = 0;                       // 0: not given (a main program of the Windows kind)
    bool ZweiPlaetze = false;
    bool EndrundeEinPlatz = false;
    QStringList Teams = {QStringLiteral("Heim"), QStringLiteral("Gast")};
    TUhrKlaenge Klaenge;
    // Keys that were missing or unusable and replaced by a default, in reading order.
    QStringList Fehlend;
    QStringList Ungueltig;

    bool operator==(const TUhrDaten&) const = default;
};

// Reads the store; missing or damaged values give the defaults above and are
// named in Fehlend/Ungueltig. songOrdner: where the program keeps its own
// whistle ("…/Quorvel/Song/").
TUhrDaten UhrDatenLesen(const TWinRegistry& store, const QString& songOrdner);

// One line for the status bar: empty when everything was there.
QString UhrDatenHinweis(const TUhrDaten& daten);

// How many clocks run side by side: two with two pitches, unless the final
// round is played on one pitch and the final round is on.
int AnzahlPlaetze(const TUhrDaten& daten, bool endrunde);
