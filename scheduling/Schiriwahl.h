#pragma once
// The referee window: the referee mode, the known referees (a file of their own
// in the documents folder), the referees of this tournament in rotation order,
// and the pitch-swap option for referees taken from the teams.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

#include <QStringList>

class TIniSitzung;
class THauptfenster;
class TurnierDaten;

enum SchiriListenTyp : int { keineSchiriListe = 0, SchirisVonTeams = 1, SchirisGestellt = 2 };

class TSchiriwahlDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls.
    struct tKontext {
        TDienste& dienste;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
    };
    explicit TSchiriwahlDlg(const tKontext& kontext);

    TRadioGroup SchiriAuswahl{QStringLiteral("SchiriAuswahl")};
    TListBox BekannteSchiris{QStringLiteral("BekannteSchiris")};
    TListBox AusgewaehlteSchiris{QStringLiteral("AusgewaehlteSchiris")};
    TEdit NeuerSchiriEdit{QStringLiteral("NeuerSchiriEdit")};
    TButton EintragenBtn{QStringLiteral("EintragenBtn")};
    TButton AuswaehlenBtn{QStringLiteral("AuswaehlenBtn")};
    TButton UpBtn{QStringLiteral("UpBtn")};
    TButton DownBtn{QStringLiteral("DownBtn")};
    TButton EntfernenBtn1{QStringLiteral("EntfernenBtn1")};
    TButton EntfernenBtn2{QStringLiteral("EntfernenBtn2")};
    TCheckBox CheckBox_SchiriPlatztausch{QStringLiteral("CheckBox_SchiriPlatztausch")};
    TButton EndeBtn{QStringLiteral("EndeBtn")};

    QString SchiriDatei;
    // Set by the main window whenever its options change.
    bool TurnierAuf2Plaetzen = false;
    bool TurnierIn2Gruppen = false;
    // Rotation state of one plan computation.
    int SchiriOffset = 0;
    int naechsterSchiriPlatz1 = 0;
    int naechsterSchiriPlatz2 = 0;

    SchiriListenTyp GetmitSchiriListe() const;
    void SetmitSchiriListe(int modus);
    QStringList GetTurnierSchiris() const { return AusgewaehlteSchiris.Items(); }
    void SetTurnierSchiris(const QStringList& namen);

    void NaechsterSchiriInitialisieren(int gruppe);
    // The next name of rotation half 1 or 2. A half without names takes the
    // whole list; without any tournament referee the name is empty.
    QString NaechsterSchiri(int Platz);

    void SchiriAuswahlClick();
    void EintragenBtnClick();
    void AuswaehlenBtnClick();  // also the double click on the known list
    void UpBtnClick();
    void DownBtnClick();
    void EntfernenBtn1Click();
    void EntfernenBtn2Click();

    // Tournament file: the referee keys of sections "Schiriplan" and "Turnier".
    void SchirisSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const;
    void SchirisLaden(const QString& ProgName, const TIniSitzung& MeineDatei);

    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    // The known-referee file (SchiriDatei).
    void BekannteLesen();
    void BekannteSchreiben();

private:
    void TurnierGeaendert();
    QString naechsterAus(int& platz, int von, int bis) const;

    tKontext kontext;
};
