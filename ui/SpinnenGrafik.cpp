/*
 * Turns the window model into the module's chart data and draws it with the module's drawing
 * function. When the module cannot be loaded, it writes the reason centred in the rectangle
 * instead. SpinneZeichnerEinsetzen stores this drawing in the model.
 */
#include "ui/SpinnenGrafik.h"

#include "support/Modul.h"
#include "ui/SpinnenKern.h"

#include <QPainter>

tSpinnenBild SpinnenBild(const TSpinnenDlg& m) {
    tSpinnenBild bild{.Titel = m.Titel, .LinkeAchse = m.LinkeAchse, .UntereAchse = m.UntereAchse, .Serien = {}};
    for (int i = 0; i < m.AnzSerien; ++i) {
        const tSpinnenSerie* s = m.Serie(i);
        // A missing series becomes nullopt, so later series keep their index and therefore their
        // colour.
        bild.Serien.append(s ? std::optional<tSpinnenSerie>(*s) : std::nullopt);
    }
    return bild;
}

QString SpinneFehlt(const QString& grund) {
    return QStringLiteral("Der Saisonverlauf kann nicht gezeigt werden. ") + grund;
}

void SpinneZeichnen(const TSpinnenDlg& m, QPainter& maler, const QRectF& ziel) {
    // An empty rectangle draws nothing and does not load the module.
    if (ziel.width() <= 0 || ziel.height() <= 0)
        return;
    QString grund;
    if (auto* zeichnen = ModulFunktion<tSpinnenZeichnen>(QStringLiteral("spinne"), "quorvel_spinne_zeichnen", &grund)) {
        const tSpinnenBild bild = SpinnenBild(m);
        zeichnen(&bild, &maler, &ziel);
        return;
    }
    maler.save();
    maler.setPen(Qt::black);
    maler.drawText(ziel, Qt::AlignCenter | Qt::TextWordWrap, SpinneFehlt(grund));
    maler.restore();
}

void SpinneZeichnerEinsetzen(TSpinnenDlg& m) {
    // The lambda captures m by reference and is stored in m itself.
    m.Zeichnen = [&m](QPainter& p, const QRectF& ziel) { SpinneZeichnen(m, p, ziel); };
}
