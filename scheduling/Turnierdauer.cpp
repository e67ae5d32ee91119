// The time planner window: its days, breaks and planned days, the checks of
// every edited time, the recomputation of the plan and the file keys.

#include "scheduling/Turnierdauer.h"

#include "core/Hauptfenster.h"
#include "scheduling/Uebersicht.h"
#include "support/INITutils.h"
#include "support/WinReg.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Five minutes in seconds. A time that TagCheck rejects is moved this far from the neighbour it
// ran into. For example, with a break starting at 12:00 (43200 s), a day start entered as 12:10
// becomes 43200 - 300 = 11:55.
constexpr qint64 cFuenfMinuten = 5 * 60;
// Key prefixes for the three days in the tournament file, such as "Tag1_Beginn_Date".
// TurnierSpeichern and TurnierLaden both build their keys from this table, so the two stay in
// step.
const char* const cTagNamen[3] = {"Tag1", "Tag2", "Tag3"};

// A time of day with zero seconds. Adding it to a date value gives a point in time on that date.
TDateTime uhrzeit(int stunde, int minute) {
    return Konventionen::EncodeTime(stunde, minute, 0, 0);
}

}  // namespace

// --- timeline ----------------------------------------------------------------------------

void TZeitleiste::setBereich(TDateTime von, TDateTime bis, int teilungen) {
    // melden is called only when one of the three values differs, so recomputing with unchanged
    // values reports nothing.
    if (m_von == von && m_bis == bis && m_teilungen == teilungen)
        return;
    m_von = von;
    m_bis = bis;
    m_teilungen = teilungen;
    melden();
}

void TZeitleiste::setMarkenZeit(int i, TDateTime zeit) {
    // Indices outside 0..AnzMarken-1 are ignored. Index 14 (tliLetztesEndrSpiel) is a valid marker
    // even though it has no control.
    if (i < 0 || i >= AnzMarken || m_marken[size_t(i)].Zeit == zeit)
        return;
    m_marken[size_t(i)].Zeit = zeit;
    melden();
}

void TZeitleiste::setMarkenStil(int i, const QString& label, int groesse, bool strich) {
    if (i < 0 || i >= AnzMarken)
        return;
    tZeitMarke& m = m_marken[size_t(i)];
    if (m.Label == label && m.Groesse == groesse && m.Strich == strich)
        return;
    m.Label = label;
    m.Groesse = groesse;
    m.Strich = strich;
    melden();
}

// One caption per section. Two sections give "1. Turniertag" and "2. Turniertag"; zero or fewer
// give an empty list.
QStringList TZeitleiste::Abschnitte() const {
    QStringList l;
    for (int t = 1; t <= m_teilungen; ++t)
        l << QString::number(t) + QStringLiteral(". Turniertag");
    return l;
}

// --- window --------------------------------------------------------------------------------

TTurnierdauerDlg::TTurnierdauerDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("TurnierdauerDlg")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Turnierdauer"));
    for (int t = 1; t <= 3; ++t) {
        PausenSchalter(t).setCaption(QStringLiteral("Pause Anfang"));
        // t is captured by value, so each checkbox reports its own day, 1..3.
        PausenSchalter(t).OnClick = [this, t] { PausenSchalterClick(t); };
    }
    AdvOfficeRadioGroupTurnierdauer.setCaption(QStringLiteral("Turnier über ..."));
    AdvOfficeRadioGroupTurnierdauer.setItems(
        {QStringLiteral("einen Tag"), QStringLiteral("zwei Tage"), QStringLiteral("drei Tage")});
    AdvOfficeRadioGroupTurnierdauer.OnClick = [this] { AdvOfficeRadioGroupTurnierdauerClick(); };
    Turniertag.setHint(QStringLiteral("Turniertag auswählen|"));
    AdvDateTimePickerEndeLetztesGrSpiel.setEnabled(false);
}

TDatumsFeld& TTurnierdauerDlg::Zeitpunkt(int i) {
    // Delegates to the const overload, so the index-to-control table exists only once.
    return const_cast<TDatumsFeld&>(std::as_const(*this).Zeitpunkt(i));
}

const TDatumsFeld& TTurnierdauerDlg::Zeitpunkt(int i) const {
    // The order matches the tli indices: four entries per day (start, break start, break end,
    // end), then 12 and 13.
    const TDatumsFeld* felder[AnzZeitpunkte] = {
        &AdvDateTimePickerTag1_Beginn,        &AdvDateTimePickerTag1Pause_Beginn, &AdvDateTimePickerTag1Pause_Ende,
        &AdvDateTimePickerTag1_Ende,          &AdvDateTimePickerTag2_Beginn,      &AdvDateTimePickerTag2Pause_Beginn,
        &AdvDateTimePickerTag2Pause_Ende,     &AdvDateTimePickerTag2_Ende,        &AdvDateTimePickerTag3_Beginn,
        &AdvDateTimePickerTag3Pause_Beginn,   &AdvDateTimePickerTag3Pause_Ende,   &AdvDateTimePickerTag3_Ende,
        &AdvDateTimePickerEndeLetztesGrSpiel, &AdvDateTimePickerErstesEndrSpiel,
    };
    // An out-of-range index is clamped. -1 gives day 1's start and 20 gives the final-round picker
    // (13).
    return *felder[qBound(0, i, AnzZeitpunkte - 1)];
}

TCheckBox& TTurnierdauerDlg::PausenSchalter(int tag) {
    return const_cast<TCheckBox&>(std::as_const(*this).PausenSchalter(tag));
}

const TCheckBox& TTurnierdauerDlg::PausenSchalter(int tag) const {
    switch (tag) {
        case 2:
            return AdvOfficeCheckBoxTag2mitPause;
        case 3:
            return AdvOfficeCheckBoxTag3mitPause;
        default:
            // Any day other than 2 or 3, including 0 or 4, gives day 1's checkbox.
            return AdvOfficeCheckBoxTag1mitPause;
    }
}

int TTurnierdauerDlg::GeplanteTage() const {
    // The item index is clamped to 0..2 before adding one. An index of -1 gives 1 day, 5 gives 3
    // days.
    return qBound(0, AdvOfficeRadioGroupTurnierdauer.ItemIndex(), 2) + 1;
}

void TTurnierdauerDlg::Warnung(const QString& text) {
    dienste.Meldung(text, TMsgDlgType::mtWarning, mbOK, Name());
}

void TTurnierdauerDlg::FormCreate() {
    TForm::FormCreate();
    // Holds four dates although only three days exist. AlleTurnierzeitenNeuBerechnen and
    // ZeitGrenzen read entry n (up to 3) as the date after the last planned day.
    d.TurnierTage = {d.TurnierTag1, d.TurnierTag2, d.TurnierTag3, d.TurnierTag4};
    for (int t = 0; t < 3; ++t) {
        const TDateTime tag = d.TurnierTage[size_t(t)];
        // Default times for every day: start 6:00, break 12:00–13:00, end 18:00.
        Zeitpunkt(4 * t).setWert(tag + uhrzeit(6, 0));
        Zeitpunkt(4 * t + 1).setWert(tag + uhrzeit(12, 0));
        Zeitpunkt(4 * t + 2).setWert(tag + uhrzeit(13, 0));
        Zeitpunkt(4 * t + 3).setWert(tag + uhrzeit(18, 0));
        Zeitleiste.setMarkenStil(4 * t, QStringLiteral("Beginn"), 10, true);
        Zeitleiste.setMarkenStil(4 * t + 3, QStringLiteral("Ende"), 10, true);
    }
    Zeitleiste.setMarkenStil(tliLetztesSpiel, QStringLiteral("Ende Gruppenspiele"), 10, true);
    Turniertag.setWert(Konventionen::DatumsTeil(Konventionen::ausQDateTime(kontext.plattform.Jetzt())));
    AdvDateTimePickerErstesEndrSpiel.setWert(d.TurnierTag1 + uhrzeit(13, 0));
    // m_intern is set around the index change so that AdvOfficeRadioGroupTurnierdauerClick, if it
    // runs, returns before recomputing or marking the tournament changed. std::exchange restores
    // the earlier value, so nested uses keep it.
    const bool intern = std::exchange(m_intern, true);
    AdvOfficeRadioGroupTurnierdauer.setItemIndex(0);
    m_intern = intern;
    PausenAnzeigen();
    LabelErstesEndrSpiel.setCaption(QStringLiteral("Die Endrunde beginnt am 1. Turniertag um"));
    InitialisierenFuerEndrunde(true);
    Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, AdvDateTimePickerErstesEndrSpiel.Wert());
    // This final pass moves every time point onto the date of its day.
    AlleTurnierzeitenNeuBerechnen();
}

void TTurnierdauerDlg::FormShow() {
    TForm::FormShow();
    // Opening the window never raises the planned days or warns about them.
    const bool laden = std::exchange(d.LadenOderInit, true);
    AlleTurnierzeitenNeuBerechnen();
    d.LadenOderInit = laden;
}

// --- recomputation -------------------------------------------------------------------------

void TTurnierdauerDlg::AlleTurnierzeitenNeuBerechnen(bool trotzAufschub) {
    // For each of the twelve day time points, only the time of day is kept. It is rounded to whole
    // seconds, then placed on the date of its day (i / 4). The clamp to 86399 keeps a value that
    // rounds up to midnight on the same day. Example: i = 5 at 12:00 gives 0.5 × 86400 = 43200 s
    // added to TurnierTage[1].
    for (int i = 0; i <= tliTag3Ende; ++i) {
        const qint64 sekunde =
            std::clamp<qint64>(std::llround(Konventionen::ZeitTeil(Zeitpunkt(i).Wert()) * 86400.0), 0, 86399);
        const TDateTime wert = d.TurnierTage[size_t(i / 4)] + AusSekunden(sekunde);
        Zeitpunkt(i).setWert(wert);
        Zeitleiste.setMarkenZeit(i, wert);
    }
    const int n = GeplanteTage();
    // The range runs from day 1 to the entry after the last planned day, in n sections. With n = 2
    // it ends at TurnierTage[2].
    Zeitleiste.setBereich(d.TurnierTag1, d.TurnierTage[size_t(n)], n);
    kontext.Hauptfenster.Turniertag.setWert(Turniertag.Wert());
    // Without the overview window the method stops here. The plan is not computed and
    // m_planFaellig keeps its value.
    if (!kontext.UebersichtDlg)
        return;
    // The group records stay current at once: what is loaded next reads them.
    kontext.UebersichtDlg->BerechnenInitialisieren();
    // While a deferral lives, the method only marks the plan as due; the outermost tPlanAufschub
    // computes it later. trotzAufschub skips this wait.
    if (m_planAufschub > 0 && !trotzAufschub) {
        m_planFaellig = true;
        return;
    }
    m_planFaellig = false;
    PlanBerechnen();
}

void TTurnierdauerDlg::PlanBerechnen() {
    // UebersichtDlg is dereferenced without a check. Both callers test it first.
    kontext.UebersichtDlg->Berechnen();
    if (OnZeitenNeuBerechnet)
        OnZeitenNeuBerechnet();
}

// The counter nests. A null dialog makes both constructor and destructor do nothing.
TTurnierdauerDlg::tPlanAufschub::tPlanAufschub(TTurnierdauerDlg* dlg) : m_dlg(dlg) {
    if (m_dlg)
        ++m_dlg->m_planAufschub;
}

TTurnierdauerDlg::tPlanAufschub::~tPlanAufschub() {
    // The destructor returns unless the counter falls to zero and a plan was due. The exchange
    // clears the flag, so the plan is computed once. With two nested deferrals and a change inside
    // the inner one, the inner destructor takes the count from 2 to 1 and returns; the outer one
    // takes it from 1 to 0 and computes.
    if (!m_dlg || --m_dlg->m_planAufschub > 0 || !std::exchange(m_dlg->m_planFaellig, false))
        return;
    TTurnierdauerDlg& z = *m_dlg;
    // If the overview window is gone, the due flag is already cleared and nothing is computed.
    if (!z.kontext.UebersichtDlg)
        return;
    // Computed as the load's own computations were: a plan running past the
    // planned days neither warns nor raises them here.
    const bool laden = std::exchange(z.d.LadenOderInit, true);
    z.kontext.UebersichtDlg->BerechnenInitialisieren();
    z.PlanBerechnen();
    z.d.LadenOderInit = laden;
}

void TTurnierdauerDlg::TurniertagClick() {
    AlleTurnierzeitenNeuBerechnen();
}

// --- breaks and planned days ---------------------------------------------------------------

void TTurnierdauerDlg::PausenAnzeigen() {
    const int n = GeplanteTage();
    for (int t = 1; t <= 3; ++t) {
        // Days after the last planned one are disabled. Break fields are enabled only on an active
        // day with its break switched on. A switched-off break gives its markers an empty label,
        // size 0 and no stroke.
        const bool tagAktiv = t <= n;
        const bool mitPause = PausenSchalter(t).Checked();
        const int b = 4 * (t - 1);
        Zeitpunkt(b).setEnabled(tagAktiv);
        Zeitpunkt(b + 3).setEnabled(tagAktiv);
        PausenSchalter(t).setEnabled(tagAktiv);
        Zeitpunkt(b + 1).setEnabled(tagAktiv && mitPause);
        Zeitpunkt(b + 2).setEnabled(tagAktiv && mitPause);
        Zeitleiste.setMarkenStil(b + 1, mitPause ? QStringLiteral("Pause Beginn") : QString(), mitPause ? 10 : 0,
                                 mitPause);
        Zeitleiste.setMarkenStil(b + 2, mitPause ? QStringLiteral("Pause Ende") : QString(), mitPause ? 10 : 0,
                                 mitPause);
    }
}

void TTurnierdauerDlg::PausenSchalterClick(int tag) {
    PausenAnzeigen();
    // While a tournament is loaded the other values are not all read yet.
    if (d.LadenOderInit)
        return;
    // Day 2 gives index 5. Resubmitting the break start through ZeitpunktAendern checks it against
    // the day under the new switch state, then recomputes and marks the tournament changed.
    const int pausenBeginn = 4 * (tag - 1) + 1;
    ZeitpunktAendern(pausenBeginn, Zeitpunkt(pausenBeginn).Wert());
}

void TTurnierdauerDlg::TageEinstellen(int n) {
    const bool intern = std::exchange(m_intern, true);
    // n must be 1..3 because it becomes item index n - 1. m_intern makes the click handler, if
    // reached, skip recomputation.
    AdvOfficeRadioGroupTurnierdauer.setItemIndex(n - 1);
    m_intern = intern;
}

void TTurnierdauerDlg::AdvOfficeRadioGroupTurnierdauerClick() {
    const int n = GeplanteTage();
    PausenAnzeigen();
    // The last planned day's end is checked: n = 2 gives index 7. If it is at or before the
    // final-round start, that start moves to 13:00 of that day. Example: going from 3 days to 1
    // with the final round on day 3 at 13:00 moves it to day 1 at 13:00.
    if (Zeitpunkt(4 * (n - 1) + 3).Wert() <= AdvDateTimePickerErstesEndrSpiel.Wert()) {
        AdvDateTimePickerErstesEndrSpiel.setWert(d.TurnierTage[size_t(n - 1)] + uhrzeit(13, 0));
        LabelErstesEndrSpiel.setCaption(QStringLiteral("Die Endrunde beginnt am ") + QString::number(n) +
                                        QStringLiteral(". Turniertag um"));
        Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, AdvDateTimePickerErstesEndrSpiel.Wert());
    }
    // The label and marker above are updated even during loads and program changes. Only the
    // recomputation and the Geaendert flag are skipped.
    if (m_intern || d.LadenOderInit)
        return;
    AlleTurnierzeitenNeuBerechnen();
    d.Geaendert = true;
}

void TTurnierdauerDlg::InitialisierenFuerEndrunde(bool MitEndrunde) {
    AdvDateTimePickerErstesEndrSpiel.setVisible(MitEndrunde);
    LabelErstesEndrSpiel.setVisible(MitEndrunde);
    // Without a final round, markers 13 and 14 become invisible: empty label, size 0, no stroke.
    Zeitleiste.setMarkenStil(tliErstesEndrSpiel, MitEndrunde ? QStringLiteral("1. Endrundenspiel") : QString(),
                             MitEndrunde ? 10 : 0, MitEndrunde);
    Zeitleiste.setMarkenStil(tliLetztesEndrSpiel, MitEndrunde ? QStringLiteral("Letztes Endrundenspiel") : QString(),
                             MitEndrunde ? 10 : 0, MitEndrunde);
}

// --- checks of the user's edits --------------------------------------------------------------

void TTurnierdauerDlg::TagCheck(int index, TDateTime& wert) {
    // index / 4 is the day and index % 4 the kind of time point. The day's four values are read
    // before the edit is stored, so the neighbours still hold their old values.
    const int tag = index / 4;
    const int b = 4 * tag;
    const qint64 B = Sekunden(Zeitpunkt(b).Wert());
    const qint64 P1 = Sekunden(Zeitpunkt(b + 1).Wert());
    const qint64 P2 = Sekunden(Zeitpunkt(b + 2).Wert());
    const qint64 E = Sekunden(Zeitpunkt(b + 3).Wert());
    const qint64 tagAnfang = Sekunden(d.TurnierTage[size_t(tag)] + d.TurnierTagBeginnt);
    const qint64 tagEnde = Sekunden(d.TurnierTage[size_t(tag)] + d.TurnierTagEndet);
    const bool mitPause = PausenSchalter(tag + 1).Checked();
    qint64 v = Sekunden(wert);
    // On a failed check, pruefen warns and replaces v. The checks run in order, so a later check
    // sees the corrected v. For example, a start before tagAnfang is first raised to tagAnfang and
    // then compared with the break start.
    auto pruefen = [this, &v](bool fehler, const char* text, qint64 korrektur) {
        if (!fehler)
            return;
        dienste.Meldung(QString::fromUtf8(text), TMsgDlgType::mtWarning, mbYes, Name());
        v = korrektur;
    };
    switch (index % 4) {
        case 0:
            pruefen(v < tagAnfang, "Der Turnieranfang (Turniertaganfang) muss vor dem Tagesanfang liegen.", tagAnfang);
            // With a break, the start must come before the break start; without one, before the
            // day's end.
            if (mitPause)
                pruefen(P1 <= v, "Der Turnieranfang muss vor der Pause liegen.", P1 - cFuenfMinuten);
            else
                pruefen(E <= v, "Der Turnieranfang muss vor dem Turnierende liegen.", E - cFuenfMinuten);
            break;
        case 1:
            pruefen(B >= v, "Der Pausenanfang muss nach dem Turnierbeginn liegen.", B + cFuenfMinuten);
            pruefen(P2 <= v, "Der Pausenanfang muss vor dem Pausenende liegen.", P2 - cFuenfMinuten);
            break;
        case 2:
            pruefen(P1 >= v, "Das Pausenende muss nach dem Pausenanfang liegen.", P1 + cFuenfMinuten);
            pruefen(E <= v, "Das Pausenende muss vor dem Turnier-(Tag-)ende liegen.", E - cFuenfMinuten);
            break;
        default:
            pruefen(v > tagEnde, "Das Turnierende (Turniertagende) muss vor dem Tagesende liegen.", tagEnde);
            if (mitPause)
                pruefen(P2 >= v, "Das Turnierende muss nach der Pause liegen.", P2 + cFuenfMinuten);
            else
                pruefen(B >= v, "Das Turnierende muss nach dem Anfang liegen.", B + cFuenfMinuten);
            break;
    }
    // Whole seconds are written back, so fractions of a second are dropped.
    wert = AusSekunden(v);
}

void TTurnierdauerDlg::EndrundenStartCheck(TDateTime& wert) {
    // The value is first clamped to the range from day 1's start to the end of the last planned
    // day.
    const auto [von, bis] = ZeitGrenzen(tliErstesEndrSpiel);
    wert = qBound(von, wert, bis);
    const int tag = TagNummer(wert);
    // Only the three tournament days have limits to move to.
    if (tag < 1 || tag > 3)
        return;
    const int k = 4 * (tag - 1);
    // A start after the end of day 1 or 2 moves to the next day's start (k + 4). A start before
    // the beginning of day 2 or 3 moves to the previous day's end. Example: day 1 ends 18:00,
    // 20:00 on day 1 becomes day 2's start.
    if (tag < 3 && wert > Zeitpunkt(k + 3).Wert())
        wert = Zeitpunkt(k + 4).Wert();
    if (tag > 1 && wert < Zeitpunkt(k).Wert())
        wert = Zeitpunkt(k - 1).Wert();
}

void TTurnierdauerDlg::ZeitpunktAendern(int index, TDateTime wert) {
    if (index == tliErstesEndrSpiel) {
        EndrundenStartCheck(wert);
        AdvDateTimePickerErstesEndrSpiel.setWert(wert);
        AlleTurnierzeitenNeuBerechnen();
        Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, AdvDateTimePickerErstesEndrSpiel.Wert());
        d.Geaendert = true;
        return;
    }
    // Index 12, index 14 and out-of-range indices are ignored.
    if (index < 0 || index > tliTag3Ende)
        return;
    TagCheck(index, wert);
    Zeitpunkt(index).setWert(wert);
    Zeitleiste.setMarkenZeit(index, wert);
    // Break-start edits, which include those coming from the break switches, refresh the break
    // controls as well.
    if (index % 4 == 1)
        PausenAnzeigen();
    AlleTurnierzeitenNeuBerechnen();
    d.Geaendert = true;
}

std::pair<TDateTime, TDateTime> TTurnierdauerDlg::ZeitGrenzen(int index) const {
    if (index >= 0 && index <= tliTag3Ende) {
        const TDateTime tag = d.TurnierTage[size_t(index / 4)];
        return {tag + d.TurnierTagBeginnt, tag + d.TurnierTagEndet};
    }
    // A final-round start may run to the entry after the last planned day: 2 planned days give
    // TurnierTage[2] plus TurnierTagEndet. Other indices use entry 3.
    const int bisTag = index == tliErstesEndrSpiel ? GeplanteTage() : 3;
    return {d.TurnierTag1 + d.TurnierTagBeginnt, d.TurnierTage[size_t(bisTag)] + d.TurnierTagEndet};
}

void TTurnierdauerDlg::ZeitHintSetzen(int index) {
    TDatumsFeld& feld = Zeitpunkt(index);
    const auto [von, bis] = ZeitGrenzen(index);
    // Hint layout: name / value with time / earliest date / latest date.
    feld.setHint(feld.objectName() + QStringLiteral(" / ") + Konventionen::DateTimeToStr(feld.Wert()) +
                 QStringLiteral(" / ") + Konventionen::DateToStr(von) + QStringLiteral(" / ") +
                 Konventionen::DateToStr(bis));
}

// --- tournament file -------------------------------------------------------------------------

void TTurnierdauerDlg::TurnierSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const {
    // Each time point is stored under two keys, "_Date" and "_Time".
    auto zeitpunkt = [&](const QString& schluessel, TDateTime wert) {
        MyWritePrivateProfileDate(ProgName, schluessel + QStringLiteral("_Date"), Konventionen::DatumsTeil(wert),
                                  MeineDatei);
        MyWritePrivateProfileTime(ProgName, schluessel + QStringLiteral("_Time"), Konventionen::ZeitTeil(wert),
                                  MeineDatei);
    };
    for (int t = 0; t < 3; ++t) {
        const QString tag = QString::fromLatin1(cTagNamen[t]);
        const int b = 4 * t;
        zeitpunkt(tag + QStringLiteral("_Beginn"), Zeitpunkt(b).Wert());
        // The break switch is written between the start and the break times. TurnierLaden reads
        // the keys in the same order.
        MyWritePrivateProfileBool(ProgName, tag + QStringLiteral("Pause_MitPause"), PausenSchalter(t + 1).Checked(),
                                  MeineDatei);
        zeitpunkt(tag + QStringLiteral("Pause_Beginn"), Zeitpunkt(b + 1).Wert());
        zeitpunkt(tag + QStringLiteral("Pause_Ende"), Zeitpunkt(b + 2).Wert());
        zeitpunkt(tag + QStringLiteral("_Ende"), Zeitpunkt(b + 3).Wert());
    }
    zeitpunkt(QStringLiteral("EndrundenStartZeit"), AdvDateTimePickerErstesEndrSpiel.Wert());
    MyWritePrivateProfileDate(ProgName, QStringLiteral("Turnier_Beginn_Date"),
                              Konventionen::DatumsTeil(Turniertag.Wert()), MeineDatei);
    // The raw item index 0..2 is stored, not the number of days; loading clamps it.
    MyWritePrivateProfileInt(ProgName, QStringLiteral("Turnierdauer"), AdvOfficeRadioGroupTurnierdauer.ItemIndex(),
                             MeineDatei);
}

void TTurnierdauerDlg::TurnierLaden(const QString& ProgName, const TIniSitzung& MeineDatei) {
    // While LadenOderInit is set, the break switches and the day buttons neither recompute nor
    // mark the tournament changed. The earlier value is restored at the end.
    const bool laden = std::exchange(d.LadenOderInit, true);
    // A missing date key gives the day's default date and a missing time key gives the default
    // time. The result is the date part of one plus the time part of the other.
    auto zeitpunkt = [&](const QString& schluessel, TDateTime tag, TDateTime zeit) {
        return Konventionen::DatumsTeil(
                   MyGetPrivateProfileDate(ProgName, schluessel + QStringLiteral("_Date"), tag, MeineDatei)) +
               Konventionen::ZeitTeil(
                   MyGetPrivateProfileTime(ProgName, schluessel + QStringLiteral("_Time"), zeit, MeineDatei));
    };
    // Read in the file's order first: a switch applied while the day's other
    // times are still the old ones would refresh against a mixed day.
    std::array<TDateTime, 12> zeiten{};
    std::array<bool, 3> pausen{};
    const TDateTime vorgabeTage[3] = {d.TurnierTag1, d.TurnierTag2, d.TurnierTag3};
    for (int t = 0; t < 3; ++t) {
        const QString tag = QString::fromLatin1(cTagNamen[t]);
        const int b = 4 * t;
        zeiten[size_t(b)] = zeitpunkt(tag + QStringLiteral("_Beginn"), vorgabeTage[t], uhrzeit(6, 0));
        // A missing break switch counts as on.
        pausen[size_t(t)] = MyGetPrivateProfileBool(ProgName, tag + QStringLiteral("Pause_MitPause"), true, MeineDatei);
        zeiten[size_t(b + 1)] = zeitpunkt(tag + QStringLiteral("Pause_Beginn"), vorgabeTage[t], uhrzeit(12, 0));
        zeiten[size_t(b + 2)] = zeitpunkt(tag + QStringLiteral("Pause_Ende"), vorgabeTage[t], uhrzeit(13, 0));
        zeiten[size_t(b + 3)] = zeitpunkt(tag + QStringLiteral("_Ende"), vorgabeTage[t], uhrzeit(18, 0));
    }
    const TDateTime heute = Konventionen::DatumsTeil(Konventionen::ausQDateTime(kontext.plattform.Jetzt()));
    const TDateTime datum = Konventionen::DatumsTeil(
        MyGetPrivateProfileDate(ProgName, QStringLiteral("Turnier_Beginn_Date"), heute, MeineDatei));
    // A missing duration is read as 3, which clamps to item index 2: three days.
    const int dauer = MyGetPrivateProfileInt(ProgName, QStringLiteral("Turnierdauer"), 3, MeineDatei);
    // A missing final-round start defaults to day 3 at 13:00.
    const TDateTime endrunde = zeitpunkt(QStringLiteral("EndrundenStartZeit"), d.TurnierTag3, uhrzeit(13, 0));

    // Loaded times are set without TagCheck, so they are not corrected.
    for (int i = 0; i <= tliTag3Ende; ++i) {
        Zeitpunkt(i).setWert(zeiten[size_t(i)]);
        Zeitleiste.setMarkenZeit(i, zeiten[size_t(i)]);
    }
    for (int t = 1; t <= 3; ++t)
        PausenSchalter(t).setChecked(pausen[size_t(t - 1)]);
    Turniertag.setWert(datum);
    const int index = qBound(0, dauer, 2);
    // When the index already matches, the handler is called directly so its label and final-round
    // adjustment run; otherwise the new index is set.
    if (AdvOfficeRadioGroupTurnierdauer.ItemIndex() == index)
        AdvOfficeRadioGroupTurnierdauerClick();
    else
        AdvOfficeRadioGroupTurnierdauer.setItemIndex(index);
    // The stored final-round start replaces whatever the handler moved it to, and the label takes
    // that time's day number.
    AdvDateTimePickerErstesEndrSpiel.setWert(endrunde);
    Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, endrunde);
    LabelErstesEndrSpiel.setCaption(QStringLiteral("Die Endrunde beginnt am ") + QString::number(TagNummer(endrunde)) +
                                    QStringLiteral(". Turniertag um"));
    // The main window's calendar shows the loaded date at once, not only after
    // the next recomputation.
    kontext.Hauptfenster.Turniertag.setWert(datum);
    // The flag is restored only after every control has been set, so none of them triggered a
    // recomputation.
    d.LadenOderInit = laden;
}
