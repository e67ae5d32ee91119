#pragma once
// Runs the built program as a process with no display at all: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed, then `umgebung` is set on
// top (HOME of the test, an offscreen platform …).

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

struct tLauf {
    int exitCode = -1;  // -1: crashed or did not end
    QByteArray ausgabe;
    QByteArray fehler;
};

// programm: the built turnier when empty.
tLauf KommandoStarten(const QStringList& argumente, const QProcessEnvironment& umgebung = {},
                      const QString& programm = QString());
