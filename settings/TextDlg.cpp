/*
 * Edits one print slot of TDruckDlg through a working copy: Bearbeiten stores the slot number in
 * the print dialog and points pAktiveslabel at DruckTexte[slot], and FormShow loads the caption
 * and font into the preview. The edit field and both buttons change only TestLabel and
 * TestLabelFont, each change emitting vorschauGeaendert. OKBtnClick writes the copy back and marks
 * the data changed; Abbruch closes without touching the slot.
 */
#include "settings/TextDlg.h"

#include "core/TurnierDefinitionen.h"
#include "printing/DruckDlg.h"
#include "printing/DrutilsSchrift.h"

TTextDlg::TTextDlg(TDienste& ds, TurnierDaten& daten, TDruckDlg& dlg)
    : TForm(ds, QStringLiteral("TextDlg")), d(daten), druck(dlg) {
    setCaption(QStringLiteral("Text und Schrift"));
    NeuerEintrag.setMaxLength(tTurnierName::Laenge);
    TestLabel.setColor(0x00FFFF);  // yellow
    SchriftBtn.setCaption(QStringLiteral("&Schrift"));
    FarbeBtn.setCaption(QStringLiteral("&Farbe"));
    OKBtn.setCaption(QStringLiteral("&Ok"));
    AbbruchBtn.setCaption(QStringLiteral("&Abbruch"));
    NeuerEintrag.OnChange = [this] {
        TestLabel.setCaption(NeuerEintrag.Text());
        Q_EMIT vorschauGeaendert();
    };
    SchriftBtn.OnClick = [this] { SchriftBtnClick(); };
    FarbeBtn.OnClick = [this] { FarbeBtnClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    AbbruchBtn.OnClick = [this] { Close(mrCancel); };
}

int TTextDlg::aktiverSlot() const {
    return druck.AktLabelNr;
}

// Slot numbers outside 1..cAnzDruckTexte open nothing; DruckTexte is indexed by the slot number
// itself.
void TTextDlg::Bearbeiten(int slot) {
    if (slot < 1 || slot > cAnzDruckTexte)
        return;
    // Set before showing, because FormShow and OKBtnClick read the slot back through aktiverSlot.
    druck.AktLabelNr = slot;
    pAktiveslabel = &druck.DruckTexte[size_t(slot)];
    ShowModal();
}

void TTextDlg::FormShow() {
    TForm::FormShow();
    Left = Top = 0;
    if (!pAktiveslabel)
        return;
    TestLabelFont = pAktiveslabel->FontStr;
    TestLabel.setCaption(pAktiveslabel->Caption);
    NeuerEintrag.setText(pAktiveslabel->Caption);
    schriftAnzeigen();
    const int slot = aktiverSlot();
    // Team names come from the main window; only their font is set here.
    NeuerEintrag.setEnabled(slot == LTurnierName || slot == LUntertitelName || slot == LVeranstalter ||
                            slot == LFusszeile_2);
}

void TTextDlg::schriftAnzeigen() {
    // An unreadable font string falls back to a default TFont.
    const TFont f = StrToFont(TestLabelFont).value_or(TFont{});
    SchriftName.setCaption(f.Name);
    // The editor draws 2 pixels per millimetre.
    InfoLabel.setCaption(QStringLiteral("Schrifthöhe : ") +
                         QString::number(TDruckDlg::SchriftHoeheImEditor(TestLabelFont) / 2) + QStringLiteral(" mm"));
    Q_EMIT vorschauGeaendert();
}

void TTextDlg::SchriftBtnClick() {
    if (const auto wahl = dienste.plattform.SchriftDialog(TestLabelFont, true)) {
        TestLabelFont = *wahl;
        schriftAnzeigen();
    }
}

void TTextDlg::FarbeBtnClick() {
    TFont f = StrToFont(TestLabelFont).value_or(TFont{});
    // A system colour starts the dialog on black, the colour it stands for on paper.
    const TColor start = (f.Color & 0xFF000000u) ? 0 : TColor(f.Color);
    if (const auto farbe = dienste.plattform.FarbDialog(start)) {
        // Only the RGB bits are kept, so a picked colour is never read as a system colour.
        f.Color = quint32(*farbe) & 0x00FFFFFFu;
        TestLabelFont = FontToStr(f);
        schriftAnzeigen();
    }
}

void TTextDlg::OKBtnClick() {
    if (!pAktiveslabel) {
        Close(mrCancel);
        return;
    }
    const int slot = aktiverSlot();
    pAktiveslabel->Caption = TestLabel.Caption();
    pAktiveslabel->FontStr = TestLabelFont;
    if (slot == LUntertitelName)
        d.Untertitelname = TestLabel.Caption();
    if (slot == LTurnierName) {
        // Centres the title: with an editor area 400 wide and a text 120 wide, Left becomes 140.
        const int breite = TDruckDlg::TextBreiteImEditor(TestLabelFont, TestLabel.Caption());
        pAktiveslabel->Left = (cEditorBereich.width() - breite) / 2;
        d.DerTurniername = TestLabel.Caption();
    }
    // Fonts only: the team captions in those slots keep their text.
    if (slot == LMannschaft)
        for (int i = 1; i <= MaxAnzMannschaften; ++i)
            druck.DruckTexte[size_t(i)].FontStr = TestLabelFont;
    // Refreshes the print dialog's display of the slots after the write-back.
    druck.LabelInfoDarstellen();
    d.Geaendert = true;
    Close(mrOk);
}
