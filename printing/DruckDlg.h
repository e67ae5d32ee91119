#pragma once
// The print dialog's page data: the 25 text slots, the logo check boxes and
// the print choices. The tournament file reads and writes them; the page
// editor and the page renderer work on them.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

#include <array>

class TAnwendung;

// Slot numbers: 1..20 team names, then the general texts.
constexpr int cDruckTextTitel = 21;
constexpr int cDruckTextUntertitel = 22;
constexpr int cDruckTextGruppenName = 23;
constexpr int cDruckTextFusszeile1 = 24;
constexpr int cDruckTextFusszeile2 = 25;
constexpr int cAnzDruckTexte = 25;

// A text slot: caption, font (as font string) and rectangle in editor pixels.
struct tDruckText {
    QString Caption;
    QString FontStr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
};

class TDruckDlg : public TForm {
    Q_OBJECT
public:
    explicit TDruckDlg(TAnwendung& app);

    std::array<tDruckText, cAnzDruckTexte + 1> DruckTexte;  // [1..25]

    TCheckBox MitTabelle{QStringLiteral("MitTabelle")};
    TCheckBox MitErgebnissen{QStringLiteral("MitErgebnissen")};
    TCheckBox MitSpieltagListe{QStringLiteral("MitSpieltagListe")};
    TCheckBox MitSpinne{QStringLiteral("MitSpinne")};
    TCheckBox MitVLogo{QStringLiteral("MitVLogo")};
    TCheckBox MitHLogo{QStringLiteral("MitHLogo")};
    TCheckBox LogoProportional{QStringLiteral("LogoProportional")};
    TSpinEdit LogoBreite{QStringLiteral("LogoBreite")};
    TSpinEdit LogoHoehe{QStringLiteral("LogoHoehe")};
    TSpinEdit DruckAnzahl{QStringLiteral("DruckAnzahl")};
    TButton DruckBtn{QStringLiteral("DruckBtn")};
    TButton VorschauBtn{QStringLiteral("VorschauBtn")};
    TButton DefaultBtn{QStringLiteral("DefaultBtn")};
    TButton AbbruchBtn{QStringLiteral("AbbruchBtn")};
    // Row height of the team table in mm; the page planner sets it from the
    // number of matches, until then a middle value.
    int TeilnehmerZeilenhoehe = 7;
    double LogoVBreiteZuHoehe = 1.0;
    double LogoHBreiteZuHoehe = 1.0;
    bool NeuesLogo = false;

    // Default print fonts from the program settings.
    QString DefNormFont;
    QString DefNormFontBold;
    QString DefKleinFont;
    const QString DefUeberschriftFont = QStringLiteral("Matura MT Script Capitals,14,1,$00000000");

    void FormCreate() override;
    // Partial reset and the check-box texts of the mode (league or tournament).
    void FormShow() override;
    void LogoProportionalClick();
    // Full reset ("Default" button, creation) or the partial one of every show.
    void DefaultEinstellungen(bool voll);
    // The picture dialog for a logo; the chosen full path or nothing.
    std::optional<QString> LogoDateiDialog(const QString& titel, const QString& vorgabe);

private:
    TAnwendung& app;
};

// Writes the program's own background picture to pfad when it is missing.
bool WasserzeichenBereitstellen(const QString& pfad);
