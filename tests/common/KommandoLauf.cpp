/*
 * Starts the program under test as a child process and returns its exit code with both output
 * streams. The inherited environment loses its display variables before `umgebung` is laid over
 * it, so the test's own entries win.
 */
#include "tests/common/KommandoLauf.h"

#include <QProcess>

tLauf KommandoStarten(const QStringList& argumente, const QProcessEnvironment& umgebung, const QString& programm) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(umgebung);
    p.setProcessEnvironment(env);
    p.start(programm.isEmpty() ? QStringLiteral(TURNIER_PROGRAMM) : programm, argumente);
    tLauf l;
    // If the process has not ended within 60 s, the result keeps exitCode -1 and both outputs stay
    // empty.
    if (!p.waitForFinished(60000))
        return l;
    // A crash reports -1 rather than the exit code.
    l.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = p.readAllStandardOutput();
    l.fehler = p.readAllStandardError();
    return l;
}
