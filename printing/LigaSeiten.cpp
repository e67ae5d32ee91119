// The landscape pages of a league: standings, cross table, match days and the
// season chart. Positions are millimetres on the landscape sheet, turned into
// pixels of the surface with the printer's resolution and the surface's scale.

#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"
#include "printing/DrutilsEinpassen.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "support/Konventionen.h"

#include <QMap>
#include <QPainter>

namespace {

// QPainter::drawText takes the baseline; adding the ascent makes (x, y) the top-left corner of the
// text.
void schreiben(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

// A centred, fitted cell without frame, grey or clear.
void feld(QPainter& p, const QRect& r, const QString& text, bool grau) {
    RechteckMitText(p, r, r.height(), text, QString(), true, false, grau, true, PosMitte, false, false);
}

void linie(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawLine(x1, y1, x2, y2);
}

void fett(QPainter& p, bool an) {
    // Only the bold flag changes; the face and size of the current font are kept.
    QFont f = p.font();
    f.setBold(an);
    p.setFont(f);
}

// "3.5. - 4.5." for a match day over two dates, else the one date.
QString spieltagDatum(const tSpieltagDatum& t) {
    // A start value below 1 means no date and gives an empty string; a missing end, or an end on
    // the same day, gives the start date alone.
    if (t.SpTagBeginnt < 1)
        return QString();
    const QDate von = Konventionen::zuQDate(t.SpTagBeginnt);
    const QDate bis = Konventionen::zuQDate(t.SpTagEndet);
    if (t.SpTagEndet < 1 || von == bis)
        return Konventionen::DateToStr(t.SpTagBeginnt);
    return QStringLiteral("%1.%2. - %3.%4.").arg(von.day()).arg(von.month()).arg(bis.day()).arg(bis.month());
}

}  // namespace

bool TDruckDlg::AufPapier(const tSeite& s) const {
    // Identity test: only pages drawn with one of the two paper parameter sets count as on paper;
    // any other set gets no margin subtracted.
    return &s.Param == &Layout.DruBlParamQuer || &s.Param == &Layout.DruBlParam;
}

int TDruckDlg::LigaX(const tSeite& s, double mm, bool MitRandAbzug) const {
    // Always converts with the landscape sheet's resolution, whatever s.Param holds; on paper,
    // MitRandAbzug subtracts the left margin so that millimetres stay measured from the sheet
    // edge.
    return MmZuPixel(Layout.DruBlParamQuer.ppiBreite, mm, s.Scala) -
           (MitRandAbzug && AufPapier(s) ? s.Param.RandLinks : 0);
}

int TDruckDlg::LigaY(const tSeite& s, double mm, bool MitRandAbzug) const {
    return MmZuPixel(Layout.DruBlParamQuer.ppiHoehe, mm, s.Scala) -
           (MitRandAbzug && AufPapier(s) ? s.Param.RandOben : 0);
}

int TDruckDlg::FolgeSeiten(tDruckSeite AktSeite) const {
    // The number of pages still to come after AktSeite, from the chosen options: with results,
    // match days and chart all checked, dTabelle gives 3 and dSpieltage 1.
    switch (AktSeite) {
        case dTabelle:
            return int(MitErgebnissen.Checked()) + int(MitSpieltagListe.Checked()) + int(MitSpinne.Checked());
        case dErgebnisse:
            return int(MitSpieltagListe.Checked()) + int(MitSpinne.Checked());
        case dSpieltage:
            return MitSpinne.Checked() ? 1 : 0;
        default:
            return 0;
    }
}

void TDruckDlg::TabellenAusdruckerstellen(tDruckSeite DruckSeite, QList<tDruckSeitenAuftrag>& seiten) {
    const int n = quelle.AnzMannschaften();
    // The page lambdas read LigaLayout only when they draw, so it must still hold the layout for
    // this team count at that time.
    LigaLayout = LigaDruckLayoutBerechnen(n);
    switch (DruckSeite) {
        case dTabelle:
            seiten.append({true, [this](const tSeite& s) { TabellenDaten(s); }});
            break;
        case dErgebnisse:
            seiten.append({true, [this](const tSeite& s) { KreuzTabellenDaten(s); }});
            break;
        case dSpieltage: {
            const int tage = qMin(d.Turniergruppe[1].TatsaechlicheAnzahlSpieltage, MaxSpieltage);
            // One page per nine match days: 34 days give pages starting at index 0, 9, 18 and 27.
            for (int erster = 0; erster < tage; erster += cSpieltageProSeite)
                seiten.append({true, [this, erster](const tSeite& s) { SpielListeDaten(s, erster); }});
            break;
        }
        case dSpinne:
            seiten.append({true, [this](const tSeite& s) { SpinneDaten(s); }});
            break;
        default:
            break;
    }
}

void TDruckDlg::SpielListeUeberschrift(const tSeite& s, int TopPosition, bool MitSpielTag) {
    QPainter& p = s.Blatt;
    const tRechteck& b = s.Param.DrBereich;
    const tDruckText& titel = DruckTexte[LTurnierName];
    // save and restore keep the caller's font and pen.
    p.save();
    DruckSchriftSetzen(p, titel.FontStr);
    const int oben = LigaY(s, TopPosition, true);
    // The heading box is TurnierUeberschriftHoehe − 6 mm high (14 mm by default), grey, across the
    // full print width; the match-day line sits 1 mm below it, 5 mm high.
    const int hoehe = LigaY(s, LigaLayout.TurnierUeberschriftHoehe - 6, false);
    feld(p, QRect(b.Left, oben, b.Width(), hoehe), TextLeer(titel.Caption) ? QString() : titel.Caption, true);
    if (MitSpielTag) {
        const int zweite = oben + hoehe + LigaY(s, 1, false);
        feld(p, QRect(b.Left, zweite, b.Width(), LigaY(s, 5, false)),
             QString::number(quelle.WelcherSpieltagIstHeute()) + QStringLiteral(". Spieltag"), true);
    }
    p.restore();
}

void TDruckDlg::TabellenDaten(const tSeite& s) {
    QPainter& p = s.Blatt;
    const tLigaDruckLayout& l = LigaLayout;
    const tRechteck& b = s.Param.DrBereich;
    const int n = quelle.AnzMannschaften();
    SpielListeUeberschrift(s, l.TabelleTop, true);
    const QString tore = quelle.BewertungsArt();
    const int breiten[] = {l.PlatzBreite, l.MannschaftBreite, l.SpieleBreite, l.ToreBreite, l.PunkteBreite,
                           l.HeimBreite,  l.GewBreite,        l.UnBreite,     l.VerlBreite, l.ToreBreite,
                           l.AuswBreite,  l.GewBreite,        l.UnBreite,     l.VerlBreite, l.ToreBreite};
    const QString koepfe[] = {QStringLiteral("Platz"),
                              QStringLiteral("Mannschaft"),
                              QStringLiteral("Spiele"),
                              tore,
                              QStringLiteral("Punkte"),
                              QStringLiteral("Heim"),
                              QStringLiteral("G"),
                              QStringLiteral("U"),
                              QStringLiteral("V"),
                              tore,
                              QStringLiteral("Ausw."),
                              QStringLiteral("G"),
                              QStringLiteral("U"),
                              QStringLiteral("V"),
                              tore};
    // Each column edge is converted from the running millimetre total rather than by adding
    // rounded widths, so rounding errors do not pile up across the 15 columns.
    int kanten[16];
    kanten[0] = b.Left;
    double mm = 0;
    for (int c = 0; c < 15; ++c) {
        mm += breiten[c];
        kanten[c + 1] = b.Left + LigaX(s, mm, false);
    }
    // With the default heights the header band runs from 30 to 40 mm below TabelleTop; rows of
    // MannschaftsDatenHoehe follow from its bottom.
    const int kopfOben = LigaY(s, l.TabelleTop + l.TurnierUeberschriftHoehe + l.ZwischenraumHoehe, true);
    const int kopfUnten = LigaY(s, l.TabelleTop + 40, true);
    p.save();
    StiftBreiteSetzen(p, PenGroesse(4, s.Scala));
    DruckSchriftSetzen(p, DefNormFontBold);
    for (int c = 0; c < 15; ++c)
        feld(p, QRect(kanten[c], kopfOben, kanten[c + 1] - kanten[c], kopfUnten - kopfOben), koepfe[c], true);
    linie(p, kanten[0], kopfUnten, kanten[15], kopfUnten);
    int unten = kopfUnten;
    for (int i = 0; i < n; ++i) {
        const tTabellenZeile* z = quelle.TabellenZeile(i + 1);
        // Stops at the first missing row; unten then stays at the last drawn row, so the dividers
        // end there.
        if (!z)
            break;
        const int oben = LigaY(s, l.TabelleTop + 40 + l.MannschaftsDatenHoehe * i, true);
        unten = LigaY(s, l.TabelleTop + 40 + l.MannschaftsDatenHoehe * (i + 1), true);
        const TLabel* labels[] = {z->Platz.get(),   z->Name.get(), z->Spiele.get(), z->Tore.get(),  z->Punkte.get(),
                                  z->HSpiele.get(), z->HGew.get(), z->HUnent.get(), z->HVerl.get(), z->HTore.get(),
                                  z->ASpiele.get(), z->AGew.get(), z->AUnent.get(), z->AVerl.get(), z->ATore.get()};
        DruckSchriftSetzen(p, DefNormFont);
        for (int c = 0; c < 15; ++c) {
            // A missing label is drawn empty and not bold.
            QString text = labels[c] ? labels[c]->Caption() : QString();
            if (c == 0) {
                // A trailing ')' is dropped and numbers below 10 get a leading blank: "3)" becomes
                // " 3.", "12" becomes "12.".
                const int platz = text.chopped(text.endsWith(u')') ? 1 : 0).toInt();
                text = (platz < 10 ? QStringLiteral(" ") : QString()) + QString::number(platz) + u'.';
            }
            fett(p, labels[c] && labels[c]->Bold());
            feld(p, QRect(kanten[c], oben, kanten[c + 1] - kanten[c], unten - oben), text, false);
        }
        linie(p, kanten[0], unten, kanten[15], unten);
    }
    // The home and the away block stand apart.
    const int trennOben = kopfUnten - LigaY(s, 1, false);
    // The dividers start 1 mm above the header's bottom line and stand at the left edges of the
    // Heim and Ausw. columns.
    for (int c : {5, 10})
        linie(p, kanten[c], trennOben, kanten[c], unten);
    p.restore();
}

void TDruckDlg::KreuzTabellenDaten(const tSeite& s) {
    QPainter& p = s.Blatt;
    const tLigaDruckLayout& l = LigaLayout;
    const tRechteck& b = s.Param.DrBereich;
    const int n = quelle.AnzMannschaften();
    // Rows are home teams and columns away teams, both 1-based; with the defaults the grid header
    // starts at 15 + 20 + 7 = 42 mm and the first row at 42 + 50 = 92 mm.
    const int kopf = l.KrTabelleTop + l.TurnierUeberschriftHoehe + l.KrZwischenraumHoehe;
    const int y0 = kopf + l.KrMannschaftsDatenQuerHoehe;
    auto zeileOben = [&](int r) { return LigaY(s, y0 + (r - 1) * l.KrMannschaftsDatenHoehe, true); };
    auto spalteLinks = [&](int c) {
        return b.Left + LigaX(s, l.KrMannschaftsBreite + (c - 1) * l.KrErgebnisBreite, false);
    };
    const int veranstalter = d.VeranstalterMannschaft;

    p.save();
    StiftBreiteSetzen(p, PenGroesse(4, s.Scala));
    DruckSchriftSetzen(p, DefNormFont);
    const int spiele = qMin(d.Turniergruppe[1].TatsaechlicheSpielanzahl, MaxPaarungen);
    // A pairing the organiser turned round can put two games into one cell:
    // both are written there, one after the other, instead of over each other.
    struct tZelle {
        QStringList texte;
        bool gespielt = false;
    };
    QMap<QPair<int, int>, tZelle> zellen;
    for (int k = 1; k <= spiele; ++k) {
        const tPaarungen paar = quelle.Paarung(1, k);
        // Pairings naming a team outside 1..n are skipped.
        if (paar.Heim < 1 || paar.Heim > n || paar.Gast < 1 || paar.Gast > n)
            continue;
        tZelle& z = zellen[{paar.Heim, paar.Gast}];
        // A negative home score marks an unplayed game: the cell shows its match day with blanks
        // removed and stays clear, while played games show the result on grey.
        if (d.Ergebnisse[1][size_t(k)].Heim < 0) {
            QString tag = quelle.ErgebnisListenZelle(cErgebnisListeSpielTag, k);
            tag.remove(u' ');
            z.texte.append(tag);
        } else {
            z.texte.append(quelle.ErgebnisListenZelle(cErgebnisListeErgebnis, k));
            z.gespielt = true;
        }
    }
    // QMap iterates in (home, away) order, so cells are drawn row by row.
    for (auto it = zellen.cbegin(); it != zellen.cend(); ++it) {
        const int heim = it.key().first;
        const int gast = it.key().second;
        const QRect r(spalteLinks(gast), zeileOben(heim), spalteLinks(gast + 1) - spalteLinks(gast),
                      zeileOben(heim + 1) - zeileOben(heim));
        // Cells involving the organiser's team are bold.
        fett(p, heim == veranstalter || gast == veranstalter);
        feld(p, r, it.value().texte.join(QStringLiteral(" / ")), it.value().gespielt);
    }
    fett(p, false);
    SpielListeUeberschrift(s, l.ListeTop, true);
    DruckSchriftSetzen(p, DefNormFont);
    const int rechts = spalteLinks(n + 1);
    const int namenRechts = b.Left + LigaX(s, l.KrMannschaftsBreite, false);
    // The rotated text height scales with the printer resolution: 600 ppi gives a factor of 9, 300
    // ppi gives 4.5.
    const double faktor = s.Param.ppiBreite / 600.0 * 9;
    // The turned names read upwards from just above the first row and stay
    // below the top of the grid, which lies below the heading.
    const int gedrehtUnten =
        LigaY(s, l.KrTabelleTop + l.TurnierUeberschriftHoehe + l.KrMannschaftsDatenQuerHoehe + 4, true);
    // With the defaults the names end at 89 mm, 3 mm above the first row, and may reach up to 43
    // mm: a length of 46 mm in pixels.
    const int gedrehteLaenge = gedrehtUnten - LigaY(s, kopf + 1, true);
    for (int r = 1; r <= n; ++r) {
        const QString name = d.TeamName(r);
        fett(p, r == veranstalter);
        feld(p, QRect(b.Left, zeileOben(r), namenRechts - b.Left, zeileOben(r + 1) - zeileOben(r)), name, true);
        linie(p, b.Left, zeileOben(r), rechts, zeileOben(r));
        // Each team's vertical line runs from the grid header to the bottom row; the first one
        // lies on the name column's right edge.
        linie(p, spalteLinks(r), LigaY(s, kopf, true), spalteLinks(r), zeileOben(n + 1));
        fett(p, false);
        // The turned name starts a third of a result column in: 15 ÷ 3 = 5 mm, with integer
        // division, so 14 gives 4 mm.
        TextOutRotatedInLaenge(p, spalteLinks(r) + LigaX(s, l.KrErgebnisBreite / 3, false), gedrehtUnten, 900, faktor,
                               name, gedrehteLaenge);
    }
    // spalteLinks(1) equals namenRechts, so this is the diagonal from the grid's top-left to its
    // bottom-right corner, through each team's cell against itself.
    linie(p, namenRechts, zeileOben(1), rechts, zeileOben(n + 1));
    linie(p, b.Left, zeileOben(n + 1), rechts, zeileOben(n + 1));
    linie(p, rechts, LigaY(s, kopf, true), rechts, zeileOben(n + 1));
    p.restore();
}

void TDruckDlg::SpielListeDaten(const tSeite& s, int ersterSpieltag) {
    const tLigaDruckLayout& l = LigaLayout;
    SpielListeUeberschrift(s, l.ListeTop, false);
    const tTurniergruppen& g = d.Turniergruppe[1];
    const int tage = qMin(g.TatsaechlicheAnzahlSpieltage, MaxSpieltage);
    // Match days sit in three columns 90 mm apart from 15 mm, and in three rows 55 mm apart: index
    // 10 (day 11) is the second column, top row, of the second page. Its first game number is 10 ×
    // games per day + 1, which takes the games as numbered day by day.
    for (int i = ersterSpieltag; i < tage && i < ersterSpieltag + cSpieltageProSeite; ++i)
        SpielTagDrucken(s, i + 1, i * g.AnzahlSpieleProTag + 1, LigaX(s, (i % 3) * 90 + 15, false),
                        LigaY(s, l.ListeTop + 15 + ((i % cSpieltageProSeite) / 3) * 55, true));
}

void TDruckDlg::SpielTagDrucken(const tSeite& s, int SpielTag, int SpielNr, int xx, int yy) {
    QPainter& p = s.Blatt;
    const tTurniergruppen& g = d.Turniergruppe[1];
    p.save();
    DruckSchriftSetzen(p, DefNormFontBold);
    SchriftGroesseSetzen(p, 9);
    schreiben(p, xx, yy, QString::number(SpielTag) + QStringLiteral(". Spieltag"));
    // The date, the game lines and the rest of the block use the small font at size 8.
    DruckSchriftSetzen(p, DefKleinFont);
    SchriftGroesseSetzen(p, 8);
    schreiben(p, xx + LigaX(s, 35, false), yy + LigaY(s, 1, false), spieltagDatum(quelle.SpieltagDatum(SpielTag)));
    const int n = quelle.AnzMannschaften();
    // Rows are 4 mm apart when a day has 10 or more games or the league has 19 teams, else 5 mm;
    // the first game sits one step below the heading.
    const int schritt = LigaY(s, g.AnzahlSpieleProTag >= 10 || n == 19 ? 4 : 5, false);
    // Each name keeps to its column: home up to the colon, away up to the
    // result, the result up to the next match day's column.
    const int gastX = xx + LigaX(s, 35, false);
    const int ergebnisX = xx + LigaX(s, 74, false);
    const int luecke = LigaX(s, 1, false);
    const int spaltenEnde = xx + LigaX(s, 89, false);
    int y = yy;
    for (int k = SpielNr; k < SpielNr + g.AnzahlSpieleProTag; ++k) {
        y += schritt;
        // Each text is fitted to its column less a 1 mm gap: about 34 mm for home, 38 mm for away
        // and 15 mm for the result.
        TextInBreite(p, xx, y, gastX - xx - luecke, quelle.ErgebnisListenZelle(cErgebnisListeHeim, k));
        TextInBreite(p, gastX, y, ergebnisX - gastX - luecke,
                     QStringLiteral(" : ") + quelle.ErgebnisListenZelle(cErgebnisListeGast, k));
        TextInBreite(p, ergebnisX, y, spaltenEnde - ergebnisX,
                     u' ' + quelle.ErgebnisListenZelle(cErgebnisListeErgebnis, k));
    }
    if (n % 2 == 1) {
        // With an odd team count one team rests each day; its line sits 5 mm below the last game,
        // and an index outside 1..n leaves only the label.
        const int frei = quelle.SpielfreiIst(SpielTag);
        TextInBreite(p, xx, y + LigaY(s, 5, false), spaltenEnde - xx,
                     QStringLiteral("Spielfrei : ") + (frei >= 1 && frei <= n ? d.TeamName(frei) : QString()));
    }
    p.restore();
}

void TDruckDlg::SpinneDaten(const tSeite& s) {
    // The landscape sheet in mm; the chart keeps 20 mm to the sides and the
    // bottom and leaves the top for the heading of the sheet.
    const QRect ziel(QPoint(LigaX(s, 20, false), LigaY(s, 35, false)),
                     QPoint(LigaX(s, 297 - 20, false), LigaY(s, 210 - 20, false)));
    quelle.SaisonverlaufZeichnen(s.Blatt, QRectF(ziel));
}
