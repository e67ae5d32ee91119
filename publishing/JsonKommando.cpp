/*
 * Exports a tournament's data file from the command line without a window. The arguments are
 * checked and the tournament file's readability tested first. The application then starts
 * offscreen with that file open, collects the data and writes it either to the tournament's own
 * data file or to the --out path. Every error becomes one line on stderr with exit code 2. On
 * success the written path goes to stdout and the code is 0.
 */
#include "publishing/JsonKommando.h"

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "publishing/Unit_json.h"
#include "support/KopflosePlattform.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Line breaks become spaces so each error is one stderr line; the 2 lets callers return it
// directly as exit code.
int Fehler(QString text) {
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 2;
}

QString Aufruf() {
    return QStringLiteral("Aufruf: turnier --export-json DATEI.qvo [--out AUSGABE.json]");
}

// Qt's own notes (no runtime folder, font fallbacks) are not messages of this
// program; stderr carries only its message boxes and errors.
void QtMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

}  // namespace

// An empty result means readable; a directory counts as unreadable.
QString TurnierDateiLeseFehler(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists())
        return QStringLiteral("Die Turnierdatei „%1“ existiert nicht.").arg(pfad);
    QFile f(pfad);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Turnierdatei „%1“ kann nicht gelesen werden.").arg(pfad);
    return QString();
}

int MitGeoeffnetemTurnier(int argc, char** argv, const QString& datei, const std::function<int(TAnwendung&)>& arbeit) {
    // The models measure and print through QtGui; a display is neither
    // needed nor used, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    QGuiApplication qapp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));

    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    app.Starten({datei}, false);
    app.Quorvel->ErgebnisBtnClick();
    const int rc = arbeit(app);
    app.Beenden();
    return rc;
}

int JsonExportKommando(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    // Accepted shapes are two arguments, the switch and the file, or four with "--out" third, as
    // in "--export-json a.qvo --out b.json"; the switch itself is not checked here.
    if (argumente.size() != 2 && !(argumente.size() == 4 && argumente.at(2) == QStringLiteral("--out")))
        return Fehler(Aufruf());
    if (argumente.at(1).isEmpty() || (argumente.size() == 4 && argumente.at(3).isEmpty()))
        return Fehler(Aufruf());
    // Paths are made absolute before the application starts, against the current directory of the
    // call.
    const QString datei = QFileInfo(argumente.at(1)).absoluteFilePath();
    const QString ausgabe = argumente.size() == 4 ? QFileInfo(argumente.at(3)).absoluteFilePath() : QString();
    if (const QString grund = TurnierDateiLeseFehler(datei); !grund.isEmpty())
        return Fehler(grund);

    QString geschrieben;
    const int rc = MitGeoeffnetemTurnier(argc, argv, datei, [&](TAnwendung& app) {
        TForm_JSon& json = *app.Form_JSon;
        json.JSON_DatenErfassen();
        QString fehler;
        if (!(ausgabe.isEmpty() ? json.JSON_DateiErstellen(&fehler) : json.MemoSpeichern(ausgabe, &fehler)))
            return Fehler(fehler);
        // Captured by reference so the path can be printed after the application has ended.
        geschrieben = ausgabe.isEmpty() ? app.daten.json_TurnierdatenDatei : ausgabe;
        return 0;
    });
    if (rc != 0)
        return rc;
    std::fprintf(stdout, "%s\n", geschrieben.toUtf8().constData());
    return 0;
}
