/*
 * Rebuilds the results-page JSON through the application's JSON window and keeps it only when it
 * differs from the last accepted one, ignoring the Aktualisierung value. Each accepted document is
 * stored, counted in m_stand, optionally written to m_datei and announced by geaendert. A timer
 * repeats the check, and Pruefen can also be called directly.
 */
#include "application/LiveDaten.h"

#include "application/Anwendung.h"
#include "publishing/Unit_json.h"

#include <QDir>
#include <QFileInfo>

// Cuts only the text between the opening quote after the first "Aktualisierung" key and the next
// quote, keeping both quotes. {"Aktualisierung":"abc","x":1} becomes {"Aktualisierung":"","x":1}.
// Without the key, or without a closing quote, the document comes back unchanged.
QByteArray OhneAktualisierung(const QByteArray& dokument) {
    static const QByteArray schluessel = "\"Aktualisierung\":\"";
    const qsizetype anfang = dokument.indexOf(schluessel);
    if (anfang < 0)
        return dokument;
    const qsizetype wert = anfang + schluessel.size();
    const qsizetype ende = dokument.indexOf('"', wert);
    return ende < 0 ? dokument : dokument.left(wert) + dokument.mid(ende);
}

TLiveDaten::TLiveDaten(TAnwendung& app, const QString& datei, QObject* parent)
    : QObject(parent), m_app(app), m_datei(datei) {
    connect(&m_takt, &QTimer::timeout, this, &TLiveDaten::Pruefen);
}

void TLiveDaten::Starten(int abstandMs) {
    // The first check runs at once, so a document exists before the first interval has passed.
    Pruefen();
    m_takt.start(abstandMs);
}

void TLiveDaten::Anhalten() {
    m_takt.stop();
}

bool TLiveDaten::Pruefen() {
    if (!m_app.Form_JSon)
        return false;
    TForm_JSon& json = *m_app.Form_JSon;
    // The memo is the window's: what it showed before stays.
    const QStringList vorher = json.Memo_JS;
    json.JSON_DatenErfassen();
    const QByteArray dokument = json.Memo_JS.value(0).toUtf8();
    const QByteArray vergleich = OhneAktualisierung(dokument);
    // m_stand 0 means nothing has been accepted yet, so the first build always counts as new, even
    // if it matched the empty m_vergleich.
    const bool neu = m_stand == 0 || vergleich != m_vergleich;
    if (neu) {
        m_dokument = dokument;
        m_vergleich = vergleich;
        ++m_stand;
        QString fehler;
        // The folder is created before writing. A successful write clears m_fehler; a failed one
        // keeps the reason until a later change writes successfully.
        if (!m_datei.isEmpty())
            m_fehler =
                QDir().mkpath(QFileInfo(m_datei).path()) && json.MemoSpeichern(m_datei, &fehler) ? QString() : fehler;
    }
    json.Memo_JS = vorher;
    // The signal is emitted only after the memo is restored, so slots see the JSON window as it
    // was.
    if (neu)
        Q_EMIT geaendert();
    return neu;
}
