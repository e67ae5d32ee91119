#pragma once
// The penalty window: shoot-out goals per team, taken over by the result list
// once a second while the window is open.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <array>
#include <functional>
#include <memory>

class THauptfenster;
class TPlattform;
class TurnierDaten;

struct tElferZeile {
    std::unique_ptr<TLabel> Name;
    std::unique_ptr<TEdit> Tore;
};

class TElfmeterDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls.
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
    };
    explicit TElfmeterDlg(const tKontext& kontext);

    std::array<tElferZeile, MaxAnzMannschaften + 1> Elfer;  // [1..20]
    TButton OkBtn{QStringLiteral("OkBtn")};
    int Geaendert = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The client width the view needs for the caption in the title bar and the
    // longest team name; the name column widens to it. Unset without a view.
    std::function<int()> MindestBreite;

    void FormCreate() override;
    void FormShow() override;
    void InitialisiereLayout();
    void ElferUebernehmen();
    void ElfmeterChanged() { Geaendert = -1; }
    // Key filter of the edits: digits and Backspace only.
    void Edit1KeyPress(QChar& Key);
    void OkBtnClick();

Q_SIGNALS:
    void layoutGeaendert();

private:
    tKontext kontext;
};
