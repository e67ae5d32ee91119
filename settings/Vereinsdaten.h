#pragma once
// The club address book: a list of clubs with address, telephone and logo,
// and the venue of the tournament (also taken as the organiser), kept in one
// JSON file in the documents folder, independent of any tournament.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"

#include <array>
#include <optional>

class TEinstellDlg;
class TPlattform;
class TurnierDaten;

// Seven parallel lists, one entry per club.
struct tVereinsDaten {
    QStringList VereinsName, Strasse, Ort, Land, Logo, Plz, Tel;

    int Anzahl() const { return int(VereinsName.size()); }
    // The lists in the order of the address fields (settings/VereinInfo.h).
    std::array<QStringList*, 7> Listen();
    std::array<const QStringList*, 7> Listen() const;
    void Anhaengen(const tVereinInfo& verein);
    void Entfernen(int i);
    void Ersetzen(int i, const tVereinInfo& verein);
    tVereinInfo Verein(int i) const;
};

// The file's contents.
struct tVereinsdatenInhalt {
    tVereinsDaten Vereine;
    tVereinInfo Spielort;
};

// Reads the address book file format; no value (and the reason in German) when
// the text is not JSON or a member is missing or of the wrong kind.
std::optional<tVereinsdatenInhalt> VereinsdatenAusJson(const QByteArray& json, QString* grund = nullptr);
// One line of compact JSON, members in the file's order; entries without a name are left out.
QByteArray VereinsdatenAlsJson(const tVereinsDaten& vereine, const tVereinInfo& spielort);

class TVereinsdatenDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        tNachbar<TEinstellDlg> EinstellDlg;
    };
    explicit TVereinsdatenDlg(const tKontext& kontext);

    tVereinsDaten Verreinsdaten;
    QString VereinsdatenDatei;
    QString NeuesLogo;
    // The entry being corrected, or -1 while a new one is typed (or none is edited).
    int BearbeiteterEintrag = -1;

    TListe ComboBoxVereine{QStringLiteral("ComboBoxVereine")};
    TEdit Edit_Name{QStringLiteral("Edit_Name")};
    TEdit Edit_Strasse{QStringLiteral("Edit_Strasse")};
    TEdit Edit_Plz{QStringLiteral("Edit_Plz")};
    TEdit Edit_Ort{QStringLiteral("Edit_Ort")};
    TEdit Edit_Land{QStringLiteral("Edit_Land")};
    TEdit Edit_Tel{QStringLiteral("Edit_Tel")};
    TImage ImageVereinsLogo{QStringLiteral("ImageVereinsLogo")};
    TButton SpeedButton_Neu{QStringLiteral("SpeedButton_Neu")};
    TButton SpeedButton_Bearbeiten{QStringLiteral("SpeedButton_Bearbeiten")};
    TButton SpeedButton_Speichern{QStringLiteral("SpeedButton_Speichern")};
    TButton SpeedButton_Loeschen{QStringLiteral("SpeedButton_Loeschen")};
    TButton SpeedButton_LogoSuchen{QStringLiteral("SpeedButton_LogoSuchen")};
    TButton SpeedButton_Abbruch{QStringLiteral("SpeedButton_Abbruch")};
    TButton SpeedButton_Spielort{QStringLiteral("SpeedButton_Spielort")};
    TLabel Label_Spielort{QStringLiteral("Label_Spielort")};
    TLabel Label_Spielort_Vereinsname{QStringLiteral("Label_Spielort_Vereinsname")};
    TLabel Label_Spielort_Strasse{QStringLiteral("Label_Spielort_Strasse")};
    TLabel Label_Spielort_Plz{QStringLiteral("Label_Spielort_Plz")};
    TLabel Label_Spielort_Ort{QStringLiteral("Label_Spielort_Ort")};
    TLabel Label_Spielort_Land{QStringLiteral("Label_Spielort_Land")};
    TLabel Label_Spielort_TelNr{QStringLiteral("Label_Spielort_TelNr")};

    // The six fields and the venue labels in the order name, street, postcode,
    // town, country, telephone.
    std::array<TEdit*, 6> Felder();
    std::array<TLabel*, 6> SpielortLabels();

    void FormCreate() override;
    void VereinsdatenLaden();
    // False (after telling the user) when the file could not be written.
    bool VereinsdatenSpeichern();
    void ComboBoxVereineChange();
    void SpeedButton_NeuClick();
    void SpeedButton_BearbeitenClick();
    void SpeedButton_SpeichernClick();
    void SpeedButton_AbbruchClick();
    void SpeedButton_LoeschenClick();
    void SpeedButton_LogoSuchenClick();
    void SpeedButton_SpielortClick();

private:
    void NormalerZustand();
    void FelderBearbeitbar(bool ja);
    void EingabeBeginnen();
    void SpielortAnzeigen();
    void AusSpielortBeginnen();
    void BeschaedigteDateiErsetzen(const QString& grund);

    tKontext kontext;
    TurnierDaten& d;
};
