/*
 * Keeps a league round robin as a 1-based pairings array laid out day after day, with a bye and a
 * date range per match day. BegegnungenGenerieren fills the array from LigaSpieltagBretter boards,
 * BegegnungenZeigen copies one day into the boxes, and SpielPartnerChange writes edits back.
 * FormShow regenerates the array or copies it from the overview's Sortiert, and OK or
 * ModalOhneAnsicht copies it back there.
 */
#include "scheduling/Spielplan.h"

#include "core/TurnierDefinitionen.h"
#include "scheduling/Uebersicht.h"
#include "support/INITutils.h"

#include <algorithm>

namespace {

// Boxes exist for ten matches a day; larger counts cannot come from 20 teams.
constexpr int cMaxSpieleProTag = 10;

// The box entry of a team number: item index = team - 1. An unset entry (-1)
// selects nothing, and so does any number below 1 a file may hold.
int boxEintrag(int team) {
    return team >= 1 ? team - 1 : -1;
}

const QString sPaarungen = QStringLiteral("Paarungen");

}  // namespace

// An odd team count needs one more day, as one team sits out each day: 5 teams with return matches
// give P = 2, D = 5, A = 10, 20 matches, 8 per team.
tLigaLayout LigaLayout(int N, bool MitRueckSpielen) {
    tLigaLayout l;
    l.Teams = N;
    l.SpieleProTag = qMax(0, N / 2);
    l.ErsteSpieltage = N % 2 == 0 ? N - 1 : N;
    l.HinrundenSpiele = qMax(0, N * (N - 1) / 2);
    l.Spieltage = MitRueckSpielen ? 2 * l.ErsteSpieltage : l.ErsteSpieltage;
    l.Spiele = MitRueckSpielen ? 2 * l.HinrundenSpiele : l.HinrundenSpiele;
    l.SpieleProTeilnehmer = MitRueckSpielen ? 2 * (N - 1) : N - 1;
    return l;
}

TSpielplanDlg::TSpielplanDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("SpielplanDlg")), kontext(a) {
    setCaption(QStringLiteral("Liga Spielplan Erstellung"));
    // Box j's handler gets j, so SpielPartnerChange knows whether the box is the bye (0), a home
    // (odd) or a guest (even) slot.
    for (int j = 0; j < int(Spielpartner.size()); ++j) {
        auto box = std::make_unique<TAuswahlBox>(QStringLiteral("SpielPartner") + QString::number(j));
        box->setHint(j == 0 ? QStringLiteral("Spielfreie Mannschaft auswählen.\nAlle Teilnehmer sind enthalten.")
                            : QStringLiteral("Mannschaft auswählen. Alle Teilnehmer sind enthalten."));
        box->OnChange = [this, j] { SpielPartnerChange(j); };
        Spielpartner[size_t(j)] = std::move(box);
    }
    SpieltagTracker.setMinValue(1);
    SpieltagTracker.setMaxValue(MaxSpieltage);
    SpieltagTracker.setValue(1);
    SpieltagTracker.setHint(QStringLiteral("Aktuellen Liga-Spieltag auswählen.|"));
    SpieltagTracker.OnChange = [this] { SpieltagTrackerChange(); };
    SpieltagLabel.setCaption(QStringLiteral("1. Spieltag"));
    SpielfreiLabel.setCaption(QStringLiteral("Spielfrei ist :"));
    DatumLabel.setCaption(QStringLiteral("Spieltag (vom  -  bis) :"));
    MonthCalendarSpielTagBegin.setHint(QStringLiteral("Beginn des Spieltages"));
    MonthCalendarSpielTagEnd.setHint(QStringLiteral("Ende des Spieltages. Kann über mehrere Tage gehen."));
    SpielplanBtn.setCaption(QStringLiteral("neuer Spielplan"));
    SpielplanBtn.setHint(QStringLiteral("Neuen Spielplan erstellen.\nNur am ersten Spieltag möglich."));
    SpielplanBtn.OnClick = [this] { SpielplanBtnClick(); };
    okBtn.setCaption(QStringLiteral("OK"));
    okBtn.OnClick = [this] { okBtnClick(); };
    // -1 marks an unset team, which boxEintrag shows as no selection.
    for (tPaarungen& p : eigenePaarungen)
        p = tPaarungen{-1, -1, false};
}

TSpielplanDlg::~TSpielplanDlg() = default;

TDateTime TSpielplanDlg::heute() const {
    // Only the date part is kept, so generated days compare equal with calendar values cut the
    // same way.
    return Konventionen::DatumsTeil(Konventionen::ausQDateTime(kontext.plattform.Jetzt()));
}

void TSpielplanDlg::Initialisieren(int Anzahl, bool InZweiGruppen, bool MitRueckSpielen) {
    // Clears only the pairings; byes, dates and MussInitialisiertWerden keep their values.
    AnzMannschaften = Anzahl;
    ZweiGruppen = InZweiGruppen;
    MitHinRueckSpielen = MitRueckSpielen;
    for (int m = 1; m <= MaxPaarungen; ++m)
        eigenePaarungen[size_t(m)] = tPaarungen{-1, -1, false};
}

// --- generating ----------------------------------------------------------------------------

void TSpielplanDlg::BegegnungenGenerieren(quint16 AnzTeams, bool MitRueckSpielen) {
    // The array is cleared first so a plan for fewer teams leaves no old pairings past its end; a
    // team count outside 3..MaxAnzMannschaften leaves it cleared.
    for (int m = 1; m <= MaxPaarungen; ++m)
        eigenePaarungen[size_t(m)] = tPaarungen{-1, -1, false};
    const int N = AnzTeams;
    if (N < 3 || N > MaxAnzMannschaften)
        return;
    const int T = LigaTabellenGroesse(N);
    // One call per first-leg day; the bye passed on is stored only for an odd team count.
    for (int r = 1; r <= T - 1; ++r) {
        const tSpieltagBretter bretter = LigaSpieltagBretter(T, r);
        // The extra team T plays on board 1; its opponent has the bye.
        const tBrett& b1 = bretter[0];
        BegegnungenEintragen(MitRueckSpielen, r, b1.Heim == T ? b1.Gast : b1.Heim, bretter);
    }
    // Entering shows each day in turn; the boxes must show the day the slider is on.
    BegegnungenZeigen(DerSpielTag);
}

void TSpielplanDlg::BegegnungenEintragen(bool MitRueckSpielen, int SpTag, int Sfrei, const tSpieltagBretter& Bretter) {
    const tLigaLayout l = layout();
    // Days outside the first leg are refused; return days are filled along with their first-leg
    // day.
    if (l.Teams < 3 || l.Teams > MaxAnzMannschaften || SpTag < 1 || SpTag > l.ErsteSpieltage)
        return;
    const int P = l.SpieleProTag;
    // Day d owns slots (d - 1) * P + 1 to d * P, and its return leg the same slots shifted by A:
    // with 5 teams (P = 2, A = 10) day 3 fills slots 5 and 6 and return slots 15 and 16.
    int m = (SpTag - 1) * P + 1;
    const int letztes = m + P - 1;
    int rueck = l.HinrundenSpiele + m;
    const bool ungerade = l.Teams % 2 != 0;
    SpielfreiIst[size_t(SpTag)] = ungerade ? Sfrei : 0;
    SpielfreiIst[size_t(l.ErsteSpieltage + SpTag)] = ungerade ? Sfrei : 0;
    for (int k = 0; k < int(Bretter.size()) && m <= letztes; ++k) {
        // With an odd count board 0 holds the bye pairing and is no match.
        if (ungerade && k == 0)
            continue;
        const tBrett& b = Bretter[size_t(k)];
        eigenePaarungen[size_t(m++)] = tPaarungen{b.Heim, b.Gast, false};
        if (MitRueckSpielen)
            eigenePaarungen[size_t(rueck++)] = tPaarungen{b.Gast, b.Heim, false};
    }
    const TDateTime h = heute();
    // Both the day and its return day start and end today until the user picks dates.
    SpieltagDatum[size_t(SpTag)] = tSpieltagDatum{h, h};
    SpieltagDatum[size_t(l.ErsteSpieltage + SpTag)] = tSpieltagDatum{h, h};
    BegegnungenZeigen(quint16(SpTag));
}

// --- showing a match day ---------------------------------------------------------------------

void TSpielplanDlg::BegegnungenZeigen(quint16 Spieltag) {
    const int t = Spieltag;
    if (t < 1 || t > MaxSpieltage)
        return;
    const int P = std::min(layout().SpieleProTag, cMaxSpieleProTag);
    const int f = (t - 1) * P + 1;
    // While m_zeigen is set the boxes' OnChange handlers return early, so filling them is not
    // taken as an edit.
    m_zeigen = true;
    for (int k = 1; k <= P; ++k) {
        const tPaarungen& p = eigenePaarungen[size_t(f + k - 1)];
        Spielpartner[size_t(2 * k - 1)]->setItemIndex(boxEintrag(p.Heim));
        Spielpartner[size_t(2 * k)]->setItemIndex(boxEintrag(p.Gast));
    }
    Spielpartner[0]->setItemIndex(boxEintrag(SpielfreiIst[size_t(t)]));
    const tSpieltagDatum& datum = SpieltagDatum[size_t(t)];
    MonthCalendarSpielTagBegin.setWert(datum.SpTagBeginnt < 1 ? heute() : datum.SpTagBeginnt);
    MonthCalendarSpielTagEnd.setWert(datum.SpTagEndet < 1 ? heute() : datum.SpTagEndet);
    m_zeigen = false;
    CheckBegegnungen(t);
}

void TSpielplanDlg::CheckBegegnungen(int Spieltag) {
    const int P = std::min(layout().SpieleProTag, cMaxSpieleProTag);
    // With P of 1 or less nothing is checked and the colours stay as they were.
    if (Spieltag <= 0 || P <= 1)
        return;
    // Two boxes that select nothing count as equal too: a gap is as wrong as a repeat.
    for (int i = 0; i <= 2 * P; ++i) {
        bool doppelt = false;
        // Each box is compared with every other of boxes 0 to 2P, the bye box included, and turns
        // red when any shares its item index.
        for (int j = 0; j <= 2 * P && !doppelt; ++j)
            doppelt = j != i && Spielpartner[size_t(j)]->ItemIndex() == Spielpartner[size_t(i)]->ItemIndex();
        Spielpartner[size_t(i)]->setColor(doppelt ? cRot : cWeiss);
    }
}

// --- the user's changes ---------------------------------------------------------------------

void TSpielplanDlg::SpielPartnerChange(int j) {
    if (m_zeigen)
        return;
    const int P = std::min(layout().SpieleProTag, cMaxSpieleProTag);
    // Hidden boxes belong to no match of the day.
    if (j < 0 || j > 2 * P)
        return;
    // Item index i stands for team i + 1, so a box with no selection writes team 0.
    const int team = Spielpartner[size_t(j)]->ItemIndex() + 1;
    if (j >= 1) {
        // Box j belongs to match (j + 1) / 2 of the day: on day 2 with P = 3 box 3 writes the home
        // team of slot 3 + 2 = 5, box 4 its guest.
        const int m = (SpieltagTracker.Value() - 1) * P + (j + 1) / 2;
        if (m < 1 || m > MaxPaarungen)
            return;
        if (j % 2 == 1)
            eigenePaarungen[size_t(m)].Heim = team;
        else
            eigenePaarungen[size_t(m)].Gast = team;
    } else {
        // Box 0 writes the bye of DerSpielTag, the day SpieltagTrackerChange last stored.
        SpielfreiIst[DerSpielTag] = team;
    }
    CheckBegegnungen(DerSpielTag);
    kontext.daten.Geaendert = true;
}

void TSpielplanDlg::SpieltagTrackerChange() {
    const int pos = SpieltagTracker.Value();
    DerSpielTag = quint16(pos);
    SpieltagLabel.setCaption(QString::number(pos) + QStringLiteral(". Spieltag"));
    BegegnungenZeigen(DerSpielTag);
    SpielplanBtn.setEnabled(pos == 1);
}

void TSpielplanDlg::SpielplanBtnClick() {
    if (dienste.Meldung(QStringLiteral("Es wird ein Ligaspielplan erstellt.\nAlle bisherigen Eingaben gehen verloren."),
                        TMsgDlgType::mtWarning, mbYes | mbNo, Name()) != mrYes)
        return;
    BegegnungenGenerieren(quint16(AnzMannschaften), MitHinRueckSpielen);
    kontext.daten.Geaendert = true;
}

void TSpielplanDlg::MonthCalendarSpielTagBeginClick() {
    // The time is cut off and an end before the new begin moves to it, e.g. begin the 12th, end
    // the 10th gives end the 12th. Both dates are stored for the shown day.
    const TDateTime beginn = Konventionen::DatumsTeil(MonthCalendarSpielTagBegin.Wert());
    MonthCalendarSpielTagBegin.setWert(beginn);
    if (Konventionen::DatumsTeil(MonthCalendarSpielTagEnd.Wert()) < beginn)
        MonthCalendarSpielTagEnd.setWert(beginn);
    SpieltagDatum[DerSpielTag] = tSpieltagDatum{beginn, MonthCalendarSpielTagEnd.Wert()};
    kontext.daten.Geaendert = true;
}

void TSpielplanDlg::MonthCalendarSpielTagEndClick() {
    TDateTime ende = Konventionen::DatumsTeil(MonthCalendarSpielTagEnd.Wert());
    const TDateTime beginn = Konventionen::DatumsTeil(MonthCalendarSpielTagBegin.Wert());
    // An end before the begin is set to the begin and reported; only the end is stored.
    if (ende < beginn) {
        ende = beginn;
        MonthCalendarSpielTagEnd.setWert(ende);
        dienste.Meldung(QStringLiteral("Das Spieltagendedatum muss nach dem Beginn liegen !"), TMsgDlgType::mtError,
                        mbOK, Name());
    }
    SpieltagDatum[DerSpielTag].SpTagEndet = ende;
    kontext.daten.Geaendert = true;
}

// --- showing and closing the window -----------------------------------------------------------

void TSpielplanDlg::FormShow() {
    TForm::FormShow();
    const tLigaLayout l = layout();
    const int P = std::min(l.SpieleProTag, cMaxSpieleProTag);
    QStringList namen;
    // Every box gets all team names, so item i is team i + 1 as boxEintrag expects.
    for (int i = 1; i <= std::min(AnzMannschaften, int(MaxAnzMannschaften)); ++i)
        namen << kontext.daten.TeamName(i);
    for (int j = 0; j < int(Spielpartner.size()); ++j) {
        TAuswahlBox& box = *Spielpartner[size_t(j)];
        // Only boxes 0 to 2P are shown and usable; the bye box only for an odd team count.
        box.setEnabled(j <= 2 * P);
        box.setVisible(j <= 2 * P);
        box.setItems(namen);
    }
    const bool ungerade = AnzMannschaften % 2 != 0;
    Spielpartner[0]->setEnabled(ungerade);
    SpielfreiLabel.setEnabled(ungerade);

    // MussInitialisiertWerden starts at -1, so unless set to 0 before, the first show generates a
    // plan; it is then cleared and later shows keep the pairings.
    if (MussInitialisiertWerden != 0) {
        Log(QStringLiteral("In FormShow neue Begegnungen generieren."));
        BegegnungenGenerieren(quint16(qBound(0, AnzMannschaften, 0xFFFF)), MitHinRueckSpielen);
        MussInitialisiertWerden = 0;
    } else if (kontext.UebersichtDlg) {
        // The plan last taken over, or the one loaded from the file.
        const int anzahl = std::min(l.Spiele, MaxPaarungen);
        // Arrays are 1-based, so copying starts after index 0; only the season's slots are copied,
        // later ones keep their values.
        std::copy_n(kontext.UebersichtDlg->Sortiert.begin() + 1, qMax(0, anzahl), eigenePaarungen.begin() + 1);
    }

    // The bound of at least 1 keeps the range valid for a layout without days.
    SpieltagTracker.setMaxValue(qBound(1, l.Spieltage, MaxSpieltage));
    // A shorter season moves the slider back to its last day (which shows it).
    if (SpieltagTracker.Value() > SpieltagTracker.MaxValue())
        SpieltagTracker.setValue(SpieltagTracker.MaxValue());
    else
        BegegnungenZeigen(DerSpielTag);
    InfoBar.setPanel(0, QString::number(AnzMannschaften) + QStringLiteral(" Teams"));
    InfoBar.setPanel(1, ZweiGruppen ? QStringLiteral("2 Gruppen") : QStringLiteral("1 Gruppe"));
    InfoBar.setPanel(2, QString::number(l.SpieleProTeilnehmer) + QStringLiteral(" Spiele/Team"));
    InfoBar.setPanel(3, QString::number(l.SpieleProTag) + QStringLiteral(" Spiele/Tag"));
    InfoBar.setPanel(4, QString::number(l.Spieltage) + QStringLiteral(" Spieltage"));
}

// All MaxPaarungen slots are copied, unset ones past the season included; without an overview
// window nothing happens.
void TSpielplanDlg::PlanUebernehmen() {
    if (!kontext.UebersichtDlg)
        return;
    tPaarungsArray& sortiert = kontext.UebersichtDlg->Sortiert;
    std::copy_n(eigenePaarungen.begin() + 1, MaxPaarungen, sortiert.begin() + 1);
}

void TSpielplanDlg::okBtnClick() {
    PlanUebernehmen();
    Close(mrOk);
}

TModalResult TSpielplanDlg::ModalOhneAnsicht() {
    PlanUebernehmen();
    return mrOk;
}

// --- tournament file ----------------------------------------------------------------------------

void TSpielplanDlg::SpieltageSpeichern(TIniSitzung& MeineDatei) const {
    // Every possible day is written, not only the season's; the pairings themselves are not part
    // of this.
    for (int d = 1; d <= MaxSpieltage; ++d) {
        const QString nr = QString::number(d);
        const tSpieltagDatum& datum = SpieltagDatum[size_t(d)];
        MyWritePrivateProfileString(sPaarungen, QStringLiteral("StartTag") + nr,
                                    Konventionen::DateTimeToStr(datum.SpTagBeginnt), MeineDatei);
        MyWritePrivateProfileString(sPaarungen, QStringLiteral("EndeTag") + nr,
                                    Konventionen::DateTimeToStr(datum.SpTagEndet), MeineDatei);
        MyWritePrivateProfileInt(sPaarungen, QStringLiteral("SpielFrei") + nr, SpielfreiIst[size_t(d)], MeineDatei);
    }
}

void TSpielplanDlg::SpieltageLaden(const TIniSitzung& MeineDatei) {
    const TDateTime h = heute();
    const QString vorgabe = Konventionen::DateTimeToStr(h);
    // Text that is no date-time counts as today, without a message.
    auto datum = [&](const QString& schluessel) {
        TDateTime wert = h;
        // A failed parse resets the value to today rather than keep what StrToDateTime left in it;
        // only the date part is stored.
        if (!Konventionen::StrToDateTime(MyGetPrivateProfileString(sPaarungen, schluessel, vorgabe, 30, MeineDatei),
                                         wert))
            wert = h;
        return Konventionen::DatumsTeil(wert);
    };
    for (int d = 1; d <= MaxSpieltage; ++d) {
        const QString nr = QString::number(d);
        SpieltagDatum[size_t(d)].SpTagBeginnt = datum(QStringLiteral("StartTag") + nr);
        SpieltagDatum[size_t(d)].SpTagEndet = datum(QStringLiteral("EndeTag") + nr);
        // A missing SpielFrei key reads -1, which boxEintrag shows as no selection.
        SpielfreiIst[size_t(d)] = MyGetPrivateProfileInt(sPaarungen, QStringLiteral("SpielFrei") + nr, -1, MeineDatei);
    }
}
