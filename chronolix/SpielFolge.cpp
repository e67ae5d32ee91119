/*
 * Turns the results page's JSON into a per-pitch match plan: each group's and each final round
 * list's matches become raw entries with parsed kick-off minutes and a day count, group entries
 * lacking a team are dropped, each entry goes to pitch 1 or 2, and each pitch's list is sorted
 * into playing order. SpielFolgeZeilen formats the result as one text line per match.
 */
#include "chronolix/SpielFolge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

struct tRoh {
    TUhrSpiel spiel;
    QString platzname;
    QChar seite;  // 'A' or 'B' from the kick-off, else 0
    int minuten = -1;
    int tag = 0;  // counts up where the kick-offs of one list start again
    // 0 for group matches; from 1, the number of the final round the match came from.
    int phase = 0;
    int gruppe = 0;
};

// "9:30" or "A: 9:30" → minutes of the day; -1 when it is no time of day.
int Minuten(QString zeit) {
    // Any one-character prefix followed by ": " is cut, so "A: 9:30" becomes "9:30", 570 minutes;
    // "Tag 3" has no two parts and gives -1.
    if (zeit.size() > 3 && zeit.at(1) == u':' && zeit.at(2) == u' ')
        zeit = zeit.mid(3);
    const QStringList teile = zeit.trimmed().split(u':');
    bool h = false, m = false;
    const int stunde = teile.size() == 2 ? teile.at(0).toInt(&h) : 0;
    const int minute = teile.size() == 2 ? teile.at(1).toInt(&m) : 0;
    return h && m ? stunde * 60 + minute : -1;
}

tRoh Roh(const QJsonObject& o, int phase, int gruppe) {
    tRoh r;
    r.spiel.Zeit = o.value(QStringLiteral("Zeit")).toString().trimmed();
    r.spiel.Heim = o.value(QStringLiteral("Heim")).toString().trimmed();
    r.spiel.Gast = o.value(QStringLiteral("Gast")).toString().trimmed();
    // Any non-blank result text counts as played.
    r.spiel.Gespielt = !o.value(QStringLiteral("Ergebnis")).toString().trimmed().isEmpty();
    r.spiel.Endrunde = phase > 0;
    r.platzname = o.value(QStringLiteral("Platzname")).toString().trimmed();
    const QString& z = r.spiel.Zeit;
    if (z.size() > 3 && (z.at(0) == u'A' || z.at(0) == u'B') && z.at(1) == u':' && z.at(2) == u' ')
        r.seite = z.at(0);
    r.minuten = Minuten(z);
    r.phase = phase;
    r.gruppe = gruppe;
    return r;
}

// Within one list a kick-off earlier than the one before starts the next day.
void TageZaehlen(std::vector<tRoh>& liste) {
    int tag = 0, vorher = -1;
    for (tRoh& r : liste) {
        // Entries without a time keep the current day and do not move the comparison: 9:00, 14:00,
        // none, 9:30 gives days 0, 0, 0, 1.
        if (r.minuten >= 0 && vorher >= 0 && r.minuten < vorher)
            ++tag;
        if (r.minuten >= 0)
            vorher = r.minuten;
        r.tag = tag;
    }
}

}  // namespace

TSpielFolge SpielFolgeLesen(const QByteArray& json, QString* fehler) {
    QByteArray text = json;
    // A leading UTF-8 byte order mark is removed before parsing.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    // Only text that is no JSON object with a Gruppen array sets fehler; every later empty result
    // leaves it untouched.
    if (pe.error != QJsonParseError::NoError || !doc.isObject() ||
        !doc.object().value(QStringLiteral("Gruppen")).isArray()) {
        if (fehler)
            *fehler = QStringLiteral("keine Turnierdaten von Quorvel");
        return {};
    }
    const QJsonObject wurzel = doc.object();
    QStringList teams;
    std::vector<tRoh> gruppenSpiele, endrunde;
    int g = 0;
    for (const QJsonValue& gv : wurzel.value(QStringLiteral("Gruppen")).toArray()) {
        const QJsonObject gruppe = gv.toObject();
        for (const QJsonValue& t : gruppe.value(QStringLiteral("Teams")).toArray())
            teams << t.toString().trimmed();
        std::vector<tRoh> liste;
        for (const QJsonValue& s : gruppe.value(QStringLiteral("Ergebnisse")).toArray())
            liste.push_back(Roh(s.toObject(), 0, g));
        TageZaehlen(liste);
        gruppenSpiele.insert(gruppenSpiele.end(), liste.begin(), liste.end());
        ++g;
    }
    int runde = 1;
    // Each element of Endrunde is one round numbered from 1; each of its keys holds a list whose
    // days are counted on their own.
    for (const QJsonValue& rv : wurzel.value(QStringLiteral("Endrunde")).toArray()) {
        const QJsonObject o = rv.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            std::vector<tRoh> liste;
            for (const QJsonValue& s : it.value().toArray()) {
                tRoh r = Roh(s.toObject(), runde, 0);
                // "Sieger HF1" or an empty cell: the match is not set yet.
                if (teams.contains(r.spiel.Heim) && teams.contains(r.spiel.Gast))
                    liste.push_back(r);
            }
            TageZaehlen(liste);
            endrunde.insert(endrunde.end(), liste.begin(), liste.end());
        }
        ++runde;
    }
    // A league's match days are no kick-offs: nothing for a clock to follow.
    gruppenSpiele.erase(std::remove_if(gruppenSpiele.begin(), gruppenSpiele.end(),
                                       [](const tRoh& r) { return r.spiel.Heim.isEmpty() || r.spiel.Gast.isEmpty(); }),
                        gruppenSpiele.end());
    if (gruppenSpiele.empty() && endrunde.empty())
        return {};
    // Also true when there are no group matches; then the final round alone decides.
    const bool nurTage =
        std::all_of(gruppenSpiele.begin(), gruppenSpiele.end(), [](const tRoh& r) { return r.minuten < 0; });
    if (nurTage && endrunde.empty())
        return {};

    const QString name1 = gruppenSpiele.empty() ? endrunde.front().platzname : gruppenSpiele.front().platzname;
    // Without "A: "/"B: " the groups' pitch names decide, unless the groups
    // never play at the same time: then they take turns on one pitch.
    bool gleichzeitig = false;
    for (const tRoh& a : gruppenSpiele)
        for (const tRoh& b : gruppenSpiele)
            if (a.gruppe != b.gruppe && a.minuten >= 0 && a.minuten == b.minuten && a.tag == b.tag)
                gleichzeitig = true;
    const auto platzVon = [&](const tRoh& r) {
        if (!r.seite.isNull())
            return r.seite == u'A' ? 0 : 1;
        if (r.phase == 0 && !gleichzeitig)
            return 0;
        return r.platzname == name1 ? 0 : 1;
    };

    TSpielFolge folge;
    std::vector<std::vector<tRoh>> proPlatz(2);
    for (const auto* liste : {&gruppenSpiele, &endrunde})
        for (const tRoh& r : *liste)
            proPlatz[size_t(platzVon(r))].push_back(r);
    folge.Plaetze << (name1.isEmpty() ? QStringLiteral("Platz 1") : name1);
    // A second pitch exists only when some match went to it; its name is the first different
    // non-empty pitch name, else a default.
    if (!proPlatz[1].empty()) {
        const auto anders = std::find_if(proPlatz[1].begin(), proPlatz[1].end(),
                                         [&](const tRoh& r) { return !r.platzname.isEmpty() && r.platzname != name1; });
        folge.Plaetze << (anders != proPlatz[1].end() ? anders->platzname : QStringLiteral("Platz 2"));
    }
    for (size_t p = 0; p < size_t(folge.Plaetze.size()); ++p) {
        std::vector<tRoh>& liste = proPlatz[p];
        // Plan order: stage, day, kick-off; the document's order where times are equal or missing.
        const bool zeiten = std::all_of(liste.begin(), liste.end(), [](const tRoh& r) { return r.minuten >= 0; });
        std::stable_sort(liste.begin(), liste.end(), [zeiten](const tRoh& a, const tRoh& b) {
            // Group matches always come before final round ones; day and kick-off order only a
            // pitch whose matches all have times, and stable_sort keeps document order otherwise.
            if ((a.phase > 0) != (b.phase > 0))
                return a.phase == 0;
            if (!zeiten)
                return false;
            if (a.tag != b.tag)
                return a.tag < b.tag;
            return a.minuten < b.minuten;
        });
        std::vector<TUhrSpiel> spiele;
        for (const tRoh& r : liste)
            spiele.push_back(r.spiel);
        folge.Spiele.push_back(spiele);
    }
    return folge;
}

QStringList SpielFolgeZeilen(const TSpielFolge& folge) {
    QStringList zeilen;
    for (size_t p = 0; p < folge.Spiele.size(); ++p)
        for (const TUhrSpiel& s : folge.Spiele[p])
            zeilen << folge.Plaetze.value(qsizetype(p)) + u'\t' + s.Zeit + u'\t' + s.Heim + QStringLiteral(" – ") +
                          s.Gast;
    return zeilen;
}
