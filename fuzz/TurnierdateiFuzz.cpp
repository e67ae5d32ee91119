// The tournament file on the road of the export command: open it as a start
// with the file does, compute, take the results and write the data file of the
// results page, which must have its published form and be strict JSON whatever
// the tournament file held.

#include "application/JsonKommando.h"
#include "fuzz/FuzzUmgebung.h"
#include "tests/publishing/JsonTestHilfe.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString datei = FuzzDatei(QStringLiteral("Turnier.qvo"), FuzzBytes(data, size));
    const QString ausgabe = FuzzHome() + QStringLiteral("/turnier.json");
    QFile::remove(ausgabe);
    FuzzEinstellungenLoeschen();

    TStillePlattform plattform;
    QString fehler;
    FUZZ_PRUEFEN(JsonExportieren(plattform, datei, ausgabe, nullptr, &fehler),
                 QStringLiteral("Export nicht geschrieben: ") + fehler);
    QFile f(ausgabe);
    FUZZ_PRUEFEN(f.open(QIODevice::ReadOnly), QStringLiteral("Export fehlt: ") + ausgabe);
    const QByteArray zeile = DatenDateiZeile(f.readAll(), &fehler);
    FUZZ_PRUEFEN(!zeile.isEmpty(), QStringLiteral("Datendatei: ") + fehler);
    const tJsonGeprueft json = StrengPruefen(zeile);
    FUZZ_PRUEFEN(json.Ok() && json.Dokument.isObject(), QStringLiteral("Datendatei kein JSON-Objekt: ") + json.Fehler);
    return 0;
}
