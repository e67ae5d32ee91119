/*
 * Sets up the print dialog and handles its logos. The constructor gives every control its caption
 * and limits and wires the handlers. FormCreate reads the default fonts from the registry and does
 * a full reset. FormShow recomputes the page parameters, does the partial reset, loads both logos
 * and relabels the check boxes for league or tournament mode. A newly chosen logo gets its stored
 * size from the picture's proportions, and the background logo is then fitted into the band over
 * the match rows. The Intern guard keeps values set by code from counting as a change of the
 * tournament.
 */
#include "printing/DruckDlg.h"

#include "printing/DruckQuelle.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace {

// Handlers that code runs while it shows values are no change of the tournament.
class Intern {
public:
    // Raises the shared counter for the guard's lifetime, so nested guards stack;
    // aenderungVermerken and both spin handlers read the counter and do nothing while it is above
    // zero.
    explicit Intern(int& zaehler) : m_zaehler(zaehler) { ++m_zaehler; }
    ~Intern() { --m_zaehler; }
    Intern(const Intern&) = delete;
    Intern& operator=(const Intern&) = delete;

private:
    int& m_zaehler;
};

}  // namespace

TDruckDlg::TDruckDlg(TDienste& ds, TurnierDaten& daten, TDruckQuelle& q)
    : TForm(ds, QStringLiteral("DruckDlg")), Vorschau(ds), d(daten), quelle(q) {
    setCaption(QStringLiteral("Seite einrichten und drucken ... "));
    MitTabelle.setCaption(QStringLiteral("Mit Tabelle"));
    MitErgebnissen.setCaption(QStringLiteral("Mit Ergebnissen"));
    MitSpieltagListe.setCaption(QStringLiteral("Endrunde"));
    MitSpinne.setCaption(QStringLiteral("Saisonverlauf"));
    MitVLogo.setCaption(QStringLiteral("Mit V-Logo"));
    MitHLogo.setCaption(QStringLiteral("Mit H-Logo"));
    LogoProportional.setCaption(QStringLiteral("Proportional"));
    LogoProportional.setHint(QStringLiteral("Seitenverhältnis konstant halten"));
    LogoProportional.setChecked(true);
    // Both spin edits count whole millimetres, from 10 to 200; the tournament data stores twice
    // the shown value.
    for (TSpinEdit* s : {&LogoBreite, &LogoHoehe}) {
        s->setMinValue(10);
        s->setMaxValue(200);
        s->setValue(40);
    }
    LogoBreite.setCaption(QStringLiteral("mm Breit "));
    LogoHoehe.setCaption(QStringLiteral("mm Hoch"));
    // Height starts disabled because proportional starts checked; LogoProportionalClick enables it
    // only while proportional is off.
    LogoHoehe.setEnabled(false);
    DruckAnzahl.setMinValue(1);
    DruckAnzahl.setMaxValue(99);
    DruckAnzahl.setValue(1);
    DruckAnzahl.setHint(QStringLiteral("Anzahl der zu druckenden Formulare"));
    DruckBtn.setCaption(QStringLiteral("&Drucken"));
    VorschauBtn.setCaption(QStringLiteral("&Vorschau"));
    DefaultBtn.setCaption(QStringLiteral("     &Default"));
    DefaultBtn.setHint(QStringLiteral("Seitenansicht normieren"));
    AbbruchBtn.setCaption(QStringLiteral("&Schließen"));
    LogoVLadenBtn.setCaption(QStringLiteral("&V- Logo"));
    LogoHLadenBtn.setCaption(QStringLiteral("&H- Logo"));
    PosPanel.setCaption(QStringLiteral("Text Info"));
    PosPanel.setVisible(false);

    LogoProportional.OnClick = [this] { LogoProportionalClick(); };
    LogoBreite.OnChange = [this] { LogoBreiteChange(); };
    LogoHoehe.OnChange = [this] { LogoHoeheChange(); };
    MitVLogo.OnClick = [this] {
        LogoVPanel.setVisible(MitVLogo.Checked());
        Q_EMIT blattGeaendert();
    };
    MitHLogo.OnClick = [this] {
        LogoHPanel.setVisible(MitHLogo.Checked());
        Q_EMIT blattGeaendert();
    };
    DruckBtn.OnClick = [this] {
        // The dialog closes with mrOk only when VorschauBtnClick reports that something was
        // printed; a cancelled or failed run leaves it open.
        if (VorschauBtnClick(AufDemDrucker))
            Close(mrOk);
    };
    VorschauBtn.OnClick = [this] { VorschauBtnClick(AufDenBildschirm); };
    DefaultBtn.OnClick = [this] {
        DefaultEinstellungen(true);
        // NeuesLogo is cleared so that a later LogoLaden keeps the stored logo sizes, and the
        // preview pages of the last run are released.
        NeuesLogo = false;
        Vorschau.SpeicherFreigeben();
    };
    AbbruchBtn.OnClick = [this] { Close(mrCancel); };
    // The chart is drawn from its window; one never shown is shown first,
    // and the dialog comes back to the front.
    MitSpinne.OnClick = [this] {
        if (MitSpinne.Checked() && quelle.Liga()) {
            quelle.SaisonverlaufZeigen();
            if (Visible() && Ansicht())
                Ansicht()->zeigen();
        }
    };
    LogoVLadenBtn.OnClick = [this] { LogoLadenBtnClick(true); };
    LogoHLadenBtn.OnClick = [this] { LogoLadenBtnClick(false); };
}

TDruckDlg::~TDruckDlg() = default;

void TDruckDlg::FormCreate() {
    TForm::FormCreate();
    WasserzeichenBereitstellen(d.MyDocDir + QStringLiteral("Logo/Wasserzeichen.bmp"));
    const QString s = QStringLiteral("Quorvel");
    TWinRegistry* r = d.Registrierung.get();
    // Returns the registry value under section s, or the given default as it stands when there is
    // no registry object.
    auto lesen = [r, &s](const char* schluessel, const char* vorgabe) {
        const QString v = QString::fromLatin1(vorgabe);
        return r ? r->ReadString(s, QString::fromLatin1(schluessel), v) : v;
    };
    DefNormFont = lesen("DefNormFont", "Arial,10,0,$00000000");
    DefNormFontBold = lesen("DefNormFontBold", "Arial,10,1,$00000000");
    DefKleinFont = lesen("DefKleinFont", "Arial,6,0,$00000000");
    // Must come before DefaultEinstellungen, which places the team slots by TeilnehmerZeilenhoehe,
    // a field of Layout that the planner sets.
    DruckParameterVorlaeufigFestlegen(d.Turniergruppe[1].TatsaechlicheSpielanzahl);
    DefaultEinstellungen(true);
    // The width-to-height ratios count as square until LogoLaden reads a picture.
    LogoVBreiteZuHoehe = 1.0;
    LogoHBreiteZuHoehe = 1.0;
}

void TDruckDlg::FormShow() {
    TForm::FormShow();
    // Unlike FormCreate, this is the final parameter set; the partial reset afterwards keeps
    // fonts, title and check boxes.
    DruckParameterFestlegen(d.Turniergruppe[1].TatsaechlicheSpielanzahl);
    DefaultEinstellungen(false);
    LogoVPanel.setVisible(MitVLogo.Checked());
    LogoHPanel.setVisible(MitHLogo.Checked());
    // Each call also re-centres the background logo and asks the editor to repaint.
    LogoLaden(true);
    LogoLaden(false);
    logoGroesseAnzeigen();
    // League mode makes the list box the match-day overview, enables the season chart and disables
    // both logos; tournament mode enables the final round box only when there is a final round and
    // unchecks it otherwise.
    if (quelle.Liga()) {
        MitSpieltagListe.setCaption(QStringLiteral("Spieltagübersicht"));
        MitSpieltagListe.setHint(QStringLiteral("Ausdruck aller Spielergebnisse."));
        MitSpieltagListe.setEnabled(true);
        MitErgebnissen.setCaption(QStringLiteral("Kreuztabelle"));
        MitErgebnissen.setHint(QStringLiteral("Ausdruck mit Spielergebnissen.\nDie Tabelle erscheint sortiert."));
        MitSpinne.setEnabled(true);
        MitVLogo.setEnabled(false);
        MitHLogo.setEnabled(false);
    } else {
        const bool endrunde = quelle.Endrunde().MitEndrunde;
        MitSpieltagListe.setCaption(QStringLiteral("Endrunde"));
        MitSpieltagListe.setHint(QStringLiteral("Die Endrundenspielliste wird gedruckt."));
        MitSpieltagListe.setEnabled(endrunde);
        if (!endrunde)
            MitSpieltagListe.setChecked(false);
        MitErgebnissen.setCaption(QStringLiteral("Mit Ergebnissen"));
        MitErgebnissen.setHint(
            QStringLiteral("In einer Kreuztabelle werden alle Ergebniss\noder deren Ansetzungstage gedruckt."));
        MitSpinne.setEnabled(false);
        MitVLogo.setEnabled(true);
        MitHLogo.setEnabled(true);
    }
    DruckBtnHinweisAktualisieren();
    Q_EMIT blattGeaendert();
}

void TDruckDlg::FormClose() {
    Vorschau.SpeicherFreigeben();
    TForm::FormClose();
}

void TDruckDlg::LogoProportionalClick() {
    LogoHoehe.setEnabled(!LogoProportional.Checked());
}

void TDruckDlg::aenderungVermerken() {
    // Only a change made by the user, outside any Intern guard, marks the tournament as changed.
    if (m_intern == 0)
        d.Geaendert = true;
}

void TDruckDlg::DefaultEinstellungen(bool voll) {
    const int teams = quelle.AnzMannschaften();
    // Every team slot is laid out, not just the used ones; with TeilnehmerZeilenhoehe 5, slot 1
    // gets Top 40 and slot 2 Top 50, each 11 high, so neighbours overlap by one pixel. Slots
    // beyond the team count stay invisible.
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tDruckText& t = DruckTexte[size_t(i)];
        if (voll)
            t.FontStr = DefNormFont;
        t.Left = 30;
        t.Top = 40 + (i - 1) * 2 * TeilnehmerZeilenhoehe;
        t.Height = 2 * TeilnehmerZeilenhoehe + 1;
        t.Visible = i <= teams;
        t.Caption = d.TeamName(i);
        SlotGroesseAnpassen(i);
    }
    // The title's font, caption and position are reset only in a full reset, so user edits survive
    // each show.
    tDruckText& titel = DruckTexte[LTurnierName];
    if (voll) {
        MitTabelle.setChecked(true);
        MitErgebnissen.setChecked(false);
        MitSpieltagListe.setChecked(false);
        MitSpinne.setChecked(false);
        MitVLogo.setChecked(true);
        MitHLogo.setChecked(true);
        titel.FontStr = DefUeberschriftFont;
        titel.Caption = d.DerTurniername;
        titel.Top = 5;
        DruckTexte[LUntertitelName].Caption = d.Untertitelname;
        DruckTexte[LUntertitelName].FontStr = DefNormFont;
        DruckTexte[LVeranstalter].FontStr = DefKleinFont;
        DruckTexte[LFusszeile_2].FontStr = DefKleinFont;
    }
    SlotGroesseAnpassen(LTurnierName);
    if (voll)
        TitelZentrieren();
    // The group bar is reset on every call: at the left edge, level with the first team slot, and
    // as tall as group 1's slots; slots 11 high with 4 participants give 44.
    tDruckText& gruppe = DruckTexte[LGruppenName];
    gruppe.FontStr = DefNormFont;
    gruppe.Width = 20;
    gruppe.Left = 0;
    gruppe.Top = DruckTexte[1].Top;
    gruppe.Caption = d.Turniergruppe[1].Gruppenname;
    gruppe.Height = DruckTexte[1].Height * d.Turniergruppe[1].GruppenTeilnehmer;
    // With the automatic footer, the footer fonts are reset in the partial reset too.
    if (quelle.AutoFusszeile()) {
        DruckTexte[LVeranstalter].FontStr = DefKleinFont;
        DruckTexte[LFusszeile_2].FontStr = DefKleinFont;
    }
    // The current captions go in so that quelle.Fusszeilen can keep or replace each line.
    QString zeile1 = DruckTexte[LVeranstalter].Caption;
    QString zeile2 = DruckTexte[LFusszeile_2].Caption;
    quelle.Fusszeilen(zeile1, zeile2);
    DruckTexte[LVeranstalter].Caption = zeile1;
    DruckTexte[LFusszeile_2].Caption = zeile2;
    for (int i : {LUntertitelName, LVeranstalter, LFusszeile_2})
        SlotGroesseAnpassen(i);
    // The footer band depends on whether the second line is empty.
    DruckParameterVorlaeufigFestlegen(d.Turniergruppe[1].TatsaechlicheSpielanzahl);
    Q_EMIT blattGeaendert();
}

void TDruckDlg::TitelZentrieren() {
    // Centres by (editor width - title width) / 2; a 380 wide area and a 120 wide title give Left
    // 130. While slot measuring is still pending the width is not known yet, so the flag defers
    // centring to SlotGroesseAnpassen's callback.
    tDruckText& titel = DruckTexte[LTurnierName];
    // Its width is known once the slots are measured.
    if (m_slotsMessen)
        m_titelMitteSpaeter = true;
    else
        titel.Left = (cEditorBereich.width() - titel.Width) / 2;
}

std::optional<QString> TDruckDlg::LogoDateiDialog(const QString& titel, const QString& vorgabe) {
    TDateiDialogAngaben a;
    a.Titel = titel;
    a.Filter = QStringLiteral("Bilder|*.bmp;*.ico;*.emf;*.wmf;*.png;*.jpg;*.jpeg");
    // The dialog opens in the folder of the default path with its file name preselected;
    // cancelling yields nullopt, otherwise the absolute path.
    a.Verzeichnis = QFileInfo(vorgabe).path();
    a.DateiName = QFileInfo(vorgabe).fileName();
    a.MussExistieren = true;
    const auto wahl = dienste.plattform.DateiOeffnenDialog(a);
    if (!wahl)
        return std::nullopt;
    return QFileInfo(*wahl).absoluteFilePath();
}

// --- logos -----------------------------------------------------------------------------

void TDruckDlg::LogoLadenBtnClick(bool vLogo) {
    // A reference into the tournament data, so the chosen path is stored there directly.
    QString& datei = vLogo ? d.LogoVFile : d.LogoHFile;
    const QString titel = vLogo ? QStringLiteral("Vereins Logo laden") : QStringLiteral("Hintergrund Logo laden");
    // With no logo yet, the dialog starts from the last used file.
    const QString vorgabe = datei.isEmpty() ? d.LetzteDatei : datei;
    const auto wahl = LogoDateiDialog(titel, vorgabe);
    if (!wahl)
        return;
    datei = *wahl;
    // Set before LogoLaden so that the loader sizes the logo from the new picture.
    NeuesLogo = true;
    LogoLaden(vLogo);
    aenderungVermerken();
}

void TDruckDlg::LogoLaden(bool vLogo) {
    const TCheckBox& box = vLogo ? MitVLogo : MitHLogo;
    const QString& datei = vLogo ? d.LogoVFile : d.LogoHFile;
    // With the box off or the file missing, nothing is read and the previous picture stays;
    // re-centring and the repaint still happen.
    if (box.Checked() && QFileInfo(datei).isFile()) {
        QImage& bild = logoBild(vLogo);
        QImageReader leser(datei);
        // The format comes from the file content, not from its extension.
        leser.setDecideFormatFromContent(true);
        bild = leser.read();
        // A failed read leaves a null picture; the ratio and the stored sizes are then left
        // unchanged.
        if (!bild.isNull() && bild.height() > 0) {
            double& verhaeltnis = vLogo ? LogoVBreiteZuHoehe : LogoHBreiteZuHoehe;
            verhaeltnis = double(bild.width()) / bild.height();
            if (NeuesLogo) {
                int& breite = vLogo ? d.LogoVWidth : d.LogoHWidth;
                int& hoehe = vLogo ? d.LogoVHeight : d.LogoHHeight;
                // The width is capped at the picture's pixel width but never enlarged; the height
                // then follows the ratio. A stored width of 80 with a 200x100 picture gives a
                // height of 40, while a 60x30 picture gives 60 by 30.
                if (bild.width() < breite)
                    breite = bild.width();
                hoehe = RundeHalbGerade(breite / static_cast<long double>(verhaeltnis));
                NeuesLogo = false;
                // Only the club logo's size appears in the spin edits.
                if (vLogo)
                    logoGroesseAnzeigen();
            }
        }
    }
    LogoHZentrieren();
    Q_EMIT blattGeaendert();
}

void TDruckDlg::LogoHZentrieren() {
    // Skips when the box is off or the size is unset, which also keeps the divisions below from
    // dividing by zero.
    if (!MitHLogo.Checked() || d.LogoHWidth <= 0 || d.LogoHHeight <= 0)
        return;
    const tDruckLayout& l = Layout;
    const int P = l.VorschauBlParam.BereichHoehe;
    const int Q = l.VorschauBlParam.BereichBreite;
    // The band over the match rows between the header row and the last row.
    const int T = P - 2 * (l.PaarungenProSeite - 1) * l.PZHmm - 2 * l.VZHmm;
    const int H = 2 * l.PZHmm * (l.PaarungenProSeite - 2);
    const int W = Q - 20;
    // With two or fewer match rows per page, or a narrow area, the logo stays as it is.
    if (H <= 0 || W <= 0)
        return;
    // Scales up or down to fit the band, keeping the ratio with 10 of margin at each side. With P
    // 500, Q 380, 10 rows, PZHmm 8 and VZHmm 10, T is 336, H 128 and W 360, so a 100x100 logo
    // becomes 128x128 at Left 126, Top 336.
    const double f = std::min(double(W) / d.LogoHWidth, double(H) / d.LogoHHeight);
    d.LogoHWidth = RundeHalbGerade(static_cast<long double>(d.LogoHWidth) * f);
    d.LogoHHeight = RundeHalbGerade(static_cast<long double>(d.LogoHHeight) * f);
    d.LogoHLeft = RundeHalbGerade((W - d.LogoHWidth) / 2.0L) + 10;
    d.LogoHTop = T + RundeHalbGerade((H - d.LogoHHeight) / 2.0L);
}

void TDruckDlg::logoGroesseAnzeigen() {
    // The guard keeps the handlers triggered by these setValue calls from writing back or marking
    // a change; halving truncates, so 81 shows as 40.
    const Intern intern(m_intern);
    LogoBreite.setValue(d.LogoVWidth / 2);
    LogoHoehe.setValue(d.LogoVHeight / 2);
}

void TDruckDlg::LogoBreiteChange() {
    if (m_intern > 0)
        return;
    // The width is stored doubled; while proportional is on, the height spin follows, so 40 mm at
    // ratio 2 gives 20 mm.
    d.LogoVWidth = 2 * LogoBreite.Value();
    if (LogoProportional.Checked() && LogoVBreiteZuHoehe > 0)
        LogoHoehe.setValue(RundeHalbGerade(LogoBreite.Value() / static_cast<long double>(LogoVBreiteZuHoehe)));
    aenderungVermerken();
    Q_EMIT blattGeaendert();
}

void TDruckDlg::LogoHoeheChange() {
    if (m_intern > 0)
        return;
    d.LogoVHeight = 2 * LogoHoehe.Value();
    aenderungVermerken();
    Q_EMIT blattGeaendert();
}

// Returns true at once when the file exists; otherwise it creates the folder and writes a pale
// 400x400 picture as BMP. It returns false when the folder or the save fails.
bool WasserzeichenBereitstellen(const QString& pfad) {
    // A tournament without own logos refers to this picture; a new installation
    // ships it so that opening such a file does not ask for a missing logo.
    if (QFileInfo::exists(pfad))
        return true;
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return false;
    QImage bild(400, 400, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blass(225, 232, 240);
    p.setPen(QPen(blass, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(200, 200), 170, 170);
    p.setPen(QPen(blass, 8));
    for (int i = 0; i < 5; ++i) {
        // The spokes start at the top, since -90 degrees points up in screen coordinates, and are
        // 72 degrees apart.
        const double w = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(200, 200), QPointF(200 + 165 * std::cos(w), 200 + 165 * std::sin(w)));
    }
    p.setBrush(blass);
    p.drawEllipse(QPointF(200, 200), 55, 55);
    p.end();
    return bild.save(pfad, "BMP");
}
