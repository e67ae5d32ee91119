#include "app/Kommandos.h"

#include <QString>

int KommandoAusfuehren(int argc, char** argv) {
    if (argc < 2)
        return KeinKommando;
    const QString erstes = QString::fromLocal8Bit(argv[1]);
    (void)erstes;
    return KeinKommando;
}
