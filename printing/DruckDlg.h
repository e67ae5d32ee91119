#pragma once
// The print dialog: what to print, the page editor with the 25 text slots and
// the two logos, and the page renderer of the tournament plan and the final
// round, which draws the same pages on the printer and on the preview. The
// tournament file reads and writes the slots, check boxes and logo settings.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "core/TurnierDefinitionen.h"
#include "printing/DrVorschau.h"
#include "printing/DruckLayout.h"
#include "printing/Drutils.h"
#include "printing/LigaLayout.h"

#include <QImage>
#include <QList>
#include <array>
#include <functional>
#include <optional>

class QPainter;
class TDruckQuelle;

// Slot numbers: 1..20 team names, then the general texts.
constexpr int LMannschaft = 1;
constexpr int LTurnierName = 21;
constexpr int LUntertitelName = 22;
constexpr int LGruppenName = 23;
constexpr int LVeranstalter = 24;
constexpr int LFusszeile_2 = 25;
constexpr int LEnde = 25;
constexpr int cDruckTextTitel = LTurnierName;
constexpr int cDruckTextUntertitel = LUntertitelName;
constexpr int cDruckTextGruppenName = LGruppenName;
constexpr int cDruckTextFusszeile1 = LVeranstalter;
constexpr int cDruckTextFusszeile2 = LFusszeile_2;
constexpr int cAnzDruckTexte = LEnde;

// A text slot: caption, font (as font string) and rectangle in editor pixels
// from the print area's top-left corner (half millimetres).
struct tDruckText {
    QString Caption;
    QString FontStr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
};

// "Leer" in a slot means no text; a slot without any text is the same.
inline bool TextLeer(const QString& caption) {
    return caption.trimmed().isEmpty() || caption == QLatin1String("Leer");
}

enum tDruckSeite { dTabelle = 0, dErgebnisse = 1, dSpieltage = 2, dEndrunde = 3, dSpinne = 4 };

// The surface one page is drawn on: canvas, its parameter set and the scale
// from printer pixels to its pixels (1 on the printer).
struct tSeite {
    QPainter& Blatt;
    const tBlParam& Param;
    double Scala;
};

// One page of a print run: its orientation and its drawing.
struct tDruckSeitenAuftrag {
    bool Quer = false;
    std::function<void(const tSeite&)> Zeichnen;
};

class TDruckDlg;

// A check box of the dialog as a page choice of the print command: its name
// there (lower case, German) and what it adds to the run. Boxes that only
// switch something (results in the cells) add no pages.
struct tSeitenWahl {
    QString Name;
    TCheckBox TDruckDlg::*Box;
    bool Liga;
    void (TDruckDlg::*SeitenPlanen)(QList<tDruckSeitenAuftrag>&);
};

class TDruckDlg : public TForm {
    Q_OBJECT
public:
    TDruckDlg(TDienste& dienste, TurnierDaten& daten, TDruckQuelle& quelle);
    ~TDruckDlg() override;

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
    TButton LogoVLadenBtn{QStringLiteral("LogoVLadenBtn")};
    TButton LogoHLadenBtn{QStringLiteral("LogoHLadenBtn")};
    // The club logo's panel (size and keep-ratio controls) follows "Mit V-Logo".
    TSteuerelement LogoVPanel{QStringLiteral("LogoVPanel")};
    TSteuerelement LogoHPanel{QStringLiteral("LogoHPanel")};
    // Position read-out while dragging.
    TSteuerelement PosPanel{QStringLiteral("PosPanel")};
    TLabel PosX{QStringLiteral("PosX")};
    TLabel PosY{QStringLiteral("PosY")};
    TLabel PosHoehe{QStringLiteral("PosHoehe")};
    TLabel PosBreite{QStringLiteral("PosBreite")};

    // Page planner state (row heights, parameter sets) of the last
    // DruckParameterFestlegen.
    tDruckLayout Layout;
    int StartPaarungTop = 0;
    // Row height of the team slots in mm (the page planner's value).
    int& TeilnehmerZeilenhoehe = Layout.TeilnehmerZeilenhoehe;

    QImage LogoVImage;
    QImage LogoHImage;
    // The results link as QR picture; printed top right when uploads are on.
    QImage QRImage;
    double LogoVBreiteZuHoehe = 1.0;
    double LogoHBreiteZuHoehe = 1.0;
    bool NeuesLogo = false;
    bool LogoMove = false;
    bool LabelMove = false;
    int AktLabelNr = 0;

    // Default print fonts from the program settings.
    QString DefNormFont;
    QString DefNormFontBold;
    QString DefKleinFont;
    const QString DefUeberschriftFont = QStringLiteral("Matura MT Script Capitals,14,1,$00000000");

    // The preview pages of the last run.
    TDrVorschau Vorschau;

    void FormCreate() override;
    // Page parameters, partial reset, logos and the check-box texts of the mode.
    void FormShow() override;
    // Releases the preview pages.
    void FormClose() override;
    void LogoProportionalClick();
    // Full reset ("Default" button, creation) or the partial one of every show.
    void DefaultEinstellungen(bool voll);
    // The picture dialog for a logo; the chosen full path or nothing.
    std::optional<QString> LogoDateiDialog(const QString& titel, const QString& vorgabe);
    void LogoLadenBtnClick(bool vLogo);
    // Loads a logo whose box is on and whose file exists, then re-centres the
    // background logo.
    void LogoLaden(bool vLogo);
    void LogoHZentrieren();

    // --- page planning and printing (Drucken.cpp) ---
    void DruckParameterFestlegen(int RundenSpiele);
    // The same for the window's own bookkeeping (created, texts reset), which
    // need not wait for the printer: while it is not there yet (the desktop
    // start) from A4, and once more when it is.
    void DruckParameterVorlaeufigFestlegen(int RundenSpiele);
    // "&Drucken" (printer) and "&Vorschau" (preview): the pages of the boxes
    // that are on. pdfDatei: where the "PDF" printer writes, without asking.
    // False when nothing was printed (nothing chosen, cancelled, printer error).
    bool VorschauBtnClick(tWohin Wohin, const QString& pdfDatei = QString());
    // The page choices of both modes, in the order of the boxes.
    static const QList<tSeitenWahl>& SeitenWahlen();
    // The pages of the boxes that are on, for the current mode.
    QList<tDruckSeitenAuftrag> SeitenDerAuswahl();
    // The tournament's plan pages (dTabelle) or its final round page.
    void TurnierAusdruckerstellen(tDruckSeite DruckSeite, QList<tDruckSeitenAuftrag>& seiten);
    void TurnierplanSeitenPlanen(QList<tDruckSeitenAuftrag>& seiten) { TurnierAusdruckerstellen(dTabelle, seiten); }
    void EndrundenSeitePlanen(QList<tDruckSeitenAuftrag>& seiten);
    // Draws the pages on the printer (one job) or into preview windows.
    bool SeitenAusgeben(tWohin Wohin, const QList<tDruckSeitenAuftrag>& seiten, const QString& pdfDatei);
    // The "&Drucken" hint with the selected printer's name.
    void DruckBtnHinweisAktualisieren();

    // --- the league pages (LigaSeiten.cpp), landscape ---
    tLigaDruckLayout LigaLayout;
    // The pages of one kind: standings, cross table, the match days (nine per
    // page) or the season chart.
    void TabellenAusdruckerstellen(tDruckSeite DruckSeite, QList<tDruckSeitenAuftrag>& seiten);
    void LigaTabellePlanen(QList<tDruckSeitenAuftrag>& seiten) { TabellenAusdruckerstellen(dTabelle, seiten); }
    void KreuztabellePlanen(QList<tDruckSeitenAuftrag>& seiten) { TabellenAusdruckerstellen(dErgebnisse, seiten); }
    void SpieltagePlanen(QList<tDruckSeitenAuftrag>& seiten) { TabellenAusdruckerstellen(dSpieltage, seiten); }
    void SaisonverlaufPlanen(QList<tDruckSeitenAuftrag>& seiten) { TabellenAusdruckerstellen(dSpinne, seiten); }
    // League page kinds still to come after this one, by the boxes that are on.
    int FolgeSeiten(tDruckSeite AktSeite) const;
    void SpielListeUeberschrift(const tSeite& s, int TopPosition, bool MitSpielTag);
    void TabellenDaten(const tSeite& s);
    void KreuzTabellenDaten(const tSeite& s);
    // The page of nine match days from ersterSpieltag (0-based) on.
    void SpielListeDaten(const tSeite& s, int ersterSpieltag);
    void SpinneDaten(const tSeite& s);
    void SpielTagDrucken(const tSeite& s, int SpielTag, int SpielNr, int xx, int yy);
    // Millimetres on the landscape sheet as pixels of the surface; with
    // MitRandAbzug measured from the paper edge on a printer's printable area.
    int LigaX(const tSeite& s, double mm, bool MitRandAbzug) const;
    int LigaY(const tSeite& s, double mm, bool MitRandAbzug) const;
    bool AufPapier(const tSeite& s) const;

    // --- the page renderer (DruckSeiten.cpp) ---
    void JetztTurnierplanDrucken(const tSeite& s, int WievielGruppen, int Seite, int AnzSeiten, tDruckSeite DruckSeite);
    void DruckeKopf(const tSeite& s, int Gruppen, tDruckSeite DruckSeite, bool TabelleDrucken);
    void DruckeSpielliste(const tSeite& s, int Gruppen, int Seite);
    void DruckeTabelle(const tSeite& s, int Gruppen, const QRect& Wo);
    void DruckeEndrunde(const tSeite& s);
    void DruckeLogo(const tSeite& s, bool vLogo);
    void DruckeRahmen(const tSeite& s);
    void DruckeQRCode(const tSeite& s, const QImage& bild);
    QString SpielergebnisAufbereiten(int Gruppe, int Paarung, bool MitPunkten, bool Auswaerts, bool Endstand) const;
    // Paper rectangle of an editor rectangle (half millimetres from the print area).
    QRect SlotRechteck(const tSeite& s, int left, int top, int width, int height) const;

    // --- the page editor (DruckEditor.cpp) ---
    // The sheet as the editor shows it: page 1 of the first group.
    void EditorZeichnen(QImage& blatt);
    static QString SlotName(int slot);
    // The slot whose component name this is; 0 for none.
    int TestLabelAlsSender(const QString& name) const;
    // A click on a text: opens the text window on that slot.
    void LabelTeamNameClick(const QString& name);
    // Right button pressed on a slot; true when a drag starts.
    bool LabelMouseDown(int slot, bool rechteMaustaste);
    // The dragged slot's or logo's new top-left corner in print area pixels.
    void LabelMouseMove(int x, int y);
    void LabelMouseUp();
    bool LogoMouseDown(bool rechteMaustaste);
    void LogoMouseMove(int x, int y) { LabelMouseMove(x, y); }
    void LogoMouseUp() { LabelMouseUp(); }
    void LabelInfoDarstellen();
    // The slot or logo under a print area point (editor pixels); 0 for none,
    // -1 for the club logo.
    int SlotAn(int x, int y) const;
    // The rectangle a slot occupies in the editor (print area pixels).
    QRect EditorRechteck(int slot) const;
    // Measuring in the editor: a font's character height and a text's width
    // in editor pixels, at the size the font prints.
    static int SchriftHoeheImEditor(const QString& fontStr);
    static int TextBreiteImEditor(const QString& fontStr, const QString& text);
    // Auto-size of a slot from its caption and font.
    void SlotGroesseAnpassen(int slot);
    // The title across the middle of the print area.
    void TitelZentrieren();

Q_SIGNALS:
    // Slots, logos or the page layout changed: the editor repaints.
    void blattGeaendert();

private:
    void logoGroesseAnzeigen();
    void LogoBreiteChange();
    void LogoHoeheChange();
    void aenderungVermerken();
    void endrundenZeile(const tSeite& s, const tEndrundenSpiel& spiel, int y, int h, const QString& prefix, bool kopf);
    bool istMannschaftsName(const QString& text) const;
    QImage& logoBild(bool vLogo) { return vLogo ? LogoVImage : LogoHImage; }

    TurnierDaten& d;
    TDruckQuelle& quelle;
    bool m_auftragOffen = false;
    // The layout is set from A4 while the printer is not there yet; once it
    // is, the layout is set again for the last number of games.
    bool m_ohneDrucker = false;
    bool m_wartetAufDrucker = false;
    // The slots wait to be measured (and the title to be centred) until
    // printing is prepared.
    bool m_slotsMessen = false;
    bool m_titelMitteSpaeter = false;
    int m_spieleOhneDrucker = 0;
    int m_intern = 0;
    // Drag: which slot (-1 the club logo) moves.
    int m_ziehen = 0;
};

// Writes the program's own background picture to pfad when it is missing.
bool WasserzeichenBereitstellen(const QString& pfad);
