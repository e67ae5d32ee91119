#pragma once
// The recovery copy. Everything entered since the last save lives only in
// memory; a power cut or a killed program would lose a tournament day. After
// every recorded change the whole tournament therefore goes, throttled, into a
// private copy in the user's state folder, and the next start offers it back.
// The user's own .qvo is written only when the user saves.

#include "core/Steuerelemente.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>

class QLockFile;
class TAnwendung;

// What a copy says about itself.
struct tKopie {
    QString pfad;          // the copy
    QString turnierdatei;  // the file it belongs to; empty for a new tournament
    QString turniername;
    QDateTime aenderung;  // the last change it holds
};

// $XDG_STATE_HOME/Quorvel, else ~/.local/state/Quorvel.
QString WiederherstellungsOrdner();
// The copy of a tournament file: the file's name and a hash of its absolute
// path, so that each file has one copy and two files of one name do not meet.
QString KopieFuerDatei(const QString& ordner, const QString& turnierdatei);
// No value when the file is no complete copy (damaged, cut off, foreign).
std::optional<tKopie> KopieLesen(const QString& pfad);
// Whether the copy holds work its file does not: newer than the file, or
// there is no file (a new tournament, or the file is gone).
bool KopieAnbieten(const tKopie& kopie);
// The start-up question about one copy, for someone who has just lost power.
QString AngebotsText(const tKopie& kopie);

// Writes the copy of the running program and offers left-over copies at
// start-up. Only the desktop program has one; headless commands never write
// or offer copies.
class TWiederherstellung {
public:
    // At most one write in this time (ms): typing is never held up.
    static constexpr int cMindestAbstand = 2000;
    // The first write after a quiet time waits this long, so that the change
    // that was marked is complete (a result is taken over after its key press).
    static constexpr int cErsteVerzoegerung = 50;
    static const QString cAbschnitt;

    explicit TWiederherstellung(TAnwendung& app, const QString& ordner = WiederherstellungsOrdner());
    ~TWiederherstellung();
    TWiederherstellung(const TWiederherstellung&) = delete;
    TWiederherstellung& operator=(const TWiederherstellung&) = delete;

    // Start-up: asks about each copy a program left behind that did not end
    // normally, newest first, until one is restored. With a file on the
    // command line only about that file's copy.
    void Anbieten(const QString& aufrufDatei = QString());
    // Writes the copy now (what the timer does): the tournament is put into
    // text here, the disk is left to the writer thread, so that a slow disk
    // never holds up the window. False with the reason when no copy can be made.
    bool Schreiben(QString* fehler = nullptr);
    // Waits until what Schreiben handed over is on disk; false with the reason
    // when that write failed.
    bool Warten(QString* fehler = nullptr);
    // A normal end (saved, or the save declined): the copy goes.
    void Beenden();

    // The copy this program writes; empty while there is no unsaved change.
    const QString& Kopie() const { return m_kopie; }
    const QString& Ordner() const { return m_ordner; }
    TTimer Takt;

private:
    void Vermerk(bool gesetzt);
    void TaktTimer();
    bool NameWaehlen(const QString& turnierdatei);
    void Entfernen();
    void Beschaedigt(const QString& pfad);
    void Melden(const QString& grund);

    TAnwendung& app;
    QString m_ordner;
    QString m_kopie;
    QString m_kopieFuer;
    std::unique_ptr<QLockFile> m_sperre;
    QDateTime m_aenderung;
    QElapsedTimer m_seitSchreiben;
    bool m_fehlerGemeldet = false;
    // The writer thread's failure, for the window's thread to report.
    QMutex m_fehlerSperre;
    QString m_schreibFehler;
    // The one thread besides the window's: it only writes prepared text to
    // the copy, one write after the other; the tournament data it never sees.
    QThreadPool m_schreiber;
};
