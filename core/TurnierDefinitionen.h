#pragma once
// The tournament data: records, enumerations, limits and the one object that
// holds the whole tournament in memory.

#include "core/Endrunde.h"
#include "support/INITTools.h"
#include "support/Konventionen.h"
#include "support/Plattform.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class TEdit;
class TLabel;
class TWinRegistry;

// --- limits and constants ---
constexpr int MaxAnzMannschaften = 20;
constexpr int MinAnzTurnierMannschaften1Gruppe = 2;
constexpr int MaxAnzTurnierMannschaften1Gruppe = 10;
constexpr int MaxAnzTurnierMannschaften2Gruppen = 18;
constexpr int MaxGruppen = 2;
constexpr int MaxPaarungen = 380;
constexpr int MaxPaarungen1GruppeNurHinspiele = 45;
constexpr int MaxSpieltage = 38;
constexpr int MaxSchiriEinsatzMoeglich = 19;
constexpr bool UngleicheGruppen = true;
constexpr int A4Breite = 210;
constexpr int A4Hoehe = 297;
constexpr int cManuellPaarungen = 0;
constexpr int cAutoPaarungen = 1;
constexpr int cStaFeld_Update = 0;
constexpr int cStaFeld_Frei = 1;
constexpr int cStaFeld_Geaendert = 2;
constexpr int cStaFeld_MatrixDatei = 3;
constexpr int cStaFeld_Feiertage = 4;
constexpr int AnzSpieleDef2 = 1;
constexpr int AnzSpieleDef3 = 3;
constexpr int AnzSpieleDef4 = 6;
constexpr int AnzSpieleDef5 = 10;
constexpr int AnzSpieleDef6 = 15;
constexpr int AnzSpieleDef7 = 21;
constexpr int AnzSpieleDef8 = 28;
constexpr int AnzSpieleDef9 = 36;
constexpr int AnzSpieleDef10 = 45;
// Final-round grid: heading row and columns.
constexpr int cEndrundeUeberschrift = 0;
constexpr int cEndrundeZeit = 0;
constexpr int cEndrundeSpielUm = 1;
constexpr int cEndrundeAusGr1 = 2;
constexpr int cEndrundeAusGr2 = 3;
constexpr int cEndrundeSchiri = 4;
constexpr int cEndrundeErgebnis = 5;
constexpr int cZwrUeberschrift = 0;
constexpr int cZwrZeit = 0;
constexpr int cZwrSpielUm = 1;
constexpr int cZwrAusGr1 = 2;
constexpr int cZwrAusGr2 = 3;
constexpr int cZwrSchiri = 4;
constexpr int cZwrErgebnis = 5;
// Result list columns.
constexpr int cErgebnisUeberschrift = 0;
constexpr int cErgebnisSpielNr = 0;
constexpr int cErgebnisZeit = 1;
constexpr int cErgebnisHeim = 2;
constexpr int cErgebnisGast = 3;

// --- enumerations ---
enum tErgebnisArt : unsigned char { NochNichtGespielt = 0, gesiegt = 1, verloren = 2, unentschieden = 3 };
enum tWohin { AufDemDrucker, AufDenBildschirm, AufdenTestCanvas };
enum tTurnierTage { Tag1, Tag2, Tag3, Tag4 };
enum tNeuerMonat { Up, Down, AktuellesDatum, DatumNichtAendern };
enum tNeueZeit { StundeUp, StundeDown, MinuteUp, MinuteDown, AktuelleZeit, ZeitNichtAendern };
enum tZeitPlanung { zpHauptrunde, zpZwRunde, zpEndrunde };

// --- short strings: cut on assignment ---
template <int N>
class tKurzText {
public:
    tKurzText() = default;
    tKurzText(const QString& s) : m_text(s.left(N)) {}  // NOLINT: assigned like a string
    tKurzText& operator=(const QString& s) {
        m_text = s.left(N);
        return *this;
    }
    operator const QString&() const { return m_text; }  // NOLINT
    const QString& text() const { return m_text; }
    bool operator==(const QString& s) const { return m_text == s; }
    static constexpr int Laenge = N;

private:
    QString m_text;
};
using tTurnierName = tKurzText<45>;
using tGruppenname = tKurzText<30>;
using tPlatzkennung = tKurzText<30>;
using tRegelhinweis = tKurzText<45>;
using tPlatz = tKurzText<60>;
using tZeitString = tKurzText<10>;

// --- records ---
struct tMannschaften {
    int Nr = 0;
    TEdit* Name = nullptr;  // the team's name field in the main window
    int Punkte = 0, hPunkte = 0, aPunkte = 0;
    int mPunkte = 0, mhPunkte = 0, maPunkte = 0;
    int dPunkte = 0, dhPunkte = 0, daPunkte = 0;
    int Tore = 0, hTore = 0, aTore = 0;
    int GegenTore = 0, hGegentore = 0, aGegentore = 0;
    int TorDifferenz = 0, hTorDifferenz = 0, aTorDifferenz = 0;
    int Siege = 0, hSiege = 0, aSiege = 0;
    int Unentschieden = 0, hUnentschieden = 0, aUnentschieden = 0;
    int Verloren = 0, hVerloren = 0, aVerloren = 0;
    int ElfmeterTore = 0;
    int Platz = 0;
    tErgebnisArt hGegenVeranstalter = NochNichtGespielt;
    tErgebnisArt aGegenVeranstalter = NochNichtGespielt;
    TLabel* TeamNrLabel = nullptr;
    std::array<int, MaxSpieltage + 1> TabellenPlatz{};  // [1..38]
    QString Logo;
    QString Logo_FTP;

    // The text currently shown in the team's name field.
    QString name() const;
};

struct tTurniergruppen {
    int GruppenTeilnehmer = 0;
    int AnzahlSpieltage = 0;
    int TatsaechlicheAnzahlSpieltage = 0;
    int TeamAnfNr = 0;
    int TeamEndNr = 0;
    int AnzahlSpiele = 0;
    int AnzahlSpieleProTag = 0;
    int TatsaechlicheSpielanzahl = 0;
    int SpieleProTeilnehmer = 0;
    int MaxSchiriEinsatz = 0;
    tGruppenname Gruppenname;
    TColor Gruppenfarbe = 0;
};

struct tPaarungen {
    int Heim = 0;
    int Gast = 0;
    bool Benutzt = false;
};
using tPaarungsArray = std::array<tPaarungen, 382>;  // [0..381]

struct tSchiri {
    int Mannschaft = 0;
    bool Benutzt = false;
};

struct tGRSpielanfang {
    tZeitString Gr_ZS;
    double Gr_DT = 0.0;
};
struct tSpielanfang {
    tGRSpielanfang GrA;
    tGRSpielanfang GrB;
};

// One match as the match overview records it, always from the home side.
struct tSpieluebersicht {
    int HeimNr = 0;
    int GegnerNr = 0;
    int HeimTore = 0;
    int GegnerTore = 0;
};
struct tGegnerTore {
    int Erziehlt = 0;
    int Erhalten = 0;
};
// Per team: its matches so far and the goals against every opponent.
struct tTeamSpieluebersicht {
    int SpielNr = 0;
    std::array<tSpieluebersicht, MaxSpieltage + 1> Spiel{};            // [1..38]
    std::array<tGegnerTore, MaxAnzMannschaften + 1> GegenManschaft{};  // [1..20]
};

struct tVereinInfo {
    QString Vereinsname, Strasse, PLZ, Ort, Land, Tel, Logo, Maps;
};

struct tFTP_Zugang {
    QString Bezeichnung, Server, Benutzer, FTP_Verzeichnis, Weblink, PW;
};

// A change mark (`Geaendert`, `EndrundeGeaendert`). Every setting, also of a
// mark that is already set, and every clearing is told to the observer the
// tournament data hold: the recovery copy follows each recorded change,
// wherever in the program it is recorded, without a call at every place.
class tAenderungsVermerk {
public:
    explicit tAenderungsVermerk(const std::function<void(bool)>& beobachter) : m_beobachter(beobachter) {}
    tAenderungsVermerk(const tAenderungsVermerk&) = delete;
    tAenderungsVermerk& operator=(const tAenderungsVermerk&) = delete;
    tAenderungsVermerk& operator=(bool gesetzt) {
        m_gesetzt = gesetzt;
        if (m_beobachter)
            m_beobachter(gesetzt);
        return *this;
    }
    operator bool() const { return m_gesetzt; }

private:
    const std::function<void(bool)>& m_beobachter;
    bool m_gesetzt = false;
};

// The whole tournament state. One instance, owned by the application object.
// The tournament's parameters as the main window shows and changes them: each
// of its controls writes its value here before its handler runs, and the
// other windows read them here, not from the controls.
struct tTurnierParameter {
    int AnzMannschaften = 0;
    int Spieldauer = 0;
    int AnzHalbzeiten = 0;
    int HalbzeitPause = 0;
    int SpielPause = 0;
    int Zeitversatz = 0;
    bool ManuellePlanerstellung = false;  // a league
    bool ZweiGruppen = false;
    bool ZweiPlaetze = false;
    bool MitHinRueckSpielen = false;
    bool OhneZeiten = false;
    double Turniertag = 0.0;
};

// The criteria the rules have switched on.
struct tWertung {
    bool MitPunkten = true;
    bool MitDirektemVergleich = true;
    bool MitTorverhaeltnis = true;
    bool Mit9_11mSchiessen = true;
    bool MitPunktdifferenz = false;
};

// The rules as the rules window shows and changes them (each switch is bound
// here); standings, result lists, print pages and the names window read them.
struct tRegeln {
    tWertung Wertung;
    QString BewertungsArt = QStringLiteral("Tore");  // what the score column counts
};

// The user's program-wide settings as the settings window shows and changes
// them; they live in the settings store, not in the tournament file. Until
// that window exists, the defaults are what its absence always meant.
struct tProgrammEinstellungen {
    bool GruppeAufEinemPlatz = true;  // each group keeps its pitch
    bool TabHeimAusw = false;         // standings with home and away columns
    bool MitDebugFileSenden = false;  // the log file may go with a contact mail
};

class TurnierDaten {
public:
    TurnierDaten();
    ~TurnierDaten();
    TurnierDaten(const TurnierDaten&) = delete;
    TurnierDaten& operator=(const TurnierDaten&) = delete;

    std::array<tMannschaften, MaxAnzMannschaften + 1> Mannschaften{};  // [0..20]
    // Each team's colour as the main window shows it: its group's colour within
    // the team count, silver beyond (the main window sets them).
    std::array<TColor, MaxAnzMannschaften + 1> TeamFarben{};
    int Teilnehmer = 0;
    std::array<tTurniergruppen, MaxGruppen + 1> Turniergruppe{};  // [0..2]
    int SiegPkt = 0;
    int UnentPkt = 0;
    tRegelhinweis Regelhinweis;
    tTurnierName DerTurniername;
    tTurnierName Untertitelname;
    QString DefaultTeilnehmer;
    tVereinInfo VeranstalterInfo;
    tVereinInfo SpielOrt;
    QString LetzterPfad;
    QString LetzteDatei;
    QString HelpFileName;
    QString MatrixDatei;
    QString IndexHtmlDatei;
    QString JsonPHPdatei;
    QString json_TurnierdatenDatei;
    QString json_TurnierdatenDateiNameOhneExt;
    QString SongName;
    QString SpielStartSoundName;
    QString SpielStoppSoundname;
    QString SchlussMinutenSoundName;
    // Told when a change mark is set (true) or cleared (false); only the
    // desktop program sets it (the recovery copy), never a headless command.
    std::function<void(bool)> AenderungsBeobachter;
    tAenderungsVermerk Geaendert{AenderungsBeobachter};
    tAenderungsVermerk EndrundeGeaendert{AenderungsBeobachter};
    bool LadenOderInit = false;
    int ZwischenrundeBisPlatz = 0;
    int PlatzierungsSpieleBisPlatz = 0;
    int AnzZwischenrundenSpiele = 0;
    int AnzPlatzierungsSpiele = 0;
    int AnzEndrundenSpiele = 0;
    // The main window's parameters (its controls show and change them).
    tTurnierParameter Parameter;
    // The final-round planning and the rules (their windows show and change them).
    tEndrundenPlanung EndrundenPlanung;
    tRegeln Regeln;
    // The program settings (the settings window shows and changes them).
    tProgrammEinstellungen Einstellungen;
    // The games of the final round (the window shows and edits them).
    tEndrunde Endrunde;
    const double TurnierTag1 = 2.0;
    const double TurnierTag2 = 3.0;
    const double TurnierTag3 = 4.0;
    const double TurnierTag4 = 5.0;
    std::array<double, 4> TurnierTage{};
    double TurnierTagBeginnt = 0.0;
    double TurnierTagEndet = 0.0;
    QString AppDataFolder;
    QString MyDocDir;
    QString Used_MyDocDir;
    QString LogFileName;
    std::array<tFTP_Zugang, 6> FTPzugaenge{};
    std::unique_ptr<TWinRegistry> Registrierung;

    // Owned by the main window's module.
    const QString Progname = QStringLiteral("Turnier");
    QString IniName;
    QString DruckFileName;
    int VeranstalterMannschaft = 0;
    // Group results [1..2][1..380]: goals, -1/-1 = not played.
    std::array<std::array<tPaarungen, MaxPaarungen + 1>, MaxGruppen + 1> Ergebnisse{};
    QString LogoVFile, LogoHFile;
    int LogoVLeft = 0, LogoVTop = 0, LogoVWidth = 0, LogoVHeight = 0;
    int LogoHLeft = 0, LogoHTop = 0, LogoHWidth = 0, LogoHHeight = 0;
    // Standings: the teams of each group in table order (positions TeamAnfNr..TeamEndNr).
    std::array<tMannschaften, MaxAnzMannschaften + 1> SortierteTabelle{};
    // Matches of every team [1..20], for the direct comparison and the team-games menu.
    std::array<tTeamSpieluebersicht, MaxAnzMannschaften + 1> Spieluebersicht{};

    tVersionNr ProgrammVersionsNummer;
    tVersionNr DateiVersionsNummer;
    double FileDateTime = 0.0;

    // Name of team i as its field shows it (empty when not bound).
    QString TeamName(int i) const;
    // All results of both groups := not played.
    void ErgebnisseZuruecksetzen();
};

// Built-in sample records; clearly fictitious.
tVereinInfo BeispielVeranstalter();
tVereinInfo BeispielSpielort();
tFTP_Zugang EingebauterFTPZugang();
