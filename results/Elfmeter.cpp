/*
 * Builds one hidden label and goal edit per possible team in FormCreate, fills the edits from the
 * team data in FormShow, and shows and places the rows of the actual participants in
 * InitialisiereLayout. ElferUebernehmen writes the edits back into each team's ElfmeterTore.
 * Geaendert is the window's own change mark: an edit sets it to -1, showing and taking over set it
 * back to 0, and the result list's timer takes over only while it is nonzero.
 */
#include "results/Elfmeter.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"

TElfmeterDlg::TElfmeterDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("ElfmeterDlg")), kontext(a) {
    setCaption(QStringLiteral("Tore beim 9/11- Meterschießen"));
    OkBtn.setCaption(QStringLiteral("   Schließen"));
    OkBtn.OnClick = [this] { OkBtnClick(); };
}

// Rows run from index 1 to MaxAnzMannschaften and index 0 stays empty; every row starts hidden at
// y 0 until InitialisiereLayout places it, and FormShow relies on these rows existing.
void TElfmeterDlg::FormCreate() {
    TForm::FormCreate();
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tElferZeile& z = Elfer[i];
        z.Name = std::make_unique<TLabel>(QStringLiteral("ElferName") + QString::number(i));
        z.Name->setGeometrie(5, 0, 190, 19);
        z.Name->setVisible(false);
        z.Tore = std::make_unique<TEdit>(QStringLiteral("ElferTore") + QString::number(i));
        z.Tore->setGeometrie(200, 0, 35, 19);
        z.Tore->setVisible(false);
        z.Tore->setHint(QStringLiteral("Anzahl der Tore, die diese Mannschaft im 9/11- Meterschießen erziehlt hat.|"));
        z.Tore->OnChange = [this] { ElfmeterChanged(); };
    }
}

void TElfmeterDlg::FormShow() {
    TForm::FormShow();
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        Elfer[i].Tore->setText(QString::number(kontext.daten.Mannschaften[i].ElfmeterTore));
    // Showing fills the edits; that is no change of the user's.
    Geaendert = 0;
}

void TElfmeterDlg::InitialisiereLayout() {
    Log(QStringLiteral("InitialisiereLayout"));
    Geaendert = 0;
    const TurnierDaten& d = kontext.daten;
    const bool zweiGruppen = kontext.daten.Parameter.ZweiGruppen;
    int letzteUnterkante = 5;
    int rechts = 5;
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        Elfer[i].Name->setCaption(d.TeamName(i));
    // The name column is at least 190 wide; with a view it takes the minimum width less 50 for
    // margins, gap and edit, so a MindestBreite of 300 gives 250.
    const int nameBreite = qMax(190, MindestBreite ? MindestBreite() - (5 + 5 + 35 + 5) : 0);
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tElferZeile& z = Elfer[i];
        const TColor farbe = d.TeamFarben[size_t(i)];
        z.Name->setColor(farbe);
        z.Tore->setColor(farbe);
        const bool sichtbar = i <= d.Teilnehmer;
        z.Name->setVisible(sichtbar);
        z.Tore->setVisible(sichtbar);
        if (!sichtbar)
            continue;
        // Rows are 19 high with one pixel between them: row 1 starts at 5 and row 2 at 25. With
        // two groups, every row past group A's participant count moves 5 further down to mark the
        // gap.
        int oben = (i - 1) * 19 + i + 4;
        if (zweiGruppen && i > d.Turniergruppe[1].GruppenTeilnehmer)
            oben += 5;
        z.Name->setGeometrie(5, oben, nameBreite, 19);
        z.Tore->setGeometrie(z.Name->Rechts() + 5, oben, 35, 19);
        letzteUnterkante = z.Tore->Unten();
        rechts = z.Tore->Rechts();
    }
    // The button spans the edits' width below the last visible row; with no visible row the start
    // values of 5 give it a width of 0.
    OkBtn.setGeometrie(5, letzteUnterkante + 5, rechts - 5, 25);
    ClientWidth = rechts + 5;
    ClientHeight = OkBtn.Unten() + 5;
    Q_EMIT layoutGeaendert();
}

void TElfmeterDlg::ElferUebernehmen() {
    bool anders = false;
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        // Only pasting can bring a non-number here; it counts as 0 like an empty edit.
        bool ok = false;
        const int wert = Elfer[i].Tore->Text().trimmed().toInt(&ok);
        int& tore = kontext.daten.Mannschaften[i].ElfmeterTore;
        // Negative or unreadable input is stored as 0. The comparison runs before the store, so
        // only a real difference marks the tournament as changed.
        anders = anders || tore != (ok && wert >= 0 ? wert : 0);
        tore = ok && wert >= 0 ? wert : 0;
    }
    // Penalty goals are stored with the tournament: taken over, they are a
    // change that closing must offer to save (and the recovery copy holds).
    if (anders)
        kontext.daten.Geaendert = true;
    Geaendert = 0;
}

void TElfmeterDlg::Edit1KeyPress(QChar& Key) {
    NurNumZeichen(kontext.plattform, Key);
}

void TElfmeterDlg::OkBtnClick() {
    ElferUebernehmen();
    Close(mrOk);
}
