// Build tool: renders the help document to PDF and the program icon to PNG,
// so that both come from sources in this repository.

#include "ui/Bilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: %s HILFE.html HILFE.pdf SYMBOL.png\n", argv[0]);
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Hilfequelle nicht lesbar: %s\n", argv[1]);
        return 2;
    }
    QTextDocument dokument;
    dokument.setHtml(QString::fromUtf8(quelle.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Quorvel - Bedienungsanleitung"));
    pdf.setCreator(QStringLiteral("Quorvel"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    dokument.print(&pdf);
    if (!Bilder::programmSymbol().pixmap(64, 64).save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "Symbol nicht schreibbar: %s\n", argv[3]);
        return 2;
    }
    return 0;
}
