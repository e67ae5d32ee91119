// The tournament file of the main window: saving, loading, reset, the file
// commands and the change tracking.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "core/TurnierDateiPruefung.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DruckDlg.h"
#include "printing/DrutilsSchrift.h"
#include "printing/Spinnen.h"
#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "support/INITutils.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <optional>

namespace {

const QString sTurnier = QStringLiteral("Turnier");
const QString sLogo = QStringLiteral("LOGO");
// The default for absent keys, so that a missing entry can be told apart from an empty one.
const QString sLeer = QStringLiteral("Leer");

// Font strings are written cut to 40 characters and read back whole: reading
// one character less would change the last digit of the colour.
constexpr int cFontStrLaenge = 40;
constexpr int cFontStrLesen = cFontStrLaenge + 1;

// Booleans are stored as "Ja" or "Nein"; Datei::ja reads them back.
QString jaNein(bool b) {
    return b ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

// Slots up to MaxAnzMannschaften use DruckLabelTeamsFont<n>. Later slots use DruckLabelAllgFont
// counted from 1 again, so slot MaxAnzMannschaften + 3 gives DruckLabelAllgFont3.
QString druckSektion(int slot) {
    return slot <= MaxAnzMannschaften ? QStringLiteral("DruckLabelTeamsFont") + Strg(slot)
                                      : QStringLiteral("DruckLabelAllgFont") + Strg(slot - MaxAnzMannschaften);
}

// Key access on the open file during a load or save.
class Datei {
public:
    explicit Datei(TIniSitzung& sitzung) : f(sitzung) {}
    // size is the longest text the reader returns for this key.
    QString text(const QString& s, const QString& k, const QString& def, int size) const {
        return MyGetPrivateProfileString(s, k, def, size, f);
    }
    int zahl(const QString& s, const QString& k, int def) const { return MyGetPrivateProfileInt(s, k, def, f); }
    // Only the exact text "Ja" is true. An absent key is false unless the caller passes "Ja" as
    // the default.
    bool ja(const QString& s, const QString& k, const QString& def = QStringLiteral("Nein")) const {
        return text(s, k, def, 10) == QLatin1String("Ja");
    }
    void schreibe(const QString& s, const QString& k, const QString& w) const {
        MyWritePrivateProfileString(s, k, w, f);
    }
    void schreibe(const QString& s, const QString& k, int w) const { MyWritePrivateProfileInt(s, k, w, f); }
    // Deleted so that a bool cannot silently convert to the int overload and write 0 or 1;
    // booleans go through jaNein.
    void schreibe(const QString& s, const QString& k, bool jn) const = delete;
    TIniSitzung& f;
};

}  // namespace

// Paths longer than 60 characters keep their first 10 and last 50, with " ... " between them: an
// 80-character path shows as 65 characters inside the parentheses.
QString TQuorvel::CaptionFuerPfad(const QString& pfad) {
    QString p = pfad;
    if (p.size() > 60)
        p = p.left(10) + QStringLiteral(" ... ") + p.right(50);
    return QStringLiteral("Quorvel    (") + p + u')';
}

// --- change tracking ---------------------------------------------------------------

void TQuorvel::AenderungVermerken() {
    // A change disables the buttons that lead to results, printing, the final round, the season
    // chart and group names, and hides the open result windows. The buttons come back only through
    // KnoepfeFreigeben.
    d.Geaendert = true;
    for (TButton* b : {&AusdruckBtn, &ErgebnisBtn, &EndrundenBtn, &SpinnenBtn, &GrNameBtn})
        b->setEnabled(false);
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("Geändert"));
    OffeneErgebnisFensterSchliessen();
}

void TQuorvel::AenderungsVermerkZuruecknehmen() {
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("-"));
    KnoepfeFreigeben();
}

void TQuorvel::KnoepfeFreigeben() {
    ErgebnisBtn.setEnabled(true);
    GrNameBtn.setEnabled(true);
    AusdruckBtn.setEnabled(true);
    // The season-chart button is enabled only for a plan made by hand, and the final-round button
    // only when a final round is planned.
    SpinnenBtn.setEnabled(ManuellePlanerstellung.Checked());
    EndrundenBtn.setEnabled(d.EndrundenPlanung.MitEndrunde);
}

// The windows are hidden, not destroyed; windows that do not exist are skipped.
void TQuorvel::OffeneErgebnisFensterSchliessen() {
    for (TForm* f :
         std::initializer_list<TForm*>{app.ErgebnisListeDlg.get(), app.ErgebnisListeDlg2.get(), app.ElfmeterDlg.get(),
                                       app.TabelleDlg.get(), app.TabelleDlg2.get(), app.EndrundenDlg.get(),
                                       app.EndergebnisDlg.get(), app.EndergebnisDlg2.get(), app.SpinnenDlg.get()})
        if (f && f->Visible())
            f->Hide();
}

// --- saving ----------------------------------------------------------------------------

bool TQuorvel::TurnierSpeichern(const QString& MeineDatei, QString* fehler) {
    app.Log(Name(), QStringLiteral("Datei speichern ") + MeineDatei);
    TIniSitzung sitzung(MeineDatei);
    TurnierSchreiben(sitzung);
    QString grund;
    // On failure, the caption, Turnierdatei and the change flags stay as they were, so closing
    // still asks to save.
    if (!sitzung.abschliessen(&grund)) {
        app.Log(Name(), QStringLiteral("Datei nicht gespeichert: ") + grund);
        if (fehler)
            *fehler = grund;
        return false;
    }
    setCaption(CaptionFuerPfad(MeineDatei));
    Turnierdatei = MeineDatei;
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    return true;
}

// Keys written here mirror TurnierLaden. Sections owned by a window are written only when that
// window exists, so a missing window leaves its keys out of the file.
void TQuorvel::TurnierSchreiben(TIniSitzung& sitzung) {
    const Datei f(sitzung);

    f.schreibe(QStringLiteral("Version"), QStringLiteral("Version"), d.ProgrammVersionsNummer.Version);
    f.schreibe(QStringLiteral("Pfade"), QStringLiteral("MyDocDir"), d.MyDocDir);
    f.schreibe(sTurnier, QStringLiteral("AnzMannschaften"), AnzMannschaften.Value());
    f.schreibe(sTurnier, QStringLiteral("Spieldauer"), Spieldauer.Value());
    f.schreibe(sTurnier, QStringLiteral("AnzHalbzeiten"), AnzHalbzeiten.Value());
    f.schreibe(sTurnier, QStringLiteral("HalbzeitPause"), HalbzeitPause.Value());
    f.schreibe(sTurnier, QStringLiteral("SpielPause"), SpielPause.Value());
    f.schreibe(sTurnier, QStringLiteral("Zeitversatz"), Zeitversatz.Value());
    f.schreibe(sTurnier, QStringLiteral("VeranstalterMannschaft"), d.VeranstalterMannschaft);
    f.schreibe(sTurnier, QStringLiteral("OhneZeiten"), jaNein(OhneZeiten.Checked()));
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->SchirisSpeichern(d.Progname, sitzung);
    // The referee plan key is always written as "Ohne".
    f.schreibe(sTurnier, QStringLiteral("Schiedsrichterplan"), QStringLiteral("Ohne"));
    f.schreibe(sTurnier, QStringLiteral("ZweiGruppen"), jaNein(ZweiGruppen.Checked()));
    if (app.TurnierdauerDlg)
        app.TurnierdauerDlg->TurnierSpeichern(d.Progname, sitzung);
    if (app.EndrundenPlanungDlg)
        app.EndrundenPlanungDlg->TurnierSpeichern(d.Progname, sitzung);

    f.schreibe(sTurnier, QStringLiteral("MitHinRueckSpielen"), jaNein(MitHinRueckSpielen.Checked()));
    f.schreibe(sTurnier, QStringLiteral("ZweiPlaetze"), jaNein(ZweiPlaetze.Checked()));
    // Every team slot up to MaxAnzMannschaften is written, used or not.
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        f.schreibe(sTurnier, QStringLiteral("Elfmetertore") + Strg(i), d.Mannschaften[i].ElfmeterTore);
        f.schreibe(sTurnier, QStringLiteral("Name") + Strg(i), d.TeamName(i));
    }
    if (TDruckDlg* druck = app.DruckDlg.get()) {
        for (int i = 1; i <= cAnzDruckTexte; ++i) {
            f.schreibe(druckSektion(i), QStringLiteral("Caption"), druck->DruckTexte[i].Caption);
            f.schreibe(druckSektion(i), QStringLiteral("FontStr"), druck->DruckTexte[i].FontStr.left(cFontStrLaenge));
        }
    }
    if (app.GrNameDlg)
        app.GrNameDlg->GrNameSpeichern(sitzung);

    if (app.RegelnDlg)
        app.RegelnDlg->RegelnSpeichern(sitzung);
    if (app.SpielplanDlg)
        app.SpielplanDlg->SpieltageSpeichern(sitzung);

    // The results of both groups are written for every pairing slot, played or not.
    for (int k = 1; k <= MaxPaarungen; ++k) {
        const QString nr = Strg(k);
        f.schreibe(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim") + nr, d.Ergebnisse[1][k].Heim);
        f.schreibe(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Gast") + nr, d.Ergebnisse[1][k].Gast);
        f.schreibe(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Heim") + nr, d.Ergebnisse[2][k].Heim);
        f.schreibe(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Gast") + nr, d.Ergebnisse[2][k].Gast);
    }

    if (app.UebersichtDlg)
        app.UebersichtDlg->PaarungenSpeichern(sitzung);

    const QString& mdd = d.MyDocDir;
    // The logo paths are stored with MyDocDir replaced by the %MyDocDir% placeholder; the loader
    // puts the current MyDocDir back in.
    f.schreibe(sLogo, QStringLiteral("LogoV"), ReplacePathString(d.LogoVFile, mdd, QStringLiteral("%MyDocDir%")));
    f.schreibe(sLogo, QStringLiteral("LogoH"), ReplacePathString(d.LogoHFile, mdd, QStringLiteral("%MyDocDir%")));
    if (TDruckDlg* druck = app.DruckDlg.get()) {
        f.schreibe(sLogo, QStringLiteral("MitVLogo"), jaNein(druck->MitVLogo.Checked()));
        f.schreibe(sLogo, QStringLiteral("LogoVProportional"), jaNein(druck->LogoProportional.Checked()));
    }
    f.schreibe(sLogo, QStringLiteral("LogoVLeft"), d.LogoVLeft);
    f.schreibe(sLogo, QStringLiteral("LogoVTop"), d.LogoVTop);
    f.schreibe(sLogo, QStringLiteral("LogoVWidth"), d.LogoVWidth);
    f.schreibe(sLogo, QStringLiteral("LogoVHeight"), d.LogoVHeight);
    if (TDruckDlg* druck = app.DruckDlg.get())
        f.schreibe(sLogo, QStringLiteral("MitHLogo"), jaNein(druck->MitHLogo.Checked()));
    f.schreibe(sLogo, QStringLiteral("LogoHLeft"), d.LogoHLeft);
    f.schreibe(sLogo, QStringLiteral("LogoHTop"), d.LogoHTop);
    f.schreibe(sLogo, QStringLiteral("LogoHWidth"), d.LogoHWidth);
    f.schreibe(sLogo, QStringLiteral("LogoHHeight"), d.LogoHHeight);
    // The plan kind is written as "Manuel" or "Auto"; the loader treats any value but "Auto" as
    // manual.
    f.schreibe(QStringLiteral("Spielplan"), QStringLiteral("Erstellung"),
               ManuellePlanerstellung.Checked() ? QStringLiteral("Manuel") : QStringLiteral("Auto"));
    if (app.EndrundenDlg)
        app.EndrundenDlg->EndrundeSpeichern(sitzung);
}

// --- loading ---------------------------------------------------------------------------

void TQuorvel::TurnierLaden(const QString& MeineDatei, const std::optional<QString>& gehoertZu) {
    TIniSitzung sitzung(MeineDatei);
    TurnierLaden(sitzung, gehoertZu);
}

// The order matters. The plan kind and two groups are read before the team count and times, the
// teams before the windows that depend on them, and the results before the pairings.
void TQuorvel::TurnierLaden(TIniSitzung& sitzung, const std::optional<QString>& gehoertZu) {
    const QString& MeineDatei = sitzung.DateiName();
    app.Log(Name(), QStringLiteral("Datei öffnen ") + MeineDatei);
    d.LadenOderInit = true;
    // Every field set here rewrites the match clock's data; the store takes them once, at the end.
    std::optional<TWinRegistry::Stapel> einmalSpeichern;
    if (d.Registrierung)
        einmalSpeichern.emplace(*d.Registrierung);
    if (app.EinstellDlg)
        app.EinstellDlg->PlayerTesten(false);
    // With gehoertZu, the session's contents are loaded under another file's name, as KopieOeffnen
    // does; an empty name gives the "no file" caption.
    Turnierdatei = gehoertZu.value_or(MeineDatei);
    setCaption(Turnierdatei.isEmpty() ? cKeineDatei : CaptionFuerPfad(Turnierdatei));
    const Datei f(sitzung);

    SplitVersionNr(f.text(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("1.0.0.0"), 80),
                   d.DateiVersionsNummer);
    app.Log(Name(), QStringLiteral("Datei Version: ") + d.DateiVersionsNummer.Version);
    d.Used_MyDocDir = f.text(QStringLiteral("Pfade"), QStringLiteral("MyDocDir"), QString(), 100);
    if (d.DateiVersionsNummer.HauptVersion < 7) {
        dienste.Meldung(
            QStringLiteral("Achtung : Ab der Version 7 werden die Turnierzeiten in einen neuen Format abgelegt.\n"
                           "Deshalb sind ältere Turnierdateien nicht mehr kompatibel. !!!\n"
                           "Es kann zu diversen Fehlermeldungen während des Ladevorganges kommen.\n"
                           "\n"
                           "Dies git jedoch nicht für die Ligaplanung."),
            TMsgDlgType::mtWarning, mbOK, Name());
    }

    // Any value but "Auto", including an absent key's default "Auto" not matching, decides the
    // plan kind; only "Auto" means an automatic plan.
    ManuellePlanerstellung.setChecked(f.text(QStringLiteral("Spielplan"), QStringLiteral("Erstellung"),
                                             QStringLiteral("Auto"), 10) != QLatin1String("Auto"));
    ZweiGruppen.setChecked(f.ja(sTurnier, QStringLiteral("ZweiGruppen")));
    // The five plan values are set between ParameterSammeln and GesammelteParameterAnwenden, as in
    // TurnierInitialisieren; Zeitversatz follows afterwards.
    ParameterSammeln();
    AnzMannschaften.setValue(f.zahl(sTurnier, QStringLiteral("AnzMannschaften"), 4));
    Spieldauer.setValue(f.zahl(sTurnier, QStringLiteral("Spieldauer"), 5));
    AnzHalbzeiten.setValue(f.zahl(sTurnier, QStringLiteral("AnzHalbzeiten"), 1));
    HalbzeitPause.setValue(f.zahl(sTurnier, QStringLiteral("HalbzeitPause"), 0));
    SpielPause.setValue(f.zahl(sTurnier, QStringLiteral("SpielPause"), 1));
    GesammelteParameterAnwenden();
    Zeitversatz.setValue(f.zahl(sTurnier, QStringLiteral("Zeitversatz"), 0));

    d.VeranstalterMannschaft = 0;
    // A number beyond the team table is treated as "no organiser".
    const int v = f.zahl(sTurnier, QStringLiteral("VeranstalterMannschaft"), 0);
    TeamNrLabelClick(v >= 1 && v <= MaxAnzMannschaften ? TeamNrLabel[v].get() : nullptr);
    if (app.TurnierdauerDlg)
        app.TurnierdauerDlg->TurnierLaden(d.Progname, sitzung);
    OhneZeiten.setChecked(f.ja(sTurnier, QStringLiteral("OhneZeiten")));
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->SchirisLaden(d.Progname, sitzung);
    if (app.EndrundenPlanungDlg)
        app.EndrundenPlanungDlg->TurnierLaden(d.Progname, sitzung);

    MitHinRueckSpielen.setChecked(f.ja(sTurnier, QStringLiteral("MitHinRueckSpielen")));
    ZweiPlaetze.setChecked(f.ja(sTurnier, QStringLiteral("ZweiPlaetze")));
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        d.Mannschaften[i].ElfmeterTore = f.zahl(sTurnier, QStringLiteral("Elfmetertore") + Strg(i), 0);
        // A missing name reads as empty, up to 255 characters.
        Edit[i]->setText(f.text(sTurnier, QStringLiteral("Name") + Strg(i), QString(), 255));
    }
    DruckTexteLaden(sitzung);
    if (app.GrNameDlg)
        app.GrNameDlg->GrNameLaden(sitzung, Teamanzahl());
    if (app.RegelnDlg)
        app.RegelnDlg->RegelnLaden(sitzung);
    if (app.SpielplanDlg)
        app.SpielplanDlg->SpieltageLaden(sitzung);

    // Two keys for each of the 380 pairings of a group: built in place, not one
    // string each; one group after the other, so that the session finds each
    // section once.
    QString heim = QStringLiteral("Heim"), gast = QStringLiteral("Gast");
    // The reserve lets the resize and append below reuse one buffer. resize(4) keeps the "Heim" or
    // "Gast" prefix, so k = 123 gives "Heim123".
    heim.reserve(16);
    gast.reserve(16);
    for (int g = 1; g <= 2; ++g) {
        const QString sektion = g == 1 ? QStringLiteral("ErgebnisseGruppeA") : QStringLiteral("ErgebnisseGruppeB");
        for (int k = 1; k <= MaxPaarungen; ++k) {
            char ziffern[12];
            // to_chars writes the decimal digits without a terminator; 12 bytes hold any int.
            const char* ende = std::to_chars(ziffern, ziffern + sizeof ziffern, k).ptr;
            const QLatin1String nr(ziffern, ende);
            heim.resize(4);
            heim += nr;
            gast.resize(4);
            gast += nr;
            // An absent result reads as -1.
            d.Ergebnisse[g][k].Heim = f.zahl(sektion, heim, -1);
            d.Ergebnisse[g][k].Gast = f.zahl(sektion, gast, -1);
        }
    }

    if (app.UebersichtDlg)
        app.UebersichtDlg->PaarungenLaden(sitzung);

    // A missing logo key falls back to the watermark in MyDocDir. The placeholder is replaced by
    // the current MyDocDir, not by the one recorded in the file.
    auto logoLesen = [&](const char* schluessel) {
        QString w = f.text(sLogo, QString::fromLatin1(schluessel), QString(), 255);
        if (w.isEmpty())
            w = d.MyDocDir + QStringLiteral("Logo/Wasserzeichen.bmp");
        return PfadNormalisieren(ReplacePathString(w, QStringLiteral("%MyDocDir%"), d.MyDocDir));
    };
    d.LogoVFile = logoLesen("LogoV");
    d.LogoHFile = logoLesen("LogoH");
    TDruckDlg* druck = app.DruckDlg.get();
    if (druck) {
        druck->MitVLogo.setChecked(f.ja(sLogo, QStringLiteral("MitVLogo")));
        // Proportional logo scaling defaults to on, unlike the other logo switches, and
        // LogoProportionalClick applies the loaded state.
        druck->LogoProportional.setChecked(f.ja(sLogo, QStringLiteral("LogoVProportional"), QStringLiteral("Ja")));
        druck->LogoProportionalClick();
    }
    d.LogoVLeft = f.zahl(sLogo, QStringLiteral("LogoVLeft"), 100);
    d.LogoVTop = f.zahl(sLogo, QStringLiteral("LogoVTop"), 100);
    d.LogoVWidth = f.zahl(sLogo, QStringLiteral("LogoVWidth"), 150);
    d.LogoVHeight = f.zahl(sLogo, QStringLiteral("LogoVHeight"), 150);
    if (druck)
        druck->MitHLogo.setChecked(f.ja(sLogo, QStringLiteral("MitHLogo")));
    d.LogoHLeft = f.zahl(sLogo, QStringLiteral("LogoHLeft"), 120);
    d.LogoHTop = f.zahl(sLogo, QStringLiteral("LogoHTop"), 350);
    d.LogoHWidth = f.zahl(sLogo, QStringLiteral("LogoHWidth"), 150);
    d.LogoHHeight = f.zahl(sLogo, QStringLiteral("LogoHHeight"), 150);
    // Checked after all logo values are read. The check may ask the user and change or clear the
    // paths.
    LogoDateiPruefen(d.LogoVFile);
    LogoDateiPruefen(d.LogoHFile);

    AllesEinstellen();
    AusdruckBtn.setEnabled(false);
    SpinnenBtn.setEnabled(false);
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    // The loaded pairings are the league plan; they are not generated anew.
    if (app.SpielplanDlg)
        app.SpielplanDlg->MussInitialisiertWerden = 0;
    d.LadenOderInit = false;
}

void TQuorvel::DruckTexteLaden(TIniSitzung& MeineDatei) {
    TDruckDlg* druck = app.DruckDlg.get();
    if (!druck)
        return;
    const Datei f(MeineDatei);
    auto& slots = druck->DruckTexte;
    // A font string the file cannot express keeps the slot's font.
    auto schriftSetzen = [&slots](int slot, const QString& wert) {
        if (wert != sLeer && StrToFont(wert))
            slots[slot].FontStr = wert;
    };
    // An absent caption keeps the slot's text. The title slot also sets the tournament name.
    auto textSetzen = [this, &slots](int slot, const QString& wert) {
        if (wert == sLeer)
            return;
        slots[slot].Caption = wert;
        if (slot == cDruckTextTitel)
            d.DerTurniername = wert;
    };
    if (!CheckVersion(d.DateiVersionsNummer, Version(QStringLiteral("6.5.2.12")))) {
        for (int i = 1; i <= cAnzDruckTexte; ++i) {
            const QString caption = f.text(druckSektion(i), QStringLiteral("Caption"), sLeer, 80);
            // Team slots take the caption as read, even the sLeer default. The other slots keep
            // their text when the key is absent.
            if (i <= MaxAnzMannschaften)
                slots[i].Caption = caption;
            else
                textSetzen(i, caption);
            schriftSetzen(i, f.text(druckSektion(i), QStringLiteral("FontStr"), sLeer, cFontStrLesen));
        }
        return;
    }
    // Older files kept the texts in "LabelFont" sections; some slots did not exist.
    const bool vor6327 = CheckVersion(d.DateiVersionsNummer, Version(QStringLiteral("6.3.2.7")));
    auto sektion = [](int n) -> QString { return QStringLiteral("LabelFont") + Strg(n); };
    // s counts the slots that have no section of their own, so slot i reads section LabelFont(i -
    // s).
    int s = 0;
    for (int i = 1; i <= cAnzDruckTexte; ++i) {
        // Slots 19 and 20 are set to sLeer and s grows by two.
        if (i == 19) {
            slots[19].Caption = sLeer;
            slots[20].Caption = sLeer;
            s += 2;
            continue;
        }
        // When vor6327 is false, the subtitle and the second footer have no caption of their own.
        // s grows first, so the slot reads its font from the section of the slot before it.
        if (!vor6327 && (i == cDruckTextUntertitel || i == cDruckTextFusszeile2)) {
            slots[i].Caption = sLeer;
            s += 1;
            schriftSetzen(i, f.text(sektion(i - s), QStringLiteral("FontStr"), sLeer, cFontStrLesen));
            continue;
        }
        // In the old layout the caption key carries the slot number, while the section carries i -
        // s.
        textSetzen(i, f.text(sektion(i - s), QStringLiteral("LabelCaption") + Strg(i), sLeer, 80));
        schriftSetzen(i, f.text(sektion(i - s), QStringLiteral("FontStr"), sLeer, cFontStrLesen));
    }
}

// --- reset -----------------------------------------------------------------------------

void TQuorvel::TurnierInitialisieren(bool LigaPlan) {
    const QString modul = QStringLiteral("Turniermain-TurnierInitialisieren");
    d.LadenOderInit = true;
    // Every field set here rewrites the match clock's data; the store takes them once, at the end.
    std::optional<TWinRegistry::Stapel> einmalSpeichern;
    if (d.Registrierung)
        einmalSpeichern.emplace(*d.Registrierung);
    app.Log(modul, QStringLiteral("Test: TabelleDlg"));
    // No window of the tournament shown before stays open over the new one.
    OffeneErgebnisFensterSchliessen();
    ParameterSammeln();
    AnzMannschaften.setValue(4);
    // League defaults: 30-minute games in two halves with a 10-minute break and no pause between
    // games, with team 1 as organiser. Tournament defaults: 10-minute games in one half with a
    // 2-minute pause between games, and no organiser.
    if (LigaPlan) {
        app.Log(modul, QStringLiteral("Test: LigaPlan"));
        Spieldauer.setValue(30);
        AnzHalbzeiten.setValue(2);
        HalbzeitPause.setValue(10);
        SpielPause.setValue(0);
        GesammelteParameterAnwenden();
        app.Log(modul, QStringLiteral("Test: ManuellePlanerstellungClick"));
        ManuellePlanerstellung.setChecked(true);
        ManuellePlanerstellungClick();
        app.Log(modul, QStringLiteral("Test: TeamNrLabelClick"));
        TeamNrLabelClick(TeamNrLabel[1].get());
    } else {
        app.Log(modul, QStringLiteral("Test: TurnierPlan"));
        Spieldauer.setValue(10);
        AnzHalbzeiten.setValue(1);
        HalbzeitPause.setValue(0);
        SpielPause.setValue(2);
        GesammelteParameterAnwenden();
        if (app.EndrundenPlanungDlg)
            app.EndrundenPlanungDlg->Initialisieren(false);
        app.Log(modul, QStringLiteral("Test: ManuellePlanerstellungClick"));
        ManuellePlanerstellung.setChecked(false);
        ManuellePlanerstellungClick();
        app.Log(modul, QStringLiteral("Test: TeamNrLabelClick"));
        TeamNrLabelClick(nullptr);
    }
    // Only the date part of the platform's current time is kept.
    const double heute = Konventionen::DatumsTeil(Konventionen::ausQDateTime(app.plattform.Jetzt()));
    Turniertag.setWert(heute);
    app.Log(modul, QStringLiteral("Test: Setze TurnierTag.Date := ") + Konventionen::DateTimeToStr(heute));
    // The duration window gets the same day, and TurniertagClick applies it there.
    if (app.TurnierdauerDlg) {
        app.TurnierdauerDlg->Turniertag.setWert(heute);
        app.TurnierdauerDlg->TurniertagClick();
    }
    d.ErgebnisseZuruecksetzen();
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tMannschaften& m = d.Mannschaften[i];
        m.Tore = m.GegenTore = m.ElfmeterTore = m.TorDifferenz = m.Punkte = m.Platz = 0;
        m.hGegenVeranstalter = m.aGegenVeranstalter = NochNichtGespielt;
        // Teams within Teamanzahl get "1. Team", "2. Team" and so on, and the rest are emptied.
        // Team 1 is then overwritten with DefaultTeilnehmer.
        Edit[i]->setText(i <= Teamanzahl() ? QString::number(i) + QStringLiteral(". Team") : QString());
    }
    Edit[1]->setText(d.DefaultTeilnehmer);
    AllesEinstellen();
    if (app.GrNameDlg)
        app.GrNameDlg->GrNameInitialisieren(LigaPlan);
    if (app.RegelnDlg)
        app.RegelnDlg->RegelnInitialisieren();
    setCaption(cKeineDatei);
    Turnierdatei.clear();
    // The buttons stay off until a later AenderungsVermerkZuruecknehmen enables them.
    for (TButton* b : {&AusdruckBtn, &ErgebnisBtn, &EndrundenBtn, &SpinnenBtn, &GrNameBtn})
        b->setEnabled(false);
    d.LogoVFile.clear();
    d.LogoHFile.clear();
    d.LogoVLeft = 100;
    d.LogoVTop = 100;
    d.LogoVWidth = 150;
    d.LogoVHeight = 150;
    d.LogoHLeft = 120;
    d.LogoHTop = 350;
    d.LogoHWidth = 150;
    d.LogoHHeight = 150;
    if (app.ErgebnisListeDlg)
        app.ErgebnisListeDlg->ErgebnislisteInitialisieren();
    if (app.EndrundenDlg)
        app.EndrundenDlg->EndrundeInitialisieren();
    for (TEndergebnisDlg* e : {app.EndergebnisDlg.get(), app.EndergebnisDlg2.get()})
        if (e)
            e->EndergebnisInitialisieren();
    // An empty plan: the next league plan is generated anew.
    if (app.SpielplanDlg)
        app.SpielplanDlg->MussInitialisiertWerden = -1;
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    d.LadenOderInit = false;
    app.Log(modul, QStringLiteral("Test: Fertig"));
}

void TQuorvel::LogoDateiPruefen(QString& LogoName) {
    // An empty name, or a name that is an existing file, is left as it is.
    if (LogoName.isEmpty() || QFileInfo(LogoName).isFile())
        return;
    const TModalResult antwort =
        dienste.Meldung(QStringLiteral("Die Logodatei : ") + LogoName +
                            QStringLiteral(" wurde nicht gefunden !!!\n\nNeues Logo suchen ???"),
                        TMsgDlgType::mtError, mbYes | mbNo, Name());
    // A newly chosen logo replaces the path and sets Geaendert directly, without
    // AenderungVermerken, so no buttons are disabled. A No, or a cancelled file dialog, clears the
    // path and turns proportional scaling back on.
    if (antwort == mrYes && app.DruckDlg) {
        if (const auto neu = app.DruckDlg->LogoDateiDialog(QStringLiteral("Vereins Logo laden"), LogoName)) {
            LogoName = *neu;
            d.Geaendert = true;
            return;
        }
    }
    LogoName.clear();
    if (app.DruckDlg)
        app.DruckDlg->LogoProportional.setChecked(true);
}

// --- file commands ---------------------------------------------------------------------

void TQuorvel::NeuesTurnierBtnClick() {
    // Only a Yes resets. The print settings then return to their defaults, and the results are
    // evaluated for the empty tournament.
    if (dienste.Meldung(QStringLiteral("Turnierplan initialisieren. Alle bisherigen Einstellungen gehen verloren !!!"),
                        TMsgDlgType::mtWarning, mbYes | mbNo, Name()) != mrYes)
        return;
    TurnierInitialisieren(false);
    if (app.DruckDlg)
        app.DruckDlg->DefaultEinstellungen(true);
    ErgebnisseAuswerten();
}

void TQuorvel::NeuerLigaPlanBtnClick() {
    if (dienste.Meldung(QStringLiteral("Liga- Plan initialisieren. Alle bisherigen Einstellungen gehen verloren !!!"),
                        TMsgDlgType::mtWarning, mbYes | mbNo, Name()) != mrYes)
        return;
    TurnierInitialisieren(true);
    if (app.DruckDlg)
        app.DruckDlg->DefaultEinstellungen(true);
    ErgebnisseAuswerten();
}

void TQuorvel::TurnierOeffnenBtnClick(bool mitSender) {
    // The button stays disabled for the whole call, and each return path enables it again.
    TurnierOeffnenBtn.setEnabled(false);
    // If the save dialog is cancelled, opening still goes on and the unsaved work is lost.
    if (d.Geaendert || d.EndrundeGeaendert) {
        if (dienste.Meldung(
                QStringLiteral("Der Turnierplan wurde noch nicht gespeichert !!!\nSoll jetzt gespeichert werden ???"),
                TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes)
            TurnierSpeichernBtnClick();
    }
    QString datei;
    // Without mitSender, the last file is opened again from LetzterPfad and LetzteDatei without a
    // dialog.
    if (mitSender) {
        TDateiDialogAngaben a;
        a.Titel = QStringLiteral("Turnierplan öffnen");
        a.Filter = QStringLiteral("Turnierplan|*.qvo");
        a.Verzeichnis = d.LetzterPfad;
        a.DateiName = QFileInfo(d.LetzteDatei).fileName();
        a.MussExistieren = true;
        const auto wahl = app.plattform.DateiOeffnenDialog(a);
        if (!wahl) {
            TurnierOeffnenBtn.setEnabled(true);
            return;
        }
        datei = QFileInfo(*wahl).absoluteFilePath();
    } else {
        datei = QFileInfo(QDir(d.LetzterPfad), QFileInfo(d.LetzteDatei).fileName()).absoluteFilePath();
    }
    // Checked before the reset: a file that is no tournament leaves the open one as it was.
    TIniDatei gelesen;
    // The file is read once here and the contents are moved into the session, so loading does not
    // read it a second time.
    if (const QString grund = TurnierdateiLeseFehler(datei, &gelesen); !grund.isEmpty()) {
        dienste.Meldung(grund + QStringLiteral("\nDas geöffnete Turnier bleibt unverändert."), TMsgDlgType::mtError,
                        mbOK, Name());
        TurnierOeffnenBtn.setEnabled(true);
        return;
    }
    d.LetzteDatei = datei;
    // LetzterPfad keeps a trailing slash.
    d.LetzterPfad = QFileInfo(datei).path() + u'/';
    TIniSitzung sitzung(datei, std::move(gelesen));
    DateiEinlesen(sitzung);
    TurnierOeffnenBtn.setEnabled(true);
}

void TQuorvel::DateiEinlesen(const QString& datei, const std::optional<QString>& gehoertZu) {
    TIniSitzung sitzung(datei);
    DateiEinlesen(sitzung, gehoertZu);
}

void TQuorvel::DateiEinlesen(TIniSitzung& sitzung, const std::optional<QString>& gehoertZu) {
    // Reset and load rewrite the match clock's data; it reaches the store once.
    std::optional<TWinRegistry::Stapel> einmalSpeichern;
    if (d.Registrierung)
        einmalSpeichern.emplace(*d.Registrierung);
    {
        // Reset and load change the plan's parameters a dozen times; the plan follows
        // once, when the final round's settings are loaded.
        const TTurnierdauerDlg::tPlanAufschub planEinmal(app.TurnierdauerDlg.get());
        // The reset runs first so that keys missing from the file fall back to defaults, not to
        // the previous tournament's values.
        TurnierInitialisieren(false);
        TurnierLaden(sitzung, gehoertZu);
    }
    // Filling the controls is no change: the plan overview opening now must not claim one.
    AenderungsVermerkZuruecknehmen();
    BerechnenBtnClick();
    // The final round is read only after the plan is computed.
    if (app.EndrundenDlg)
        app.EndrundenDlg->EndrundeLaden(sitzung);
    // Standings and the final round stand right before any window shows them.
    ErgebnisseAuswerten();
    // Cleared once more, because the plan and evaluation steps above may set a change mark.
    AenderungsVermerkZuruecknehmen();
}

void TQuorvel::KopieOeffnen(const QString& kopie, const QString& datei) {
    DateiEinlesen(kopie, datei);
    // LetzteDatei and LetzterPfad change only when the copy belongs to a named file.
    if (!datei.isEmpty()) {
        d.LetzteDatei = datei;
        d.LetzterPfad = QFileInfo(datei).path() + u'/';
    }
    // Unsaved work, as it was: the plan stays usable, closing asks to save.
    d.Geaendert = true;
    // Unlike AenderungVermerken, only the flag and the status field are set, so all buttons stay
    // enabled.
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("Geändert"));
}

void TQuorvel::TurnierSpeichernBtnClick() {
    TDateiDialogAngaben a;
    a.Titel = QStringLiteral("Turnierplan speichern");
    a.Filter = QStringLiteral("Turnierplan|*.qvo");
    a.StandardEndung = QStringLiteral("qvo");
    a.Verzeichnis = d.LetzterPfad;
    a.DateiName = QFileInfo(d.LetzteDatei).fileName();
    a.UeberschreibenFragen = true;
    const auto wahl = app.plattform.DateiSpeichernDialog(a);
    // A cancelled dialog changes nothing.
    if (!wahl)
        return;
    const QString datei = QFileInfo(*wahl).absoluteFilePath();
    QString grund;
    if (!TurnierSpeichern(datei, &grund)) {
        dienste.Meldung(QStringLiteral("Der Turnierplan konnte nicht gespeichert werden:\n") + datei + u'\n' + grund +
                            QStringLiteral("\nEine bisherige Datei dieses Namens ist unverändert."),
                        TMsgDlgType::mtError, mbOK, Name());
        return;
    }
    // LetzteDatei and LetzterPfad follow only a save that succeeded.
    d.LetzteDatei = datei;
    d.LetzterPfad = QFileInfo(datei).path() + u'/';
}
