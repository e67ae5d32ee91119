/*
 * Publishes a tournament from the command line. It checks the single file argument and opens that
 * file in a full application run. It then uploads through the internet window and prints the
 * address of the results page on standard output. Every failure returns 2 and success returns 0.
 */
#include "publishing/VeroeffentlichenKommando.h"

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "publishing/IntUpdate.h"
#include "publishing/JsonKommando.h"

#include <QFileInfo>
#include <cstdio>

int VeroeffentlichenKommando(int argc, char** argv) {
    // argv[1] is the option, argv[2] the tournament file.
    if (argc != 3 || argv[2][0] == '\0') {
        std::fprintf(stderr, "Aufruf: turnier --publish DATEI.qvo\n");
        return 2;
    }
    // The path is made absolute before the application starts.
    const QString datei = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (const QString grund = TurnierDateiLeseFehler(datei); !grund.isEmpty()) {
        std::fprintf(stderr, "%s\n", grund.toUtf8().constData());
        return 2;
    }
    QString link;
    const int rc = MitGeoeffnetemTurnier(argc, argv, datei, [&link, &datei](TAnwendung& app) {
        // A file the program refused to open would publish the empty tournament.
        if (!app.Quorvel->DateiGeoeffnet()) {
            std::fprintf(
                stderr, "%s\n",
                QStringLiteral("Die Turnierdatei „%1“ konnte nicht geöffnet werden.").arg(datei).toUtf8().constData());
            return 2;
        }
        TIntUpdateDlg& internet = *app.IntUpdateDlg;
        if (!internet.Button_FTPkopierenClick(nullptr))
            return 2;
        // The link is kept only on success and printed after the application run has ended.
        link = internet.QR_htmlPfad;
        return 0;
    });
    if (rc == 0)
        std::fprintf(stdout, "%s\n", link.toUtf8().constData());
    return rc;
}
