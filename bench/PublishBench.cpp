// The headless upload of the large tournament (2 x 9 teams, every result,
// final round) to an FTP server on 127.0.0.1: `turnier --publish` as a whole
// process, several times. Prints median, fastest and slowest run in
// milliseconds. Needs /usr/bin/python3 with pyftpdlib.

#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "support/KopflosePlattform.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// pyftpdlib with user "verein" on a port the system picks; 0 when it did not start.
int ServerStarten(QProcess& server, const QString& ordner) {
    server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TURNIER_TESTSERVER), QStringLiteral("ftp"), ordner,
                                                      QStringLiteral("verein"), QStringLiteral("Geheim 123")});
    while (server.waitForReadyRead(20000)) {
        while (server.canReadLine()) {
            const QByteArray zeile = server.readLine().trimmed();
            if (zeile.startsWith("PORT "))
                return zeile.mid(5).toInt();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int laeufe = Laeufe(argc, argv, 21);
    const QString turnier = gui.pfad(QStringLiteral("Bench Turnier.qvo"));
    if (!InEigenerAnwendungAnlegen(GrossesTurnierAnlegen, turnier))
        return 1;
    const QString ordner = gui.pfad(QStringLiteral("server"));
    QDir().mkpath(ordner);
    QProcess server;
    const int port = ServerStarten(server, ordner);
    if (port == 0) {
        std::fprintf(stderr, "Der FTP Server startet nicht: %s\n", server.readAllStandardError().constData());
        return 1;
    }
    {
        TWinRegistry r(QStringLiteral("Software"));
        const QString s = QStringLiteral("Quorvel");
        r.WriteString(s, QStringLiteral("Server_1"), QStringLiteral("127.0.0.1:") + QString::number(port));
        r.WriteString(s, QStringLiteral("Benutzer_1"), QStringLiteral("verein"));
        r.WriteString(s, QStringLiteral("PW_1"), QStringLiteral("Geheim 123"));
        r.WriteString(s, QStringLiteral("FTP_Verzeichnis_1"), QStringLiteral("Meine Turniere"));
        r.WriteString(s, QStringLiteral("Weblink_1"), QStringLiteral("http://127.0.0.1"));
        r.WriteInteger(s, QStringLiteral("Akt_FTPzugang"), 1);
    }

    std::vector<double> zeiten;
    if (!ProzessMessen(TURNIER_PROGRAMM, {QStringLiteral("--publish"), turnier}, laeufe, zeiten))
        return 1;
    server.kill();
    server.waitForFinished(5000);
    if (!QFile::exists(ordner + QStringLiteral("/meine_turniere/bench_turnier/bench_turnier.json"))) {
        std::fprintf(stderr, "Die Turnierdaten sind nicht auf dem Server angekommen.\n");
        return 1;
    }
    std::printf("turnier --publish, 2 x 9 Teams mit Endrunde, lokaler FTP Server, %d Läufe (ms):\n", laeufe);
    zeigen("turnier --publish (ganzer Prozess)", zeiten);
    return 0;
}
