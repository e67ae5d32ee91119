// The drawing primitive of every printed table: a sample A4 page of boxes
// drawn into a PDF (written to the path given, for looking at it), then the
// time per box on the PDF device at 600 pixels per inch and on a screen-sized
// preview image, with and without fitting the text.

#include "printing/Drutils.h"
#include "printing/PdfDrucker.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <chrono>
#include <cstdio>

namespace {

// Draws one A4 sample page: a frame, a title box, a five-column schedule with a head row and ten
// rows, a head of five rotated team names and a footnote box. The lambdas x and y are used for
// positions and b and h for widths and heights; they differ only in the third argument to the mm
// conversion.
void beispielseite(QPainter& p, const TDrucker& d) {
    const auto x = [&](double mm) { return X_mmToPixel(&d, mm, true, 1); };
    const auto y = [&](double mm) { return Y_mmToPixel(&d, mm, true, 1); };
    const auto b = [&](double mm) { return X_mmToPixel(&d, mm, false, 1); };
    const auto h = [&](double mm) { return Y_mmToPixel(&d, mm, false, 1); };
    p.setPen(QPen(Qt::black, PenGroesse(10, 1)));
    // The frame starts 10 mm from the left and 15 mm from the top and is 190 mm by 267 mm, so it
    // ends at 200 mm and 282 mm, inside an A4 sheet.
    p.drawRect(QRect(x(10), y(15), b(190), h(267)));

    p.setPen(QPen(Qt::black, PenGroesse(2, 1)));
    p.setFont(SchriftAusFont(*StrToFont(QStringLiteral("Arial,18,1,$00000000"))));
    RechteckMitText(p, QRect(x(20), y(25), b(170), h(15)), 0, QStringLiteral("Hallenturnier der E-Jugend"), {}, true,
                    true, true, true, PosMitte, false, false);
    p.setFont(SchriftAusFont(*StrToFont(QStringLiteral("Arial,10,1,$00000000"))));
    const QString kopf[] = {QStringLiteral("Nr"), QStringLiteral("Zeit"), QStringLiteral("Heim"),
                            QStringLiteral("Gast"), QStringLiteral("Ergebnis")};
    // Column widths in mm add up to 12 + 20 + 60 + 60 + 18 = 170, the same width as the title box,
    // so starting at 20 mm the table ends at 190 mm.
    const double spalten[] = {12, 20, 60, 60, 18};
    // Two of the names are far longer than the others, so some home and away cells get text that
    // is wider than a 60 mm column at 10 pt.
    const QString teams[] = {QStringLiteral("SV Blau-Weiß Musterstadt 1921 e.V."), QStringLiteral("FC Beispiel"),
                             QStringLiteral("TuS Grün"), QStringLiteral("Spielvereinigung Oberunterdorf-Hintertal"),
                             QStringLiteral("JSG Nord")};
    double links = 20;
    for (int s = 0; s < 5; ++s) {
        RechteckMitText(p, QRect(x(links), y(45), b(spalten[s]), h(8)), 0, kopf[s], {}, true, true, true, true,
                        PosMitte, false, false);
        links += spalten[s];
    }
    p.setFont(SchriftAusFont(*StrToFont(QStringLiteral("Arial,10,0,$00000000"))));
    // Ten rows 8 mm high start at 53 mm, so the last one ends at 53 + 9 * 8 + 8 = 133 mm, above
    // the rotated head at 140 mm.
    for (int z = 0; z < 10; ++z) {
        links = 20;
        // The time uses integer arithmetic: z = 3 gives 10 + 36 / 60 = 10 and 36 minutes, "10:36",
        // and z = 5 gives "11:00". The away team is two places after the home team modulo 5, so
        // the two are never the same. Only the first six rows get a score; the rest get an empty "
        // : ".
        const QString zellen[] = {
            QString::number(z + 1),
            QStringLiteral("%1:%2").arg(10 + z * 12 / 60).arg(z * 12 % 60, 2, 10, QLatin1Char(u'0')), teams[z % 5],
            teams[(z + 2) % 5], z < 6 ? QStringLiteral("%1 : %2").arg(z % 3).arg(z % 2) : QStringLiteral(" : ")};
        for (int s = 0; s < 5; ++s) {
            // Home and away (columns 2 and 3) are left-aligned; every other column is centred.
            RechteckMitText(p, QRect(x(links), y(53 + z * 8), b(spalten[s]), h(8)), 0, zellen[s], {}, true, true, false,
                            true, s == 2 || s == 3 ? PosLinks : PosMitte, false, false);
            links += spalten[s];
        }
    }
    // A table head with rotated team names, as the cross table has.
    for (int i = 0; i < 5; ++i)
        RechteckMitText(p, QRect(x(60 + i * 15), y(140), b(15), h(50)), 0, teams[i], {}, true, true, i % 2, true,
                        PosLinks, true, false);
    RechteckMitText(p, QRect(x(20), y(260), b(170), h(12)), 0, QStringLiteral("Änderungen vorbehalten – Fußnote"), {},
                    true, true, true, true, PosMitte, false, true);
}

// Draws the same 600 by 120 box with the same name anzahl times, reads steady_clock before and
// after, and returns the mean in microseconds. For example, 3000 µs over 2000 boxes gives 1.5 µs.
// anzahl must be above zero. anpassen goes into the argument position that the sample page uses
// for fitting.
double mikrosekundenJeKasten(QPainter& p, bool anpassen, int anzahl) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < anzahl; ++i)
        RechteckMitText(p, QRect(100, 100, 600, 120), 0, QStringLiteral("Spielvereinigung Oberunterdorf"), {}, true,
                        true, true, anpassen, PosMitte, false, false);
    const std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - start;
    return dauer.count() / anzahl;
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before the QGuiApplication is built so that the program runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument, if given, is the sample page's file; otherwise a default path is used.
    const QString ausgabe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/drutils_beispiel.pdf");

    TPdfDrucker pdf(QMarginsF(4.2, 4.2, 4.2, 4.2));
    pdf.setAusgabedatei(ausgabe);
    {
        QPainter p(pdf.Zeichenflaeche());
        beispielseite(p, pdf);
    }
    pdf.DruckEnde();
    std::printf("Beispielseite: %s\n", qPrintable(ausgabe));

    const int anzahl = 2000;
    TPdfDrucker messung;
    QPainter p(messung.Zeichenflaeche());
    // The same 20 pt font is used for both timings, so the fitted and unfitted runs differ only in
    // the flag.
    p.setFont(SchriftAusFont(*StrToFont(QStringLiteral("Arial,20,0,$00000000"))));
    std::printf("PDF 600 ppi, Text angepasst (20 -> 2 pt):  %8.1f µs je Kasten\n",
                mikrosekundenJeKasten(p, true, anzahl));
    std::printf("PDF 600 ppi, ohne Anpassen:                %8.1f µs je Kasten\n",
                mikrosekundenJeKasten(p, false, anzahl));
    // The painter is ended explicitly before DruckEnde, as the sample page's scope does above.
    p.end();
    messung.DruckEnde();

    // At 800 by 1130 pixels the image has about the side ratio of A4 (1130 / 800 ≈ 1.41).
    QImage vorschau(800, 1130, QImage::Format_RGB32);
    vorschau.fill(Qt::white);
    QPainter v(&vorschau);
    v.setFont(SchriftAusFont(*StrToFont(QStringLiteral("Arial,20,0,$00000000"))));
    std::printf("Vorschaubild 96 ppi, Text angepasst:       %8.1f µs je Kasten\n",
                mikrosekundenJeKasten(v, true, anzahl));
    std::printf("Vorschaubild 96 ppi, ohne Anpassen:        %8.1f µs je Kasten\n",
                mikrosekundenJeKasten(v, false, anzahl));
    return 0;
}
