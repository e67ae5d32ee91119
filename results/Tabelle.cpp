/*
 * Builds and fills the standings grid. FormCreate makes a header row 0 and one row of sixteen
 * labels per team slot. Initialisieren sets the header texts and zero placeholders.
 * ErgebnisseInTabelleEintragen copies SortierteTabelle into the rows and colours them, then
 * ErgebnissLabelAusrichten places and sizes every label from the measured font. Font-size steps
 * only redo the layout. The second window, while closed, stores the pending fill in m_nachholen
 * and replays it in FormShow.
 */
#include "results/Tabelle.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "results/Regeln.h"
#include "support/WinReg.h"

#include <algorithm>

#include <cmath>

namespace {
constexpr TColor cWeiss = 0xFFFFFF;
constexpr TColor cSilber = 0xC0C0C0;
}  // namespace

// The order must match ErsterHeimAusw: indices 0 to 5 are Platz to Elfer, 6 to 15 the home and
// away block. Layout, visibility and colouring all walk this order.
std::array<TLabel*, 16> tTabellenZeile::alle() const {
    return {Platz.get(),   Name.get(),   Spiele.get(), Tore.get(),  Punkte.get(), Elfer.get(),
            HSpiele.get(), HGew.get(),   HUnent.get(), HVerl.get(), HTore.get(),  ASpiele.get(),
            AGew.get(),    AUnent.get(), AVerl.get(),  ATore.get()};
}

// The static_assert keeps the copied tail at exactly ten labels (16 - 6) if a row gains or loses a
// label.
std::array<TLabel*, 10> tTabellenZeile::heimAusw() const {
    const std::array<TLabel*, 16> a = alle();
    static_assert(std::tuple_size_v<decltype(a)> - ErsterHeimAusw == 10);
    std::array<TLabel*, 10> h{};
    std::copy(a.begin() + ErsterHeimAusw, a.end(), h.begin());
    return h;
}

TTabelleDlg::TTabelleDlg(const tKontext& a, const QString& name) : TForm(a.dienste, name), kontext(a) {
    setCaption(QStringLiteral("Tabelle"));
}

// Without a view, a text takes 7 px per character and 15 px of height at 9 pt, scaled linearly.
// Example: size 12 gives f = 1.333, so "9" measures 9 x 20.
QSize TTabelleDlg::messen(const QString& text) const {
    if (Messen)
        return Messen(text, Schriftgroesse);
    // Reference metrics of a 9 pt sans font, scaled with the window font size.
    const double f = Schriftgroesse / 9.0;
    return QSize(int(std::lround(7 * f * text.size())), int(std::lround(15 * f)));
}

// Nr is unused; the running counter gives every label of every row a distinct object name. Tag
// keeps the base width that ErgebnissLabelAusrichten later scales.
std::unique_ptr<TLabel> TTabelleDlg::CreateTabelleLabel(int Nr, int Breite) {
    (void)Nr;
    auto l = std::make_unique<TLabel>(QStringLiteral("Label_Tabelle") + QString::number(++m_laufendeNr));
    l->Tag = Breite;
    l->setGeometrie(0, 5, Breite, RefLabelHeight);
    l->setVisible(true);
    return l;
}

void TTabelleDlg::FormCreate() {
    TForm::FormCreate();
    // The reference is measured at the font size current at creation, so the layout factor starts
    // at 1 and later sizes scale against it.
    const QSize neun = messen(QStringLiteral("9"));
    RefWidth = neun.width();
    RefHeight = neun.height();
    RefLabelHeight = 15;
    // Runs to MaxAnzMannschaften inclusive because row 0 is the header.
    for (int i = 0; i <= MaxAnzMannschaften; ++i) {
        tTabellenZeile& z = TabellenInhalt[i];
        z.Platz = CreateTabelleLabel(i, 27);
        z.Name = CreateTabelleLabel(i, 145);
        z.Spiele = CreateTabelleLabel(i, 35);
        z.Tore = CreateTabelleLabel(i, 45);
        z.Punkte = CreateTabelleLabel(i, 40);
        z.Elfer = CreateTabelleLabel(i, 45);
        z.HSpiele = CreateTabelleLabel(i, 35);
        z.HGew = CreateTabelleLabel(i, 25);
        z.HUnent = CreateTabelleLabel(i, 25);
        z.HVerl = CreateTabelleLabel(i, 25);
        z.HTore = CreateTabelleLabel(i, 35);
        z.ASpiele = CreateTabelleLabel(i, 35);
        z.AGew = CreateTabelleLabel(i, 25);
        z.AUnent = CreateTabelleLabel(i, 25);
        z.AVerl = CreateTabelleLabel(i, 25);
        z.ATore = CreateTabelleLabel(i, 35);
    }
    // Needs the labels created above; every row pointer is dereferenced there.
    Initialisieren();
}

void TTabelleDlg::Initialisieren() {
    // The goal columns of the header show the scoring unit from the rules rather than a fixed
    // word.
    const QString& einheit = kontext.daten.Regeln.BewertungsArt;
    const tTabellenZeile& k = TabellenInhalt[0];
    const std::pair<TLabel*, QString> kopf[] = {
        {k.Platz.get(), QStringLiteral("Platz")},
        {k.Name.get(), QStringLiteral("Mannschaft")},
        {k.Spiele.get(), QStringLiteral("Spiele")},
        {k.Tore.get(), einheit},
        {k.Punkte.get(), QStringLiteral("Punkte")},
        {k.Elfer.get(), QStringLiteral("9/11m")},
        {k.HSpiele.get(), QStringLiteral("Heim")},
        {k.HGew.get(), QStringLiteral("G")},
        {k.HUnent.get(), QStringLiteral("U")},
        {k.HVerl.get(), QStringLiteral("V")},
        {k.HTore.get(), einheit},
        {k.ASpiele.get(), QStringLiteral("Ausw")},
        {k.AGew.get(), QStringLiteral("G")},
        {k.AUnent.get(), QStringLiteral("U")},
        {k.AVerl.get(), QStringLiteral("V")},
        {k.ATore.get(), einheit},
    };
    for (const auto& [l, text] : kopf) {
        l->setCaption(text);
        l->setColor(cWeiss);
    }
    const bool heimAusw = kontext.daten.Einstellungen.TabHeimAusw;
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        const tTabellenZeile& z = TabellenInhalt[i];
        for (TLabel* l : z.alle()) {
            l->setCaption(QStringLiteral("0"));
            l->setColor(cSilber);
            l->setBold(false);
        }
        // Team rows start as "1)", "2)", … until real places arrive.
        z.Platz->setCaption(QString::number(i) + u')');
        z.Name->setCaption(QString());
        z.Tore->setCaption(QStringLiteral("0 : 0"));
        for (TLabel* l : z.heimAusw())
            l->setVisible(heimAusw);
    }
    // The header's home and away columns follow the same setting as the team rows.
    for (TLabel* l : TabellenInhalt[0].heimAusw())
        l->setVisible(heimAusw);
}

TColor TTabelleDlg::FarbeAendern(int Platz, TColor NeueFarbe) const {
    // The league colour callback applies only when the plan is made manually and the callback is
    // connected; otherwise the team colour passes through unchanged.
    if (!OnLigaPlatzFarbe || !kontext.daten.Parameter.ManuellePlanerstellung)
        return NeueFarbe;
    return OnLigaPlatzFarbe(Platz, NeueFarbe);
}

void TTabelleDlg::ErgebnisseInTabelleEintragen(bool PktDifAnzeigen) {
    // The second window only repeats the first one's standings for another
    // screen and nobody else reads it: closed, it fills itself when it opens.
    if (kontext.TabelleDlg2.get() == this && !Visible()) {
        // A later call overwrites the stored flag, so only the newest standings are replayed on
        // opening.
        m_nachholen = PktDifAnzeigen;
        return;
    }
    // Cleared so that FormShow does not fill the window a second time with a stale flag.
    m_nachholen.reset();
    const TurnierDaten& d = kontext.daten;
    // Both values are maxima over the rows below, so they start from zero on each fill.
    WelcherSpieltagIstHeute = 0;
    TorVerhStellenzahl = 0;
    // Bold marks the win, draw or loss column that matches this team's game against the organiser.
    auto fett = [](tErgebnisArt gegen, tErgebnisArt art) { return gegen == art; };
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        const tMannschaften& T = d.SortierteTabelle[i];
        const tTabellenZeile& z = TabellenInhalt[i];
        const int heim = T.hSiege + T.hUnentschieden + T.hVerloren;
        const int ausw = T.aSiege + T.aUnentschieden + T.aVerloren;
        z.Platz->setCaption(QString::number(T.Platz) + u')');
        // Nr below 1 is an empty slot: its name stays blank and it never becomes the organiser.
        z.Name->setCaption(T.Nr >= 1 ? d.TeamName(T.Nr) : QString());
        z.Name->setBold(T.Nr >= 1 && T.Nr == d.VeranstalterMannschaft);
        z.Spiele->setCaption(QString::number(heim + ausw));
        const QString tore = QString::number(T.Tore) + u':' + QString::number(T.GegenTore);
        z.Tore->setCaption(tore);
        // With PktDifAnzeigen the column reads points and minus points, e.g. "7:2".
        z.Punkte->setCaption(PktDifAnzeigen ? QString::number(T.Punkte) + u':' + QString::number(T.mPunkte)
                                            : QString::number(T.Punkte));
        z.Elfer->setCaption(QString::number(T.ElfmeterTore));
        z.HSpiele->setCaption(QString::number(heim));
        z.HGew->setCaption(QString::number(T.hSiege));
        z.HGew->setBold(fett(T.hGegenVeranstalter, gesiegt));
        z.HUnent->setCaption(QString::number(T.hUnentschieden));
        z.HUnent->setBold(fett(T.hGegenVeranstalter, unentschieden));
        z.HVerl->setCaption(QString::number(T.hVerloren));
        z.HVerl->setBold(fett(T.hGegenVeranstalter, verloren));
        z.HTore->setCaption(QString::number(T.hTore) + u':' + QString::number(T.hGegentore));
        z.ASpiele->setCaption(QString::number(ausw));
        z.AGew->setCaption(QString::number(T.aSiege));
        z.AGew->setBold(fett(T.aGegenVeranstalter, gesiegt));
        z.AUnent->setCaption(QString::number(T.aUnentschieden));
        z.AUnent->setBold(fett(T.aGegenVeranstalter, unentschieden));
        z.AVerl->setCaption(QString::number(T.aVerloren));
        z.AVerl->setBold(fett(T.aGegenVeranstalter, verloren));
        z.ATore->setCaption(QString::number(T.aTore) + u':' + QString::number(T.aGegentore));
        // The highest number of games any team has played.
        WelcherSpieltagIstHeute = qMax(WelcherSpieltagIstHeute, heim + ausw);
        // The longest goals text, e.g. "12:3" gives 4; it drives the column widths in the layout.
        TorVerhStellenzahl = qMax(TorVerhStellenzahl, int(tore.size()));
        // A number outside 1..MaxAnzMannschaften takes silver instead of indexing TeamFarben.
        const TColor feld = T.Nr >= 1 && T.Nr <= MaxAnzMannschaften ? d.TeamFarben[size_t(T.Nr)] : cSilber;
        const TColor farbe = FarbeAendern(i, feld);
        for (TLabel* l : z.alle())
            l->setColor(farbe);
    }
    // Layout comes last because the widths depend on TorVerhStellenzahl computed in the loop.
    ErgebnissLabelAusrichten();
}

void TTabelleDlg::LabelHoeheAendern(int hoehe) {
    // Keeps each label's position and width and changes only its height, header row included.
    for (const tTabellenZeile& z : TabellenInhalt)
        for (TLabel* l : z.alle())
            l->setGeometrie(l->Left(), l->Top(), l->Width(), hoehe);
}

void TTabelleDlg::ErgebnissLabelAusrichten() {
    const TurnierDaten& d = kontext.daten;
    // Scaling factor is current "9" width over the reference, e.g. 9 / 7 = 1.29. The guards fall
    // back to factor 1 and height 15 before FormCreate has measured.
    const double faktor = RefWidth > 0 ? double(messen(QStringLiteral("9")).width()) / RefWidth : 1.0;
    int hoehe = RefHeight > 0
                    ? int(std::lround(double(messen(QStringLiteral("Spiele")).height()) / RefHeight * RefLabelHeight))
                    : RefLabelHeight;
    // The labels keep their 9 pt font; where its line is taller than the rows,
    // capital umlauts and descenders would be cut off.
    if (Messen)
        hoehe = qMax(hoehe, Messen(QStringLiteral("ÖÄÜgj"), 9).height() + 2);
    int toreB = 45, heimAuswToreB = 35;
    // Longer goals texts widen the goal columns: more than 8 characters gives 70/60, more than 10
    // gives 90/80, so "123:45" (6) keeps 45/35. These replace the Tag widths and are scaled as
    // well.
    if (TorVerhStellenzahl > 10) {
        toreB = 90;
        heimAuswToreB = 80;
    } else if (TorVerhStellenzahl > 8) {
        toreB = 70;
        heimAuswToreB = 60;
    }
    const bool heimAusw = kontext.daten.Einstellungen.TabHeimAusw;
    const bool zweiGruppen = kontext.daten.Parameter.ZweiGruppen;
    // First row of the second group; with two groups it gets a 7 px gap instead of 1.
    const int ersteB = d.Turniergruppe[1].GruppenTeilnehmer + 1;
    int oben = 5;
    for (int i = 0; i <= MaxAnzMannschaften; ++i) {
        const tTabellenZeile& z = TabellenInhalt[i];
        const std::array<TLabel*, 16> labels = z.alle();
        if (i > 0)
            oben += (zweiGruppen && i == ersteB) ? 7 : 1;
        // Rows beyond the participant count are still positioned but hidden.
        const bool sichtbar = i <= d.Teilnehmer;
        int links = 5;
        for (size_t k = 0; k < labels.size(); ++k) {
            TLabel* l = labels[k];
            int basis = l->Tag;
            if (l == z.Tore.get())
                basis = toreB;
            else if (l == z.HTore.get() || l == z.ATore.get())
                basis = heimAuswToreB;
            // A 5 px gap before each of the home and away blocks.
            if (l == z.HSpiele.get() || l == z.ASpiele.get())
                links += 5;
            const int breite = int(std::lround(basis * faktor));
            l->setGeometrie(links, oben, breite, hoehe);
            links += breite;
            const bool istHeimAusw = k >= tTabellenZeile::ErsterHeimAusw;
            // Hidden home and away labels still advance the x position, so switching the setting
            // needs no new layout of earlier columns.
            l->setVisible(sichtbar && (heimAusw || !istHeimAusw));
        }
        // The client size follows the last visible row: 5 px below it, and 5 px right of the last
        // shown column.
        if (sichtbar) {
            ClientHeight = oben + hoehe + 5;
            ClientWidth = (heimAusw ? z.ATore->Rechts() : z.Elfer->Rechts()) + 5;
        }
        oben += hoehe;
    }
    Q_EMIT layoutGeaendert();
    // Shows the first window even when the layout ran on the second one.
    kontext.TabelleDlg->Show();
}

void TTabelleDlg::FormShow() {
    TForm::FormShow();
    // Replays a fill that arrived while this window was closed.
    if (m_nachholen)
        ErgebnisseInTabelleEintragen(*m_nachholen);
    const QString& einheit = kontext.daten.Regeln.BewertungsArt;
    // The unit may change in the rules window after creation, so the header captions are refreshed
    // on every show.
    TabellenInhalt[0].Tore->setCaption(einheit);
    TabellenInhalt[0].HTore->setCaption(einheit);
    TabellenInhalt[0].ATore->setCaption(einheit);
}

void TTabelleDlg::SchriftGroesser() {
    // The window font goes up to 16 and down to 7 (a size of 8 still steps down once); each step
    // lays the grid out again.
    if (Schriftgroesse < 16) {
        ++Schriftgroesse;
        ErgebnissLabelAusrichten();
    }
}

void TTabelleDlg::SchriftKleiner() {
    if (Schriftgroesse >= 8) {
        --Schriftgroesse;
        ErgebnissLabelAusrichten();
    }
}

void TTabelleDlg::FormDblClick() {
    // The second window opens only from a visible first window and only if it exists.
    if (kontext.TabelleDlg && kontext.TabelleDlg->Visible() && kontext.TabelleDlg2)
        kontext.TabelleDlg2->Show();
}
