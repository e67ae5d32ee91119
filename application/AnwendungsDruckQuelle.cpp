/*
 * Implements the print source on a running TAnwendung, so that the print dialog can read
 * everything it prints without knowing the other windows. Each query reads either the tournament
 * data in app.daten or a cell or field of one of the application's windows, reached through the
 * application's owned pointers. A window-backed query first checks that its window exists, and
 * checks the index where it has a fixed table. When either check fails it returns an empty value:
 * an empty string, an empty pairing, a null row or zero. A few calls act rather than read:
 * EndrundeErstellen drives the final-round window, ErgebnisLinkQRCode may rebuild a QR code, and
 * the season-chart calls show and draw the chart window.
 */
#include "application/AnwendungsDruckQuelle.h"

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/Spinnen.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "settings/GrName.h"
#include "settings/TextDlg.h"

// The league case is read from ManuellePlanerstellung: a plan made by hand counts as a league.
bool TAnwendungsDruckQuelle::Liga() const {
    return app.daten.Parameter.ManuellePlanerstellung;
}

int TAnwendungsDruckQuelle::AnzMannschaften() const {
    return app.daten.Parameter.AnzMannschaften;
}

bool TAnwendungsDruckQuelle::ZweiGruppen() const {
    return app.daten.Parameter.ZweiGruppen;
}

bool TAnwendungsDruckQuelle::ZweiPlaetze() const {
    return app.daten.Parameter.ZweiPlaetze;
}

bool TAnwendungsDruckQuelle::OhneZeiten() const {
    return app.daten.Parameter.OhneZeiten;
}

// gruppe runs from 1 to MaxGruppen and indexes pUebersichtGruppe directly. Outside that range, or
// without the overview window, the cell is empty.
QString TAnwendungsDruckQuelle::UebersichtZelle(int gruppe, int spalte, int spiel) const {
    const TUebersichtDlg* plan = app.UebersichtDlg.get();
    if (!plan || gruppe < 1 || gruppe > MaxGruppen)
        return QString();
    return plan->pUebersichtGruppe[size_t(gruppe)]->Cells(spalte, spiel);
}

QString TAnwendungsDruckQuelle::SchiriZelle(int gruppe, int spiel) const {
    const TUebersichtDlg* plan = app.UebersichtDlg.get();
    // The referee plan's columns are one ahead of the group number, so group 1 reads column 2. No
    // range check is made here; the indices go straight to Cells.
    return plan ? plan->SchiriPlan.Cells(gruppe + 1, spiel) : QString();
}

tPaarungen TAnwendungsDruckQuelle::Paarung(int gruppe, int spiel) const {
    const TUebersichtDlg* plan = app.UebersichtDlg.get();
    if (!plan || gruppe < 1 || gruppe > MaxGruppen)
        return {};
    // The pairing's index in Sortiert is Turniergruppe[gruppe - 1].TatsaechlicheSpielanzahl plus
    // spiel. With 6 there and spiel 3 it reads Sortiert[9]. Index 0 and anything past the end give
    // an empty pairing.
    const int nr = app.daten.Turniergruppe[size_t(gruppe - 1)].TatsaechlicheSpielanzahl + spiel;
    return nr >= 1 && nr < int(plan->Sortiert.size()) ? plan->Sortiert[size_t(nr)] : tPaarungen{};
}

bool TAnwendungsDruckQuelle::MitSchiriListe() const {
    // The referee list is printed only when the referee window exists and its choice is not
    // keineSchiriListe.
    return app.SchiriwahlDlg && app.SchiriwahlDlg->GetmitSchiriListe() != keineSchiriListe;
}

bool TAnwendungsDruckQuelle::MitPunktdifferenz() const {
    return app.daten.Regeln.Wertung.MitPunktdifferenz;
}

// Only these four flags of the final-round planning are handed over. Everything else in
// tEndrundenStand keeps its default.
tEndrundenStand TAnwendungsDruckQuelle::Endrunde() const {
    const tEndrundenPlanung& p = app.daten.EndrundenPlanung;
    tEndrundenStand e;
    e.MitEndrunde = p.MitEndrunde;
    e.MitZwRunde = p.MitZwRunde;
    e.MitPlatzierungsspielen = p.MitPlatzierungsspielen;
    e.EinPlatz = p.EinPlatz;
    return e;
}

// When the final round has not been built yet, its window is shown, the platform's pending
// messages are processed and the window is closed again, so that whatever showing it starts has
// run before the print continues. Nothing happens without the window or once the round exists.
void TAnwendungsDruckQuelle::EndrundeErstellen() {
    TEndrundenDlg* r = app.EndrundenDlg.get();
    if (!r || r->EndrundeErstellt())
        return;
    r->Show();
    app.plattform.NachrichtenVerarbeiten();
    r->Close();
}

// The entries of the final-standings tree, in its order; an empty list without that window.
QStringList TAnwendungsDruckQuelle::Endstand() const {
    return app.EndergebnisDlg ? app.EndergebnisDlg->TreeViewEndstand.Eintraege() : QStringList();
}

// Without the group-name window, zeile1 and zeile2 keep whatever the caller put in them.
void TAnwendungsDruckQuelle::Fusszeilen(QString& zeile1, QString& zeile2, bool endrunde) const {
    if (app.GrNameDlg)
        app.GrNameDlg->AutoFusszeileErstellen(zeile1, zeile2, endrunde);
}

bool TAnwendungsDruckQuelle::AutoFusszeile() const {
    return app.GrNameDlg && app.GrNameDlg->AutoFusszeile.Checked();
}

// The hall image is taken only when it actually holds a picture; an empty picture falls through to
// the FTP path.
QImage TAnwendungsDruckQuelle::ErgebnisLinkQRCode() {
    // While the results server runs, the plan on the hall's wall leads there.
    if (app.IntUpdateDlg && app.IntUpdateDlg->Server.Laeuft() && !app.IntUpdateDlg->QRBildHalle.Picture().isNull())
        return app.IntUpdateDlg->QRBildHalle.Picture();
    // Without both windows or without FTP access there is no link, and the page gets an empty
    // image.
    if (!app.FTPverwaltungDlg || !app.IntUpdateDlg || !app.FTPverwaltungDlg->ZugangEingerichtet())
        return QImage();
    // Built anew, so that the page carries the link of the tournament printed.
    app.IntUpdateDlg->Button_QRcodeClick(nullptr);
    return app.IntUpdateDlg->QRBild.Picture();
}

void TAnwendungsDruckQuelle::TextBearbeiten(int slot) {
    if (app.TextDlg)
        app.TextDlg->Bearbeiten(slot);
}

// Rows 1 to MaxAnzMannschaften index TabellenInhalt directly. The pointer points into the table
// window's own array, so it is valid only while that window exists.
const tTabellenZeile* TAnwendungsDruckQuelle::TabellenZeile(int zeile) const {
    if (!app.TabelleDlg || zeile < 1 || zeile > MaxAnzMannschaften)
        return nullptr;
    return &app.TabelleDlg->TabellenInhalt[size_t(zeile)];
}

// 0 when the table window does not exist.
int TAnwendungsDruckQuelle::WelcherSpieltagIstHeute() const {
    return app.TabelleDlg ? app.TabelleDlg->WelcherSpieltagIstHeute : 0;
}

QString TAnwendungsDruckQuelle::BewertungsArt() const {
    return app.daten.Regeln.BewertungsArt;
}

// Unlike the other cell queries, this one checks no range; spalte and zeile go to Cells unchanged.
QString TAnwendungsDruckQuelle::ErgebnisListenZelle(int spalte, int zeile) const {
    return app.ErgebnisListeDlg ? app.ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(spalte, zeile) : QString();
}

// spieltag runs from 1 to MaxSpieltage and indexes the plan window's array directly; otherwise a
// default tSpieltagDatum is returned.
tSpieltagDatum TAnwendungsDruckQuelle::SpieltagDatum(int spieltag) const {
    if (!app.SpielplanDlg || spieltag < 1 || spieltag > MaxSpieltage)
        return {};
    return app.SpielplanDlg->SpieltagDatum[size_t(spieltag)];
}

// The same range rule as SpieltagDatum; 0 when out of range or without the plan window.
int TAnwendungsDruckQuelle::SpielfreiIst(int spieltag) const {
    if (!app.SpielplanDlg || spieltag < 1 || spieltag > MaxSpieltage)
        return 0;
    return app.SpielplanDlg->SpielfreiIst[size_t(spieltag)];
}

// Darstellen runs first so that the chart is computed. Zeichnen is an optional callable, and
// without it nothing is drawn on maler.
void TAnwendungsDruckQuelle::SaisonverlaufZeichnen(QPainter& maler, const QRectF& ziel) {
    TSpinnenDlg* spinne = app.SpinnenDlg.get();
    if (!spinne)
        return;
    spinne->Darstellen();
    if (spinne->Zeichnen)
        spinne->Zeichnen(maler, ziel);
}

// The chart window is shown and drawn only when it is not already Activated, so a repeated call
// does not redraw an open chart.
void TAnwendungsDruckQuelle::SaisonverlaufZeigen() {
    TSpinnenDlg* spinne = app.SpinnenDlg.get();
    if (spinne && !spinne->Activated) {
        spinne->Show();
        spinne->Darstellen();
    }
}
