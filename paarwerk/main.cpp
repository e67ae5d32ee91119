// The pairing-matrix editor. Started by the rules window's "Spielmatrix Editor"
// button with the current matrix file, or on its own; --pruefen and
// --erzeugen work without a display.

#include "paarwerk/Kommandos.h"
#include "paarwerk/ui/PaarwerkFenster.h"
#include "ui/Bildschirm.h"
#include "ui/GuiPlattform.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    {
        QTextStream aus(stdout), fehler(stderr);
        if (const auto code = PaarwerkKommando(argumente, aus, fehler))
            return *code;
    }
    if (const QString grund = FehlenderBildschirm(QStringLiteral("Paarwerk")); !grund.isEmpty()) {
        std::fprintf(stderr, "%s\n", grund.toUtf8().constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paarwerk"));
    DeutschEinstellen();

    TPaarwerkFenster fenster;
    if (!argumente.isEmpty())
        fenster.DateiOeffnen(argumente.first());
    fenster.show();
    return QApplication::exec();
}
