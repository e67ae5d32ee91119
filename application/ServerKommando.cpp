/*
 * Runs --serve. The command parses port and address, checks the file, opens the tournament
 * headless, evaluates the results and starts TErgebnisServer. TLiveDaten hands each changed
 * document to the server. A file watcher with a 300 ms quiet timer rereads the tournament when its
 * file changes on disk. SIGINT and SIGTERM reach the event loop through a pipe. After the loop
 * ends, the default signal handlers are restored, the server and application are stopped, and the
 * pipe is closed.
 */
#include "application/ServerKommando.h"

#include "application/Anwendung.h"
#include "application/KopfloseQt.h"
#include "application/LiveDaten.h"
#include "application/TurnierMain.h"
#include "core/TurnierDateiPruefung.h"
#include "publishing/ErgebnisServer.h"
#include "support/KopflosePlattform.h"
#include "support/WinReg.h"

#include <unistd.h>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {

QString Aufruf() {
    return QStringLiteral("Aufruf: turnier --serve DATEI.qvo [--port N] [--adresse IP]");
}

// The signal handler only writes a byte; the event loop reads it and ends.
int g_signalRohr[2] = {-1, -1};

void SignalErhalten(int) {
    const char c = 1;
    // Only write is used here, as it is one of the calls POSIX allows inside a signal handler. Its
    // result is ignored.
    [[maybe_unused]] const auto n = ::write(g_signalRohr[1], &c, 1);
}

// What tells a changed file: time and size, both read again after each event.
QString DateiStand(const QString& datei) {
    const QFileInfo f(datei);
    return f.lastModified().toString(Qt::ISODateWithMs) + u'/' + QString::number(f.size());
}

}  // namespace

bool ServerAufrufLesen(const QStringList& argumente, tServerAufruf& aufruf, QString& fehler) {
    // fehler is preset to the usage line, so every plain false below returns it; it is cleared
    // only on success.
    fehler = Aufruf();
    if (argumente.size() < 2 || argumente.at(1).isEmpty())
        return false;
    aufruf.Datei = QFileInfo(argumente.at(1)).absoluteFilePath();
    for (qsizetype i = 2; i < argumente.size(); i += 2) {
        if (i + 1 >= argumente.size())
            return false;
        const QString& wert = argumente.at(i + 1);
        if (argumente.at(i) == QStringLiteral("--port")) {
            bool ok = false;
            // "0", "65536" and "80a" are rejected. Without --port, the default from tServerAufruf
            // stays.
            const uint port = wert.toUInt(&ok);
            if (!ok || port < 1 || port > 65535) {
                fehler = QStringLiteral("Der Port „%1“ ist keine Zahl von 1 bis 65535.").arg(wert);
                return false;
            }
            aufruf.Port = quint16(port);
        } else if (argumente.at(i) == QStringLiteral("--adresse")) {
            if (!IstIpAdresse(wert)) {
                fehler = QStringLiteral("Die Adresse „%1“ ist keine IP-Adresse.").arg(wert);
                return false;
            }
            aufruf.Adresse = wert;
        } else {
            return false;
        }
    }
    fehler.clear();
    return true;
}

int ServerKommando(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    tServerAufruf aufruf;
    QString fehler;
    if (!ServerAufrufLesen(argumente, aufruf, fehler))
        return KommandoFehler(fehler);
    if (const QString grund = TurnierdateiLeseFehler(aufruf.Datei); !grund.isEmpty())
        return KommandoFehler(grund);

    const auto qapp = KopfloseQtAnwendung(argc, argv);
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.Starten({aufruf.Datei}, false);
    // Starting does not fail on a bad file, so a file that did not open is detected here and
    // reported.
    if (!app.Quorvel->DateiGeoeffnet()) {
        app.Beenden();
        return KommandoFehler(QStringLiteral("Die Turnierdatei „%1“ konnte nicht geöffnet werden.").arg(aufruf.Datei));
    }
    app.Quorvel->ErgebnisBtnClick();

    TErgebnisServer server;
    if (!server.Starten(aufruf.Adresse, aufruf.Port, &fehler)) {
        app.Beenden();
        return KommandoFehler(fehler);
    }
    const QStringList halle = HallenAdressen();
    // The address people are shown is the given one if any, otherwise the first hall address,
    // otherwise the loopback address.
    const QString oeffentlich = !aufruf.Adresse.isEmpty() ? aufruf.Adresse
                                : halle.isEmpty()         ? QStringLiteral("127.0.0.1")
                                                          : halle.first();
    server.setOeffentlicheAdresse(HallenLink(oeffentlich, server.Port()));

    TLiveDaten& live = *app.Live;
    // The lambda holds live and server by reference; both are locals that outlive exec below.
    QObject::connect(&live, &TLiveDaten::geaendert, &server, [&] { server.DokumentSetzen(live.Dokument()); });
    live.Starten();

    // The file replaced on disk (an editor's or the program's atomic save
    // renames a new file over it): the folder is watched too.
    QFileSystemWatcher waechter;
    waechter.addPath(aufruf.Datei);
    // The folder is watched as well, because a file replaced by renaming can drop out of the file
    // watch.
    waechter.addPath(QFileInfo(aufruf.Datei).absolutePath());
    QTimer ruhe;
    ruhe.setSingleShot(true);
    ruhe.setInterval(300);
    QString stand = DateiStand(aufruf.Datei);
    const auto pruefen = [&] {
        // A file that fell out of the watch list is added again as soon as it exists.
        if (!waechter.files().contains(aufruf.Datei) && QFileInfo::exists(aufruf.Datei))
            waechter.addPath(aufruf.Datei);
        // Each event restarts the timer, so a burst of events collapses into one reread 300 ms
        // after the last.
        ruhe.start();
    };
    QObject::connect(&waechter, &QFileSystemWatcher::fileChanged, &ruhe, pruefen);
    QObject::connect(&waechter, &QFileSystemWatcher::directoryChanged, &ruhe, pruefen);
    QObject::connect(&ruhe, &QTimer::timeout, &server, [&] {
        const QString neu = DateiStand(aufruf.Datei);
        // An unchanged stamp, or a file that cannot be read as a tournament (for example one half
        // written), is skipped. stand is then not updated, so the next event tries again.
        if (neu == stand || TurnierdateiLeseFehler(aufruf.Datei).size())
            return;
        stand = neu;
        // The file is read again as at a command-line start and the results are evaluated. Pruefen
        // then pushes the new document to the server at once instead of waiting for the next tick.
        app.Quorvel->AufrufParameterAuswerten({aufruf.Datei});
        app.Quorvel->ErgebnisBtnClick();
        live.Pruefen();
        std::fprintf(stdout, "Neu gelesen: %s\n", aufruf.Datei.toUtf8().constData());
        std::fflush(stdout);
    });

    if (::pipe(g_signalRohr) != 0)
        return KommandoFehler(QStringLiteral("Das Programm kann keine Signale empfangen."));
    QSocketNotifier signale(g_signalRohr[0], QSocketNotifier::Read);
    // The handler's byte makes the read end readable, and quitting ends exec below.
    QObject::connect(&signale, &QSocketNotifier::activated, qapp.get(), [] { QCoreApplication::quit(); });
    std::signal(SIGINT, SignalErhalten);
    std::signal(SIGTERM, SignalErhalten);

    std::fprintf(stdout,
                 "Quorvel im Hallennetz: %s (Fernseher: %sanzeige), Port %u.\n"
                 "Beenden mit Strg+C.\n",
                 server.OeffentlicheAdresse().toUtf8().constData(), server.OeffentlicheAdresse().toUtf8().constData(),
                 unsigned(server.Port()));
    std::fflush(stdout);
    // exec's return value becomes the exit code; after a signal-driven quit it is 0.
    const int rc = QCoreApplication::exec();
    // The default handlers are restored before the pipe is closed, so a late signal does not write
    // to a closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    server.Anhalten();
    app.Beenden();
    ::close(g_signalRohr[0]);
    ::close(g_signalRohr[1]);
    std::fprintf(stdout, "Ergebnisserver beendet.\n");
    return rc;
}
