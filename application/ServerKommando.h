#pragma once
// The results server without a window:
//   turnier --serve DATEI.qvo [--port N] [--adresse IP]
// Opens the tournament as --export-json does and serves it in the hall network
// (publishing/ErgebnisServer) until SIGINT or SIGTERM; when the file changes on
// disk (saved by the program on another machine, copied over) it is read again
// and every open page hears of it at once.

#include <QString>
#include <QStringList>

// The values of the call; false with the usage line in fehler.
struct tServerAufruf {
    QString Datei;
    quint16 Port = 8080;
    QString Adresse;  // empty: every address of this machine
};
bool ServerAufrufLesen(const QStringList& argumente, tServerAufruf& aufruf, QString& fehler);

// argc/argv: the program's own arguments, argv[1] being "--serve". 0 after a
// signal; 2 with one German line on stderr when the call is wrong, the file
// cannot be read or the port cannot be opened.
int ServerKommando(int argc, char** argv);
