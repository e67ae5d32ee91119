// Filling the final-round games: group places and their placeholders, the
// crosswise intermediate round, the placement games and the winners and losers
// carried forward, in the one-pitch and the two-pitch layout.

#include "core/Hauptfenster.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenKontext.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "results/Ergebniszerlegung.h"
#include "results/Tabelle.h"
#include "support/INITTools.h"

namespace {

// "  1 .Platz": the first place a game decides.
QString platzText(int platz) {
    return ergaenzen(QString::number(platz), 2, u' ') + QStringLiteral(" .Platz");
}

}  // namespace

// --- results ----------------------------------------------------------------------------------

TEndrundenDlg::tErgebnis TEndrundenDlg::Ergebnis(TStringGrid& gitter, int zeile) {
    const tZelle schluessel = qMakePair(&gitter, zeile);
    if (m_fuellen) {
        const auto it = m_ergebnisse.constFind(schluessel);
        if (it != m_ergebnisse.constEnd())
            return *it;
    }
    tErgebnis e;
    const QString text = gitter.Cells(cEndrundeErgebnis, zeile);
    e.gueltig = ErgebnissZerlegen(dienste, text, e.heim, e.gast, &e.elf);
    if (e.gueltig) {
        m_gueltigeTexte.insert(schluessel, text);
    } else if (!text.trimmed().isEmpty()) {
        const QString alt = m_gueltigeTexte.value(schluessel);
        gitter.setCells(cEndrundeErgebnis, zeile, alt);
        e.gueltig = ErgebnisLesen(alt, e.heim, e.gast, &e.elf);
    } else {
        m_gueltigeTexte.remove(schluessel);
    }
    if (m_fuellen)
        m_ergebnisse.insert(schluessel, e);
    return e;
}

// A draw without shoot-out counts as a win of the second team.
QString TEndrundenDlg::Sieger(const TStringGrid& gitter, int zeile, const tErgebnis& e) {
    return gitter.Cells(HeimKommtWeiter(e.heim, e.gast, e.elf) ? cEndrundeAusGr1 : cEndrundeAusGr2, zeile);
}

QString TEndrundenDlg::Verlierer(const TStringGrid& gitter, int zeile, const tErgebnis& e) {
    return gitter.Cells(HeimKommtWeiter(e.heim, e.gast, e.elf) ? cEndrundeAusGr2 : cEndrundeAusGr1, zeile);
}

// --- marks ------------------------------------------------------------------------------------

bool TEndrundenDlg::IstTeam(const QString& name) const {
    for (int i = 1; i <= qMin(d.Teilnehmer, MaxAnzMannschaften); ++i)
        if (d.TeamName(i) == name)
            return true;
    return false;
}

bool TEndrundenDlg::ErgebnisMarkiert(const TStringGrid& gitter, int zeile) const {
    return m_markiert.contains(qMakePair(&gitter, zeile));
}

void TEndrundenDlg::MarkierungenPruefen() {
    NeuMarkiert.clear();
    const QSet<tZelle> vorher = m_markiert;
    m_markiert.clear();
    for (TEndrundenGitter* g : Gitter()) {
        for (int r = 1; r < g->RowCount(); ++r) {
            const tZelle zelle = qMakePair(static_cast<const TStringGrid*>(g), r);
            const QPair<QString, QString> teams{g->Cells(cEndrundeAusGr1, r), g->Cells(cEndrundeAusGr2, r)};
            if (!Ergebnis(*g, r).gueltig) {
                m_teamsBeiErgebnis.remove(zelle);
                continue;
            }
            // Placeholders ("Sieger ZwR …") are no pairing yet.
            if (!IstTeam(teams.first) || !IstTeam(teams.second))
                continue;
            const auto it = m_teamsBeiErgebnis.constFind(zelle);
            if (it == m_teamsBeiErgebnis.constEnd()) {
                m_teamsBeiErgebnis.insert(zelle, teams);
                continue;
            }
            if (*it == teams)
                continue;
            m_markiert.insert(zelle);
            if (!vorher.contains(zelle))
                NeuMarkiert << g->Cells(cEndrundeSpielUm, r).trimmed() + QStringLiteral(" (") +
                                   g->Cells(cEndrundeErgebnis, r).trimmed() + QStringLiteral("): bisher ") + it->first +
                                   QStringLiteral(" - ") + it->second + QStringLiteral(", jetzt ") + teams.first +
                                   QStringLiteral(" - ") + teams.second;
        }
    }
    if (m_markiert != vorher)
        Q_EMIT markierungGeaendert();
}

void TEndrundenDlg::Bestaetigen(TStringGrid& gitter, int zeile) {
    const tZelle zelle = qMakePair(static_cast<const TStringGrid*>(&gitter), zeile);
    m_teamsBeiErgebnis.remove(zelle);
    if (m_markiert.remove(zelle))
        Q_EMIT markierungGeaendert();
    MarkierungenPruefen();
}

void TEndrundenDlg::ZellenzustandVergessen() {
    m_gueltigeTexte.clear();
    m_teamsBeiErgebnis.clear();
    m_remisErklaert.clear();
    NeuMarkiert.clear();
    if (!m_markiert.isEmpty()) {
        m_markiert.clear();
        Q_EMIT markierungGeaendert();
    }
}

// --- group places -------------------------------------------------------------------------------

bool TEndrundenDlg::NochKeinVorrundenSpiel() const {
    return !kontext.ErgebnisListeDlg || kontext.ErgebnisListeDlg->NochKeinVorrundenSpiel;
}

QString TEndrundenDlg::TeamAusGruppe(bool gruppeB, int platz, bool zwischenrunde) const {
    if (NochKeinVorrundenSpiel()) {
        const QString gruppe = gruppeB ? QStringLiteral("VorR. Gruppe B") : QStringLiteral("VorR. Gruppe A");
        return QString::number(platz) + (zwischenrunde ? QStringLiteral(".") : QStringLiteral(". ")) + gruppe;
    }
    // The standings window lists group A first, then group B.
    const int zeile = gruppeB ? d.Turniergruppe[1].GruppenTeilnehmer + platz : platz;
    if (!kontext.TabelleDlg || zeile < 1 || zeile > MaxAnzMannschaften)
        return QString();
    return kontext.TabelleDlg->TabellenInhalt[zeile].Name->Caption();
}

// --- intermediate round ---------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen_InZwischenrundenTabelle() {
    NochKeinZwiRundenSpiel = true;
    QList<TStringGrid*> gitter{&ZwrPlatz1};
    if (ZweiPlatzLayout())
        gitter << &ZwrPlatz2;
    for (TStringGrid* g : gitter)
        for (int r = 1; r < g->RowCount(); ++r)
            if (Ergebnis(*g, r).gueltig)
                NochKeinZwiRundenSpiel = false;

    // Places t and t - 1 of the two groups meet crosswise, from the last pair
    // of places down to places 2 and 1.
    const int N = d.ZwischenrundeBisPlatz;
    for (int k = 4; k <= N; k += 4) {
        const int t = 2 * ((N - k + 4) / 4);
        TStringGrid* g = nullptr;
        int z = 0;
        ZwischenrundenSpiel(k, g, z, false);
        g->setCells(cZwrAusGr1, z, TeamAusGruppe(false, t, true));
        g->setCells(cZwrAusGr2, z, TeamAusGruppe(true, t - 1, true));
        ZwischenrundenSpiel(k, g, z, true);
        g->setCells(cZwrAusGr1, z, TeamAusGruppe(false, t - 1, true));
        g->setCells(cZwrAusGr2, z, TeamAusGruppe(true, t, true));
    }
}

// --- final-round grids ------------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen_1Platz() {
    TeamsEintragen_1Platz_MitPlatzierungsspiele();
}

void TEndrundenDlg::TeamsEintragen_2Plaetze() {
    TeamsEintragen_2Plaetze_MitPlatzierungsspiele();
}

void TEndrundenDlg::ZwischenrundeWeitergeben(const std::function<std::pair<tZiel, tZiel>(int k)>& ziele) {
    // Results count only once the group places are known and some
    // intermediate game has been played.
    const bool weiter = !NochKeinVorrundenSpiel() && !NochKeinZwiRundenSpiel;
    const int N = d.ZwischenrundeBisPlatz;
    for (int k = 4; k <= N; k += 4) {
        const auto [sieger, verlierer] = ziele(k);
        for (const bool spielB : {false, true}) {
            TStringGrid* g = nullptr;
            int z = 0;
            ZwischenrundenSpiel(k, g, z, spielB);
            const int spalte = spielB ? cEndrundeAusGr2 : cEndrundeAusGr1;
            const tErgebnis e = Ergebnis(*g, z);
            const QString spiel = g->Cells(cZwrSpielUm, z);
            sieger.gitter->setCells(spalte, sieger.zeile,
                                    e.gueltig && weiter ? Sieger(*g, z, e) : QStringLiteral("Sieger ZwR ") + spiel);
            verlierer.gitter->setCells(
                spalte, verlierer.zeile,
                e.gueltig && weiter ? Verlierer(*g, z, e) : QStringLiteral("Verl. ZwR ") + spiel);
        }
    }
}

void TEndrundenDlg::TeamsEintragen_1Platz_MitPlatzierungsspiele() {
    const int RC = Platz1.RowCount();
    const int P = d.AnzPlatzierungsSpiele;
    // Row r decides places 2 (RC - r) - 1 and 2 (RC - r): the last row is the final.
    for (int r = 1; r < RC; ++r)
        Platz1.setCells(cEndrundeSpielUm, r, platzText(2 * (RC - r) - 1));
    if (MitPlatzierungsspielen() || !MitZwischenrunde()) {
        for (int p = P; p >= 1; --p) {
            const int r = P - p + 1;
            Platz1.setCells(cEndrundeAusGr1, r, TeamAusGruppe(false, p, false));
            Platz1.setCells(cEndrundeAusGr2, r, TeamAusGruppe(true, p, false));
        }
    }
    if (!MitZwischenrunde())
        return;
    // The winners of the games between places t and t - 1 meet for place
    // 2t - 3, the losers for place 2t - 1.
    const int N = d.ZwischenrundeBisPlatz;
    ZwischenrundeWeitergeben([&](int k) {
        const int t = 2 * ((N - k + 4) / 4);
        return std::pair{tZiel{&Platz1, RC - t + 1}, tZiel{&Platz1, RC - t}};
    });
}

void TEndrundenDlg::TeamsEintragen_2Plaetze_MitPlatzierungsspiele() {
    const int RC1 = Platz1.RowCount();
    const int RC2 = Platz2.RowCount();
    const int P = d.AnzPlatzierungsSpiele;
    // The final is the last row of pitch 1, the game for third place the last
    // row of pitch 2.
    for (int s = 1; s < RC1; ++s)
        Platz1.setCells(cEndrundeSpielUm, s, platzText(4 * (RC1 - s) - 3));
    for (int s = 1; s < RC2; ++s)
        Platz2.setCells(cEndrundeSpielUm, s, platzText(4 * (RC2 - s) - 1));
    if (MitPlatzierungsspielen()) {
        for (int c = 1; c <= P; ++c) {
            const int p = P - c + 1;
            TStringGrid& g = (P - c) % 2 == 0 ? static_cast<TStringGrid&>(Platz1) : Platz2;
            const int r = (c + 1) / 2;
            g.setCells(cEndrundeAusGr1, r, TeamAusGruppe(false, p, false));
            g.setCells(cEndrundeAusGr2, r, TeamAusGruppe(true, p, false));
        }
    }
    if (!MitZwischenrunde())
        return;
    // The winners play on pitch 1 and the losers on pitch 2.
    const int base1 = RC1 - ZwrPlatz1.RowCount() + 1;
    const int base2 = RC2 - ZwrPlatz2.RowCount() + 1;
    ZwischenrundeWeitergeben([&](int k) {
        const int q = k / 4;
        return std::pair{tZiel{&Platz1, base1 + q - 1}, tZiel{&Platz2, base2 + q - 1}};
    });
}

// --- everything ---------------------------------------------------------------------------------------

void TEndrundenDlg::TeamsEintragen() {
    // Within one refill every result cell is parsed once, so that a cell that
    // does not parse is reported once.
    const bool aussen = !m_fuellen;
    if (aussen) {
        m_fuellen = true;
        m_ergebnisse.clear();
    }
    if (MitZwischenrunde())
        TeamsEintragen_InZwischenrundenTabelle();
    if (ZweiPlatzLayout())
        TeamsEintragen_2Plaetze();
    else
        TeamsEintragen_1Platz();
    SpielanfangszeitEintragen();
    Platz1.setSelection(cEndrundeErgebnis, 1);
    if (Platz2.RowCount() > 1)
        Platz2.setSelection(cEndrundeErgebnis, 1);
    if (MitZwischenrunde()) {
        ZwrPlatz1.setSelection(cZwrErgebnis, 1);
        ZwrPlatz2.setSelection(cZwrErgebnis, 1);
    }
    EndergebnisDarstellen();
    if (aussen) {
        MarkierungenPruefen();
        m_fuellen = false;
        m_ergebnisse.clear();
    }

    TEndergebnisDlg* endstand = kontext.EndergebnisDlg.get();
    if (endstand && !endstand->Visible() && MitEndrunde()) {
        // Positions of whole windows: the frames count.
        const QRect bereich = kontext.plattform.Arbeitsbereich();
        const QMargins rahmen = kontext.plattform.Fensterrahmen();
        const int rahmenHoehe = rahmen.top() + rahmen.bottom();
        endstand->Left = bereich.right() + 1 - endstand->ClientWidth - rahmen.left() - rahmen.right();
        if (kontext.TabelleDlg && kontext.TabelleDlg->Visible())
            endstand->Top = bereich.top() + kontext.TabelleDlg->ClientHeight + rahmenHoehe;
        else
            endstand->Top = bereich.bottom() + 1 - endstand->ClientHeight - rahmenHoehe;
        if (endstand->initialisiert)
            endstand->Show();
    }
}
