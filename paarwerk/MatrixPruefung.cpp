/*
 * Checks a pairing order in stages: the group size, the number of matches, reading each cell as a
 * team number, each pairing exactly once, referees not playing in their own match, and the length
 * of each list. It then derives per-team figures and fairness remarks. Faults go to Fehler and
 * fairness remarks to Hinweise. Cells that cannot be read stay 0 in `gelesen`, and every later
 * stage skips them, so one bad cell is reported only once. PruefungAlsText turns the result into
 * lines of plain text.
 */
#include "paarwerk/MatrixPruefung.h"

#include <QMap>
#include <algorithm>

namespace {

// The index follows the cell order home, guest, referee that is used in both loops below.
QString listenName(int i) {
    static const char* const namen[3] = {"Heim", "Gast", "Schiedsrichter"};
    return QString::fromUtf8(namen[i]);
}

// For example, {3, 5, 7} gives "3, 5 und 7", {4} gives "4" and an empty list gives an empty
// string.
QString aufzaehlen(const QVector<int>& zahlen) {
    QStringList t;
    for (const int z : zahlen)
        t << QString::number(z);
    if (t.size() <= 1)
        return t.join(QString());
    const QString letzte = t.takeLast();
    return t.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte;
}

// For example, 2 gives "2-mal".
QString mal(int k) {
    return QString::number(k) + QStringLiteral("-mal");
}

}  // namespace

tPruefung MatrixPruefen(const tSpielmatrix& m, const QStringList& werte) {
    tPruefung p;
    const int n = m.n;
    // Returns with this single fault and no team figures, so PruefungAlsText then prints no table.
    if (n < cMinGruppe || n > cMaxGruppe) {
        p.Fehler << QStringLiteral("Gruppen mit %1 Mannschaften kennt der Spielplan nicht (nur 2 bis 10).").arg(n);
        return p;
    }
    const int q = SpielAnzahl(n);
    // A wrong count is reported but does not stop the check; the remaining stages still run on the
    // rows that are there.
    if (m.Spiele.size() != q)
        p.Fehler << QStringLiteral(
                        "Es sind %1 Spiele eingetragen; bei %2 Mannschaften muss jede gegen jede genau "
                        "einmal spielen, das sind %3 Spiele.")
                        .arg(m.Spiele.size())
                        .arg(n)
                        .arg(q);

    // Entries as the plan reads them; 0 where an entry is no team of the group.
    struct tGelesen {
        int team[3] = {0, 0, 0};
    };
    // One entry per row; a cell stays 0 until it reads as a valid team.
    QVector<tGelesen> gelesen(m.Spiele.size());
    for (qsizetype k = 0; k < m.Spiele.size(); ++k) {
        const tMatrixSpiel& s = m.Spiele[k];
        const QString* zellen[3] = {&s.Heim, &s.Gast, &s.Schiri};
        for (int i = 0; i < 3; ++i) {
            // Surrounding blanks are ignored, so " 3" reads like "3".
            const QString text = zellen[i]->trimmed();
            int wert = 0;
            // Each cell gives at most one fault, tested in this order: empty, not a number, no
            // team of the group.
            if (text.isEmpty())
                p.Fehler << QStringLiteral("Spiel %1: %2 fehlt.").arg(k + 1).arg(listenName(i));
            else if (!PaarungsEintragLesen(text, wert))
                p.Fehler << QStringLiteral("Spiel %1: „%2“ (%3) ist keine Mannschaftsnummer.")
                                .arg(k + 1)
                                .arg(text, listenName(i));
            else if (wert < 1 || wert > n)
                p.Fehler << QStringLiteral(
                                "Spiel %1: Mannschaft %2 (%3) gibt es nicht; die Gruppe hat die "
                                "Mannschaften 1 bis %4.")
                                .arg(k + 1)
                                .arg(wert)
                                .arg(listenName(i))
                                .arg(n);
            else
                gelesen[k].team[i] = wert;
        }
    }

    // Every pairing once, nobody against itself.
    QMap<QPair<int, int>, QVector<int>> paarungen;
    for (qsizetype k = 0; k < gelesen.size(); ++k) {
        const int h = gelesen[k].team[0], g = gelesen[k].team[1];
        // The faults for these rows were reported above, so they are only skipped here.
        if (h == 0 || g == 0)
            continue;
        if (h == g)
            p.Fehler << QStringLiteral("Spiel %1: Mannschaft %2 spielt gegen sich selbst.").arg(k + 1).arg(h);
        else
            paarungen[{qMin(h, g), qMax(h, g)}] << int(k + 1);
    }
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const QVector<int> spiele = paarungen.value({a, b});
            // For example, pairing 1–2 in matches 3 and 7 gives "kommt 2-mal vor (Spiele 3 und
            // 7)".
            if (spiele.isEmpty())
                p.Fehler << QStringLiteral("Die Paarung %1 gegen %2 fehlt.").arg(a).arg(b);
            else if (spiele.size() > 1)
                p.Fehler << QStringLiteral("Die Paarung %1 gegen %2 kommt %3 vor (Spiele %4).")
                                .arg(a)
                                .arg(b)
                                .arg(mal(int(spiele.size())), aufzaehlen(spiele));
        }

    // With two teams one of them has to referee; otherwise the referee is free.
    if (n > 2)
        for (qsizetype k = 0; k < gelesen.size(); ++k) {
            const tGelesen& s = gelesen[k];
            // A referee that could not be read (0) is skipped.
            if (s.team[2] != 0 && (s.team[2] == s.team[0] || s.team[2] == s.team[1]))
                p.Fehler << QStringLiteral("Spiel %1: Mannschaft %2 soll pfeifen, spielt aber selbst.")
                                .arg(k + 1)
                                .arg(s.team[2]);
        }

    for (int i = 0; i < 3; ++i) {
        // Each list given in werte replaces the table's own value; with only one entry, only the
        // home list is taken from werte.
        const QString wert = i < werte.size() ? werte[i] : m.Liste(tMatrixListe(i));
        if (wert.size() > cMatrixWertLaenge)
            p.Fehler << QStringLiteral(
                            "Die %1-Liste ist %2 Zeichen lang; der Spielplan liest nur %3 Zeichen und "
                            "nähme dann die eingebaute Reihenfolge.%4")
                            .arg(listenName(i))
                            .arg(wert.size())
                            .arg(cMatrixWertLaenge)
                            .arg(n == 10 ? QStringLiteral(" Bei zehn Mannschaften wird es eng: Leerzeichen "
                                                          "weglassen; „Erzeugen“ bleibt darunter.")
                                         : QString());
    }

    // Figures per team, from the entries that could be read.
    QVector<QVector<int>> plaetze(n + 1);
    // Teams is indexed by team minus one, plaetze by the team number itself, so slot 0 of plaetze
    // stays unused.
    p.Teams.resize(n);
    for (int t = 1; t <= n; ++t)
        p.Teams[t - 1].Team = t;
    for (qsizetype k = 0; k < gelesen.size(); ++k) {
        const tGelesen& s = gelesen[k];
        // A row where a team plays itself adds no games, but its referee is still counted below.
        if (s.team[0] != 0 && s.team[1] != 0 && s.team[0] != s.team[1]) {
            ++p.Teams[s.team[0] - 1].Heim;
            ++p.Teams[s.team[1] - 1].Gast;
            // Match indices are added in increasing k, so each team's list is already in order, as
            // the gaps below require.
            plaetze[s.team[0]] << int(k);
            plaetze[s.team[1]] << int(k);
        }
        if (s.team[2] != 0)
            ++p.Teams[s.team[2] - 1].Schiri;
    }
    for (tTeamZahlen& z : p.Teams) {
        const QVector<int>& pl = plaetze[z.Team];
        z.Spiele = int(pl.size());
        for (qsizetype i = 1; i < pl.size(); ++i) {
            // For example, games at indices 2 and 5 give a rest of 2; games at 3 and 4 give 0 and
            // count as back to back.
            const int pause = pl[i] - pl[i - 1] - 1;
            // The -1 from tTeamZahlen marks that no gap has been seen yet.
            z.KuerzestePause = z.KuerzestePause < 0 ? pause : qMin(z.KuerzestePause, pause);
            if (pause == 0)
                ++z.Hintereinander;
        }
    }

    QVector<int> hintereinander, ungleich;
    for (const tTeamZahlen& z : p.Teams) {
        if (z.Hintereinander > 0)
            hintereinander << z.Team;
        if (qAbs(z.Heim - z.Gast) > 1)
            ungleich << z.Team;
    }
    // Switches between singular and plural by the number of teams; the tip to use "Erzeugen" is
    // added only for n >= 5.
    if (!hintereinander.isEmpty())
        p.Hinweise << QStringLiteral("%1 %2 zweimal direkt hintereinander, ohne Pause dazwischen.%3")
                          .arg(hintereinander.size() == 1 ? QStringLiteral("Mannschaft")
                                                          : QStringLiteral("Mannschaften"),
                               aufzaehlen(hintereinander) + (hintereinander.size() == 1 ? QStringLiteral(" spielt")
                                                                                        : QStringLiteral(" spielen")),
                               n >= 5
                                   ? QStringLiteral(" Bei %1 Mannschaften lässt sich das vermeiden: „Erzeugen“.").arg(n)
                                   : QString());
    if (!ungleich.isEmpty())
        p.Hinweise << QStringLiteral(
                          "Heim- und Gastspiele sind ungleich verteilt bei %1 %2 (mehr als eines Unterschied).")
                          .arg(ungleich.size() == 1 ? QStringLiteral("Mannschaft") : QStringLiteral("den Mannschaften"),
                               aufzaehlen(ungleich));
    if (n > 2) {
        // minmax_element gives the first team with the fewest referee duties and the last team
        // with the most. For example, counts 3, 1, 2, 3 name team 2 and team 4.
        const auto [wenig, viel] =
            std::minmax_element(p.Teams.cbegin(), p.Teams.cend(),
                                [](const tTeamZahlen& a, const tTeamZahlen& b) { return a.Schiri < b.Schiri; });
        if (viel->Schiri - wenig->Schiri > 1)
            p.Hinweise << QStringLiteral(
                              "Die Schiedsrichter-Einsätze sind ungleich verteilt: Mannschaft %1 pfeift %2, "
                              "Mannschaft %3 nur %4; „Erzeugen“ verteilt sie gleich.")
                              .arg(viel->Team)
                              .arg(mal(viel->Schiri))
                              .arg(wenig->Team)
                              .arg(mal(wenig->Schiri));
    }
    return p;
}

QStringList PruefungAlsText(const tSpielmatrix& m, const tPruefung& p) {
    QStringList z;
    // The verdict depends only on Fehler; remarks in Hinweise never make it "fehlerhaft".
    z << QStringLiteral("Gruppe mit %1 Mannschaften: %2")
             .arg(m.n)
             .arg(p.inOrdnung() ? QStringLiteral("in Ordnung") : QStringLiteral("fehlerhaft"));
    for (const QString& f : p.Fehler)
        z << QStringLiteral("  Fehler: ") + f;
    for (const QString& h : p.Hinweise)
        z << QStringLiteral("  Hinweis: ") + h;
    // Teams is empty only after the size check has failed.
    if (!p.Teams.isEmpty()) {
        z << QStringLiteral("  Mannschaft  Spiele  Heim  Gast  Schiri  kürzeste Pause  hintereinander");
        // The positive field widths right-align each number under its heading, and a rest of -1
        // shows as "–".
        for (const tTeamZahlen& t : p.Teams)
            z << QStringLiteral("  %1  %2  %3  %4  %5  %6  %7")
                     .arg(t.Team, 10)
                     .arg(t.Spiele, 6)
                     .arg(t.Heim, 4)
                     .arg(t.Gast, 4)
                     .arg(t.Schiri, 6)
                     .arg(t.KuerzestePause < 0 ? QStringLiteral("–") : QString::number(t.KuerzestePause), 14)
                     .arg(t.Hintereinander, 14);
    }
    return z;
}
