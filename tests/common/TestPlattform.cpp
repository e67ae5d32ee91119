/*
 * Implements the scripted platform. Every message, dialog, started program and opened document is
 * recorded in public members. Each answer comes from a queue that the test fills before the call,
 * and each call takes at most one entry from the front. An empty queue means a cancelled dialog, a
 * refused choice or a default answer. Optionally each message also opens a real modal QMessageBox,
 * so the code under test meets a nested event loop as in the GUI.
 */
#include "tests/common/TestPlattform.h"

#include "support/KopflosePlattform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

// The next scripted answer of a dialog; none left = cancelled.
template <class T>
std::optional<T> naechsteAntwort(std::deque<std::optional<T>>& antworten) {
    // An empty queue and a queued nullopt both give nullopt, but only the queued nullopt uses up
    // an entry. For example, with the queue {"a", nullopt}, calls return "a", then nullopt, then
    // nullopt again with nothing left.
    if (antworten.empty())
        return std::nullopt;
    const bool gewaehlt = antworten.front().has_value();
    const T wert = gewaehlt ? *antworten.front() : T{};
    antworten.pop_front();
    if (!gewaehlt)
        return std::nullopt;
    return wert;
}

}  // namespace

TModalResult TTestPlattform::MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    meldungen.push_back({text, art, knoepfe});
    if (beiMeldung)
        beiMeldung();
    // A box whose only button is OK never takes a scripted answer, so a queued answer is kept for
    // the next real question.
    TModalResult r = mrOk;
    // Scripted answers are for questions; a plain notice is just acknowledged.
    if (knoepfe != mbOK) {
        if (antworten.empty()) {
            // No scripted answer left: the result is whatever NeinAntwort picks from the buttons
            // offered.
            r = NeinAntwort(knoepfe);
        } else {
            r = antworten.front();
            antworten.pop_front();
        }
    }
    // The real box opens only under a QApplication (the widgets build); with QtCore or QtGui alone
    // it is skipped. The scripted answer is returned either way.
    if (modaleMeldungen && qobject_cast<QApplication*>(QCoreApplication::instance()))
        modalBeantworten(text, r);
    return r;
}

int TTestPlattform::Auswahl(const QString& titel, const QString& text, TMsgDlgType art, const QStringList& knoepfe) {
    // Title and text are joined by a newline in the recorded text, and the buttons are recorded as
    // 0. The choice's own button labels go to auswahlKnoepfe.
    meldungen.push_back({titel + u'\n' + text, art, 0});
    auswahlKnoepfe.push_back(knoepfe);
    if (auswahlAntworten.empty())
        return -1;
    const int r = auswahlAntworten.front();
    auswahlAntworten.pop_front();
    return r;
}

// A real box with its own event loop, closed once it is the active window: the
// window under it has lost the focus by then, and what that deletes is gone.
void TTestPlattform::modalBeantworten(const QString& text, TModalResult antwort) {
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // The timer checks every 10 ms. The box closes as soon as it is the active window, or after 2
    // s at the latest, so a box that never gets the focus cannot stall the test.
    QTimer warten;
    QElapsedTimer seit;
    seit.start();
    QObject::connect(&warten, &QTimer::timeout, &box, [&box, &seit, antwort] {
        if (QApplication::activeWindow() == &box || seit.elapsed() > 2000)
            box.done(int(antwort));
    });
    warten.start(10);
    // exec() returns only after done(), so pending events of the code under test run inside this
    // nested loop before MessageDlg returns.
    box.exec();
}

std::optional<QString> TTestPlattform::DateiOeffnenDialog(const TDateiDialogAngaben& a) {
    dateiDialoge.push_back(a);
    return naechsteAntwort(dateiAntworten);
}

std::optional<QString> TTestPlattform::DateiSpeichernDialog(const TDateiDialogAngaben& a) {
    // Save dialogs share the open dialog's record and answer queue, so a test scripts both in the
    // order they are called.
    return DateiOeffnenDialog(a);
}

std::optional<TColor> TTestPlattform::FarbDialog(TColor) {
    return naechsteAntwort(farbAntworten);
}

std::optional<QString> TTestPlattform::SchriftDialog(const QString& schrift, bool) {
    schriftDialoge.push_back(schrift);
    return naechsteAntwort(schriftAntworten);
}

std::unique_ptr<TKlangSpieler> TTestPlattform::KlangSpielerErzeugen() {
    auto spieler = std::make_unique<TStummerKlangSpieler>();
    spieler->VorabFehler = klangVorabFehler;
    // Only a raw pointer is kept while the caller takes ownership, so an entry must not be used
    // once its owner has freed the player.
    klangSpieler.push_back(spieler.get());
    return spieler;
}

bool TTestPlattform::ProgrammStarten(const QString& programm, const QString& parameter, const QString&) {
    gestarteteProgramme << programm + u' ' + parameter;
    // Nothing is launched. The call reports success only when the named file exists and is
    // executable.
    return QFileInfo(programm).isExecutable();
}

int TTestPlattform::DokumentOeffnen(const QString& url) {
    geoeffneteDokumente << url;
    return dokumentErgebnis;
}

QStringList TTestPlattform::meldungsTexte() const {
    QStringList l;
    for (const auto& m : meldungen)
        l << m.text;
    return l;
}
