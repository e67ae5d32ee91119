// Placing a group's first leg: the pairing order from the built-in tables or
// the pairing matrix file, its checks, and the repetition check.

#include "scheduling/Schiriwahl.h"
#include "scheduling/Uebersicht.h"

#include <QFileInfo>

// Slots outside the table are ignored without notice; benutzt marks a slot the pairing order
// filled.
void TUebersichtDlg::SpielZuweisung(int platz, int heim, int gast, bool benutzt) {
    if (platz >= 0 && platz < int(Sortiert.size()))
        Sortiert[size_t(platz)] = tPaarungen{heim, gast, benutzt};
}

// Same bounds rule for the referee table.
void TUebersichtDlg::SchiriZuweisung(int spiel, int team) {
    if (spiel >= 0 && spiel < int(SchiriSortiert.size()))
        SchiriSortiert[size_t(spiel)].Mannschaft = team;
}

void TUebersichtDlg::SchiriPlanInitialisieren(int g) {
    // Clears entry 0 and every entry after group g's offset, so group A's referees survive group
    // B's setup: with group A at 12 games, entries 13 onward are cleared.
    LetzterSchiri = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    SchiriSortiert[0] = tSchiri{};
    for (int i = LetzterSchiri + 1; i < int(SchiriSortiert.size()); ++i)
        SchiriSortiert[size_t(i)] = tSchiri{};
}

void TUebersichtDlg::PaarungstabelleInitialisieren(int g) {
    const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    const int a = d.Turniergruppe[g].AnzahlSpiele;
    // Clears group g's first leg plus one slot beyond it, and slot 0; return-leg slots further on
    // are left for Berechnen to overwrite.
    for (int i = p + 1; i <= p + a + 1; ++i)
        SpielZuweisung(i, 0, 0, false);
    SpielZuweisung(0, 0, 0, false);
}

bool TUebersichtDlg::PaarungenSortieren(int g) {
    // The repetition flag resets only for group 1, so group 2's result is added to group 1's;
    // group 1 must be sorted first.
    if (g == 1)
        Mannschaftswiederholungen = false;
    PaarungstabelleInitialisieren(g);
    const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    if (!SpielZuweisungVorbereiten(g, p + 1, TurnierMatrixWahl()))
        return false;
    Mannschaftswiederholungen = Mannschaftswiederholungen || GibtEsWiederholungen(g);
    return true;
}

bool TUebersichtDlg::SpielZuweisungVorbereiten(int g, int ersterPlatz, int matrix) {
    const int n = d.Turniergruppe[g].GruppenTeilnehmer;
    const tPaarungsListen eingebaut = EingebautePaarungen(n, matrix);
    tPaarungsListen listen = eingebaut;
    // Only the file choice reads the matrix file, with the built-in lists as its fallback; a
    // missing file is reported and its lists emptied.
    if (matrix == cDatei_Matrix) {
        if (QFileInfo(d.MatrixDatei).isFile()) {
            listen = MatrixDateiLesen(d.MatrixDatei, n, eingebaut);
        } else {
            Fehler(QStringLiteral("Spielmatrixdatei existiert nicht: ") + d.MatrixDatei);
            listen.Heim.clear();
            listen.Gast.clear();
            listen.Schiri.clear();
        }
    }
    QStringList heim = PaarungslisteZerlegen(listen.Heim);
    QStringList gast = PaarungslisteZerlegen(listen.Gast);
    QStringList schiri = PaarungslisteZerlegen(listen.Schiri);
    const int q = eingebaut.Anzahl;
    // Each list must hold exactly the built-in count; otherwise the error is shown and the
    // built-in order is used, so the computation goes on.
    if (heim.size() != q || gast.size() != q || schiri.size() != q) {
        Fehler(QStringLiteral("Fehler in Spielmatrixdatei. Anzahl der Paarungen muss ") + QString::number(q) +
               QStringLiteral(" betragen !"));
        heim = PaarungslisteZerlegen(eingebaut.Heim);
        gast = PaarungslisteZerlegen(eingebaut.Gast);
        schiri = PaarungslisteZerlegen(eingebaut.Schiri);
    }
    // Both referee states are reset before the order is placed.
    SchiriPlanInitialisieren(g);
    kontext.SchiriwahlDlg->NaechsterSchiriInitialisieren(g);
    return SpielzuweisungAusListe(g, heim, gast, schiri, ersterPlatz);
}

bool TUebersichtDlg::SpielzuweisungAusListe(int g, const QStringList& heim, const QStringList& gast,
                                            const QStringList& schiri, int ersterPlatz) {
    // o shifts group-relative team numbers to global ones: with group A of 4 teams, group B's
    // entry 1 becomes team 5; n is the group size used in messages such as "Heim4, Spiel 3".
    const int o = d.Turniergruppe[g - 1].GruppenTeilnehmer;
    const QString n = QString::number(d.Turniergruppe[g].GruppenTeilnehmer);
    // Lists of unequal length are read only as far as the shortest.
    const int q = int(qMin(heim.size(), qMin(gast.size(), schiri.size())));
    for (int i = 0; i < q; ++i) {
        int team[3] = {0, 0, 0};
        const QString* eintraege[3] = {&heim[i], &gast[i], &schiri[i]};
        const char* schluessel[3] = {"Heim", "Gast", "Schiri"};
        for (int j = 0; j < 3; ++j) {
            const QString ort =
                QString::fromLatin1(schluessel[j]) + n + QStringLiteral(", Spiel ") + QString::number(i + 1);
            int wert = 0;
            if (!PaarungsEintragLesen(*eintraege[j], wert)) {
                Fehler(
                    QStringLiteral("Fehler in Spielmatrixdatei: \"") + *eintraege[j] + QStringLiteral("\" (") + ort +
                    QStringLiteral(") ist keine Mannschaftsnummer.\nDie Berechnung des Spielplans wurde abgebrochen."));
                return false;
            }
            // Team numbers index the team table 0..20.
            if (qint64(wert) + o < 0 || qint64(wert) + o > MaxAnzMannschaften) {
                Fehler(QStringLiteral("Fehler in Spielmatrixdatei: Die Mannschaftsnummer ") + QString::number(wert) +
                       QStringLiteral(" (") + ort + QStringLiteral(") liegt außerhalb der Mannschaften 0 bis ") +
                       QString::number(MaxAnzMannschaften) +
                       QStringLiteral(".\nDie Berechnung des Spielplans wurde abgebrochen."));
                return false;
            }
            team[j] = wert + o;
        }
        SpielZuweisung(ersterPlatz + i, team[0], team[1], true);
        SchiriZuweisung(ersterPlatz + i, team[2]);
    }
    return true;
}

bool TUebersichtDlg::GibtEsWiederholungen(int g) const {
    const int p = d.Turniergruppe[g - 1].TatsaechlicheSpielanzahl;
    const int a = d.Turniergruppe[g].AnzahlSpiele;
    // Compares each first-leg match with the next one of the same group; any shared team, such as
    // (1, 2) then (2, 3), counts, and return legs are not checked.
    for (int k = p + 1; k <= p + a - 1 && k + 1 < int(Sortiert.size()); ++k) {
        const tPaarungen& x = Sortiert[size_t(k)];
        const tPaarungen& y = Sortiert[size_t(k + 1)];
        if (x.Heim == y.Heim || x.Heim == y.Gast || x.Gast == y.Heim || x.Gast == y.Gast)
            return true;
    }
    return false;
}

int TUebersichtDlg::TurnierMatrixWahl() const {
    // Without a connected rules window, the order cQuorvelMatrix is used.
    return OnTurnierMatrixWahl ? OnTurnierMatrixWahl() : cQuorvelMatrix;
}
