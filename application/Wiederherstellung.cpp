/*
 * Keeps a private copy of the open tournament in a state folder and offers left-over copies back
 * at start-up. Each data change reaches Vermerk through the data's change observer, which arms the
 * Takt timer. When the timer fires, TaktTimer writes the copy through Schreiben, or deletes it
 * through Entfernen once nothing unsaved remains. Schreiben turns the tournament into text on the
 * window's thread and hands it to a one-thread pool, whose error comes back under a mutex. A lock
 * file held by the writing program guards each copy, so Anbieten offers only copies whose program
 * is gone, newest first.
 */
#include "application/Wiederherstellung.h"

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "support/INITutils.h"
#include "support/IniDatei.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <utility>
#include <vector>

const QString TWiederherstellung::cAbschnitt = QStringLiteral("Wiederherstellung");

namespace {

const QString sModul = QStringLiteral("Wiederherstellung");
const QString sTurnierdatei = QStringLiteral("Turnierdatei");
const QString sTurniername = QStringLiteral("Turniername");
const QString sAenderung = QStringLiteral("Aenderung");

// A lock held for a whole tournament day must not count as stale after some
// seconds: only a lock whose program is gone is.
std::unique_ptr<QLockFile> Sperre(const QString& kopie) {
    auto s = std::make_unique<QLockFile>(kopie + QStringLiteral(".lock"));
    s->setStaleLockTime(0);
    return s;
}

// Gives day.month.year, the word um, the clock time to the second and Uhr, for the German
// messages.
QString Zeit(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" um ") + t.toString(QStringLiteral("hh:mm:ss")) +
           QStringLiteral(" Uhr");
}

}  // namespace

QString WiederherstellungsOrdner() {
    // Only an absolute XDG_STATE_HOME counts; a relative one is to be ignored.
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/state");
    // cleanPath drops a trailing slash or doubled separators that the variable may carry.
    return QDir::cleanPath(basis + QStringLiteral("/Quorvel"));
}

QString KopieFuerDatei(const QString& ordner, const QString& turnierdatei) {
    // Relative names are made absolute first, so the same file reached from two working folders
    // gets one copy.
    const QString absolut = QFileInfo(turnierdatei).absoluteFilePath();
    // The first sixteen hex digits of the SHA-256 of the UTF-8 path tell apart files of one name
    // in different folders.
    const QByteArray hash = QCryptographicHash::hash(absolut.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The base name is cut to 40 characters, so /daten/Cup.qvo becomes <ordner>/Cup-<16 hex
    // digits>.qvo.
    return ordner + u'/' + QFileInfo(absolut).completeBaseName().left(40) + u'-' + QString::fromLatin1(hash) +
           QStringLiteral(".qvo");
}

std::optional<tKopie> KopieLesen(const QString& pfad) {
    const TIniDatei ini = TIniDatei::lesen(pfad);
    tKopie k;
    k.pfad = pfad;
    QString zeit;
    // The change time is the last key written: a copy cut off anywhere lacks it.
    if (!ini.wert(TWiederherstellung::cAbschnitt, sTurnierdatei, k.turnierdatei) ||
        !ini.wert(TWiederherstellung::cAbschnitt, sAenderung, zeit))
        return std::nullopt;
    // The name is optional: a copy without it still counts, with an empty name.
    ini.wert(TWiederherstellung::cAbschnitt, sTurniername, k.turniername);
    // The time must parse as ISO with milliseconds, as Schreiben writes it; anything else makes
    // Anbieten treat the copy as damaged.
    k.aenderung = QDateTime::fromString(zeit, Qt::ISODateWithMs);
    if (!k.aenderung.isValid())
        return std::nullopt;
    return k;
}

bool KopieAnbieten(const tKopie& kopie) {
    // A new tournament has no file to compare with, so its copy is always offered.
    if (kopie.turnierdatei.isEmpty())
        return true;
    const QFileInfo datei(kopie.turnierdatei);
    // Only a copy strictly newer than the file's modification time counts; a file saved at or
    // after the last change wins.
    return !datei.exists() || kopie.aenderung > datei.lastModified();
}

QString AngebotsText(const tKopie& kopie) {
    QString datei;
    // The file line covers three cases: never saved, saved but since deleted, or the path as it
    // stands.
    if (kopie.turnierdatei.isEmpty())
        datei = QStringLiteral("noch nie gespeichert (neues Turnier)");
    else if (!QFileInfo::exists(kopie.turnierdatei))
        datei = kopie.turnierdatei + QStringLiteral("  (diese Datei gibt es nicht mehr)");
    else
        datei = kopie.turnierdatei;
    const QString name = kopie.turniername.trimmed().isEmpty() ? QStringLiteral("(ohne Namen)") : kopie.turniername;
    return QStringLiteral(
               "Quorvel wurde beim letzten Mal nicht normal beendet – etwa durch einen Stromausfall, "
               "einen Absturz oder weil der Rechner ausgeschaltet wurde.\n\n"
               "Ihre Eingaben bis dahin hat Quorvel automatisch gesichert:\n\n") +
           QStringLiteral("Turnier: ") + name + u'\n' + QStringLiteral("Datei: ") + datei + u'\n' +
           QStringLiteral("Letzte Änderung: ") + Zeit(kopie.aenderung) +
           QStringLiteral(
               "\n\n„Wiederherstellen“ öffnet das Turnier genau in diesem Stand. Speichern Sie es danach "
               "wie gewohnt.\n„Verwerfen“ löscht die Sicherung") +
           (kopie.turnierdatei.isEmpty() ? QStringLiteral(".")
                                         : QStringLiteral("; die Datei bleibt, wie sie zuletzt gespeichert wurde."));
}

// --- the writer ------------------------------------------------------------------------

TWiederherstellung::TWiederherstellung(TAnwendung& anwendung, const QString& ordner)
    : Takt(QStringLiteral("WiederherstellungsTakt"), anwendung.plattform), app(anwendung), m_ordner(ordner) {
    // Each firing runs TaktTimer, which chooses between writing and removing.
    Takt.OnTimer = [this] { TaktTimer(); };
    // With one thread the writes run in order, so an older copy never lands after a newer one.
    m_schreiber.setMaxThreadCount(1);
    // Every change mark of the data comes through Vermerk: true for a change, false when a mark is
    // cleared.
    app.daten.AenderungsBeobachter = [this](bool gesetzt) { Vermerk(gesetzt); };
}

TWiederherstellung::~TWiederherstellung() {
    // The observer is detached first, so no change mark arrives while the object is being
    // destroyed.
    app.daten.AenderungsBeobachter = nullptr;
    // The writer's task captures this, so it must finish before the mutex and the error string are
    // destroyed.
    m_schreiber.waitForDone();
}

void TWiederherstellung::Vermerk(bool gesetzt) {
    // Only a set mark moves the change time that the copy records.
    if (gesetzt)
        m_aenderung = app.plattform.Jetzt();
    // A pending tick writes the latest state anyway, so a further mark while it waits only updates
    // the time.
    if (Takt.Aktiv())
        return;
    // Cleared marks are judged by the timer too, once the handler is through:
    // computing the plan clears them for a moment and puts them back.
    const qint64 seit = m_seitSchreiben.isValid() ? m_seitSchreiben.elapsed() : qint64(cMindestAbstand);
    // Keeps writes cMindestAbstand apart. Written 500 ms ago, a change waits max(50, 2000 − 500) =
    // 1500 ms; never written, seit is 2000 and the wait is 50 ms. A cleared mark always waits 50
    // ms.
    Takt.setInterval(gesetzt ? int(std::max<qint64>(cErsteVerzoegerung, cMindestAbstand - seit)) : cErsteVerzoegerung);
    Takt.setAktiv(true);
}

void TWiederherstellung::TaktTimer() {
    // A message box during a load runs the event loop: a half-read tournament is no copy.
    if (app.daten.LadenOderInit)
        return;
    Takt.setAktiv(false);
    if (app.daten.Geaendert || app.daten.EndrundeGeaendert)
        Schreiben();
    else
        Entfernen();  // saved, opened or reset: nothing is left that only memory holds
}

bool TWiederherstellung::NameWaehlen(const QString& turnierdatei) {
    // Pid plus milliseconds gives a name that differs between programs and between runs.
    const QString eigen =
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    QStringList namen;
    if (turnierdatei.isEmpty()) {
        // A never-saved tournament has no path to hash, so each program gets its own Neu- copy.
        namen << m_ordner + QStringLiteral("/Neu-") + eigen + QStringLiteral(".qvo");
    } else {
        const QString haupt = KopieFuerDatei(m_ordner, turnierdatei);
        // The same file open in a second program, or a copy left by one that
        // did not end and was not restored: neither is overwritten.
        namen << haupt << haupt.chopped(4) + u'-' + eigen + QStringLiteral(".qvo");
    }
    for (const QString& name : namen) {
        auto sperre = Sperre(name);
        // Another running program holds this name, so the next one is tried.
        if (!sperre->tryLock(0))
            continue;
        // An existing unlocked file is a left-over copy waiting for Anbieten; the lock taken here
        // is released when sperre goes out of scope.
        if (QFileInfo::exists(name))
            continue;
        m_kopie = name;
        m_kopieFuer = turnierdatei;
        // The lock stays with this object for as long as it owns the copy, which marks the copy as
        // in use to other programs.
        m_sperre = std::move(sperre);
        return true;
    }
    return false;
}

bool TWiederherstellung::Schreiben(QString* fehler) {
    TQuorvel* q = app.Quorvel;
    if (!q)
        return false;
    // The path is compared in absolute form, the same form that NameWaehlen hashes and Anbieten
    // records.
    const QString turnierdatei = q->Turnierdatei.isEmpty() ? QString() : QFileInfo(q->Turnierdatei).absoluteFilePath();
    // After saving under another name, the old copy belongs to the wrong file and is removed
    // before a new name is chosen.
    if (!m_kopie.isEmpty() && m_kopieFuer != turnierdatei)
        Entfernen();
    QString grund;
    if (m_kopie.isEmpty()) {
        if (!QDir().mkpath(m_ordner))
            grund = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(m_ordner);
        else if (!NameWaehlen(turnierdatei))
            grund = QStringLiteral("Im Ordner %1 ist kein Name für die Sicherung frei.").arg(m_ordner);
        else
            QFile::setPermissions(m_ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!grund.isEmpty()) {
        Melden(grund);
        if (fehler)
            *fehler = grund;
        return false;
    }
    {
        QMutexLocker sperre(&m_fehlerSperre);
        // exchange takes the writer's last failure and clears it, so each failure reaches Melden
        // once.
        grund = std::exchange(m_schreibFehler, QString());
    }
    if (!grund.isEmpty())
        Melden(grund);
    // The change time is that of the first change since the copy was taken, or now if no mark has
    // set one.
    if (!m_aenderung.isValid())
        m_aenderung = app.plattform.Jetzt();
    TIniSitzung sitzung(m_kopie, TIniSitzung::Neu{});
    q->TurnierSchreiben(sitzung);
    // The recovery keys follow the tournament, with Aenderung last, so a copy lacking its end has
    // no change time and KopieLesen rejects it.
    sitzung.schreiben(cAbschnitt, sTurnierdatei, turnierdatei);
    sitzung.schreiben(cAbschnitt, sTurniername, app.daten.DerTurniername);
    sitzung.schreiben(cAbschnitt, sAenderung, m_aenderung.toString(Qt::ISODateWithMs));
    // The finished document is shared read-only with the writer thread, which never touches the
    // application's data.
    auto dokument = std::make_shared<const TIniDatei>(sitzung.uebernehmen());
    // The path is captured by value, so a later Entfernen or a save under another name that
    // changes m_kopie does not redirect this write.
    m_schreiber.start([this, dokument, pfad = m_kopie] {
        QString f;
        if (!dokument->speichern(pfad, &f, true)) {
            QMutexLocker sperre(&m_fehlerSperre);
            m_schreibFehler = f;
        }
    });
    // This is measured from the hand-over, not from the end of the disk write; Vermerk spaces the
    // next write by it.
    m_seitSchreiben.restart();
    return true;
}

bool TWiederherstellung::Warten(QString* fehler) {
    // Blocks until every queued write has run; the error is read here but stays set.
    m_schreiber.waitForDone();
    QMutexLocker sperre(&m_fehlerSperre);
    if (m_schreibFehler.isEmpty())
        return true;
    if (fehler)
        *fehler = m_schreibFehler;
    return false;
}

void TWiederherstellung::Melden(const QString& grund) {
    // Logged once a run: a full disk would fill the log every two seconds.
    if (!m_fehlerGemeldet)
        app.Log(sModul, QStringLiteral("Sicherung nicht geschrieben: ") + grund);
    m_fehlerGemeldet = true;
}

void TWiederherstellung::Entfernen() {
    // The timer is stopped first, so no tick writes the copy again after it is removed.
    Takt.setAktiv(false);
    // A write still under way would bring the copy back.
    m_schreiber.waitForDone();
    if (m_kopie.isEmpty())
        return;
    // The file goes before the lock is released, so another program never finds it unlocked.
    QFile::remove(m_kopie);
    m_sperre.reset();
    m_kopie.clear();
    m_kopieFuer.clear();
    // Cleared so that the next copy records the time of its own first change.
    m_aenderung = QDateTime();
}

void TWiederherstellung::Beenden() {
    Entfernen();
    app.daten.AenderungsBeobachter = nullptr;
}

void TWiederherstellung::Beschaedigt(const QString& pfad) {
    // Kept under another name: nothing is deleted, and it is reported once.
    const QString beiseite = pfad + QStringLiteral(".beschaedigt");
    QFile::remove(beiseite);
    // If the rename fails, the file stays where it was and the message leaves out the new place.
    const bool umbenannt = QFile::rename(pfad, beiseite);
    app.dienste.Meldung(QStringLiteral("Eine automatische Sicherung von Quorvel ist beschädigt und kann nicht "
                                       "wiederhergestellt werden:\n") +
                            pfad +
                            (umbenannt ? QStringLiteral("\n\nSie liegt jetzt unter ") + beiseite +
                                             QStringLiteral(". Quorvel startet ohne sie.")
                                       : QStringLiteral("\n\nQuorvel startet ohne sie.")),
                        TMsgDlgType::mtWarning, mbOK, sModul);
}

void TWiederherstellung::Anbieten(const QString& aufrufDatei) {
    // Made absolute because copies record absolute paths, so the comparison below can match.
    const QString nurFuer = aufrufDatei.isEmpty() ? QString() : QFileInfo(aufrufDatei).absoluteFilePath();
    struct tAngebot {
        tKopie kopie;
        std::unique_ptr<QLockFile> sperre;
    };
    std::vector<tAngebot> angebote;
    const QDir ordner(m_ordner);
    for (const QString& name : ordner.entryList({QStringLiteral("*.qvo")}, QDir::Files, QDir::Name)) {
        const QString pfad = ordner.filePath(name);
        auto sperre = Sperre(pfad);
        // Locked: a running program writes it.
        if (pfad == m_kopie || !sperre->tryLock(0))
            continue;
        const std::optional<tKopie> kopie = KopieLesen(pfad);
        if (!kopie) {
            // This is reached only with the lock held, so a copy that a running program is still
            // writing is never judged damaged.
            Beschaedigt(pfad);
            continue;
        }
        // With a file given, copies of other files are left for a later start.
        if ((!nurFuer.isEmpty() && QFileInfo(kopie->turnierdatei).absoluteFilePath() != nurFuer) ||
            !KopieAnbieten(*kopie))
            continue;
        angebote.push_back({*kopie, std::move(sperre)});
    }
    std::sort(angebote.begin(), angebote.end(),
              [](const tAngebot& a, const tAngebot& b) { return a.kopie.aenderung > b.kopie.aenderung; });
    for (tAngebot& a : angebote) {
        app.Log(sModul, QStringLiteral("Angebot ") + a.kopie.pfad);
        const int antwort = app.plattform.Auswahl(QStringLiteral("Quorvel – Sicherung gefunden"), AngebotsText(a.kopie),
                                                  TMsgDlgType::mtWarning,
                                                  {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")});
        // Answer 0 is the first button, Wiederherstellen.
        if (antwort == 0) {
            app.Log(sModul, QStringLiteral("Wiederherstellen ") + a.kopie.pfad);
            app.Quorvel->KopieOeffnen(a.kopie.pfad, a.kopie.turnierdatei);
            // This program carries the copy on; it holds nothing new yet.
            Entfernen();
            // The restored copy becomes this program's own, with its lock and change time, so the
            // next write overwrites it in place. The remaining offers' locks drop when the vector
            // goes out of scope.
            m_kopie = a.kopie.pfad;
            m_kopieFuer =
                a.kopie.turnierdatei.isEmpty() ? QString() : QFileInfo(a.kopie.turnierdatei).absoluteFilePath();
            m_sperre = std::move(a.sperre);
            m_aenderung = a.kopie.aenderung;
            return;
        }
        // Discarding needs a second yes; any other answer leaves the copy for the next start.
        if (antwort == 1 &&
            app.dienste.Meldung(
                QStringLiteral("Die Sicherung von „%1“ wirklich löschen?\n\nDie Änderungen bis %2 "
                               "sind dann verloren.")
                    .arg(a.kopie.turniername.trimmed().isEmpty() ? QStringLiteral("(ohne Namen)") : a.kopie.turniername,
                         Zeit(a.kopie.aenderung)),
                TMsgDlgType::mtWarning, mbYes | mbNo, sModul) == mrYes) {
            app.Log(sModul, QStringLiteral("Verworfen ") + a.kopie.pfad);
            QFile::remove(a.kopie.pfad);
        }
    }
}
