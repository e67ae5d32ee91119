// Building a QR code symbol (matrix only, mask choice included) for a results
// link of 150 characters and for a text of 1000 characters, against the Debian
// library libqrencode at level H in the same run. Prints the medians and the
// ratio ours/libqrencode, and whether both matrices agree module for module
// when built with the same mask.

#include "bench/Messung.h"
#include "publishing/QRSymbol.h"

#include <qrencode.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

QByteArray Auffuellen(QByteArray text, int laenge, const char* fuell) {
    while (text.size() < laenge)
        text += fuell;
    return text.left(laenge);
}

// The mask libqrencode chose, from its format information beside the top-left finder.
int FremdeMaske(const QRcode* code) {
    int format = 0;
    FormatPositionen(code->width, [&](int x, int y, int bit) {
        if (x < 9 && y < 9 && (code->data[y * code->width + x] & 1))
            format |= 1 << bit;
    });
    return ((format ^ 0x5412) >> 10) & 7;
}

bool GleicheModule(const TQRMatrix& m, const QRcode* code) {
    if (m.Groesse != code->width)
        return false;
    for (int y = 0; y < m.Groesse; ++y)
        for (int x = 0; x < m.Groesse; ++x)
            if (m.Dunkel(x, y) != bool(code->data[y * code->width + x] & 1))
                return false;
    return true;
}

void Messen(const char* name, const QByteArray& text, int wiederholungen) {
    const QString eingabe = QString::fromLatin1(text);
    std::vector<double> unsere, fremde;
    TQRMatrix matrix;
    for (int i = 0; i < wiederholungen; ++i) {
        // alternate so that both suffer the same load of the shared machine
        auto t0 = Uhr::now();
        const tQRDaten daten = QRDatenAusText(eingabe);
        QRSymbolBauen(daten.Bytes, CalculateiQRVersion(int(daten.Bytes.size())), matrix);
        auto t1 = Uhr::now();
        QRcode* code = QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0,
                                         QR_ECLEVEL_H);
        auto t2 = Uhr::now();
        QRcode_free(code);
        unsere.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        fremde.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }

    QRcode* code =
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_H);
    const tQRDaten daten = QRDatenAusText(eingabe);
    const int version = CalculateiQRVersion(int(daten.Bytes.size()));
    QRSymbolBauen(daten.Bytes, version, matrix);
    const int unsereMaske = matrix.Maske;
    TQRMatrix gleicheMaske;
    QRSymbolBauen(daten.Bytes, version, gleicheMaske, FremdeMaske(code));

    const double mu = median(unsere);
    const double mf = median(fremde);
    std::printf("%s (%lld Zeichen, Version %d, %d Wiederholungen)\n", name, static_cast<long long>(text.size()),
                version, wiederholungen);
    std::printf("  Turnier      Median %8.1f µs  (Maske %d)\n", mu, unsereMaske);
    std::printf("  libqrencode  Median %8.1f µs  (Maske %d, Version %d)\n", mf, FremdeMaske(code), code->version);
    std::printf("  Verhältnis Turnier/libqrencode: %.2f (Ziel ≤ 1,00)\n", mu / mf);
    std::printf("  Module bei gleicher Maske gleich: %s\n", GleicheModule(gleicheMaske, code) ? "ja" : "NEIN");
    QRcode_free(code);
}

// Every version 1..40 in a fixed size, each with the mask libqrencode chose.
void AlleVersionenVergleichen() {
    int gleich = 0;
    QString abweichend;
    for (int v = 1; v <= 40; ++v) {
        const QByteArray text = "QV" + QByteArray::number(v);  // fits version 1
        QRcode* code = QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), v,
                                         QR_ECLEVEL_H);
        TQRMatrix m;
        if (code && code->version == v && QRSymbolBauen(text, v, m, FremdeMaske(code)) && GleicheModule(m, code))
            ++gleich;
        else
            abweichend += QStringLiteral(" %1").arg(v);
        QRcode_free(code);
    }
    std::printf("Versionen 1–40 mit gleicher Maske modulgleich: %d von 40%s%s\n", gleich,
                abweichend.isEmpty() ? "" : ", abweichend:", abweichend.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    const int faktor = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const QByteArray link = Auffuellen(
        "https://ergebnisse.example.org/turnier/index.html?pfad=Hallencup_2024&jsondatei=hallencup_2024.json", 150,
        "&x=0123456789");
    const QByteArray satz = QString::fromUtf8(
                                "Ergebnisse des Hallencups 2024: Gruppe A, Spiel 7, Mühlheimer SV "
                                "gegen TSG Weißenbach 3:2 nach Verlängerung. ")
                                .toLatin1();
    const QByteArray lang = Auffuellen(satz, 1000, satz.constData());
    Messen("Ergebnislink", link, 3000 * faktor);
    Messen("Text", lang, 600 * faktor);
    AlleVersionenVergleichen();
    return 0;
}
