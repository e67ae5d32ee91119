/*
 * Produces the screenshots for the manual. It runs the whole application on a headless platform
 * whose clock is fixed and whose windows still get real views. It then drives a sample tournament
 * through the main window's buttons and saves each window as a PNG into the given folder.
 * TFotograf frames and stores the pictures. Before an action opens a modal window, beimOeffnen
 * arms a one-shot hook, so the picture is taken inside that window's event loop and the window is
 * closed again. The steps follow the user's order, since later windows show what earlier ones
 * entered. Failures are reported on stderr and make the result false without stopping the run.
 */
#include "resources/HilfeBilder.h"

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "chronolix/Spieluhr.h"
#include "chronolix/UhrBetrieb.h"
#include "chronolix/ui/SteuerFenster.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DruckDlg.h"
#include "publishing/QREncode.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Vereinsdaten.h"
#include "support/Klang.h"
#include "support/KopflosePlattform.h"
#include "ui/Ansichten.h"
#include "ui/FensterView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// The sample day: a Saturday, so that the calendar and the holidays of the
// pictures stay the same from build to build.
const QDateTime cBeispielTag(QDate(2025, 2, 8), QTime(8, 30));

// Windows get their views; nobody answers a message box.
class TBilderPlattform : public TKopflosePlattform {
public:
    // Lets foto find each form's widget. An entry is added only when the view factory returns a
    // widget.
    std::map<const TForm*, QWidget*> ansichten;
    void AnsichtErzeugen(TForm& fenster) override {
        if (QWidget* w = m_eigene.erzeugen(fenster))
            ansichten[&fenster] = w;
    }
    // The map is cleared together with removing the views, so it keeps no pointer to a removed
    // widget.
    void AnsichtenEntfernen() override {
        ansichten.clear();
        m_eigene.entfernen();
    }
    // A fixed clock keeps dates and update times in the pictures the same on every run.
    QDateTime Jetzt() const override { return cBeispielTag; }
    // The manual is being made right now: start-up asks for it, and gets a
    // stand-in.
    std::optional<QString> DateiOeffnenDialog(const TDateiDialogAngaben& angaben) override {
        // Only a request whose filter ends in "*.pdf" gets an answer; every other file dialog
        // counts as cancelled.
        if (!angaben.Filter.endsWith(QStringLiteral("*.pdf")))
            return std::nullopt;
        const QString ersatz = QDir::homePath() + QStringLiteral("/Quorvel-Hilfe.pdf");
        QFile f(ersatz);
        // Creates an empty file so that the returned path exists. The file is closed when f goes
        // out of scope.
        f.open(QIODevice::WriteOnly);
        return ersatz;
    }

private:
    TAnsichten m_eigene;
};

class TFotograf {
public:
    // ok starts true, and only fehler sets it to false.
    TFotograf(TBilderPlattform& p, const QString& ordner) : m_p(p), m_ordner(ordner) {}
    bool ok = true;

    // The window as the user sees it, with a plain title bar: the pictures of
    // an offscreen run have no window manager frame.
    void foto(const TForm& fenster, const QString& name) {
        const auto it = m_p.ansichten.find(&fenster);
        // A window without a view, or one that is hidden, is reported and not photographed.
        if (it == m_p.ansichten.end() || !it->second->isVisible()) {
            fehler(QStringLiteral("Fenster %1 nicht sichtbar").arg(fenster.Name()));
            return;
        }
        foto(it->second, name);
    }
    // rahmen: with the title bar a window of the desktop has.
    void foto(QWidget* w, const QString& name, bool rahmen = true) {
        // No blinking cursor in the pictures.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        // Lets the focus change repaint before the grab.
        QCoreApplication::processEvents();
        const QPixmap inhalt = w->grab();
        const qreal dpr = inhalt.devicePixelRatio();
        // Example: a logical size of 400×300 at ratio 2 with a title bar gives an image of
        // (402×325)·2 = 804×650 pixels. The content is drawn at (1, 24).
        const QSize logisch = inhalt.deviceIndependentSize().toSize();
        const int oben = rahmen ? 24 : 1;  // the title bar, or only the frame's line
        QImage bild(((logisch + QSize(2, oben + 1)) * dpr), QImage::Format_RGB32);
        bild.setDevicePixelRatio(dpr);
        QPainter p(&bild);
        // The grey fill that the content does not cover shows as a one-pixel frame on the left,
        // right and bottom.
        p.fillRect(QRect(QPoint(0, 0), logisch + QSize(2, oben + 1)), QColor(96, 96, 96));
        if (rahmen) {
            QLinearGradient leiste(0, 1, 0, oben);
            leiste.setColorAt(0, QColor(236, 236, 236));
            leiste.setColorAt(1, QColor(214, 214, 214));
            // The bar spans from y = 1 to oben - 1, between the side frame lines.
            p.fillRect(QRect(1, 1, logisch.width(), oben - 1), leiste);
            QFont f = w->font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(40, 40, 40));
            p.drawText(QRect(10, 1, logisch.width() - 20, oben - 1), Qt::AlignVCenter | Qt::AlignLeft,
                       w->windowTitle());
        }
        p.drawPixmap(QPoint(1, oben), inhalt);
        p.end();
        speichern(bild, name);
    }

    // Each button of the main window's bar, for the table of the manual.
    void knoepfe(const TQuorvel& q) {
        // The main window's view must exist here; at() throws otherwise.
        const QWidget* w = m_p.ansichten.at(&q);
        for (const TButton* knopf : q.Knopfleiste()) {
            // Buttons are matched by object name. A missing one is reported and the remaining
            // buttons are still saved.
            auto* b = w->findChild<QToolButton*>(knopf->objectName());
            if (!b) {
                fehler(QStringLiteral("Knopf %1 fehlt").arg(knopf->objectName()));
                continue;
            }
            const QPixmap bild = b->grab();
            speichern(bild.toImage(), QStringLiteral("knopf-") + knopf->objectName());
        }
    }

    // For a window the next action opens modally: as soon as it is up, from
    // inside its own event loop, `fuellen` runs, the window is photographed
    // (unless the name is empty) and `schliessen` closes it (default: cancel).
    void beimOeffnen(TForm& fenster, const QString& name, std::function<void()> fuellen = {},
                     std::function<void()> schliessen = {}) {
        // The connection is kept in a shared_ptr so the slot can disconnect itself; the copy held
        // by the slot keeps it alive.
        auto verbindung = std::make_shared<QMetaObject::Connection>();
        auto imFenster = [this, &fenster, name, fuellen, schliessen] {
            if (fuellen)
                fuellen();
            if (!name.isEmpty())
                foto(fenster, name);
            if (schliessen)
                schliessen();
            // If schliessen did not close the window, it is cancelled here so that the blocking
            // action returns.
            if (fenster.Visible())
                fenster.Close(mrCancel);
        };
        *verbindung = QObject::connect(&fenster, &TForm::sichtbarkeitGeaendert, &fenster,
                                       [&fenster, verbindung, imFenster](bool sichtbar) {
                                           // Only showing triggers the hook, and the first show
                                           // disconnects it, so the hook runs once.
                                           if (!sichtbar)
                                               return;
                                           QObject::disconnect(*verbindung);
                                           // With zero delay, show completes first and the modal
                                           // loop then delivers the timer event.
                                           QTimer::singleShot(0, &fenster, imFenster);
                                       });
    }
    void modal(TForm& fenster, const QString& name, const std::function<void()>& aktion) {
        // The hook has to be armed before the action, because the action blocks until the window
        // closes.
        beimOeffnen(fenster, name);
        aktion();
    }

    // The file keeps the pixel density, so that the manual prints the
    // picture at its size.
    void speichern(QImage bild, const QString& name) {
        const qreal dpr = bild.devicePixelRatio();
        // 96 dpi times the ratio, in dots per metre. Example: at ratio 2 this is 192 / 0.0254 ≈
        // 7559.
        bild.setDotsPerMeterX(qRound(96.0 * dpr / 0.0254));
        bild.setDotsPerMeterY(qRound(96.0 * dpr / 0.0254));
        const QString datei = m_ordner + u'/' + name + QStringLiteral(".png");
        if (!bild.save(datei))
            fehler(QStringLiteral("%1 nicht schreibbar").arg(datei));
    }

    void fehler(const QString& text) {
        std::fprintf(stderr, "Hilfebilder: %s\n", text.toUtf8().constData());
        ok = false;
    }

private:
    TBilderPlattform& m_p;
    QString m_ordner;
};

TDateTime um(const TurnierDaten& d, int stunde, int minute) {
    // Example: um(d, 9, 30) is the first tournament day at 9:30.
    return d.TurnierTag1 + Konventionen::EncodeTime(stunde, minute, 0, 0);
}

void mannschaftenEintragen(TQuorvel& q, const QStringList& namen) {
    q.AnzMannschaften.setValue(int(namen.size()));
    for (int i = 0; i < namen.size(); ++i)
        q.Edit[i + 1]->setText(namen[i]);
}

// Results as they come in from the pitches, row by row of a group's list.
void ergebnisseEintragen(TErgebnisListeDlg& liste, const QStringList& ergebnisse) {
    // Row 0 is the header. Results beyond the list's game rows are dropped.
    for (int zeile = 1; zeile <= ergebnisse.size() && zeile < liste.ErgebnisseDerGruppe.RowCount(); ++zeile)
        liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, ergebnisse[zeile - 1]);
    liste.CloseBtnClick();
}

void endrundenErgebnis(TEndrundenDlg& e, TStringGrid& gitter, int zeile, const char* ergebnis) {
    QString text = QString::fromLatin1(ergebnis);
    // Sending Enter commits the text as if the user had typed it into that cell.
    e.Platz1KeyPress(gitter, zeile, text, QChar(u'\r'));
}

// The match clock with the teams the main window handed it: its control
// window and, in a picture of a projector's size, the display.
void spieluhrFotografieren(TFotograf& bild) {
    TStetigeUhr zeit;
    // A silent sound player keeps the run quiet; the goals give the display a score to show.
    TUhrBetrieb betrieb(zeit, std::make_unique<TStummerKlangSpieler>());
    TSteuerFenster steuerung(betrieb);
    TChronolix& uhr = betrieb.Uhr();
    uhr.Tor(0, true, 2);
    uhr.Tor(0, false, 1);
    uhr.Tor(1, false, 1);
    steuerung.show();
    bild.foto(&steuerung, QStringLiteral("spieluhr"));
    TAnzeigeFenster& anzeige = steuerung.Anzeige();
    // A fixed size keeps the display picture the same on every run.
    anzeige.resize(800, 450);
    anzeige.show();
    bild.foto(&anzeige, QStringLiteral("spieluhr-anzeige"), false);
    anzeige.hide();
    steuerung.hide();
}

}  // namespace

// Returns true only if every picture and the example save succeeded.
bool HilfeBilderErzeugen(const QString& ordner, const QString& beispiel) {
    TBilderPlattform plattform;
    TFotograf bild(plattform, ordner);
    TAnwendung app(plattform);
    app.Starten({}, false);
    TQuorvel& q = *app.Quorvel;
    TurnierDaten& d = app.daten;
    // Taken before anything is entered.
    bild.foto(q, QStringLiteral("hauptfenster-leer"));

    // A new tournament: eight teams in two groups on two pitches.
    q.ZweiGruppen.setChecked(true);
    q.ZweiPlaetze.setChecked(true);
    mannschaftenEintragen(q,
                          {QStringLiteral("SV Adler"), QStringLiteral("FC Blau-Weiß"), QStringLiteral("TSV Eintracht"),
                           QStringLiteral("SG Falken"), QStringLiteral("VfB Grün-Gelb"), QStringLiteral("SC Hirsch"),
                           QStringLiteral("TuS Igel"), QStringLiteral("DJK Jahn")});
    q.Spieldauer.setValue(10);
    q.SpielPause.setValue(2);
    bild.foto(q, QStringLiteral("hauptfenster"));
    bild.knoepfe(q);

    TGrNameDlg& namen = *app.GrNameDlg;
    // Armed before GrNameBtnClick opens the window. The hook enters the names and then confirms
    // with OK, so they reach the data.
    bild.beimOeffnen(
        namen, QStringLiteral("namen"),
        [&namen] {
            namen.TurniernameEdit.setText(QStringLiteral("Hallen-Cup 2025"));
            namen.UntertitelEdit.setText(QStringLiteral("E-Jugend"));
        },
        [&namen] { namen.OkBtnClick(); });
    q.GrNameBtnClick();

    TTurnierdauerDlg& zeiten = *app.TurnierdauerDlg;
    // The start time is set before the time-planning window is photographed.
    zeiten.ZeitpunktAendern(tliTag1Start, um(d, 9, 30));
    bild.modal(zeiten, QStringLiteral("zeitplanung"), [&zeiten] { zeiten.ShowModal(); });
    // The referee list is filled before its window opens, so the picture shows the names.
    app.SchiriwahlDlg->BekannteSchiris.setItems(
        {QStringLiteral("Anna Berger"), QStringLiteral("Klaus Meier"), QStringLiteral("Tom Schulz")});
    bild.modal(*app.SchiriwahlDlg, QStringLiteral("schiris"), [&q] { q.SchiriBtn.Click(); });
    bild.modal(*app.RegelnDlg, QStringLiteral("regeln"), [&q] { q.RegelnBtnClick(); });
    // Calculating the plan opens the overview window modally.
    bild.modal(*app.UebersichtDlg, QStringLiteral("spielplan"), [&q] { q.BerechnenBtnClick(); });
    spieluhrFotografieren(bild);

    // The group games, then the standings they give.
    q.ErgebnisBtnClick();
    // Four teams per group play 4·3/2 = 6 games, hence six results per list.
    ergebnisseEintragen(*app.ErgebnisListeDlg,
                        {QStringLiteral("2 : 1"), QStringLiteral("0 : 0"), QStringLiteral("3 : 1"),
                         QStringLiteral("1 : 1"), QStringLiteral("0 : 2"), QStringLiteral("2 : 2")});
    ergebnisseEintragen(*app.ErgebnisListeDlg2,
                        {QStringLiteral("1 : 0"), QStringLiteral("2 : 3"), QStringLiteral("4 : 0"),
                         QStringLiteral("1 : 2"), QStringLiteral("0 : 1"), QStringLiteral("3 : 3")});
    bild.foto(*app.ErgebnisListeDlg, QStringLiteral("ergebnisse"));
    bild.foto(*app.TabelleDlg, QStringLiteral("tabelle"));

    TEndrundenPlanungDlg& planung = *app.EndrundenPlanungDlg;
    bild.beimOeffnen(
        planung, QStringLiteral("endrundenplanung"),
        [&planung] {
            planung.MitEndrunde.setChecked(true);
            planung.MitZwRunde.setChecked(true);
            planung.AdvSpinEditAnzZwiRundenPlaetze.setValue(4);
            planung.MitPlatzierungsspielen.setChecked(true);
            planung.AdvSpinEditAnzPlatzierungsPlaetze.setValue(4);
            // The option is set only where the window allows it.
            if (planung.CheckBoxEndrEinPlatz.Enabled())
                planung.CheckBoxEndrEinPlatz.setChecked(true);
        },
        [&planung] { planung.OkBtn.Click(); });
    q.EndrundenplanungBtn.Click();
    // The first final-round time is set once the final round has been planned.
    zeiten.ZeitpunktAendern(tliErstesEndrSpiel, um(d, 11, 30));

    TEndrundenDlg& endrunde = *app.EndrundenDlg;
    endrunde.Show();
    endrundenErgebnis(endrunde, endrunde.ZwrPlatz1, 1, "2:1");
    endrundenErgebnis(endrunde, endrunde.ZwrPlatz1, 2, "0:1");
    endrundenErgebnis(endrunde, endrunde.Platz1, 1, "3:2");
    endrundenErgebnis(endrunde, endrunde.Platz1, 2, "1:0");
    endrundenErgebnis(endrunde, endrunde.Platz1, 3, "2:1");
    bild.foto(endrunde, QStringLiteral("endrunde"));
    // Photographed only when the entered final results have made this window visible.
    if (app.EndergebnisDlg->Visible())
        bild.foto(*app.EndergebnisDlg, QStringLiteral("endstand"));

    bild.modal(*app.DruckDlg, QStringLiteral("drucken"), [&q] { q.AusdruckBtnClick(); });
    // The notice for the hall: the address of the results page as QR code.
    TQRBarcode qr;
    // Eight pixels per module with a quiet zone of four modules and no border.
    qr.setQuietZone(4);
    qr.setShowBorder(false);
    qr.setZoom(8);
    qr.setQRText(
        QStringLiteral("https://www.example.org/hallencup/index.html?pfad=https://www.example.org/hallencup/"
                       "&jsondatei=hallen-cup_2025.json"));
    QImage qrBild = qr.QRBitmap();
    // Ratio 2 makes speichern write 192 dpi, so the code prints at half its pixel size.
    qrBild.setDevicePixelRatio(2);
    bild.speichern(qrBild, QStringLiteral("qr-code"));
    QString fehler;
    // A failed save is recorded, but the remaining pictures are still taken.
    if (!q.TurnierSpeichern(beispiel, &fehler))
        bild.fehler(fehler);

    bild.modal(*app.EinstellDlg, QStringLiteral("einstellungen"), [&q] { q.EinstellBtnClick(); });
    q.VereinDBBtnClick();
    bild.foto(*app.VereinsdatenDlg, QStringLiteral("vereine"));
    app.VereinsdatenDlg->Close();

    // A league of six clubs with return games.
    q.TurnierInitialisieren(true);
    mannschaftenEintragen(q,
                          {QStringLiteral("SV Adler"), QStringLiteral("FC Blau-Weiß"), QStringLiteral("TSV Eintracht"),
                           QStringLiteral("SG Falken"), QStringLiteral("VfB Grün-Gelb"), QStringLiteral("SC Hirsch")});
    q.MitHinRueckSpielen.setChecked(true);
    // Both hooks are armed before the calculation. The plan window is photographed as "liga", and
    // the overview is only closed because its name is empty.
    bild.beimOeffnen(*app.SpielplanDlg, QStringLiteral("liga"));
    bild.modal(*app.UebersichtDlg, QString(), [&q] { q.BerechnenBtnClick(); });
    // Ends the application before the result is returned.
    app.Beenden();
    return bild.ok;
}
