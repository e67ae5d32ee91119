#pragma once
// The settings window: the user's program-wide settings (team 1's name, the
// organiser, pitch names, sounds, print font, hints and display options),
// kept in the settings store. The switches other windows need are bound to
// TurnierDaten::Einstellungen; they read that, not the check boxes.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"
#include "support/Klang.h"

#include <array>
#include <memory>

class TDruckDlg;
class TGrNameDlg;
class TPlattform;
class TurnierDaten;

class TEinstellDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        tNachbar<TDruckDlg> DruckDlg;
        tNachbar<TGrNameDlg> GrNameDlg;
    };
    explicit TEinstellDlg(const tKontext& kontext);
    ~TEinstellDlg() override;

    TEdit DefaultMannschaft{QStringLiteral("DefaultMannschaft")};
    TEdit NameVeranstalter{QStringLiteral("NameVeranstalter")};
    TEdit Platz1aEdit{QStringLiteral("Platz1aEdit")};
    TEdit Platz1bEdit{QStringLiteral("Platz1bEdit")};
    TEdit Platz2aEdit{QStringLiteral("Platz2aEdit")};
    TEdit Platz2bEdit{QStringLiteral("Platz2bEdit")};
    TEdit Platz3aEdit{QStringLiteral("Platz3aEdit")};
    TEdit Platz3bEdit{QStringLiteral("Platz3bEdit")};
    TEdit Platz4aEdit{QStringLiteral("Platz4aEdit")};
    TEdit Platz4bEdit{QStringLiteral("Platz4bEdit")};
    TEdit Platz5aEdit{QStringLiteral("Platz5aEdit")};
    TEdit Platz5bEdit{QStringLiteral("Platz5bEdit")};
    // The ten pitch fields in the order 1a, 1b, 2a, 2b, ... 5b.
    std::array<TEdit*, 10> Platzfelder();

    TCheckBox CheckBoxGruppeAuf1Platz{QStringLiteral("CheckBoxGruppeAuf1Platz")};

    TCheckBox CheckBoxMitSong{QStringLiteral("CheckBoxMitSong")};
    TCheckBox CheckBoxMitSpielStartSound{QStringLiteral("CheckBoxMitSpielStartSound")};
    TCheckBox CheckBoxMitSpielStoppSound{QStringLiteral("CheckBoxMitSpielStoppSound")};
    TCheckBox CheckBoxMitSchlussMinutenSound{QStringLiteral("CheckBoxMitSchlussMinutenSound")};
    TButton SongBtn{QStringLiteral("SongBtn")};
    TButton SpielStartSoundBtn{QStringLiteral("SpielStartSoundBtn")};
    TButton SpielStoppSoundBtn{QStringLiteral("SpielStoppSoundBtn")};
    TButton SchlussMinutenSoundBtn{QStringLiteral("SchlussMinutenSoundBtn")};

    TButton FontDefBtn{QStringLiteral("FontDefBtn")};
    TCheckBox HilfeZeigen{QStringLiteral("HilfeZeigen")};
    TCheckBox CheckBox_TabHeimAusw{QStringLiteral("CheckBox_TabHeimAusw")};
    TCheckBox MitDebugFileSenden{QStringLiteral("MitDebugFileSenden")};
    TButton LogPfadBtn{QStringLiteral("LogPfadBtn")};
    TButton LogZeigenBtn{QStringLiteral("LogZeigenBtn")};
    TButton OkBtn{QStringLiteral("OkBtn")};

    // One row of the sound area: its label, switch, button, the setting it
    // changes, and the texts of its file dialog, log and messages.
    struct tKlangZeile {
        QString Label;
        TCheckBox* MitSound;
        TButton* Knopf;
        QString TurnierDaten::*Datei;
        QString DialogTitel;
        QString LogText;
        QString WelcherSound;
    };
    const std::array<tKlangZeile, 4>& KlangZeilen() const { return m_klangZeilen; }

    // The invisible media player and its hint.
    TKlangSpieler& MediaPlayer() { return *m_player; }
    QString PlayerHint;

    void FormCreate() override;
    void FormShow() override;
    void Initialisieren();
    void EinstellungenSpeichern();
    // The organiser (name from its field) and the venue into the settings store.
    void AdressenSpeichern();
    // True: play the start song; false: stop the player if it is playing.
    void PlayerTesten(bool Ausfuehren);
    void PlatznamenEintragen();
    void PlayerInitialisierenSong(const QString& WavName, const QString& WelcherSound, const TCheckBox& pMitSound,
                                  bool Abspielen);
    // The sound buttons: choose a file for row `zeile` and play it as a preview.
    void KlangWaehlen(int zeile);
    void FontDefBtnClick();
    void LogPfadBtnClick();
    void LogZeigenBtnClick();
    void OkBtnClick();

private:
    void KlangCheckBoxClick(int zeile);
    void AbspielenBeendet();
    void AbspielFehler(const TKlangFehler& f);
    // False after the warning when the file cannot be opened.
    bool OeffnenUndAbspielen(const QString& datei, const QString& welcherSound, bool abspielen);
    QString SongOrdner() const;

    tKontext kontext;
    TurnierDaten& d;
    std::unique_ptr<TKlangSpieler> m_player;
    std::array<tKlangZeile, 4> m_klangZeilen;
    QString m_spielendeDatei;
    QString m_spielenderKlang;
};
