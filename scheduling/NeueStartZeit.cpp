/*
 * Lets the user pick a new kick-off for one grid row. FormShow reads the match and the old time
 * from the caller's grid row, so pPlatz and AktRow must be set before showing. Each change of the
 * new-time field rewrites NeueStartzeit and marks the final round as changed. The OK and Cancel
 * buttons close with mrOk or mrCancel.
 */
#include "scheduling/NeueStartZeit.h"

#include "core/TurnierDefinitionen.h"

TNeueStartZeitDlg::TNeueStartZeitDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("NeueStartZeitDlg")), kontext(a) {
    setCaption(QStringLiteral("Spielanfangszeit eingeben"));
    AdvDateTimePickerAlteZeit.setCaption(QStringLiteral("Bisherige Anfangszeit"));
    AdvDateTimePickerAlteZeit.setEnabled(false);
    AdvDateTimePickerNeueZeit.setCaption(QStringLiteral("Neue Anfangszeit"));
    BitBtnOk.setCaption(QStringLiteral("  &Übernehmen"));
    BitBtnCancel.setCaption(QStringLiteral("Abbrechen"));
    AdvDateTimePickerNeueZeit.OnChange = [this] { AdvDateTimePickerNeueZeitChange(); };
    BitBtnOk.OnClick = [this] { Close(mrOk); };
    BitBtnCancel.OnClick = [this] { Close(mrCancel); };
}

// Example: "A: 10:30" loses the prefix and gives 10:30. The minute takes at most two characters,
// so "9:05 Uhr" gives 9:05. An hour outside 0..23 or a minute outside 0..59 gives 0.0.
TDateTime TNeueStartZeitDlg::ZeitAusText(const QString& text) {
    QString t = text;
    // A pitch prefix "A: " has its colon second; the time follows it.
    if (t.size() >= 2 && t[1] == u':' && t.indexOf(u':', 2) > 0)
        t = t.mid(2);
    const qsizetype doppelpunkt = t.indexOf(u':');
    if (doppelpunkt < 0)
        return 0.0;
    bool okStunde = false;
    bool okMinute = false;
    const int stunde = t.left(doppelpunkt).trimmed().toInt(&okStunde);
    const int minute = t.mid(doppelpunkt + 1, 2).trimmed().toInt(&okMinute);
    if (!okStunde || !okMinute || stunde < 0 || stunde > 23 || minute < 0 || minute > 59)
        return 0.0;
    return Konventionen::EncodeTime(stunde, minute, 0, 0);
}

void TNeueStartZeitDlg::FormShow() {
    TForm::FormShow();
    if (!pPlatz)
        return;
    // Columns 2 and 3 hold the two teams and column 0 the kick-off text.
    LabelBegegnung.setCaption(pPlatz->Cells(2, AktRow) + u':' + pPlatz->Cells(3, AktRow));
    AdvDateTimePickerAlteZeit.setWert(ZeitAusText(pPlatz->Cells(0, AktRow)));
}

void TNeueStartZeitDlg::AdvDateTimePickerNeueZeitChange() {
    const QTime zeit = Konventionen::zuQTime(AdvDateTimePickerNeueZeit.Wert());
    // Hour padded with a blank and minute with a zero, e.g. 9:05 becomes " 9:05", the same shape
    // ZeitAusText reads.
    NeueStartzeit = QString::number(zeit.hour()).rightJustified(2, u' ') + u':' +
                    QString::number(zeit.minute()).rightJustified(2, u'0');
    // Set on every change, before the user has chosen OK or Cancel.
    kontext.daten.EndrundeGeaendert = true;
}
