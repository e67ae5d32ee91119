#include "tests/common/KommandoLauf.h"

#include <QProcess>

tLauf KommandoStarten(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // no display at all: the command must not need one
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(TURNIER_PROGRAMM), argumente);
    tLauf l;
    if (!p.waitForFinished(60000))
        return l;
    l.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = p.readAllStandardOutput();
    l.fehler = p.readAllStandardError();
    return l;
}
