#pragma once
// How the process tests start the program: offscreen, without start-up pauses,
// with the script plugin loaded (TURNIER_DREHBUCH picks its day), in the
// test's HOME.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

inline QProcessEnvironment ProgrammUmgebung(const QString& drehbuch = QString()) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TURNIER_PLUGINS));
    umgebung.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("turnierdrehbuch"));
    umgebung.insert(QStringLiteral("QUORVEL_OHNE_STARTPAUSEN"), QStringLiteral("1"));
    // Built with TURNIER_ASAN the program would end with 1 for the sound
    // library's caches; memory errors still end it so.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    if (drehbuch.isEmpty())
        umgebung.remove(QStringLiteral("TURNIER_DREHBUCH"));
    else
        umgebung.insert(QStringLiteral("TURNIER_DREHBUCH"), drehbuch);
    return umgebung;
}

struct tProgrammLauf {
    bool beendet = false;  // within 30 s; else killed
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString ausgabe;  // stdout: the script's steps
};

// Runs the program to its end (at most 90 s: a loaded CI machine can be slow).
inline tProgrammLauf ProgrammLaufen(const QStringList& argumente, const QString& drehbuch = QString()) {
    QProcess programm;
    programm.setProcessEnvironment(ProgrammUmgebung(drehbuch));
    programm.start(QStringLiteral(TURNIER_PROGRAMM), argumente);
    tProgrammLauf l;
    l.beendet = programm.waitForFinished(90000);
    if (!l.beendet) {
        programm.kill();
        programm.waitForFinished();
    }
    l.status = programm.exitStatus();
    l.code = programm.exitCode();
    l.ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
    return l;
}
