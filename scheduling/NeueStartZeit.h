#pragma once
// The small window in which the user replaces the kick-off text of one
// final-round game.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "support/Konventionen.h"

class TurnierDaten;

class TNeueStartZeitDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls.
    struct tKontext {
        TDienste& dienste;
        TurnierDaten& daten;
    };
    explicit TNeueStartZeitDlg(const tKontext& kontext);

    // Set by the caller: the grid and the row whose kick-off is edited.
    TStringGrid* pPlatz = nullptr;
    int AktRow = 0;
    // The new kick-off text; empty until the new-time field was changed once.
    QString NeueStartzeit;

    TLabel LabelBegegnung{QStringLiteral("LabelBegegnung")};
    TLabel LabelPlatz{QStringLiteral("LabelPlatz")};
    TDatumsFeld AdvDateTimePickerAlteZeit{QStringLiteral("AdvDateTimePickerAlteZeit")};
    TDatumsFeld AdvDateTimePickerNeueZeit{QStringLiteral("AdvDateTimePickerNeueZeit")};
    TButton BitBtnOk{QStringLiteral("BitBtnOk")};
    TButton BitBtnCancel{QStringLiteral("BitBtnCancel")};

    // The time of a kick-off text "h:mm" (leading blanks and a pitch prefix
    // allowed); 00:00 when the text holds no time.
    static TDateTime ZeitAusText(const QString& text);

    void AdvDateTimePickerNeueZeitChange();
    void FormShow() override;

private:
    tKontext kontext;
};
