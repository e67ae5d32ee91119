#pragma once
// The rules window: points for win and draw, the tie-break criteria, the
// scoring unit, the rule note and the choice of the pairing matrix.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "results/Platzierung.h"
#include "scheduling/Paarungstabellen.h"

class TIniSitzung;
class TPlattform;
class TurnierDaten;

constexpr int cnachDFBRegeln = 0;
constexpr int cnachVeranstalterRegeln = 1;
constexpr int cnachDFBRegelnDV = 2;

class TRegelnDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls.
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
    };
    explicit TRegelnDlg(const tKontext& kontext);

    TRadioGroup Regeln{QStringLiteral("Regeln")};
    TCheckBox MitPunkten{QStringLiteral("MitPunkten")};
    TCheckBox MitDirektemVergleich{QStringLiteral("MitDirektemVergleich")};
    TCheckBox MitTorverhaeltnis{QStringLiteral("MitTorverhaeltnis")};
    TCheckBox Mit9_11mSchiessen{QStringLiteral("Mit9_11mSchiessen")};
    TCheckBox MitPunktdifferenz{QStringLiteral("MitPunktdifferenz")};
    TRadioGroup SiegPktGroup{QStringLiteral("SiegPktGroup")};
    TRadioGroup UnentPktGroup{QStringLiteral("UnentPktGroup")};
    TEdit BewertungsArt{QStringLiteral("BewertungsArt")};
    TEdit RegelText{QStringLiteral("RegelText")};
    TRadioGroup TurnierMatrixGroup1{QStringLiteral("TurnierMatrixGroup1")};
    TLabel LabelMatrixDatei{QStringLiteral("LabelMatrixDatei")};
    TButton SpeedButtonMatrixWaehlen{QStringLiteral("SpeedButtonMatrixWaehlen")};
    TButton SpeedButtonPaarwerk{QStringLiteral("SpeedButtonPaarwerk")};
    TButton OkBtn{QStringLiteral("OkBtn")};
    bool MatrixGeaendert = false;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void RegelnClick();
    void SiegPktGroupClick();
    void UnentPktGroupClick();
    void TurnierMatrixGroup1Click();
    void RegelnInitialisieren();
    void RegelnSpeichern(TIniSitzung& MeineDatei);
    void RegelnLaden(const TIniSitzung& MeineDatei);
    QString AktiveMatrix() const;
    // Makes the file the matrix file; a missing one falls back to the default
    // matrix. mitMatrixWahl: the fallback also selects the built-in matrix.
    void MatrixDateiEinstellen(const QString& MeineMatrixDatei, bool mitMatrixWahl = true);
    void SpeedButtonMatrixWaehlenClick();
    void SpeedButtonPaarwerkClick();
    void OkBtnClick();
    QString StandardMatrixDatei() const;

protected:
    TModalResult ModalOhneAnsicht() override { return mrOk; }

private:
    tKontext kontext;
};

// Writes the built-in pairing orders as matrix file when it is missing.
bool StandardMatrixBereitstellen(const QString& pfad);
