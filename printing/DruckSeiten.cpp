// The page renderer of the tournament: plan pages with header, group table and
// match list, and the final round page. Positions are millimetres on the
// paper, turned into pixels of the surface with the printer's resolution and
// the surface's scale, so printer and preview draw the same page.

#include "core/Steuerelemente.h"
#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"

#include <QPainter>

namespace {

// Drawn where a match has no result, or where no match fills the row, so the result cell still
// shows its colon.
const QString cOhneErgebnis = QStringLiteral("  :  ");
// Blank form of the standings column, matching the goals and points text SpielergebnisAufbereiten
// builds for a team.
const QString cOhneEndstand = QStringLiteral("  :      /  ");

// A slot's font as the printer font: 1.25 times the editor's size.
void slotSchriftSetzen(QPainter& p, const QString& fontStr, int ppiHoehe) {
    TFont druck;
    // A font string that does not parse falls back to a default-constructed TFont instead of
    // failing.
    FontCopy(StrToFont(fontStr).value_or(TFont{}), druck, ppiHoehe);
    p.setFont(SchriftAusFont(druck));
    QPen stift = p.pen();
    // QPainter draws text with the pen's colour, so the font's colour is moved onto the pen.
    stift.setColor(FarbeAusWert(druck.Color));
    p.setPen(stift);
}

// A framed, centred, fitted cell whose text is centred in the row height.
void zelle(QPainter& p, const QRect& r, const QString& text, bool grau, bool fussnote = false) {
    RechteckMitText(p, r, r.height(), text, QString(), true, true, grau, true, PosMitte, false, fussnote);
}

}  // namespace

// Slot coordinates are editor pixels at 2 per mm, so halving gives mm. Both corners are converted
// separately and the size is taken from their difference, so adjacent slots share edges.
QRect TDruckDlg::SlotRechteck(const tSeite& s, int left, int top, int width, int height) const {
    const tRechteck& b = s.Param.DrBereich;
    // The printer's resolution is used on the preview too; only s.Scala differs. For example, left
    // 40 and width 150 are 20 to 95 mm, which at 600 ppi and scale 1 are 472 to 2244, a width of
    // 1772.
    const int ppiX = Layout.DruBlParam.ppiBreite;
    const int ppiY = Layout.DruBlParam.ppiHoehe;
    const int l = b.Left + MmZuPixel(ppiX, left / 2.0, s.Scala);
    const int t = b.Top + MmZuPixel(ppiY, top / 2.0, s.Scala);
    const int r = b.Left + MmZuPixel(ppiX, (left + width) / 2.0, s.Scala);
    const int u = b.Top + MmZuPixel(ppiY, (top + height) / 2.0, s.Scala);
    return QRect(l, t, r - l, u - t);
}

void TDruckDlg::JetztTurnierplanDrucken(const tSeite& s, int WievielGruppen, int Seite, int AnzSeiten,
                                        tDruckSeite DruckSeite) {
    Q_UNUSED(AnzSeiten);
    // For example, with 15 matches per page, rows of 189 and a footer of 284 at scale 1,
    // StartPaarungTop is Bottom - (16 × 189 + 284) = Bottom - 3308. The 16 rows then end exactly
    // at the footer's top.
    const tDruckLayout& l = Layout;
    // The match list (header and PaarungenProSeite rows) ends on the footer.
    StartPaarungTop = RundeHalbGerade(
        s.Param.DrBereich.Bottom -
        ((l.PaarungenProSeite + 1) * static_cast<long double>(l.PaarungZeilenhoehe) + l.FussZeilenhoehe) * s.Scala);
    // StartPaarungTop is set first because DruckeKopf places the group table above it, and both
    // lists start at it. The final round page prints only the left logo and a one-group header.
    if (DruckSeite == dEndrunde) {
        DruckeLogo(s, true);
        DruckeKopf(s, 1, dEndrunde, false);
        DruckeEndrunde(s);
    } else {
        DruckeLogo(s, true);
        DruckeLogo(s, false);
        DruckeKopf(s, WievielGruppen, dTabelle, MitTabelle.Checked());
        DruckeSpielliste(s, WievielGruppen, Seite);
    }
    // The frame is drawn last, so it lies over the QR picture and any cell edge that reaches the
    // print area's edge.
    DruckeQRCode(s, QRImage);
    DruckeRahmen(s);
}

void TDruckDlg::DruckeQRCode(const tSeite& s, const QImage& bild) {
    if (bild.isNull())
        return;
    // The editor shows the picture at 55 x 57 pixels, so it prints 27.5 x 28.5 mm.
    const tRechteck& b = s.Param.DrBereich;
    // The picture is anchored in the print area's top right corner. At 600 ppi and scale 1, 27.5 ×
    // 28.5 mm becomes 650 × 673 pixels.
    const int breite = MmZuPixel(Layout.DruBlParam.ppiBreite, 55 / 2.0, s.Scala);
    const int hoehe = MmZuPixel(Layout.DruBlParam.ppiHoehe, 57 / 2.0, s.Scala);
    BitmapDrucken(s.Blatt, QRect(b.Right - breite, b.Top, breite, hoehe), bild);
}

void TDruckDlg::DruckeRahmen(const tSeite& s) {
    QPainter& p = s.Blatt;
    // The save/restore pair keeps the thick frame pen from leaking into later drawing on the same
    // painter.
    p.save();
    p.setPen(QPen(Qt::black, PenGroesse(10, s.Scala), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QRect r = s.Param.DrBereich.qrect();
    const int w = p.pen().width();
    // The line lies inside the area, as the cells' outlines do.
    p.drawRect(QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    p.restore();
}

void TDruckDlg::DruckeLogo(const tSeite& s, bool vLogo) {
    // Each logo prints only while its checkbox is ticked.
    if (!(vLogo ? MitVLogo : MitHLogo).Checked())
        return;
    // Called before the LogoH slot values are read, so whatever it changes there applies to this
    // page's rectangle.
    if (!vLogo)
        LogoHZentrieren();
    const QRect ziel = vLogo ? SlotRechteck(s, d.LogoVLeft, d.LogoVTop, d.LogoVWidth, d.LogoVHeight)
                             : SlotRechteck(s, d.LogoHLeft, d.LogoHTop, d.LogoHWidth, d.LogoHHeight);
    BitmapDrucken(s.Blatt, ziel, logoBild(vLogo));
}

void TDruckDlg::DruckeKopf(const tSeite& s, int Gruppen, tDruckSeite DruckSeite, bool TabelleDrucken) {
    QPainter& p = s.Blatt;
    const tRechteck& b = s.Param.DrBereich;
    const int ppiY = Layout.DruBlParam.ppiHoehe;
    const bool endrunde = DruckSeite == dEndrunde;
    const int n1 = d.Turniergruppe[1].GruppenTeilnehmer;
    const int n2 = d.Turniergruppe[2].GruppenTeilnehmer;
    // The team count is clamped to 0..MaxAnzMannschaften before it limits the slots and the bar.
    const int teilnehmer = qBound(0, d.Teilnehmer, MaxAnzMannschaften);
    // The standings list is fetched only for the final page; entry 0 is its heading, so slot i
    // reads entry i from 1 on.
    const QStringList endstand = endrunde ? quelle.Endstand() : QStringList();
    p.save();
    StiftBreiteSetzen(p, PenGroesse(2, s.Scala));
    // This is the subtitle's top until the title slot sets the title band's bottom.
    int titelUnten = b.Top;
    // Slots up to MaxAnzMannschaften are team names; every other slot in range that is neither
    // title nor subtitle is drawn as the group bar.
    for (int i = 1; i <= LGruppenName; ++i) {
        tDruckText& t = DruckTexte[size_t(i)];
        slotSchriftSetzen(p, t.FontStr, s.Param.ppiHoehe);
        if (i <= MaxAnzMannschaften) {
            QString text = t.Caption;
            int platz = i;  // the slot whose position is used
            if (endrunde) {
                // The final page skips slots beyond both groups' teams or beyond the standings
                // list.
                if (i > n1 + n2 || i >= endstand.size())
                    continue;
                text = endstand[i];
            } else if (Gruppen == 1) {
                if (i > n1)
                    continue;
            } else {
                // The second group's names fill the slots from the bottom of the first's.
                if (i <= n1 || i > teilnehmer)
                    continue;
                // The name comes from slot i, the position from slot platz. For example, with n1 =
                // 6, n2 = 5 and 11 teams, teams 7..11 take positions 2..6, ending level with the
                // first group.
                platz = i - n2;
            }
            // If n2 exceeds i, platz can fall below 1; the clamp keeps the index within the slot
            // array.
            const tDruckText& ort = DruckTexte[size_t(qBound(1, platz, MaxAnzMannschaften))];
            // Row heights in mm are doubled into slot units; the width of 75 mm becomes 150 units.
            const int zeile = Layout.TeilnehmerZeilenhoehe * 2;
            const QRect r = SlotRechteck(s, ort.Left, ort.Top, TeilnehmerZeilenBreite * 2, zeile);
            RechteckMitText(p, r, 0, text, QString(), true, false, false, true, PosLinks, false, false);
        } else if (i == LTurnierName) {
            // The title band spans the full print-area width from its top, with a height of the
            // slot's Height in half-millimetres.
            titelUnten = b.Top + MmZuPixel(ppiY, t.Height / 2.0, s.Scala);
            RechteckMitText(p, QRect(b.Left, b.Top, b.Width(), titelUnten - b.Top), 0, t.Caption, QString(), true,
                            false, false, true, PosMitte, false, false);
        } else if (i == LUntertitelName) {
            // An empty subtitle draws nothing and leaves titelUnten unchanged.
            if (TextLeer(t.Caption))
                continue;
            const int hoehe = MmZuPixel(ppiY, t.Height / 2.0, s.Scala);
            RechteckMitText(p, QRect(b.Left, titelUnten, b.Width(), hoehe), 0, t.Caption, QString(), true, false, false,
                            true, PosMitte, false, false);
        } else {
            // The group bar reaches from the first team slot to the group's last.
            const int letzter =
                qBound(1, endrunde ? teilnehmer : (Gruppen == 1 ? n1 : teilnehmer - n2), MaxAnzMannschaften);
            const tDruckText& erster = DruckTexte[1];
            const tDruckText& ende = DruckTexte[size_t(letzter)];
            // This writes into DruckTexte, so the stored bar height stays changed. For example,
            // slot 1 at top 100 and a last slot at top 200 with height 14 give 114.
            t.Height = ende.Top + ende.Height - erster.Top;
            const QString text = endrunde ? QStringLiteral("Endrunde") : d.Turniergruppe[Gruppen].Gruppenname.text();
            RechteckMitText(p, SlotRechteck(s, t.Left, t.Top, t.Width, t.Height), 0, text, QString(), true, false, true,
                            true, PosMitte, true, false);
        }
    }

    // Footer: the first line in the top of the band, the second below it.
    const tDruckText& fuss1 = DruckTexte[LVeranstalter];
    const tDruckText& fuss2 = DruckTexte[LFusszeile_2];
    // A composed first line names the game length; the final round's own applies on its page.
    QString fussText1 = fuss1.Caption;
    if (endrunde && quelle.AutoFusszeile()) {
        QString zweite = fuss2.Caption;
        // The second line Fusszeilen returns is dropped; the stored second caption is still what
        // prints below.
        quelle.Fusszeilen(fussText1, zweite, true);
    }
    // Both heights scale with the surface. For example, a footer of 284 printer pixels at preview
    // scale 0.0847 becomes 24.
    const int fussHoehe = RundeHalbGerade(Layout.FussZeilenhoehe * static_cast<long double>(s.Scala));
    const int zeilenHoehe = RundeHalbGerade(Layout.VeranstalterZeilenhoehe * static_cast<long double>(s.Scala));
    slotSchriftSetzen(p, fuss1.FontStr, s.Param.ppiHoehe);
    StiftBreiteSetzen(p, PenGroesse(2, s.Scala));
    // The first line's box covers the whole band, but the row height of one line puts its text in
    // the band's top row.
    RechteckMitText(p, QRect(b.Left, b.Bottom - fussHoehe, b.Width(), fussHoehe), zeilenHoehe, fussText1, QString(),
                    true, true, true, true, PosMitte, false, false);
    if (!TextLeer(fuss2.Caption))
        RechteckMitText(p, QRect(b.Left, b.Bottom - zeilenHoehe, b.Width(), zeilenHoehe), 0, fuss2.Caption, QString(),
                        true, true, true, true, PosMitte, false, false);
    p.restore();

    // Pen and font are restored before the table, which sets its own.
    if (TabelleDrucken) {
        const int ppiX = Layout.DruBlParam.ppiBreite;
        const int n = d.Turniergruppe[Gruppen].GruppenTeilnehmer;
        const long double zeile = Layout.TabellenZeilenhoehe * static_cast<long double>(s.Scala);
        // The table holds n + 1 rows (header and teams) and ends half a row above the match list.
        // For example, n = 4 with rows of 160 gives a top 880 and a bottom 80 above
        // StartPaarungTop, a height of exactly 5 rows.
        const int oben = StartPaarungTop - RundeHalbGerade((n + 1.5L) * zeile);
        const int unten = StartPaarungTop - RundeHalbGerade(0.5L * zeile);
        // The table is inset by AbstTabL and AbstTabR mm from the print area's sides.
        const int links = b.Left + MmZuPixel(ppiX, cTabParam.AbstTabL, s.Scala);
        const int rechts = b.Right - MmZuPixel(ppiX, cTabParam.AbstTabR, s.Scala);
        DruckeTabelle(s, Gruppen, QRect(links, oben, rechts - links, unten - oben));
    }
}

void TDruckDlg::DruckeSpielliste(const tSeite& s, int Gruppen, int Seite) {
    QPainter& p = s.Blatt;
    const tRechteck& b = s.Param.DrBereich;
    const int ppiX = Layout.DruBlParam.ppiBreite;
    const int h = RundeHalbGerade(Layout.PaarungZeilenhoehe * static_cast<long double>(s.Scala));
    // There are seven edges for six columns, at 15, 30, 75, 125 and 145 mm from the left, and the
    // last column runs to the right edge.
    const int kanten[] = {b.Left,
                          b.Left + MmZuPixel(ppiX, cTabParam.BrNr, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrZeit, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrMannschaft, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrErgebnis, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrSchiri, s.Scala),
                          b.Right};
    const int letztesSpiel = d.Turniergruppe[Gruppen].TatsaechlicheSpielanzahl;
    const bool ohneZeiten = quelle.OhneZeiten();
    const bool schiris = quelle.MitSchiriListe();
    // nr counts the matches on earlier pages. For example, page 2 at 15 per page starts at 15, so
    // its first row shows match 16.
    int nr = (Seite - 1) * Layout.PaarungenProSeite;
    p.save();
    // The page always has a header and PaarungenProSeite rows; rows past the group's last match
    // keep only the blank result.
    for (int r = 1; r <= Layout.PaarungenProSeite + 1; ++r) {
        const int oben = StartPaarungTop + (r - 1) * h;
        QString texte[6];
        const bool kopf = r == 1;
        if (kopf) {
            DruckSchriftSetzen(p, DefNormFontBold);
            texte[0] = QStringLiteral("Spiel");
            // Only the heading changes for leagues; the cell still comes from the plan grid's
            // column 1.
            texte[1] = quelle.Liga() ? QStringLiteral("Spieltag") : QStringLiteral("Zeit");
            texte[2] = QStringLiteral("1. Mannschaft");
            texte[3] = QStringLiteral("2. Mannschaft");
            texte[4] = QStringLiteral("Ergebnis");
            texte[5] = QStringLiteral("Schiedsrichter");
        } else {
            DruckSchriftSetzen(p, DefNormFont);
            ++nr;
            if (nr <= letztesSpiel) {
                texte[0] = QString::number(nr) + u'.';
                // Without times the time column stays empty; leading spaces of the grid's time
                // text are stripped.
                if (!ohneZeiten) {
                    QString zeit = quelle.UebersichtZelle(Gruppen, 1, nr);
                    while (zeit.startsWith(u' '))
                        zeit.remove(0, 1);
                    texte[1] = zeit;
                }
                texte[2] = quelle.UebersichtZelle(Gruppen, 2, nr);
                texte[3] = quelle.UebersichtZelle(Gruppen, 3, nr);
                texte[4] = SpielergebnisAufbereiten(Gruppen, nr, false, false, false);
                if (schiris)
                    texte[5] = quelle.SchiriZelle(Gruppen, nr);
            } else {
                texte[4] = cOhneErgebnis;
            }
        }
        StiftBreiteSetzen(p, PenGroesse(2, s.Scala));
        for (int k = 0; k < 6; ++k)
            zelle(p, QRect(kanten[k], oben, kanten[k + 1] - kanten[k], h), texte[k], kopf);
    }
    p.restore();
}

void TDruckDlg::DruckeTabelle(const tSeite& s, int Gruppen, const QRect& Wo) {
    QPainter& p = s.Blatt;
    const tTurniergruppen& g = d.Turniergruppe[Gruppen];
    const int n = g.GruppenTeilnehmer;
    const int m = g.SpieleProTeilnehmer;
    // A group with no teams draws no table.
    if (n <= 0)
        return;
    const int TabHoehe = RundeHalbGerade(Wo.height() / static_cast<long double>(n + 1));
    // The name takes two widths, then m match columns and one standings column, for m + 3 in all.
    // For example, a width of 3800 with m = 4 gives 543 per column.
    const int TabBreite = RundeHalbGerade(Wo.width() / static_cast<long double>(m + 3));
    p.save();
    for (int r = 0; r <= n; ++r) {
        const bool kopf = r == 0;
        DruckSchriftSetzen(p, kopf ? DefNormFontBold : DefNormFont);
        StiftBreiteSetzen(p, PenGroesse(2, s.Scala));
        QPen stift = p.pen();
        stift.setColor(Qt::black);
        p.setPen(stift);
        const int y = Wo.top() + r * TabHoehe;
        // Row r shows place r of the group's slice of SortierteTabelle. For example, TeamAnfNr 7
        // and row 1 read position 7.
        const int position = g.TeamAnfNr + r - 1;
        int team = 0;
        if (!kopf && position >= 1 && position <= MaxAnzMannschaften) {
            // Before the first placement the table is in team order.
            team = d.SortierteTabelle[size_t(position)].Nr;
            // An out-of-range number falls back to the position, so the row shows teams in
            // numbering order.
            if (team < 1 || team > MaxAnzMannschaften)
                team = position;
        }
        zelle(p, QRect(Wo.left(), y, 2 * TabBreite, TabHoehe), kopf ? g.Gruppenname.text() : d.TeamName(team), true);
        int gefunden = 0;
        // gefunden and spiel persist across a row's columns, so each column resumes the scan one
        // match past the previous hit. For example, a team in matches 2, 5 and 9 scans 1..2, 3..5
        // and 6..9.
        int spiel = 1;
        for (int k = 1; k <= m; ++k) {
            QString text;
            if (kopf) {
                text = QString::number(k) + QStringLiteral(".Spiel");
            } else {
                // The team's k-th match of the plan; return matches count too.
                bool auswaerts = false;
                int treffer = 0;
                for (; team > 0 && spiel <= g.TatsaechlicheSpielanzahl && gefunden < k; ++spiel) {
                    const tPaarungen paar = quelle.Paarung(Gruppen, spiel);
                    if (paar.Heim == team || paar.Gast == team) {
                        ++gefunden;
                        // For an away team the result is mirrored so that the team's own goals
                        // come first.
                        auswaerts = paar.Gast == team;
                        treffer = spiel;
                    }
                }
                // A team with fewer than k matches in the plan leaves the cell empty.
                if (gefunden == k)
                    text = SpielergebnisAufbereiten(Gruppen, treffer, false, auswaerts, false);
            }
            zelle(p, QRect(Wo.left() + (k + 1) * TabBreite, y, TabBreite, TabHoehe), text, kopf);
        }
        const QString endstand =
            kopf ? QStringLiteral("Endstand") : SpielergebnisAufbereiten(Gruppen, team, true, false, true);
        zelle(p, QRect(Wo.left() + (m + 2) * TabBreite, y, TabBreite, TabHoehe), endstand, kopf);
    }
    p.restore();
}

QString TDruckDlg::SpielergebnisAufbereiten(int Gruppe, int Paarung, bool MitPunkten, bool Auswaerts,
                                            bool Endstand) const {
    // Zero, such as the header's team 0, gives an empty cell.
    if (Paarung == 0)
        return QString();
    const bool ergebnisse = MitErgebnissen.Checked();
    // For example, 12 goals, 5 against, 7 points, 3 minus points and place 2 give "2) 12:5 / 7:3".
    // From place 10 on the space after ")" is left out.
    if (MitPunkten && ergebnisse && Paarung >= 1 && Paarung <= MaxAnzMannschaften) {
        const tMannschaften& m = d.Mannschaften[size_t(Paarung)];
        QString text = QString::number(m.Tore) + u':' + QString::number(m.GegenTore) + QStringLiteral(" / ") +
                       QString::number(m.Punkte);
        if (quelle.MitPunktdifferenz())
            text += u':' + QString::number(m.mPunkte);
        if (m.Platz >= 1 && m.Platz <= 9)
            text = QString::number(m.Platz) + QStringLiteral(") ") + text;
        else if (m.Platz >= 10)
            text = QString::number(m.Platz) + u')' + text;
        return text;
    }
    if (!MitPunkten && ergebnisse && Gruppe >= 1 && Gruppe <= MaxGruppen && Paarung >= 1 && Paarung <= MaxPaarungen) {
        const tPaarungen& e = d.Ergebnisse[size_t(Gruppe)][size_t(Paarung)];
        // A negative score on either side counts as no result and falls to the placeholder.
        if (e.Heim >= 0 && e.Gast >= 0)
            return Auswaerts ? QString::number(e.Gast) + QStringLiteral(" : ") + QString::number(e.Heim)
                             : QString::number(e.Heim) + QStringLiteral(" : ") + QString::number(e.Gast);
    }
    // The placeholders are also returned when results are switched off, or when the number is out
    // of range for its mode.
    return Endstand ? cOhneEndstand : cOhneErgebnis;
}

bool TDruckDlg::istMannschaftsName(const QString& text) const {
    const int n = qBound(0, quelle.AnzMannschaften(), MaxAnzMannschaften);
    // Name 0 is included in the comparison, which matches only on exact text.
    for (int i = 0; i <= n; ++i)
        if (d.TeamName(i) == text)
            return true;
    return false;
}

void TDruckDlg::endrundenZeile(const tSeite& s, const tEndrundenSpiel& spiel, int y, int h, const QString& prefix,
                               bool kopf) {
    QPainter& p = s.Blatt;
    const tRechteck& b = s.Param.DrBereich;
    const int ppiX = Layout.DruBlParam.ppiBreite;
    // The games are named ("2.GrA - 1.GrB", "3 .Platz") and timed with their
    // pitch, so the first two columns are wider than in the match list.
    const int kanten[] = {b.Left,
                          b.Left + MmZuPixel(ppiX, 27, s.Scala),
                          b.Left + MmZuPixel(ppiX, 45, s.Scala),
                          b.Left + MmZuPixel(ppiX, 85, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrErgebnis, s.Scala),
                          b.Left + MmZuPixel(ppiX, cTabParam.BrSchiri, s.Scala),
                          b.Right};
    QString texte[6];
    if (kopf) {
        texte[0] = QStringLiteral("Spiel um");
        texte[1] = QStringLiteral("Zeit");
        texte[2] = QStringLiteral("1. Mannschaft");
        texte[3] = QStringLiteral("2. Mannschaft");
        texte[4] = QStringLiteral("Ergebnis");
        texte[5] = QStringLiteral("Schiedsrichter");
    } else {
        texte[0] = spiel.SpielUm;
        // With two pitches the prefix "A: " or "B: " stands before the time; without times the
        // cell stays empty.
        texte[1] = quelle.OhneZeiten() ? QString() : prefix + spiel.Zeit;
        texte[2] = spiel.Heim;
        texte[3] = spiel.Gast;
        texte[4] = spiel.Ergebnis;
        texte[5] = quelle.MitSchiriListe() ? spiel.Schiri : QString();
    }
    DruckSchriftSetzen(p, kopf ? DefNormFontBold : DefNormFont);
    StiftBreiteSetzen(p, PenGroesse(2, s.Scala));
    for (int k = 0; k < 6; ++k) {
        // A team not known yet (a placeholder) stands small on the cell's bottom.
        const bool fussnote = !kopf && (k == 2 || k == 3) && !istMannschaftsName(texte[k]);
        zelle(p, QRect(kanten[k], y, kanten[k + 1] - kanten[k], h), texte[k], kopf, fussnote);
    }
}

void TDruckDlg::DruckeEndrunde(const tSeite& s) {
    QPainter& p = s.Blatt;
    // The final round rows use the table's row height, not the match row height. For example, 7 mm
    // at 600 ppi is 165 pixels, which becomes 14 at preview scale 0.0847.
    const int h = RundeHalbGerade(MmZuPixel(Layout.DruBlParam.ppiHoehe, Layout.TZHmm, Layout.DruScala) *
                                  static_cast<long double>(s.Scala));
    const tEndrundenStand stand = quelle.Endrunde();
    const int b = stand.MitZwRunde ? d.AnzZwischenrundenSpiele : 0;
    const int spiele = d.AnzEndrundenSpiele;
    const tEndrunde& runde = d.Endrunde;
    using F = tEndrundenFeld;
    p.save();
    // One pitch gives a single list: a header, then spiele rows.
    if (!quelle.ZweiPlaetze() || stand.EinPlatz) {
        const int zwrZeilen = runde.Anzahl(F::ZwrPlatzA) + 1;
        int nr = 0;
        for (int Lv = 0; Lv <= spiele; ++Lv) {
            if (Lv > 0) {
                // At the first row after the intermediate games, nr drops by b. For example, with
                // b = 4 and four ZwrPlatzA games, rows 1..4 show intermediate games 1..4 and row 5
                // shows final game 1.
                ++nr;
                if (Lv == zwrZeilen)
                    nr -= b;
            }
            const F feld = stand.MitZwRunde && Lv < zwrZeilen ? F::ZwrPlatzA : F::PlatzA;
            // Row Lv is drawn at (Lv + 1) rows below StartPaarungTop, so the header sits one row
            // under it.
            endrundenZeile(s, runde.Spiel(feld, nr), StartPaarungTop + (Lv + 1) * h, h, QString(), Lv == 0);
        }
    } else {
        const bool ungerade = spiele % 2 != 0;
        // Lv runs 0, 2, 3, …, spiele + 1, so nr = Lv / 2 pairs rows 2 and 3 as game 1 and rows 4
        // and 5 as game 2, one per pitch.
        for (int Lv = 0; Lv <= spiele + 1; Lv = Lv == 0 ? 2 : Lv + 1) {
            int nr = Lv / 2;
            // For example, with b = 4, rows 2..5 are intermediate games 1, 1, 2, 2, and row 6
            // gives 3 - 2 = 1, so the final games restart at 1.
            if (stand.MitZwRunde && Lv >= b + 2)
                nr -= b / 2;
            // Pitch B takes the odd rows when the count is odd, pitch A otherwise.
            const bool platzB = (Lv % 2 != 0) == ungerade;
            const bool zwr = stand.MitZwRunde && Lv < b + 2;
            const F feld = platzB ? (zwr ? F::ZwrPlatzB : F::PlatzB) : (zwr ? F::ZwrPlatzA : F::PlatzA);
            // The header (Lv 0) takes the place row 1 would have, so it sits directly above row 2.
            const int y = Lv == 0 ? StartPaarungTop + 2 * h : StartPaarungTop + (Lv + 1) * h;
            endrundenZeile(s, runde.Spiel(feld, nr), y, h, platzB ? QStringLiteral("B: ") : QStringLiteral("A: "),
                           Lv == 0);
        }
    }
    p.restore();
}
