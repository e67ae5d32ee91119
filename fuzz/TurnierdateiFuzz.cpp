// The tournament file on the road of the export command: open it as the open
// button opens a second file in the running program (the tournament before it
// reset), compute, take the results and write the data file of the results
// page, which must have its published form and be strict JSON whatever the
// tournament file held. One program for all inputs, as a day at the desk has.

#include "application/Anwendung.h"
#include "application/JsonKommando.h"
#include "application/TurnierMain.h"
#include "fuzz/FuzzUmgebung.h"
#include "tests/publishing/JsonTestHilfe.h"

#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    FuzzAnwendung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString datei = FuzzDatei(QStringLiteral("Turnier.qvo"), FuzzBytes(data, size));
    const QString ausgabe = FuzzHome() + QStringLiteral("/turnier.json");
    QFile::remove(ausgabe);

    TAnwendung& app = FuzzAnwendung();
    app.daten.LetzteDatei = datei;
    app.daten.LetzterPfad = QFileInfo(datei).path() + u'/';
    app.Quorvel->TurnierOeffnenBtnClick(false);

    QString fehler;
    FUZZ_PRUEFEN(JsonSchreiben(app, ausgabe, nullptr, &fehler), QStringLiteral("Export nicht geschrieben: ") + fehler);
    QFile f(ausgabe);
    FUZZ_PRUEFEN(f.open(QIODevice::ReadOnly), QStringLiteral("Export fehlt: ") + ausgabe);
    const QByteArray zeile = DatenDateiZeile(f.readAll(), &fehler);
    FUZZ_PRUEFEN(!zeile.isEmpty(), QStringLiteral("Datendatei: ") + fehler);
    const tJsonGeprueft json = StrengPruefen(zeile);
    FUZZ_PRUEFEN(json.Ok() && json.Dokument.isObject(), QStringLiteral("Datendatei kein JSON-Objekt: ") + json.Fehler);
    return 0;
}
