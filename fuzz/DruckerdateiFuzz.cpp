// The printer selection file: any file is read without harm, and the name of
// any printer (taken from the input) is written and found again; only line
// breaks cannot be part of the file's one line, and no printer has them.

#include "fuzz/FuzzUmgebung.h"
#include "printing/DrutilsDrucker.h"
#include "support/Dienste.h"
#include "tests/printing/TestDrucker.h"

#include <memory>

namespace {

TStillePlattform* plattform = nullptr;
TDienste* dienste = nullptr;
std::shared_ptr<TTestDrucker> drucker;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    plattform = new TStillePlattform;
    drucker = std::make_shared<TTestDrucker>();
    plattform->DruckerEinsetzen(drucker);
    dienste = new TDienste(*plattform);
    dienste->LogFileName = QStringLiteral("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QString datei = FuzzDatei(QStringLiteral("Druckparameter.prn"), bytes);
    drucker->namen = {QStringLiteral("Laser Büro"), QStringLiteral("PDF")};
    drucker->index = 0;
    DruckerAusDateiEinstellen(*dienste, datei);

    const QString name = QString::fromUtf8(bytes);
    if (name.contains(u'\n') || name.contains(u'\r'))
        return 0;
    drucker->namen = {QStringLiteral("Anderer"), name};
    drucker->index = 1;
    QString fehler;
    FUZZ_PRUEFEN(DruckerInDateischreiben(drucker.get(), datei, &fehler), fehler);
    drucker->index = 0;
    FUZZ_PRUEFEN(DruckerAusDateiEinstellen(*dienste, datei) && drucker->index == 1,
                 QStringLiteral("Drucker \"%1\" nach dem Schreiben nicht wiedergefunden").arg(name));
    return 0;
}
