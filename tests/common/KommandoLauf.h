#pragma once
// Runs the built program as a headless command, with no display at all.

#include <QByteArray>
#include <QStringList>

struct tLauf {
    int exitCode = -1;  // -1: crashed or did not end
    QByteArray ausgabe;
    QByteArray fehler;
};

tLauf KommandoStarten(const QStringList& argumente);
