/*
 * Holds the final standings list and its window. Entry 0 is the tournament name and entries 1..n
 * are the places. Every change that alters an entry is reported through melden, directly or via
 * aendern. The window starts with 18 numbered places. TeilnehmerzahlSetzen then fits the list to
 * the team count, derives the height and sets initialisiert, which FormCreate and
 * EndergebnisInitialisieren clear again.
 */
#include "finals/Endergebnis.h"

#include <cmath>

void TEndstandListe::setEintrag(int i, const QString& text) {
    // An index outside the list or an unchanged text returns early, so no change is reported.
    if (i < 0 || i >= m_eintraege.size() || m_eintraege[i] == text)
        return;
    m_eintraege[i] = text;
    melden();
}

void TEndstandListe::setEintraege(const QStringList& eintraege) {
    aendern(m_eintraege, eintraege);
}

void TEndstandListe::Hinzufuegen(const QString& text) {
    m_eintraege << text;
    melden();
}

void TEndstandListe::LetztenLoeschen() {
    if (m_eintraege.isEmpty())
        return;
    m_eintraege.removeLast();
    melden();
}

void TEndstandListe::setSchriftgroesse(int groesse) {
    aendern(m_schriftgroesse, groesse);
}

TEndergebnisDlg::TEndergebnisDlg(const tKontext& a, const QString& name) : TForm(a.dienste, name), kontext(a) {
    setCaption(QStringLiteral("Endstand"));
    // The list as it stands before the first tournament is sized.
    QStringList l{QStringLiteral("Turniername")};
    for (int i = 1; i <= 18; ++i)
        l << QString::number(i) + u':';
    TreeViewEndstand.setEintraege(l);
}

void TEndergebnisDlg::FormCreate() {
    TForm::FormCreate();
    initialisiert = false;
}

void TEndergebnisDlg::EndergebnisInitialisieren() {
    initialisiert = false;
}

void TEndergebnisDlg::TeilnehmerzahlSetzen(const QString& Turniername, int Anzahl) {
    TreeViewEndstand.setEintrag(0, Turniername);
    // A negative count becomes zero, which leaves only the title entry.
    const int soll = qMax(0, Anzahl);
    // Entry 0 is the title, so the place count is Anzahl() - 1. From the starting 19 entries and
    // Anzahl 12, seven entries are removed; growing adds "Neu" entries.
    while (TreeViewEndstand.Anzahl() - 1 < soll)
        TreeViewEndstand.Hinzufuegen(QStringLiteral("Neu"));
    while (TreeViewEndstand.Anzahl() - 1 > soll)
        TreeViewEndstand.LetztenLoeschen();
    // Halves go to the even neighbour: 11 entries give 182 pixels, 13 give 214.
    ClientHeight = int(std::nearbyint(TreeViewEndstand.Anzahl() * cZeilenHoehe));
    initialisiert = true;
    Q_EMIT groesseGeaendert();
}

void TEndergebnisDlg::FormDblClick() {
    // Opens the second standings window only while the first one is visible.
    if (kontext.EndergebnisDlg->Visible() && kontext.EndergebnisDlg2)
        kontext.EndergebnisDlg2->Show();
}

bool TEndergebnisDlg::TreeViewEndstandKeyDown(bool vonListeOderFenster, int taste) {
    // Keys from anywhere else are never swallowed.
    if (!vonListeOderFenster)
        return false;
    const int groesse = TreeViewEndstand.Schriftgroesse();
    // Page Up is swallowed even at the limit. Starting at 10, four presses reach 14 and further
    // presses change nothing. Page Down works the same way down to 8.
    if (taste == cTasteBildAuf) {
        if (groesse < 14)
            TreeViewEndstand.setSchriftgroesse(groesse + 1);
        return true;
    }
    if (taste == cTasteBildAb) {
        if (groesse > 8)
            TreeViewEndstand.setSchriftgroesse(groesse - 1);
        return true;
    }
    return false;
}
