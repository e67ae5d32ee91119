/*
 * Runs the headless publish command: it checks the arguments and the file, starts the application
 * without a window on that file, and, if the file opened, shows the results and uploads them. On
 * success it prints the results link.
 */
#include "application/VeroeffentlichenKommando.h"

#include "application/Anwendung.h"
#include "application/KopfloseQt.h"
#include "application/TurnierMain.h"
#include "core/TurnierDateiPruefung.h"
#include "publishing/IntUpdate.h"
#include "support/KopflosePlattform.h"

#include <QFileInfo>
#include <cstdio>

int VeroeffentlichenKommando(int argc, char** argv) {
    // The command takes exactly one file argument after the switch, and that argument must not be
    // empty.
    if (argc != 3 || argv[2][0] == '\0')
        return KommandoFehler(QStringLiteral("Aufruf: turnier --publish DATEI.qvo"));
    const QString datei = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (const QString grund = TurnierdateiLeseFehler(datei); !grund.isEmpty())
        return KommandoFehler(grund);

    const auto qapp = KopfloseQtAnwendung(argc, argv);

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.dienste.Befehl = QStringLiteral("--publish");
    app.Starten({datei}, false);
    // A file the program refused to open would publish the empty tournament.
    bool ok = app.Quorvel->DateiGeoeffnet();
    QString link;
    if (ok) {
        app.Quorvel->ErgebnisBtnClick();
        ok = app.IntUpdateDlg->Button_FTPkopierenClick(nullptr);
        link = app.IntUpdateDlg->QR_htmlPfad;
    }
    app.Beenden();
    // If the file opened but the upload failed, the command returns 2, because its messages are
    // already on stderr. A refused file gets its own message instead.
    if (!ok)
        return app.Quorvel->DateiGeoeffnet()
                   ? 2
                   : KommandoFehler(QStringLiteral("Die Turnierdatei „%1“ konnte nicht geöffnet werden.").arg(datei));
    std::fprintf(stdout, "%s\n", link.toUtf8().constData());
    return 0;
}
