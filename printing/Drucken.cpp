// The print run of the print dialog: page parameters, the pages the check
// boxes ask for, and their output on the printer or into preview windows.

#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"
#include "printing/Drucker.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <utility>

namespace {

// A page of A4 at 600 pixels per inch, for runs without a printer.
TDruckerGeometrie ohneDrucker(TPrinterOrientation richtung) {
    TDruckerGeometrie g;
    g.PixelProInchX = g.PixelProInchY = 600;
    const QSize a4(4961, 7016);
    g.Papier = richtung == TPrinterOrientation::poLandscape ? a4.transposed() : a4;
    g.Bedruckbar = QRect(QPoint(0, 0), g.Papier);
    return g;
}

}  // namespace

// Computes the print layout from the printer's portrait and landscape geometry, then places the
// two footer slots in the editor's print area. When m_ohneDrucker is set or the platform returns
// no printer, both geometries are the fixed A4 pages from ohneDrucker.
void TDruckDlg::DruckParameterFestlegen(int RundenSpiele) {
    tDruckText& fuss1 = DruckTexte[LVeranstalter];
    tDruckText& fuss2 = DruckTexte[LFusszeile_2];
    // An empty second footer changes two things: it is passed to the layout step, and it moves the
    // first footer down into the lowest slot.
    const bool zweiteLeer = TextLeer(fuss2.Caption);
    TDrucker* drucker = m_ohneDrucker ? nullptr : dienste.plattform.Drucker();
    TDruckerGeometrie hoch = ohneDrucker(TPrinterOrientation::poPortrait);
    TDruckerGeometrie quer = ohneDrucker(TPrinterOrientation::poLandscape);
    // Saved so that a call during an open job can put back the landscape values, which
    // DruckLayoutBerechnen would otherwise recompute from the A4 default.
    const tBlParam alteQuer = Layout.DruBlParamQuer;
    // Reading the landscape geometry means turning the printer. It is turned back to portrait so
    // that the Geometrie call below reads portrait. This is skipped while a job is open, and quer
    // then keeps the A4 values.
    if (drucker && !m_auftragOffen) {
        drucker->setOrientation(TPrinterOrientation::poLandscape);
        quer = drucker->Geometrie();
        drucker->setOrientation(TPrinterOrientation::poPortrait);
    }
    if (drucker)
        hoch = drucker->Geometrie();
    DruckLayoutBerechnen(Layout, hoch, quer, RundenSpiele, zweiteLeer);
    // A running job cannot turn the printer; landscape keeps its last values.
    if (drucker && m_auftragOffen && alteQuer.Breite > 0)
        Layout.DruBlParamQuer = alteQuer;

    // The footer slots stand at the bottom of the editor's print area, the
    // second one lowest, as high as the lines of the printed footer band.
    const int zeile = cEditorPixelProMm * Layout.VZHmm;
    for (tDruckText* t : {&fuss1, &fuss2}) {
        t->Left = 0;
        t->Width = cEditorBereich.width();
        t->Height = zeile;
    }
    // Worked example with a zeile of 20 and an area 500 high: the second slot starts at 480. The
    // first slot starts at 460, or at 480 when the second footer is empty.
    fuss2.Top = cEditorBereich.height() - zeile;
    fuss1.Top = cEditorBereich.height() - (zweiteLeer ? 1 : 2) * zeile;
}

// Lays out at once even when the printer is not ready, using the A4 defaults. It asks the platform
// to prepare the printer and lays out again with the real geometry in the callback.
void TDruckDlg::DruckParameterVorlaeufigFestlegen(int RundenSpiele) {
    if (dienste.plattform.DruckerBereit()) {
        DruckParameterFestlegen(RundenSpiele);
        return;
    }
    // The flag is set only around this one call, so later calls, including the one in the
    // callback, read the printer.
    m_ohneDrucker = true;
    DruckParameterFestlegen(RundenSpiele);
    m_ohneDrucker = false;
    // Kept in a member so that the callback uses the game count of the latest call, even if more
    // calls arrive while waiting.
    m_spieleOhneDrucker = RundenSpiele;
    // std::exchange returns the old flag, so only the first call while waiting starts a
    // preparation.
    if (!std::exchange(m_wartetAufDrucker, true))
        dienste.plattform.DruckerVorbereiten([this] {
            // Cleared first, so that a later call finding the printer not ready can start a new
            // preparation.
            m_wartetAufDrucker = false;
            DruckParameterFestlegen(m_spieleOhneDrucker);
        });
}

// A fixed table of page choices. Each entry names a check box, whether it belongs to league mode,
// and a planner that appends pages. A null planner means that box adds no pages here. The table
// order is the page order of the run.
const QList<tSeitenWahl>& TDruckDlg::SeitenWahlen() {
    static const QList<tSeitenWahl> wahlen{
        {QStringLiteral("tabelle"), &TDruckDlg::MitTabelle, false, &TDruckDlg::TurnierplanSeitenPlanen},
        {QStringLiteral("ergebnisse"), &TDruckDlg::MitErgebnissen, false, nullptr},
        {QStringLiteral("endrunde"), &TDruckDlg::MitSpieltagListe, false, &TDruckDlg::EndrundenSeitePlanen},
        {QStringLiteral("tabelle"), &TDruckDlg::MitTabelle, true, &TDruckDlg::LigaTabellePlanen},
        {QStringLiteral("kreuztabelle"), &TDruckDlg::MitErgebnissen, true, &TDruckDlg::KreuztabellePlanen},
        {QStringLiteral("spieltagübersicht"), &TDruckDlg::MitSpieltagListe, true, &TDruckDlg::SpieltagePlanen},
        {QStringLiteral("saisonverlauf"), &TDruckDlg::MitSpinne, true, &TDruckDlg::SaisonverlaufPlanen},
    };
    return wahlen;
}

// Appends the pages of every checked choice whose Liga flag matches the source, in table order.
QList<tDruckSeitenAuftrag> TDruckDlg::SeitenDerAuswahl() {
    QList<tDruckSeitenAuftrag> seiten;
    const bool liga = quelle.Liga();
    // Only tournaments refresh the QR image; in league mode QRImage keeps its earlier value.
    if (!liga)
        QRImage = quelle.ErgebnisLinkQRCode();
    for (const tSeitenWahl& w : SeitenWahlen())
        if (w.Liga == liga && (this->*w.Box).Checked() && w.SeitenPlanen)
            (this->*w.SeitenPlanen)(seiten);
    return seiten;
}

// Earlier preview windows are freed before planning. This happens for printer runs too. An empty
// plan shows a message and returns false without output.
bool TDruckDlg::VorschauBtnClick(tWohin Wohin, const QString& pdfDatei) {
    Vorschau.SpeicherFreigeben();
    const QList<tDruckSeitenAuftrag> seiten = SeitenDerAuswahl();
    if (seiten.isEmpty()) {
        dienste.Meldung(QStringLiteral("Es ist keine Seite zum Drucken ausgewählt."), TMsgDlgType::mtInformation, mbOK,
                        Name());
        return false;
    }
    return SeitenAusgeben(Wohin, seiten, pdfDatei);
}

// Each planned page is a closure that recomputes the layout for its own game count before drawing.
// Every call overwrites Layout, and pages of other kinds may have run in between.
void TDruckDlg::TurnierAusdruckerstellen(tDruckSeite DruckSeite, QList<tDruckSeitenAuftrag>& seiten) {
    if (DruckSeite == dEndrunde) {
        const int spiele = d.AnzEndrundenSpiele;
        DruckParameterFestlegen(spiele);
        seiten.append({false, [this, spiele](const tSeite& s) {
                           DruckParameterFestlegen(spiele);
                           JetztTurnierplanDrucken(s, 1, 1, 1, dEndrunde);
                       }});
        return;
    }
    const tTurniergruppen& g1 = d.Turniergruppe[1];
    const int spiele = g1.TatsaechlicheSpielanzahl;
    DruckParameterFestlegen(spiele);
    // Needs the layout just computed, because PaarungenProSeite comes from it.
    const int anzSeiten = SeitenProGruppe(spiele, g1.AnzahlSpiele, Layout.PaarungenProSeite);
    // The second group reuses the page count computed for group 1.
    const int gruppen = quelle.ZweiGruppen() ? 2 : 1;
    for (int g = 1; g <= gruppen; ++g)
        for (int seite = 1; seite <= anzSeiten; ++seite)
            seiten.append({false, [this, spiele, g, seite, anzSeiten](const tSeite& s) {
                               DruckParameterFestlegen(spiele);
                               JetztTurnierplanDrucken(s, g, seite, anzSeiten, dTabelle);
                           }});
}

void TDruckDlg::EndrundenSeitePlanen(QList<tDruckSeitenAuftrag>& seiten) {
    // The final round window builds its games when it is first shown.
    quelle.EndrundeErstellen();
    TurnierAusdruckerstellen(dEndrunde, seiten);
}

// Draws the planned pages either into preview windows or as one printer job. It returns false when
// there is no printer, the file dialog is cancelled, the job cannot start, or DruckEnde fails.
bool TDruckDlg::SeitenAusgeben(tWohin Wohin, const QList<tDruckSeitenAuftrag>& seiten, const QString& pdfDatei) {
    if (Wohin != AufDemDrucker) {
        // The message only informs; the loop stops by itself when SeiteErzeugen returns no window.
        if (seiten.size() > MaxVFenster)
            dienste.Meldung(QStringLiteral("Die Vorschau zeigt höchstens %1 Seiten. Dieser Ausdruck hat %2 Seiten; "
                                           "gezeigt werden die ersten %1.")
                                .arg(MaxVFenster)
                                .arg(seiten.size()),
                            TMsgDlgType::mtInformation, mbOK, Name());
        for (const tDruckSeitenAuftrag& seite : seiten) {
            TDruckVorschau* fenster = Vorschau.SeiteErzeugen();
            if (!fenster)
                break;
            const tBlParam& param = seite.Quer ? Layout.VorschauBlParamQuer : Layout.VorschauBlParam;
            fenster->BlattgroesseSetzen(param.Breite, param.Hoehe, param.ppiHoehe);
            {
                QPainter p(&fenster->VorschauImage);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                seite.Zeichnen({p, param, seite.Quer ? Layout.VorschauScalaQuer : Layout.VorschauScala});
            }
            Q_EMIT fenster->blattGeaendert();
        }
        Log(QStringLiteral("Vorschau: ") + QString::number(Vorschau.GetDrVCount()) + QStringLiteral(" Seiten"));
        return true;
    }

    TDrucker* drucker = dienste.plattform.Drucker();
    if (!drucker) {
        dienste.Meldung(QStringLiteral("Es ist kein Drucker eingerichtet."), TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    QString ziel = pdfDatei;
    // The save dialog appears only when no file was passed in and the selected entry writes a PDF.
    // For a last file named Turnier.trn it offers Turnier.pdf in that file's folder; otherwise it
    // offers Ausdruck.pdf in MyDocDir.
    if (ziel.isEmpty() && drucker->PdfDateiErfragen()) {
        const QFileInfo turnier(d.LetzteDatei);
        TDateiDialogAngaben a;
        a.Titel = QStringLiteral("Ausdruck als PDF speichern");
        a.Filter = QStringLiteral("PDF-Datei|*.pdf");
        a.Verzeichnis = turnier.isFile() ? turnier.absolutePath() : d.MyDocDir;
        a.DateiName =
            (turnier.isFile() ? turnier.completeBaseName() : QStringLiteral("Ausdruck")) + QStringLiteral(".pdf");
        a.StandardEndung = QStringLiteral("pdf");
        a.UeberschreibenFragen = true;
        const auto wahl = dienste.plattform.DateiSpeichernDialog(a);
        if (!wahl)
            return false;
        ziel = *wahl;
    }
    if (!ziel.isEmpty())
        drucker->setAusgabedatei(ziel);
    const QString name = ziel.isEmpty() ? drucker->DruckerName() : ziel;
    // Only the first page's orientation is set on the printer. Later pages switch orientation on
    // the device before newPage.
    drucker->setOrientation(seiten.first().Quer ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
    drucker->setAuftrag(QFileInfo(d.LetzteDatei).completeBaseName(), DruckAnzahl.Value());
    QPagedPaintDevice* geraet = drucker->Zeichenflaeche();
    QPainter p;
    // DruckEnde still runs when the job cannot start, so the next job begins a new document. Its
    // reason is appended to the message.
    if (!geraet || !p.begin(geraet)) {
        QString grund;
        drucker->DruckEnde(&grund);
        dienste.Meldung(QStringLiteral("Der Ausdruck auf „%1“ konnte nicht begonnen werden.").arg(name) +
                            (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund),
                        TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Each page closure calls DruckParameterFestlegen; this flag stops it from turning the printer
    // mid-job and keeps the landscape values.
    m_auftragOffen = true;
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const tDruckSeitenAuftrag& seite = seiten[i];
        if (i > 0) {
            geraet->setPageOrientation(seite.Quer ? QPageLayout::Landscape : QPageLayout::Portrait);
            geraet->newPage();
        }
        // Printing uses DruScala for both orientations, whereas the preview has one scale for
        // each.
        seite.Zeichnen({p, seite.Quer ? Layout.DruBlParamQuer : Layout.DruBlParam, Layout.DruScala});
    }
    p.end();
    m_auftragOffen = false;
    QString fehler;
    if (!drucker->DruckEnde(&fehler)) {
        dienste.Meldung(QStringLiteral("Der Ausdruck auf „%1“ ist fehlgeschlagen.").arg(name) +
                            (fehler.isEmpty() ? QString() : QStringLiteral("\n") + fehler),
                        TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    Log(QStringLiteral("Ausdruck: ") + QString::number(seiten.size()) + QStringLiteral(" Seiten an ") + name);
    return true;
}

void TDruckDlg::DruckBtnHinweisAktualisieren() {
    const TDrucker* drucker = dienste.plattform.Drucker();
    // With no printer, the hint ends in an empty name.
    DruckBtn.setHint(QStringLiteral("Ausdruck starten an: \n") + (drucker ? drucker->DruckerName() : QString()));
}
