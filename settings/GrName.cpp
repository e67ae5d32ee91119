/*
 * Edits the tournament name, subtitle, group names and colours, pitch names, footers and the
 * league promotion and relegation places. Edits go straight into TurnierDaten and into the print
 * window's texts. The Intern guard counts nested programmatic updates; while it is above zero,
 * benutzerAenderung does not mark the tournament as changed. Filling the fields from defaults, a
 * file or other windows therefore does not count as an edit. GrNameInitialisieren resets the
 * fields, GrNameLaden and GrNameSpeichern move them through an ini session, and GrNameFormShow
 * fits them to the tournament and shows the window modally. Closing refreshes the names and
 * colours shown by other windows, and AutoFusszeileErstellen builds the footer texts.
 */
#include "settings/GrName.h"

#include "core/Hauptfenster.h"
#include "finals/Endergebnis.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DruckDlg.h"
#include "printing/DrutilsSchrift.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Uebersicht.h"
#include "settings/TextDlg.h"
#include "support/INITutils.h"

namespace {

// Placeholder texts in the footer fields while footers are automatic. cPlatzkennungFolgt doubles
// as a marker: switching to manual footers replaces it with cLeer.
const QString cAutomatisch = QStringLiteral("Wird automatisch erstellt.");
const QString cPlatzkennungFolgt = QStringLiteral("Platzkennung wird eingetragen.");
const QString cLeer = QStringLiteral("Leer");
const QString cTurnierStandard = QStringLiteral("Das größte Turnier aller Zeiten");
const QString cUntertitelStandard = QStringLiteral("Wir hoffen auf einen fairen Turnierverlauf");
// Start colours of the promotion and relegation labels; the colour buttons replace them.
constexpr TColor cLimone = 0x00FF00;
constexpr TColor cFuchsie = 0xFF00FF;

}  // namespace

// Scope guard around programmatic updates. Guards nest: GrNameFormShow holds one, and
// AutoFusszeileClick inside it adds a second (count 2), so the count is back to 0 only after both
// end. Copying is deleted so each increment has exactly one decrement.
class TGrNameDlg::Intern {
public:
    explicit Intern(TGrNameDlg& f) : m_f(f) { ++m_f.m_intern; }
    ~Intern() { --m_f.m_intern; }
    Intern(const Intern&) = delete;
    Intern& operator=(const Intern&) = delete;

private:
    TGrNameDlg& m_f;
};

TGrNameDlg::TGrNameDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("GrNameDlg")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Gruppennamen / Platzkennung ändern"));
    Label5.setCaption(QStringLiteral("Turniername"));
    TurniernameEdit.setMaxLength(45);
    UntertitelEdit.setCaption(QStringLiteral("Untertitel"));
    UntertitelEdit.setMaxLength(100);
    GrName1.setCaption(QStringLiteral("1. Gruppe"));
    GrName2.setCaption(QStringLiteral("2. Gruppe"));
    for (TEdit* e : {&GrName1, &GrName2})
        e->setMaxLength(30);
    PlatzNameBox1.setCaption(QStringLiteral("Platzkennung A"));
    PlatzNameBox2.setCaption(QStringLiteral("Platzkennung B"));
    for (TListe* l : {&PlatzNameBox1, &PlatzNameBox2})
        l->setMaxLength(30);
    for (TButton* b : {&SpeedButton_ColorGr1, &SpeedButton_ColorGr2, &AufsteigerColorBtn, &AbsteigerColorBtn})
        b->setCaption(QStringLiteral("Farbe ..."));
    // Promotion places range from 1 to 3, relegation from 4 to MaxAnzMannschaften, starting at the
    // top; GrNameFormShow lowers the maximum to the team count.
    AufsteigerBisEdit.setMinValue(1);
    AufsteigerBisEdit.setMaxValue(3);
    AufsteigerBisEdit.setValue(1);
    AbsteigerAbEdit.setMinValue(4);
    AbsteigerAbEdit.setMaxValue(MaxAnzMannschaften);
    AbsteigerAbEdit.setValue(MaxAnzMannschaften);
    AufsteigerBisLabel.setCaption(QStringLiteral("Aufsteiger bis Platz"));
    AufsteigerBisLabel.setColor(cLimone);
    AbsteigerAbLabel.setCaption(QStringLiteral("Absteiger ab Platz"));
    AbsteigerAbLabel.setColor(cFuchsie);
    Fusszeile1Edit.setCaption(QStringLiteral("1. Fußzeile :"));
    Fusszeile2Edit.setCaption(QStringLiteral("2. Fußzeile :"));
    for (TEdit* e : {&Fusszeile1Edit, &Fusszeile2Edit})
        e->setMaxLength(100);
    AutoFusszeile.setCaption(QStringLiteral("Fusszeile automatisch erstellen"));
    AutoFusszeile.setHint(QStringLiteral("Fusszeile automatisch erstellen.\nVeranstaltername, Spielzeit und Dauer"));
    AutoFusszeile.setChecked(true);
    Font1Btn.setCaption(QStringLiteral("Schrift Titel ..."));
    Font2Btn.setCaption(QStringLiteral("Schrift Untertitel ..."));
    Font3Btn.setCaption(QStringLiteral("Schrift 1. Fußzeile ..."));
    Font4Btn.setCaption(QStringLiteral("Schrift 2. Fußzeile ..."));
    // Each font button passes the print-text slot its edit field shows.
    Font1Btn.OnClick = [this] { FontBtnClick(cDruckTextTitel); };
    Font2Btn.OnClick = [this] { FontBtnClick(cDruckTextUntertitel); };
    Font3Btn.OnClick = [this] { FontBtnClick(cDruckTextFusszeile1); };
    Font4Btn.OnClick = [this] { FontBtnClick(cDruckTextFusszeile2); };
    OkBtn.setCaption(QStringLiteral("&Ok"));

    // Title and subtitle reach both the print texts and the data; footers reach only the print
    // texts.
    TurniernameEdit.OnChange = [this] { textGeaendert(TurniernameEdit, cDruckTextTitel); };
    UntertitelEdit.OnChange = [this] { textGeaendert(UntertitelEdit, cDruckTextUntertitel); };
    Fusszeile1Edit.OnChange = [this] { textGeaendert(Fusszeile1Edit, cDruckTextFusszeile1); };
    Fusszeile2Edit.OnChange = [this] { textGeaendert(Fusszeile2Edit, cDruckTextFusszeile2); };
    // Group names are written into Turniergruppe[1] and [2], the entries that GrNameSpeichern
    // stores as GruppeA and GruppeB.
    GrName1.OnChange = [this] {
        d.Turniergruppe[1].Gruppenname = GrName1.Text();
        benutzerAenderung();
    };
    GrName2.OnChange = [this] {
        d.Turniergruppe[2].Gruppenname = GrName2.Text();
        benutzerAenderung();
    };
    // Group colours are changed in the data through the reference. The promotion and relegation
    // buttons work on a local copy, because those colours live only in the labels, where
    // LigaPlatzFarbe reads them.
    SpeedButton_ColorGr1.OnClick = [this] {
        farbeWaehlen(d.Turniergruppe[1].Gruppenfarbe, [this](TColor c) { GrName1.setColor(c); });
    };
    SpeedButton_ColorGr2.OnClick = [this] {
        farbeWaehlen(d.Turniergruppe[2].Gruppenfarbe, [this](TColor c) { GrName2.setColor(c); });
    };
    AufsteigerColorBtn.OnClick = [this] {
        TColor c = AufsteigerBisLabel.Color();
        farbeWaehlen(c, [this](TColor neu) { AufsteigerBisLabel.setColor(neu); });
    };
    AbsteigerColorBtn.OnClick = [this] {
        TColor c = AbsteigerAbLabel.Color();
        farbeWaehlen(c, [this](TColor neu) { AbsteigerAbLabel.setColor(neu); });
    };
    // The second automatic footer depends on both pitch boxes being selected, so any change
    // recomputes it.
    for (TListe* l : {&PlatzNameBox1, &PlatzNameBox2}) {
        l->OnChange = [this] {
            AutoFusszeileClick();
            benutzerAenderung();
        };
    }
    for (TSpinEdit* s : {&AufsteigerBisEdit, &AbsteigerAbEdit})
        s->OnChange = [this] { benutzerAenderung(); };
    AutoFusszeile.OnClick = [this] {
        AutoFusszeileClick();
        benutzerAenderung();
    };
    OkBtn.OnClick = [this] { OkBtnClick(); };
}

// A new window starts with the tournament defaults, not the league ones.
void TGrNameDlg::FormCreate() {
    TForm::FormCreate();
    GrNameInitialisieren(false);
}

// Only logs; the window is set up in GrNameFormShow before ShowModal.
void TGrNameDlg::FormShow() {
    Log(QStringLiteral("MyFormShow"));
}

// The footer placeholders are refreshed before other windows take over the names and colours.
void TGrNameDlg::FormClose() {
    TForm::FormClose();
    AutoFusszeileClick();
    AnzeigenNachfuehren();
}

// Other windows show these names and colours; they follow at once instead of
// at the next computation, so that no window keeps an old name or colour.
void TGrNameDlg::AnzeigenNachfuehren() {
    THauptfenster* haupt = &kontext.Hauptfenster;
    haupt->TeamFarbenSetzen();
    // Window labels change only when all four result windows exist. The second table is refilled
    // only when both tables are visible. The final-result views take the name only once they are
    // initialised.
    for (TErgebnisListeDlg* liste : {kontext.ErgebnisListeDlg.get(), kontext.ErgebnisListeDlg2.get()})
        if (liste)
            liste->PanelFarbeSetzen(d.Parameter.ZweiGruppen);
    if (kontext.ErgebnisListeDlg && kontext.ErgebnisListeDlg2 && kontext.TabelleDlg && kontext.TabelleDlg2)
        haupt->ErgebnisFensterBeschriften();
    if (kontext.TabelleDlg && kontext.TabelleDlg->Visible()) {
        const bool pktDif = d.Regeln.Wertung.MitPunktdifferenz;
        kontext.TabelleDlg->ErgebnisseInTabelleEintragen(pktDif);
        if (kontext.TabelleDlg2 && kontext.TabelleDlg2->Visible())
            kontext.TabelleDlg2->ErgebnisseInTabelleEintragen(pktDif);
    }
    for (TEndergebnisDlg* endstand : {kontext.EndergebnisDlg.get(), kontext.EndergebnisDlg2.get()})
        if (endstand && endstand->initialisiert)
            endstand->TreeViewEndstand.setEintrag(0, d.DerTurniername.text());
}

// Every value of this window is stored with the tournament, so a change by
// the user is a change of the tournament, and closing unsaved asks to save.
void TGrNameDlg::benutzerAenderung() {
    // m_intern above zero means the change came from code inside an Intern guard.
    if (m_intern == 0)
        d.Geaendert = true;
}

// Without the print window this does nothing; slot must be a valid index of DruckTexte, which the
// cDruckText constants are.
void TGrNameDlg::druckText(int slot, const QString& text) {
    if (kontext.DruckDlg)
        kontext.DruckDlg->DruckTexte[size_t(slot)].Caption = text;
}

void TGrNameDlg::textGeaendert(TEdit& feld, int slot) {
    druckText(slot, feld.Text());
    if (slot == cDruckTextTitel)
        d.DerTurniername = feld.Text();
    else if (slot == cDruckTextUntertitel)
        d.Untertitelname = feld.Text();
    benutzerAenderung();
}

// The dialog starts at the current colour. On cancel nothing changes and nothing is marked. On a
// choice the colour is written through the reference, then shown by anwenden.
void TGrNameDlg::farbeWaehlen(TColor& farbe, const std::function<void(TColor)>& anwenden) {
    const auto neu = kontext.plattform.FarbDialog(farbe);
    if (!neu)
        return;
    farbe = *neu;
    anwenden(*neu);
    benutzerAenderung();
}

// --- showing ---------------------------------------------------------------------

void TGrNameDlg::GrNameFormShow(bool ZweiGruppen, bool ZweiPlaetze, bool ManuellePlanerstellung, int AnzMannschaften) {
    {
        // The guard ends before ShowModal, so setting up does not mark the tournament, while edits
        // during the modal session do.
        const Intern intern(*this);
        TurniernameEdit.setMaxLength(45);
        AutoFusszeileClick();
        LabelInhaltKopieren();
        GrName1.setColor(d.Turniergruppe[1].Gruppenfarbe);
        GrName2.setColor(d.Turniergruppe[2].Gruppenfarbe);
        GrName1.setMaxLength(30);
        GrName2.setMaxLength(30);
        PlatzNameBox1.setEnabled(true);
        PlatzNameBox2.setEnabled(true);
        GrName2.setEnabled(ZweiGruppen);
        // The second pitch box stays usable if there are two groups or two pitches; it is disabled
        // only when both are single.
        if (!ZweiGruppen && !ZweiPlaetze)
            PlatzNameBox2.setEnabled(false);
        PlatzNameBox1.setMaxLength(30);
        PlatzNameBox2.setMaxLength(30);
        // The relegation place must fit the team count: with 8 teams, a value of 16 drops to 8.
        AbsteigerAbEdit.setMaxValue(AnzMannschaften);
        if (AbsteigerAbEdit.Value() > AnzMannschaften)
            AbsteigerAbEdit.setValue(AnzMannschaften);
        // Manual planning is the league case; only there can the promotion and relegation places
        // be edited.
        Label5.setCaption(ManuellePlanerstellung ? QStringLiteral("Liganame") : QStringLiteral("Turniername"));
        AufsteigerBisEdit.setEnabled(ManuellePlanerstellung);
        AbsteigerAbEdit.setEnabled(ManuellePlanerstellung);
    }
    ShowModal();
}

void TGrNameDlg::OkBtnClick() {
    // The plan window's tabs carry the group names.
    if (kontext.UebersichtDlg)
        kontext.UebersichtDlg->GruppenNamenAktualisieren();
    Close(mrOk);
}

// Copies each print text's caption and font into its edit field. The font size is forced to 8 so
// the field keeps its size, while the print text keeps its own font. The guard keeps these fills
// from marking the tournament.
void TGrNameDlg::LabelInhaltKopieren() {
    if (!kontext.DruckDlg)
        return;
    const Intern intern(*this);
    const std::pair<TEdit*, int> paare[] = {{&TurniernameEdit, cDruckTextTitel},
                                            {&UntertitelEdit, cDruckTextUntertitel},
                                            {&Fusszeile1Edit, cDruckTextFusszeile1},
                                            {&Fusszeile2Edit, cDruckTextFusszeile2}};
    for (const auto& [feld, slot] : paare) {
        const tDruckText& t = kontext.DruckDlg->DruckTexte[size_t(slot)];
        feld->setText(t.Caption);
        if (auto schrift = StrToFont(t.FontStr)) {
            schrift->Size = 8;
            feld->setFontStr(FontToStr(*schrift));
        }
    }
}

// Automatic footers disable both footer fields and their font buttons and show placeholders. The
// second footer shows the marker only when both pitch boxes have a selection and the second box is
// enabled. Switching to manual replaces only the marker; other texts stay.
void TGrNameDlg::AutoFusszeileClick() {
    const Intern intern(*this);
    const bool selbst = !AutoFusszeile.Checked();
    Fusszeile1Edit.setEnabled(selbst);
    Fusszeile2Edit.setEnabled(selbst);
    Font3Btn.setEnabled(selbst);
    Font4Btn.setEnabled(selbst);
    if (!selbst) {
        Fusszeile1Edit.setText(cAutomatisch);
        const bool beideGewaehlt = PlatzNameBox1.ItemIndex() >= 0 && PlatzNameBox2.ItemIndex() >= 0;
        Fusszeile2Edit.setText(beideGewaehlt && PlatzNameBox2.Enabled() ? cPlatzkennungFolgt : cLeer);
    } else if (Fusszeile2Edit.Text() == cPlatzkennungFolgt) {
        Fusszeile2Edit.setText(cLeer);
    }
}

// Needs both the text window and the print window. An empty caption left by the text window
// becomes cLeer, and the edit fields are then refilled from the print texts.
void TGrNameDlg::FontBtnClick(int slot) {
    if (!kontext.TextDlg || !kontext.DruckDlg)
        return;
    kontext.TextDlg->Bearbeiten(slot);
    QString& text = kontext.DruckDlg->DruckTexte[size_t(slot)].Caption;
    if (text.isEmpty())
        text = cLeer;
    LabelInhaltKopieren();
}

// Both boxes get the same list, so either pitch can take any pitch name; the guard keeps this from
// marking the tournament.
void TGrNameDlg::PlatznamenEintragen(const QStringList& namen) {
    const Intern intern(*this);
    PlatzNameBox1.setItems(namen);
    PlatzNameBox2.setItems(namen);
}

// --- reset, file -----------------------------------------------------------------

void TGrNameDlg::GrNameInitialisieren(bool LigaPlan) {
    // LigaPlan only chooses the default title. Both pitch boxes lose their selection and text, and
    // footers return to automatic.
    const Intern intern(*this);
    d.DerTurniername = LigaPlan ? QStringLiteral("Liga Spielbetrieb") : cTurnierStandard;
    d.Untertitelname = cUntertitelStandard;
    TurniernameEdit.setText(d.DerTurniername);
    UntertitelEdit.setText(d.Untertitelname);
    GrName1.setText(QStringLiteral("Gruppe A"));
    GrName2.setText(QStringLiteral("Gruppe B"));
    for (TListe* l : {&PlatzNameBox1, &PlatzNameBox2}) {
        l->setItemIndex(-1);
        l->setText(QString());
    }
    Fusszeile1Edit.setText(QString());
    Fusszeile2Edit.setText(QString());
    AutoFusszeile.setChecked(true);
}

// Each pitch box is saved both as its index and as its text, so a typed name without a list
// position is kept. The automatic-footer switch is saved as "Ja" or "Nein".
void TGrNameDlg::GrNameSpeichern(TIniSitzung& MeineDatei) {
    TIniSitzung& f = MeineDatei;
    const QString name = QStringLiteral("Name");
    MyWritePrivateProfileString(QStringLiteral("Titel"), QStringLiteral("TurnierName"), d.DerTurniername, f);
    MyWritePrivateProfileString(QStringLiteral("Titel"), QStringLiteral("UntertitelName"), d.Untertitelname, f);
    MyWritePrivateProfileInt(QStringLiteral("PlatzNameBox1"), name, PlatzNameBox1.ItemIndex(), f);
    MyWritePrivateProfileString(QStringLiteral("GruppeA"), name, GrName1.Text(), f);
    MyWritePrivateProfileInt(QStringLiteral("PlatzNameBox2"), name, PlatzNameBox2.ItemIndex(), f);
    MyWritePrivateProfileString(QStringLiteral("GruppeB"), name, GrName2.Text(), f);
    MyWritePrivateProfileInt(QStringLiteral("GruppeColor1"), name, d.Turniergruppe[1].Gruppenfarbe, f);
    MyWritePrivateProfileInt(QStringLiteral("GruppeColor2"), name, d.Turniergruppe[2].Gruppenfarbe, f);
    MyWritePrivateProfileString(QStringLiteral("PlatzkennungA"), name, PlatzNameBox1.Text(), f);
    MyWritePrivateProfileString(QStringLiteral("PlatzkennungB"), name, PlatzNameBox2.Text(), f);
    MyWritePrivateProfileString(QStringLiteral("FussZeile"), QStringLiteral("Auto"),
                                AutoFusszeile.Checked() ? QStringLiteral("Ja") : QStringLiteral("Nein"), f);
    MyWritePrivateProfileString(QStringLiteral("Fusszeile1"), name, Fusszeile1Edit.Text(), f);
    MyWritePrivateProfileString(QStringLiteral("Fusszeile2"), name, Fusszeile2Edit.Text(), f);
    MyWritePrivateProfileInt(QStringLiteral("AufsteigerBisPlatz"), QStringLiteral("Regeln"), AufsteigerBisEdit.Value(),
                             f);
    MyWritePrivateProfileInt(QStringLiteral("AbsteigerAbPlatz"), QStringLiteral("Regeln"), AbsteigerAbEdit.Value(), f);
}

// Runs under the guard, so loading does not mark the tournament as changed.
void TGrNameDlg::GrNameLaden(const TIniSitzung& MeineDatei, int WievieleTeams) {
    const Intern intern(*this);
    const TIniSitzung& f = MeineDatei;
    const QString name = QStringLiteral("Name");
    auto text = [&f](const char* sektion, const QString& schluessel, const QString& vorgabe, int size) {
        return MyGetPrivateProfileString(QString::fromLatin1(sektion), schluessel, vorgabe, size, f);
    };
    auto zahl = [&f](const char* sektion, const QString& schluessel, int vorgabe) {
        return MyGetPrivateProfileInt(QString::fromLatin1(sektion), schluessel, vorgabe, f);
    };
    d.DerTurniername = text("Titel", QStringLiteral("TurnierName"), cTurnierStandard, 46);
    TurniernameEdit.setText(d.DerTurniername);
    d.Untertitelname = text("Titel", QStringLiteral("UntertitelName"), cUntertitelStandard, 256);
    UntertitelEdit.setText(d.Untertitelname);
    GrName1.setText(text("GruppeA", name, QStringLiteral("Gruppe A"), 31));
    GrName2.setText(text("GruppeB", name, QStringLiteral("Gruppe B"), 31));
    d.Turniergruppe[1].Gruppenfarbe = zahl("GruppeColor1", name, 65535);
    d.Turniergruppe[2].Gruppenfarbe = zahl("GruppeColor2", name, 65280);
    GrName1.setColor(d.Turniergruppe[1].Gruppenfarbe);
    GrName2.setColor(d.Turniergruppe[2].Gruppenfarbe);
    PlatzNameBox1.setItemIndex(zahl("PlatzNameBox1", name, -1));
    PlatzNameBox2.setItemIndex(zahl("PlatzNameBox2", name, -1));
    // The relegation maximum is raised first, so the stored value is kept whole; GrNameFormShow
    // cuts it to the team count later.
    AufsteigerBisEdit.setValue(zahl("AufsteigerBisPlatz", QStringLiteral("Regeln"), 1));
    // A maximum left by an earlier show must not cut the stored value; showing
    // the window fits it to the team count.
    AbsteigerAbEdit.setMaxValue(MaxAnzMannschaften);
    AbsteigerAbEdit.setValue(zahl("AbsteigerAbPlatz", QStringLiteral("Regeln"), WievieleTeams));
    // A position the list does not have reads as typed text.
    if (PlatzNameBox1.ItemIndex() < 0)
        PlatzNameBox1.setText(text("PlatzkennungA", name, QStringLiteral("A: Platz 1"), 31));
    if (PlatzNameBox2.ItemIndex() < 0)
        PlatzNameBox2.setText(text("PlatzkennungB", name, QStringLiteral("B: Platz 2"), 31));
    // Only the exact text "Ja" turns automatic footers on; any other stored value gives manual
    // footers.
    AutoFusszeile.setChecked(text("FussZeile", QStringLiteral("Auto"), QStringLiteral("Ja"), 10) ==
                             QLatin1String("Ja"));
    Fusszeile1Edit.setText(text("Fusszeile1", name, cLeer, 101));
    Fusszeile2Edit.setText(text("Fusszeile2", name, cLeer, 101));
    // Only title and subtitle go to the print texts here; the footers stay in the edit fields.
    druckText(cDruckTextTitel, d.DerTurniername);
    druckText(cDruckTextUntertitel, d.Untertitelname);
}

// --- footer ----------------------------------------------------------------------

void TGrNameDlg::AutoFusszeileErstellen(QString& Auto_FZ_1, QString& Auto_FZ_2, bool Endrunde) const {
    const THauptfenster* q = &kontext.Hauptfenster;
    if (!q)
        return;
    QString T;
    QString D;
    const tTurnierParameter& par = d.Parameter;
    // Without times, the footer gets a blank form to fill in by hand, and the date is a single
    // space.
    if (par.OhneZeiten) {
        T = QStringLiteral("Spielzeit: __x ____ Minuten, ____ Minuten Pause");
        D = QStringLiteral(" ");
    } else {
        // Final-round games have a length of their own.
        const int dauer = Endrunde ? d.EndrundenPlanung.Spieldauer : par.Spieldauer;
        // Example: two halves, length 20 and pause 5 give "Spielzeit: 2x 10 Minuten, 5 Minuten
        // Pause". Pause 0 gives "ohne Pause", and an odd length of 25 gives halves of 12 by
        // integer division.
        if (par.AnzHalbzeiten == 1) {
            T = QStringLiteral("Spielzeit: 1x ") + QString::number(dauer) + QStringLiteral(" Minuten");
        } else {
            const int pause = par.HalbzeitPause;
            T = QStringLiteral("Spielzeit: 2x ") + QString::number(dauer / 2) + QStringLiteral(" Minuten, ") +
                (pause == 0 ? QStringLiteral("ohne Pause") : QString::number(pause) + QStringLiteral(" Minuten Pause"));
        }
        D = Konventionen::LangesDatum(par.Turniertag);
    }
    // With manual footers, both outputs are the edited texts as they stand.
    if (!AutoFusszeile.Checked()) {
        Auto_FZ_1 = Fusszeile1Edit.Text();
        Auto_FZ_2 = Fusszeile2Edit.Text();
        return;
    }
    const QString trenner = QStringLiteral(" --- ");
    // Example: "Veranstalter: 1. Team --- Spielzeit: 1x 12 Minuten --- <rule note> --- <long
    // date>".
    Auto_FZ_1 = QStringLiteral("Veranstalter: ") + d.VeranstalterInfo.Vereinsname + trenner + T + trenner +
                d.Regelhinweis.text() + trenner + D;
    // With one pitch, or a pitch box without a selection, Auto_FZ_2 keeps the value the caller
    // passed in.
    if (!par.ZweiPlaetze || PlatzNameBox1.ItemIndex() < 0 || PlatzNameBox2.ItemIndex() < 0)
        return;
    const QString A = PlatzNameBox1.Text();
    const QString B = PlatzNameBox2.Text();
    // Example with groups "Gruppe A" and "Gruppe B" on pitches "Nord" and "Süd": "Platz Gruppe A:
    // Nord / Platz Gruppe B: Süd". Without fixed pitches: "Platz A: Nord / Platz B: Süd".
    if (d.Einstellungen.GruppeAufEinemPlatz)
        Auto_FZ_2 = QStringLiteral("Platz ") + d.Turniergruppe[1].Gruppenname.text() + QStringLiteral(": ") + A +
                    QStringLiteral(" / ") + QStringLiteral("Platz ") + d.Turniergruppe[2].Gruppenname.text() +
                    QStringLiteral(": ") + B;
    else
        Auto_FZ_2 = QStringLiteral("Platz A: ") + A + QStringLiteral(" / ") + QStringLiteral("Platz B") +
                    QStringLiteral(": ") + B;
    if (d.EndrundenPlanung.MitEndrunde && d.EndrundenPlanung.EinPlatz)
        Auto_FZ_2 += QStringLiteral(" / Endrunde auf Platz: ") + A;
}

// Example with promotion up to place 2 and relegation from place 2: place 2 gets the relegation
// colour, because that check comes last. Place 5 with promotion up to 1 and relegation from 8
// keeps NeueFarbe.
TColor TGrNameDlg::LigaPlatzFarbe(int Platz, TColor NeueFarbe) const {
    TColor farbe = NeueFarbe;
    if (Platz <= AufsteigerBisEdit.Value())
        farbe = AufsteigerBisLabel.Color();
    // Relegation wins where both apply.
    if (Platz >= AbsteigerAbEdit.Value())
        farbe = AbsteigerAbLabel.Color();
    return farbe;
}
