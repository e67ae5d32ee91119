// The referee window: modes, the known and the tournament referee lists, the
// rotation handed to the plan, the close check and the file keys.

#include "scheduling/Schiriwahl.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "support/INITutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A file name list read from a file that may come from the Windows version.
QString textLesen(const QByteArray& bytes) {
    // UTF-8 is tried first; one invalid byte sets hasError, and the whole buffer is then decoded
    // as Windows-1252, or as Latin-1 where Qt lacks that codec.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

// More names than any plan has matches are not read from a file.
constexpr int cMaxDateiSchiris = 1000;

}  // namespace

// The context's members are references, so the services, data and main window must outlive the
// window.
TSchiriwahlDlg::TSchiriwahlDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("SchiriwahlDlg")), kontext(a) {
    setCaption(QStringLiteral("Schiedsrichter Auswahl"));
    SchiriAuswahl.setItems({QStringLiteral("Ohne Schiri Plan"), QStringLiteral("Schiris stellen die Teams"),
                            QStringLiteral("Schiris aus Liste")});
    SchiriAuswahl.setHint(
        QStringLiteral("Hier wird festgelegt, ob die Teams selbst \n"
                       "die Schiris stellen, oder ob Schiris aus einer \n"
                       "Liste ausgewählt werden. \n"
                       "Diese werden dann namentlich aufgeführt.|"));
    SchiriAuswahl.setItemIndex(keineSchiriListe);
    BekannteSchiris.setCaption(QStringLiteral("Bekannte Schiris"));
    BekannteSchiris.setSorted(true);
    BekannteSchiris.setMultiSelect(true);
    AusgewaehlteSchiris.setCaption(QStringLiteral("Für das Turnier eingeteilt"));
    AusgewaehlteSchiris.setHint(QStringLiteral("Diese Schiris werden das Turnier leiten|"));
    // Twenty-five characters is also the limit SchirisLaden reads a name from the tournament file
    // with, so a typed name survives a save and load unchanged.
    NeuerSchiriEdit.setMaxLength(25);
    NeuerSchiriEdit.setText(QStringLiteral("Neuer Schiri"));
    NeuerSchiriEdit.setHint(QStringLiteral("Neuer Schiri Name|"));
    EintragenBtn.setCaption(QStringLiteral("In die Liste eintragen"));
    AuswaehlenBtn.setHint(QStringLiteral("Schiri für das Turnier einteilen|"));
    UpBtn.setHint(QStringLiteral("Markierten Schiri in der Liste verschieben|"));
    DownBtn.setHint(QStringLiteral("Markierten Schiri in der Liste verschieben|"));
    EntfernenBtn1.setHint(QStringLiteral("Bekannten Schiri aus Liste entfernen|"));
    EntfernenBtn2.setHint(QStringLiteral("Eingeteilten Schiri aus Liste entfernen|"));
    CheckBox_SchiriPlatztausch.setCaption(QStringLiteral("Schiris aus den Teams pfeifen auf anderem Platz"));
    CheckBox_SchiriPlatztausch.setEnabled(false);
    EndeBtn.setCaption(QStringLiteral("Schiri Auswahl schließen"));

    SchiriAuswahl.OnClick = [this] { SchiriAuswahlClick(); };
    CheckBox_SchiriPlatztausch.OnClick = [this] { TurnierGeaendert(); };
    EintragenBtn.OnClick = [this] { EintragenBtnClick(); };
    AuswaehlenBtn.OnClick = [this] { AuswaehlenBtnClick(); };
    UpBtn.OnClick = [this] { UpBtnClick(); };
    DownBtn.OnClick = [this] { DownBtnClick(); };
    EntfernenBtn1.OnClick = [this] { EntfernenBtn1Click(); };
    EntfernenBtn2.OnClick = [this] { EntfernenBtn2Click(); };
    EndeBtn.OnClick = [this] { Close(mrOk); };
}

void TSchiriwahlDlg::TurnierGeaendert() {
    kontext.Hauptfenster.AenderungVermerken();
}

// --- modes -----------------------------------------------------------------------------------

SchiriListenTyp TSchiriwahlDlg::GetmitSchiriListe() const {
    // Item index 1 or 2 is taken as the mode; anything else, including -1 for no selection, reads
    // as keineSchiriListe.
    const int i = SchiriAuswahl.ItemIndex();
    return i == SchirisVonTeams || i == SchirisGestellt ? SchiriListenTyp(i) : keineSchiriListe;
}

// Takes an int so raw file values fit: 1 and 2 pick their mode, any other value the no-plan item.
// Swapping is offered only for team referees in two groups with an even team count; 7 teams in two
// groups disable and uncheck it.
void TSchiriwahlDlg::SetmitSchiriListe(int modus) {
    if (modus == SchirisVonTeams) {
        SchiriAuswahl.setItemIndex(SchirisVonTeams);
        // Swapping pitches needs two groups of equal size.
        const bool moeglich = kontext.daten.Parameter.ZweiGruppen && kontext.daten.Parameter.AnzMannschaften % 2 == 0;
        CheckBox_SchiriPlatztausch.setEnabled(moeglich);
        if (!moeglich)
            CheckBox_SchiriPlatztausch.setChecked(false);
        return;
    }
    SchiriAuswahl.setItemIndex(modus == SchirisGestellt ? SchirisGestellt : keineSchiriListe);
    CheckBox_SchiriPlatztausch.setEnabled(false);
}

void TSchiriwahlDlg::SchiriAuswahlClick() {
    TurnierGeaendert();
    CheckBox_SchiriPlatztausch.setEnabled(GetmitSchiriListe() == SchirisVonTeams);
}

void TSchiriwahlDlg::SetTurnierSchiris(const QStringList& namen) {
    AusgewaehlteSchiris.setItems(namen);
}

// --- rotation --------------------------------------------------------------------------------

void TSchiriwahlDlg::NaechsterSchiriInitialisieren(int gruppe) {
    (void)gruppe;
    // With two pitches or groups the list splits at n / 2, e.g. 5 names: pitch 1 rotates over
    // items 0-1, pitch 2 over 2-4. On one pitch, pitch 1 gets the whole list and pitch 2's empty
    // range falls back to it.
    const int n = AusgewaehlteSchiris.Count();
    naechsterSchiriPlatz1 = 0;
    if (TurnierAuf2Plaetzen || TurnierIn2Gruppen) {
        SchiriOffset = n / 2;
        naechsterSchiriPlatz2 = SchiriOffset;
    } else {
        SchiriOffset = n;
        naechsterSchiriPlatz2 = 0;
    }
}

// Cuts [von, bis) to the list, widens an empty range to the whole list and restarts a cursor
// outside the range at von, so a shortened list stays in bounds; then it returns the item and
// wraps the cursor. One name on two pitches gives offset 0, half 1 falls back to [0, 1), and both
// pitches get item 0.
QString TSchiriwahlDlg::naechsterAus(int& platz, int von, int bis) const {
    const int n = AusgewaehlteSchiris.Count();
    if (n == 0)
        return QString();
    if (bis > n)
        bis = n;
    if (bis <= von) {
        von = 0;
        bis = n;
    }
    if (platz < von || platz >= bis)
        platz = von;
    const QString name = AusgewaehlteSchiris.Item(platz);
    if (++platz >= bis)
        platz = von;
    return name;
}

QString TSchiriwahlDlg::NaechsterSchiri(int Platz) {
    if (Platz == 2)
        return naechsterAus(naechsterSchiriPlatz2, SchiriOffset, AusgewaehlteSchiris.Count());
    return naechsterAus(naechsterSchiriPlatz1, 0, SchiriOffset);
}

// --- list editing ----------------------------------------------------------------------------

void TSchiriwahlDlg::EintragenBtnClick() {
    const QString name = NeuerSchiriEdit.Text();
    // A blank or whitespace-only entry is ignored; a real name is stored as typed, surrounding
    // spaces included.
    if (name.trimmed().isEmpty())
        return;
    // Duplicates are matched ignoring case.
    if (BekannteSchiris.IndexOf(name, Qt::CaseInsensitive) >= 0) {
        dienste.Meldung(QStringLiteral("Dieser Schiri befindet sich bereits in der Liste !"), TMsgDlgType::mtError,
                        mbOK, Name());
        return;
    }
    BekannteSchiris.Add(name);
}

// Selected names already in the tournament list, in any case, are skipped without a message; the
// change is recorded only when at least one name was added.
void TSchiriwahlDlg::AuswaehlenBtnClick() {
    bool neu = false;
    // In the order of the known list: the user sees them there and expects them so.
    for (int i = 0; i < BekannteSchiris.Count(); ++i) {
        const QString name = BekannteSchiris.Item(i);
        if (BekannteSchiris.Selected(i) && AusgewaehlteSchiris.IndexOf(name, Qt::CaseInsensitive) < 0) {
            AusgewaehlteSchiris.Add(name);
            neu = true;
        }
    }
    if (neu)
        TurnierGeaendert();
}

void TSchiriwahlDlg::UpBtnClick() {
    const int i = AusgewaehlteSchiris.ItemIndex();
    // -1 means no selection and 0 is already at the top; either leaves the order as it is.
    if (i <= 0)
        return;
    AusgewaehlteSchiris.Exchange(i, i - 1);
    TurnierGeaendert();
}

void TSchiriwahlDlg::DownBtnClick() {
    const int i = AusgewaehlteSchiris.ItemIndex();
    // The last item cannot move down, and with no selection i is -1.
    if (i < 0 || i >= AusgewaehlteSchiris.Count() - 1)
        return;
    AusgewaehlteSchiris.Exchange(i, i + 1);
    TurnierGeaendert();
}

void TSchiriwahlDlg::EntfernenBtn1Click() {
    // Deleting from the end backwards keeps the indices of the items not yet visited valid.
    for (int i = BekannteSchiris.Count() - 1; i >= 0; --i)
        if (BekannteSchiris.Selected(i))
            BekannteSchiris.Delete(i);
}

void TSchiriwahlDlg::EntfernenBtn2Click() {
    // Removes the current item; with none (-1) nothing happens.
    const int i = AusgewaehlteSchiris.ItemIndex();
    if (i < 0)
        return;
    AusgewaehlteSchiris.Delete(i);
    TurnierGeaendert();
}

// --- lifecycle and the known-referee file ----------------------------------------------------

void TSchiriwahlDlg::FormCreate() {
    TForm::FormCreate();
    SchiriDatei = kontext.daten.MyDocDir + QStringLiteral("Schiris/BekannteSchiris.txt");
    BekannteLesen();
}

void TSchiriwahlDlg::BekannteLesen() {
    QFile f(SchiriDatei);
    // A missing file is created empty, with its folder, and the list keeps whatever it already
    // holds; a failed creation is only logged.
    if (!f.exists()) {
        // A first start leaves an empty list ready for the user.
        QDir().mkpath(QFileInfo(SchiriDatei).absolutePath());
        if (!f.open(QIODevice::WriteOnly))
            Log(QStringLiteral("Schiri Datei kann nicht angelegt werden: ") + SchiriDatei);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        Log(QStringLiteral("Schiri Datei kann nicht gelesen werden: ") + SchiriDatei);
        return;
    }
    QStringList namen;
    // Splitting on LF and dropping CR reads LF and CRLF files alike; blank lines are skipped, a
    // name's own spaces kept, and the result replaces the list.
    for (const QString& zeile : textLesen(f.readAll()).split(u'\n')) {
        const QString name = QString(zeile).remove(u'\r');
        if (!name.trimmed().isEmpty())
            namen << name;
    }
    BekannteSchiris.setItems(namen);
}

void TSchiriwahlDlg::BekannteSchreiben() {
    // QSaveFile replaces the target only on commit, so a failed write leaves the old list on disk;
    // the text is always UTF-8.
    QDir().mkpath(QFileInfo(SchiriDatei).absolutePath());
    QSaveFile f(SchiriDatei);
    QString text;
    for (const QString& name : BekannteSchiris.Items())
        text += name + u'\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        dienste.Meldung(
            QStringLiteral("Die Liste der bekannten Schiris konnte nicht gespeichert werden:\n") + SchiriDatei,
            TMsgDlgType::mtError, mbOK, Name());
}

void TSchiriwahlDlg::FormShow() {
    TForm::FormShow();
    // The check box follows the current group and team settings.
    SetmitSchiriListe(GetmitSchiriListe());
}

bool TSchiriwahlDlg::FormCloseQuery() {
    if (GetmitSchiriListe() != SchirisGestellt)
        return true;
    const int n = AusgewaehlteSchiris.Count();
    if (n == 0) {
        dienste.Meldung(QStringLiteral("Es ist kein Schiri eingeteilt worden !!!"), TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    // One name cannot be split over two pitches: both halves would fall back to the same referee.
    if (TurnierAuf2Plaetzen && n == 1) {
        dienste.Meldung(
            QStringLiteral("Es wird auf zwei Plätzen gespielt,\naber es ist nur ein Schiri eingeteilt worden !!!"),
            TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    // An odd count on two pitches or groups gives halves of unequal size, e.g. 3 names split into
    // 1 and 2; the user may keep it, and the window closes only on Yes.
    if ((TurnierAuf2Plaetzen || TurnierIn2Gruppen) && n % 2 == 1)
        return dienste.Meldung(QStringLiteral("Es wird auf zwei Plätzen/Gruppen gespielt. \n"
                                              "Die Schiri Anzahl sollte durch zwei teilbar sein !!!\n"
                                              "Eingabe trotzdem beibehalten ?"),
                               TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes;
    return true;
}

void TSchiriwahlDlg::FormClose() {
    TForm::FormClose();
    BekannteSchreiben();
}

// --- tournament file -------------------------------------------------------------------------

void TSchiriwahlDlg::SchirisSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const {
    // Names are written as Schiri-1 to Schiri-n in rotation order, with the mode and count, in
    // section Schiriplan; the swap option goes to the program's section.
    const QString s = QStringLiteral("Schiriplan");
    const QStringList namen = GetTurnierSchiris();
    MyWritePrivateProfileInt(s, QStringLiteral("Angelegt"), GetmitSchiriListe(), MeineDatei);
    MyWritePrivateProfileInt(s, QStringLiteral("AnzSchiris"), int(namen.size()), MeineDatei);
    MyWritePrivateProfileBool(ProgName, QStringLiteral("SchiriPlatztausch"), CheckBox_SchiriPlatztausch.Checked(),
                              MeineDatei);
    for (int j = 1; j <= namen.size(); ++j)
        MyWritePrivateProfileString(s, QStringLiteral("Schiri-") + QString::number(j), namen[j - 1], MeineDatei);
}

void TSchiriwahlDlg::SchirisLaden(const QString& ProgName, const TIniSitzung& MeineDatei) {
    const QString s = QStringLiteral("Schiriplan");
    // The program section's Schiedsrichterplan key chooses the source: absent or Ohne reads the
    // Schiriplan section, Ja means referees from the teams, any other text no plan.
    const QString plan = MyGetPrivateProfileString(ProgName, QStringLiteral("Schiedsrichterplan"),
                                                   QStringLiteral("Ohne"), 10, MeineDatei);
    // The swap option is read before the mode is set, so SetmitSchiriListe can still clear it when
    // team mode is not possible with the current groups and team count.
    CheckBox_SchiriPlatztausch.setChecked(
        MyGetPrivateProfileBool(ProgName, QStringLiteral("SchiriPlatztausch"), false, MeineDatei));
    QStringList namen;
    if (plan == QLatin1String("Ohne")) {
        SetmitSchiriListe(MyGetPrivateProfileInt(s, QStringLiteral("Angelegt"), 0, MeineDatei));
        // Bounding the count to 0..1000 stops a negative or damaged count from looping; a missing
        // name key reads empty and is still added.
        const int anzahl =
            qBound(0, MyGetPrivateProfileInt(s, QStringLiteral("AnzSchiris"), 0, MeineDatei), cMaxDateiSchiris);
        for (int j = 1; j <= anzahl; ++j)
            namen << MyGetPrivateProfileString(s, QStringLiteral("Schiri-") + QString::number(j), QString(), 25,
                                               MeineDatei);
    } else if (plan == QLatin1String("Ja")) {
        SetmitSchiriListe(SchirisVonTeams);
    } else {
        SetmitSchiriListe(keineSchiriListe);
    }
    SetTurnierSchiris(namen);
}
