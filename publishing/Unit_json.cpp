/*
 * Builds the published tournament document as JSON text and writes it to a data file beside the
 * tournament file. JSON_DatenErfassen collects the title, the start time, the two addresses, one
 * object per group, an optional final-round array and the footer. Each group object holds its team
 * names, the result rows read from the result-list grid and the rows of the table window. The
 * finished text becomes the only line of Memo_JS. JSON_DateiErstellen then derives the file name
 * from the last tournament path and MemoSpeichern writes Memo_JS, so the document has to be
 * collected before it is saved. Every neighbour window read here is tested first, and a missing
 * one leaves its part empty.
 */
#include "publishing/Unit_json.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "publishing/Ergebnisseite.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Turnierdauer.h"
#include "settings/GrName.h"
#include "support/JsonText.h"

#include <QSaveFile>

namespace {

using JsonText::Text;
using tFelder = QList<std::pair<QString, QString>>;

// Keys are ASCII literals, so the Latin-1 conversion keeps them unchanged.
QString feld(const char* name) {
    return QString::fromLatin1(name);
}

// The file name part after the last separator; files from Windows use "\".
qsizetype nameBeginn(const QString& pfad) {
    // Example: for "C:\T\cup.qvo" the last separator is at index 4, so the name begins at 5. A
    // path with no separator gives -1 + 1 = 0, and the whole string counts as the name.
    return qMax(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\')) + 1;
}

}  // namespace

// Example: "dir/Hallen Cup.QVO" becomes "Hallen Cup.json", then "Hallen_Cup.json", then
// "hallen_cup.json". This gives NameOhneExt "hallen_cup" and Datei "dir/hallen_cup.json".
tJsonDateiNamen JsonDateiNamen(const QString& LetzteDatei) {
    const qsizetype beginn = nameBeginn(LetzteDatei);
    QString name = LetzteDatei.mid(beginn);
    // Only the last dot ends the stem. A name without a dot keeps all of its characters and gets
    // ".json" added.
    const qsizetype punkt = name.lastIndexOf(u'.');
    name = (punkt >= 0 ? name.left(punkt) : name) + QStringLiteral(".json");
    name.replace(u' ', u'_');
    // Control characters and blanks at both ends go, as in a Pascal Trim.
    qsizetype a = 0, e = name.size();
    while (a < e && name.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && name.at(e - 1).unicode() <= 0x20)
        --e;
    name = name.mid(a, e - a);
    // Only A to Z are lowered, by adding the fixed distance between the two ASCII letter ranges.
    for (QChar& c : name)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    tJsonDateiNamen n;
    // chopped(5) drops the five characters of ".json".
    n.NameOhneExt = name.endsWith(QStringLiteral(".json")) ? name.chopped(5) : name;
    // The directory part, with its trailing separator, comes from the original path, so the file
    // lands beside the tournament file.
    n.Datei = LetzteDatei.left(beginn) + name;
    return n;
}

// As a side effect the link is written into the record itself. The query joins street, postcode
// and town as given, with ",+" after the street and "+" between postcode and town. The "Ort" field
// shows postcode and town separated by a blank.
QString AdressObjekt(tVereinInfo& verein) {
    verein.Maps =
        cKartenSuche + QStringLiteral("?q=") + verein.Strasse + QStringLiteral(",+") + verein.PLZ + u'+' + verein.Ort;
    return JsonText::Objekt({{feld("Name"), Text(verein.Vereinsname)},
                             {feld("Strasse"), Text(verein.Strasse)},
                             {feld("Ort"), Text(verein.PLZ + u' ' + verein.Ort)},
                             {feld("Tel"), Text(verein.Tel)},
                             {feld("Maps"), Text(verein.Maps)}});
}

// --- final round -------------------------------------------------------------------

namespace {

// Final-round games carry no game number, so "-" fills SpielNr. The keys match the group result
// objects, with SpielUm added.
QString rundenSpiel(const tEndrundenSpiel& s, const QString& platzname) {
    return JsonText::Objekt({{feld("SpielNr"), Text(QStringLiteral("-"))},
                             {feld("Zeit"), Text(s.Zeit.trimmed())},
                             {feld("SpielUm"), Text(s.SpielUm)},
                             {feld("Platzname"), Text(platzname)},
                             {feld("Heim"), Text(s.Heim)},
                             {feld("Gast"), Text(s.Gast)},
                             {feld("Schiri"), Text(s.Schiri)},
                             {feld("Ergebnis"), Text(s.Ergebnis)}});
}

}  // namespace

// The pitch-1 list sets the count, and pitch-2 games beyond it are left out. Example: with 3
// pitch-1 games and 2 visible pitch-2 games the order is B0, A0, B1, A1, A2. With no pitch-1 list
// the array stays empty.
QString RundenSpiele(const tEndrundenListe& platz1, const tEndrundenListe& platz2, const QString& name1,
                     const QString& name2) {
    QStringList spiele;
    // Pitch 1's Sichtbar is not tested here; EndrundeJson tests it before calling.
    if (!platz1.Spiele)
        return JsonText::Liste(spiele);
    for (qsizetype r = 0; r < platz1.Spiele->size(); ++r) {
        if (platz2.Spiele && platz2.Sichtbar && r < platz2.Spiele->size())
            spiele << rundenSpiel(platz2.Spiele->at(r), name2);
        spiele << rundenSpiel(platz1.Spiele->at(r), name1);
    }
    return JsonText::Liste(spiele);
}

// Example: with both grids visible the result is [{ZwiRunde:[…]}, {EndRunde:[…]}]. With the
// intermediate grid hidden, EndRunde is the first element.
QString EndrundeJson(const tEndrundenDaten& e) {
    QStringList runden;
    if (e.ZwrPlatz1.Sichtbar) {
        if (e.MitZwRunde)
            runden << JsonText::Objekt(
                {{feld("ZwiRunde"), RundenSpiele(e.ZwrPlatz1, e.ZwrPlatz2, e.Platzname1, e.Platzname2)}});
        else
            runden << JsonText::Objekt({});
    }
    if (e.Platz1.Sichtbar)
        runden << JsonText::Objekt({{feld("EndRunde"), RundenSpiele(e.Platz1, e.Platz2, e.Platzname1, e.Platzname2)}});
    return JsonText::Liste(runden);
}

// --- the window ----------------------------------------------------------------------

TForm_JSon::TForm_JSon(const tKontext& a) : TForm(a.dienste, QStringLiteral("Form_JSon")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Darstellung der JSon Daten"));
    Btn_ErstelleJSon.setCaption(QStringLiteral("JSon erstellen"));
    // The click passes no error pointer and drops the result, so a failed write shows nothing
    // through this path.
    Btn_ErstelleJSon.OnClick = [this] { Btn_ErstelleJSonClick(); };
}

// A failure to provide the results page is only logged; the window is still usable.
void TForm_JSon::FormCreate() {
    TForm::FormCreate();
    QString grund;
    if (!ErgebnisseiteBereitstellen(d.IndexHtmlDatei, d.JsonPHPdatei, &grund))
        Log(QStringLiteral("Ergebnisseite nicht angelegt: ") + grund);
}

bool TForm_JSon::Btn_ErstelleJSonClick(QString* fehler) {
    // Collecting must come first, because MemoSpeichern writes only what Memo_JS holds.
    JSON_DatenErfassen();
    return JSON_DateiErstellen(fehler);
}

// Both names are stored in the tournament data again on every write, so they follow the current
// tournament file.
void TForm_JSon::JSON_DateiNamenErstellen() {
    const tJsonDateiNamen n = JsonDateiNamen(d.LetzteDatei);
    d.json_TurnierdatenDatei = n.Datei;
    d.json_TurnierdatenDateiNameOhneExt = n.NameOhneExt;
}

bool TForm_JSon::JSON_DateiErstellen(QString* fehler) {
    JSON_DateiNamenErstellen();
    // Without an open tournament the path is the open dialog's pattern; a file
    // named after it would be no tournament's data file.
    const QString name = d.json_TurnierdatenDatei.mid(nameBeginn(d.json_TurnierdatenDatei));
    if (name.contains(u'*') || name.contains(u'?')) {
        if (fehler)
            *fehler = QStringLiteral("Es ist keine Turnierdatei geöffnet.");
        return false;
    }
    return MemoSpeichern(d.json_TurnierdatenDatei, fehler);
}

bool TForm_JSon::MemoSpeichern(const QString& pfad, QString* fehler) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous data file in place.
    QSaveFile datei(pfad);
    // Captures the file so that errorString reports the step that failed. Returning false lets
    // each failure path end in one statement.
    const auto misslungen = [&] {
        if (fehler)
            *fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(pfad, datei.errorString());
        return false;
    };
    if (!datei.open(QIODevice::WriteOnly))
        return misslungen();
    // Memo_JS holds a single line, so the file is the byte-order mark, the document and one CR LF.
    const QByteArray inhalt =
        QByteArrayLiteral("\xEF\xBB\xBF") + Memo_JS.join(QStringLiteral("\r\n")).toUtf8() + QByteArrayLiteral("\r\n");
    // A short write also counts as a failure. The uncommitted QSaveFile then discards its
    // temporary file when it goes out of scope.
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        return misslungen();
    return true;
}

// The result is the long date followed by " ab 09 : 30", with blanks around the colon as the
// format gives. Without the time window it is an empty string.
QString TForm_JSon::Zeitpunkt() const {
    const TTurnierdauerDlg* zeiten = kontext.TurnierdauerDlg.get();
    if (!zeiten)
        return QString();
    const QTime beginn = Konventionen::zuQTime(zeiten->AdvDateTimePickerTag1_Beginn.Wert());
    return Konventionen::LangesDatum(zeiten->Turniertag.Wert()) + QStringLiteral(" ab ") +
           beginn.toString(QStringLiteral("hh : mm"));
}

// g == 1 selects the first list and any other value the second. Row 0 of the grid is its header,
// so game rows start at 1.
QString TForm_JSon::Ergebnisse(int g) const {
    QStringList spiele;
    const TErgebnisListeDlg* liste = g == 1 ? kontext.ErgebnisListeDlg.get() : kontext.ErgebnisListeDlg2.get();
    if (!liste)
        return JsonText::Liste(spiele);
    const TStringGrid& z = liste->ErgebnisseDerGruppe;
    const QString platzname = kontext.Hauptfenster.Platzkennung(g);
    // Every row the list shows: with return matches that is twice the
    // group's single round.
    const int n = qMin(d.Turniergruppe[g].TatsaechlicheSpielanzahl, z.RowCount() - 1);
    // Example: 6 actual games in a grid of 8 rows gives n = min(6, 7) = 6.
    for (int r = 1; r <= n; ++r)
        spiele << JsonText::Objekt({{feld("SpielNr"), Text(z.Cells(cErgebnisListeSpielNr, r).trimmed())},
                                    {feld("Zeit"), Text(z.Cells(cErgebnisListeSpielTag, r).trimmed())},
                                    {feld("Platzname"), Text(platzname)},
                                    {feld("Heim"), Text(z.Cells(cErgebnisListeHeim, r))},
                                    {feld("Gast"), Text(z.Cells(cErgebnisListeGast, r))},
                                    {feld("Schiri"), Text(z.Cells(cErgebnisListeSchiri, r))},
                                    {feld("Ergebnis"), Text(z.Cells(cErgebnisListeErgebnis, r))}});
    return JsonText::Liste(spiele);
}

// Rows von to von + anzahl - 1 are read, stopping at MaxAnzMannschaften. Index i reads both the
// shown table row and the sorted entry, and the logo comes from the team number of that entry. A
// number outside 1 to MaxAnzMannschaften gives an empty logo.
QString TForm_JSon::Tabelle(int von, int anzahl) const {
    QStringList zeilen;
    const TTabelleDlg* tabelle = kontext.TabelleDlg.get();
    for (int i = von; tabelle && i < von + anzahl && i <= MaxAnzMannschaften; ++i) {
        const tTabellenZeile& z = tabelle->TabellenInhalt[size_t(i)];
        const int nr = d.SortierteTabelle[size_t(i)].Nr;
        const QString logo = nr >= 1 && nr <= MaxAnzMannschaften ? d.Mannschaften[size_t(nr)].Logo_FTP : QString();
        zeilen << JsonText::Objekt({{feld("Platz"), Text(z.Platz->Caption())},
                                    {feld("Team"), Text(z.Name->Caption())},
                                    {feld("Punkte"), Text(z.Punkte->Caption())},
                                    {feld("Tore"), Text(z.Tore->Caption())},
                                    {feld("Logo"), Text(logo)}});
    }
    return JsonText::Liste(zeilen);
}

// Example: with 4 teams in group 1, group 2 starts at team 5. A negative team count is bounded to
// 0 and gives no teams.
QString TForm_JSon::GruppenObjekt(int g) const {
    // Group 2's teams, and its table rows, follow those of group 1.
    const int von = g == 1 ? 1 : d.Turniergruppe[1].GruppenTeilnehmer + 1;
    const int anzahl = qBound(0, d.Turniergruppe[g].GruppenTeilnehmer, MaxAnzMannschaften);
    QStringList teams;
    for (int t = von; t < von + anzahl && t <= MaxAnzMannschaften; ++t)
        teams << Text(d.TeamName(t));
    return JsonText::Objekt({{feld("Teams"), JsonText::Liste(teams)},
                             {feld("Ergebnisse"), Ergebnisse(g)},
                             {feld("Name"), Text(d.Turniergruppe[g].Gruppenname)},
                             {feld("Tabelle"), Tabelle(von, anzahl)}});
}

tEndrundenDaten TForm_JSon::Endrunde() const {
    tEndrundenDaten e;
    e.Platzname1 = kontext.Hauptfenster.Platzkennung(1);
    e.Platzname2 = kontext.Hauptfenster.Platzkennung(2);
    e.MitEndrunde = d.EndrundenPlanung.MitEndrunde;
    e.MitZwRunde = d.EndrundenPlanung.MitZwRunde;
    // Without the final-round window there are no games to show.
    if (kontext.EndrundenDlg) {
        const tEndrunde& r = d.Endrunde;
        // e keeps pointers to the lists Spiele returns, so it is meant for use at once, as
        // JSON_DatenErfassen does.
        auto liste = [&r](tEndrundenFeld f) { return tEndrundenListe{&r.Spiele(f), r.Sichtbar(f)}; };
        e.ZwrPlatz1 = liste(tEndrundenFeld::ZwrPlatzA);
        e.ZwrPlatz2 = liste(tEndrundenFeld::ZwrPlatzB);
        e.Platz1 = liste(tEndrundenFeld::PlatzA);
        e.Platz2 = liste(tEndrundenFeld::PlatzB);
    }
    return e;
}

// AutoFusszeileErstellen fills both lines by reference. Without that window both lines stay empty.
QString TForm_JSon::Fusszeile() const {
    QString zeile1, zeile2;
    if (kontext.GrNameDlg)
        kontext.GrNameDlg->AutoFusszeileErstellen(zeile1, zeile2);
    return JsonText::Objekt({{feld("Zeile1"), Text(zeile1)}, {feld("Zeile2"), Text(zeile2)}});
}

// The key order is fixed: the plain fields, Gruppen, the optional Endrunde, then Fusszeile.
// AdressObjekt also updates the Maps link of both address records.
void TForm_JSon::JSON_DatenErfassen() {
    const tTurnierParameter& par = kontext.daten.Parameter;
    tFelder dokument{
        {feld("Quorvel"), Text(d.ProgrammVersionsNummer.Version)},
        {feld("Turnier"), Text(d.DerTurniername)},
        {feld("Zeitpunkt"), Text(Zeitpunkt())},
        {feld("Aktualisierung"), Text(Konventionen::DatumZeit(kontext.plattform.Jetzt()))},
        {feld("Adresse_Veranstalter"), AdressObjekt(d.VeranstalterInfo)},
        {feld("Adresse_Spielort"), AdressObjekt(d.SpielOrt)},
    };
    QStringList gruppen{GruppenObjekt(1)};
    // A second group object exists only in two-group tournaments.
    if (par.ZweiGruppen)
        gruppen << GruppenObjekt(2);
    dokument.append({feld("Gruppen"), JsonText::Liste(gruppen)});
    const tEndrundenDaten endrunde = Endrunde();
    // With a manual plan, or without a final round, the document has no Endrunde key at all.
    if (!par.ManuellePlanerstellung && endrunde.MitEndrunde)
        dokument.append({feld("Endrunde"), EndrundeJson(endrunde)});
    dokument.append({feld("Fusszeile"), Fusszeile()});
    // Replaces the memo entirely, so nothing of an earlier build remains.
    Memo_JS = QStringList{JsonText::Objekt(dokument)};
}
