#include "chronolix/UhrBetrieb.h"

#include "settings/Klaenge.h"
#include "support/INITTools.h"
#include "support/WinReg.h"

#include <QFile>
#include <utility>

TUhrBetrieb::TUhrBetrieb(const TZeitgeber& zeit, std::unique_ptr<TKlangSpieler> spieler, QObject* parent)
    : QObject(parent), m_uhr(zeit), m_spieler(std::move(spieler)), m_klang(*m_spieler) {
    m_storeDatei = TWinRegistry(QStringLiteral("Software")).dateiPfad();
    m_songOrdner = GetMyDocDir() + QStringLiteral("Quorvel/Song/");
    m_einstellungen = UhrEinstellungenLesen();
    m_klang.An = m_einstellungen.Pfiffe;
    m_uhr.setRichtung(m_einstellungen.Richtung);
    m_uhr.setHalbzeiten(m_einstellungen.Halbzeiten);

    m_takt.setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late; the second must turn on time.
    m_takt.setTimerType(Qt::PreciseTimer);
    connect(&m_takt, &QTimer::timeout, this, &TUhrBetrieb::Takt);
    m_uhr.BeiAenderung = [this](int p, unsigned was) {
        Q_EMIT aenderung(p, was);
        planen(m_uhr.NaechsterTakt());
    };
    m_uhr.BeiKlang = [this](TKlangEreignis e) { klang(e); };

    DatenLesen();
    m_waechter = new TDateiWaechter(m_storeDatei, 150, this);
    connect(m_waechter, &TDateiWaechter::geaendert, this, &TUhrBetrieb::DatenLesen);
    PlanLesen();
    m_planWaechter = new TDateiWaechter(LiveDatenDatei(), 150, this);
    connect(m_planWaechter, &TDateiWaechter::geaendert, this, &TUhrBetrieb::PlanLesen);
}

TUhrBetrieb::~TUhrBetrieb() {
    m_uhr.BeiAenderung = nullptr;
    m_uhr.BeiKlang = nullptr;
}

void TUhrBetrieb::setEinstellungen(const TUhrEinstellungen& e) {
    if (e == m_einstellungen)
        return;
    const TUhrEinstellungen alt = std::exchange(m_einstellungen, e);
    // Only what was changed: the halves may come from the main program and
    // must not fall back to the clock's own choice when the theme changes.
    m_klang.An = e.Pfiffe;
    if (e.Richtung != alt.Richtung)
        m_uhr.setRichtung(e.Richtung);
    if (e.Halbzeiten != alt.Halbzeiten)
        m_uhr.setHalbzeiten(e.Halbzeiten);
    UhrEinstellungenSchreiben(e);
}

QString TUhrBetrieb::Status() const {
    QStringList teile;
    const QString daten = UhrDatenHinweis(m_uhr.Daten());
    if (!daten.isEmpty())
        teile << daten;
    if (m_uhr.Plan().Leer())
        teile << QStringLiteral("Kein Spielplan von Quorvel – Paarungen nach der Mannschaftsliste");
    if (!m_klangFehler.isEmpty())
        teile << m_klangFehler;
    return teile.join(QStringLiteral("  |  "));
}

void TUhrBetrieb::DatenLesen() {
    const TUhrDaten neu = UhrDatenLesen(TWinRegistry(QStringLiteral("Software")), m_songOrdner);
    if (m_gelesen && neu == m_uhr.Daten())
        return;
    m_gelesen = true;
    m_uhr.DatenUebernehmen(neu);
    // The main program's halves count over the clock's own choice.
    if (neu.Halbzeiten > 0 && neu.Halbzeiten != m_uhr.Halbzeiten())
        m_uhr.setHalbzeiten(neu.Halbzeiten);
    Q_EMIT statusGeaendert(Status());
}

void TUhrBetrieb::PlanLesen() {
    QFile datei(LiveDatenDatei());
    // The main program replaces the document in one step; one that cannot be
    // read means no plan rather than stale matches.
    const TSpielFolge neu = datei.open(QIODevice::ReadOnly) ? SpielFolgeLesen(datei.readAll()) : TSpielFolge();
    if (neu == m_uhr.Plan())
        return;
    m_uhr.PlanUebernehmen(neu);
    Q_EMIT statusGeaendert(Status());
}

void TUhrBetrieb::Takt() {
    planen(m_uhr.Takt());
}

void TUhrBetrieb::planen(std::optional<TDauer> wann) {
    if (!wann) {
        m_takt.stop();
        return;
    }
    // Rounded up: waking a millisecond early would find the old second still showing.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wann).count();
    m_takt.start(int(std::max<long long>(1, ms)));
}

void TUhrBetrieb::klang(TKlangEreignis e) {
    // The program's own whistle is put back when the user's Song folder lost it.
    KlangDateienBereitstellen(m_songOrdner);
    const QString vorher = m_klangFehler;
    m_klangFehler = m_klang.Spielen(e, m_uhr.Daten().Klaenge) ? QString() : m_klang.Fehler;
    if (m_klangFehler != vorher)
        Q_EMIT statusGeaendert(Status());
}
