/*
 * Runs the --export-json command. The argument list and the tournament file are checked before any
 * Qt object exists. Then a headless Qt application and a headless platform are made, and a full
 * TAnwendung opens the tournament. The results are evaluated, the JSON window collects the data
 * and writes the document, and the written path is printed on stdout. Every failure ends through
 * KommandoFehler.
 */
#include "application/JsonKommando.h"

#include "application/Anwendung.h"
#include "application/KopfloseQt.h"
#include "application/TurnierMain.h"
#include "core/TurnierDateiPruefung.h"
#include "publishing/Unit_json.h"
#include "support/KopflosePlattform.h"

#include <QFileInfo>
#include <cstdio>

namespace {

QString Aufruf() {
    return QStringLiteral("Aufruf: turnier --export-json DATEI.qvo [--out AUSGABE.json]");
}

}  // namespace

bool JsonExportieren(TPlattform& plattform, const QString& datei, const QString& ausgabe, QString* geschrieben,
                     QString* fehler) {
    TAnwendung app(plattform);
    app.dienste.Befehl = QStringLiteral("--export-json");
    app.Starten({datei}, false);
    const bool ok = JsonSchreiben(app, ausgabe, geschrieben, fehler);
    app.Beenden();
    return ok;
}

bool JsonSchreiben(TAnwendung& app, const QString& ausgabe, QString* geschrieben, QString* fehler) {
    // The results are evaluated before the data are collected, so the document carries the current
    // standings.
    app.Quorvel->ErgebnisBtnClick();
    TForm_JSon& json = *app.Form_JSon;
    json.JSON_DatenErfassen();
    // With an empty ausgabe, JSON_DateiErstellen writes to its own place, and that path is
    // reported as json_TurnierdatenDatei. Otherwise the memo is saved to ausgabe.
    const bool ok = ausgabe.isEmpty() ? json.JSON_DateiErstellen(fehler) : json.MemoSpeichern(ausgabe, fehler);
    if (geschrieben)
        *geschrieben = ausgabe.isEmpty() ? app.daten.json_TurnierdatenDatei : ausgabe;
    return ok;
}

int JsonExportKommando(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    // Only two argument shapes pass: "--export-json a.qvo", or "--export-json a.qvo --out b.json"
    // with "--out" exactly third.
    if (argumente.size() != 2 && !(argumente.size() == 4 && argumente.at(2) == QStringLiteral("--out")))
        return KommandoFehler(Aufruf());
    if (argumente.at(1).isEmpty() || (argumente.size() == 4 && argumente.at(3).isEmpty()))
        return KommandoFehler(Aufruf());
    // Paths are made absolute against the current directory before the application starts.
    const QString datei = QFileInfo(argumente.at(1)).absoluteFilePath();
    const QString ausgabe = argumente.size() == 4 ? QFileInfo(argumente.at(3)).absoluteFilePath() : QString();
    if (const QString grund = TurnierdateiLeseFehler(datei); !grund.isEmpty())
        return KommandoFehler(grund);

    // qapp is kept until the function returns, so the Qt application outlives the TAnwendung made
    // inside JsonExportieren.
    const auto qapp = KopfloseQtAnwendung(argc, argv);

    TKopflosePlattform plattform;
    QString geschrieben, fehler;
    if (!JsonExportieren(plattform, datei, ausgabe, &geschrieben, &fehler))
        return KommandoFehler(fehler);
    std::fprintf(stdout, "%s\n", geschrieben.toUtf8().constData());
    return 0;
}
