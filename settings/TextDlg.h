#pragma once
// The text window: wording and font of one text slot of the print page
// editor, with a live preview. OK writes them into the slot; the title slot
// is centred on the page and names the tournament, the first team slot's font
// goes to all team slots.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

class TDruckDlg;
class TurnierDaten;
struct tDruckText;

class TTextDlg : public TForm {
    Q_OBJECT
public:
    TTextDlg(TDienste& dienste, TurnierDaten& daten, TDruckDlg& druck);

    // The slot being edited (the print dialog's AktLabelNr).
    tDruckText* pAktiveslabel = nullptr;
    TEdit NeuerEintrag{QStringLiteral("NeuerEintrag")};
    // The preview: its caption, and its font as font string.
    TLabel TestLabel{QStringLiteral("TestLabel")};
    QString TestLabelFont;
    TLabel SchriftName{QStringLiteral("SchriftName")};
    TLabel InfoLabel{QStringLiteral("InfoLabel")};
    TButton SchriftBtn{QStringLiteral("SchriftBtn")};
    // Qt's font dialog has no colour; this button carries it.
    TButton FarbeBtn{QStringLiteral("FarbeBtn")};
    TButton OKBtn{QStringLiteral("OKBtn")};
    TButton AbbruchBtn{QStringLiteral("AbbruchBtn")};
    // The window opens at the screen's top-left corner.
    int Left = 0;
    int Top = 0;

    // Shows the window modally on a slot of the print dialog.
    void Bearbeiten(int slot);
    void FormShow() override;
    void SchriftBtnClick();
    void FarbeBtnClick();
    void OKBtnClick();

Q_SIGNALS:
    void vorschauGeaendert();

private:
    void schriftAnzeigen();
    int aktiverSlot() const;

    TurnierDaten& d;
    TDruckDlg& druck;
};
