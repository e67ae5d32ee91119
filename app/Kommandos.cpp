#include "app/Kommandos.h"

#include "core/Anwendung.h"
#include "printing/PdfKommando.h"
#include "printing/Spinnen.h"
#include "publishing/JsonKommando.h"
#include "publishing/QRKommando.h"
#include "publishing/VeroeffentlichenKommando.h"
#include "ui/SpinnenGrafik.h"

#include <QApplication>

#include <QString>
#include <QStringList>

int KommandoAusfuehren(int argc, char** argv) {
    if (argc < 2)
        return KeinKommando;
    const QString erstes = QString::fromLocal8Bit(argv[1]);
    if (erstes == QStringLiteral("--qr-code")) {
        QStringList argumente;
        for (int i = 1; i < argc; ++i)
            argumente << QString::fromLocal8Bit(argv[i]);
        return QRCodeKommando(argumente);
    }
    if (erstes == QStringLiteral("--export-json"))
        return JsonExportKommando(argc, argv);
    if (erstes == QStringLiteral("--export-pdf"))
        return PdfExportKommando(
            argc, argv,
            {[](int& n, char** v) -> std::unique_ptr<QGuiApplication> { return std::make_unique<QApplication>(n, v); },
             [](TAnwendung& app) { SpinneZeichnerEinsetzen(*app.SpinnenDlg); }});
    if (erstes == QStringLiteral("--publish"))
        return VeroeffentlichenKommando(argc, argv);
    return KeinKommando;
}
