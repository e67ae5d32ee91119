// Build tool: everything the installation carries that is drawn or rendered
// from sources in this repository.
//   symbole ZIEL GRÖSSE…         program and file icons (SVG and PNG sizes)
//   bilder ZIEL BEISPIEL.qvo     the windows of the manual, the sample tournament
//   hilfe HILFE.html BILDER PDF  the manual with those pictures as PDF

#include "printing/DruckSchriften.h"
#include "resources/HilfeBilder.h"
#include "ui/Bilder.h"
#include "ui/GuiPlattform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <functional>

namespace {

int fehler(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 2;
}

bool ordnerFuer(const QString& datei) {
    return QDir().mkpath(QFileInfo(datei).absolutePath());
}

// --- icons ------------------------------------------------------------------

int symboleErzeugen(const QString& ziel, const QStringList& groessen) {
    struct Symbol {
        const char* name;
        const char* art;
        std::function<void(QPainter&)> zeichnen;
    };
    const Symbol symbole[] = {
        {"quorvel", "apps", Bilder::programmSymbolZeichnen},
        {"application-x-quorvel", "mimetypes", Bilder::dateiSymbolZeichnen},
    };
    for (const Symbol& s : symbole) {
        const QString datei = QStringLiteral("/%1/%2.").arg(QLatin1String(s.art), QLatin1String(s.name));
        const QString svg = ziel + QStringLiteral("/hicolor/scalable") + datei + QStringLiteral("svg");
        if (!ordnerFuer(svg))
            return fehler(QStringLiteral("Ordner für %1 nicht anlegbar").arg(svg));
        QSvgGenerator vektor;
        vektor.setFileName(svg);
        vektor.setSize(QSize(64, 64));
        vektor.setViewBox(QRect(0, 0, 64, 64));
        vektor.setTitle(QStringLiteral("Quorvel"));
        QPainter p(&vektor);
        s.zeichnen(p);
        p.end();
        for (const QString& g : groessen) {
            const int n = g.toInt();
            QImage bild(n, n, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            QPainter maler(&bild);
            maler.scale(n / 64.0, n / 64.0);
            s.zeichnen(maler);
            maler.end();
            const QString png = ziel + QStringLiteral("/hicolor/%1x%1").arg(n) + datei + QStringLiteral("png");
            if (n <= 0 || !ordnerFuer(png) || !bild.save(png))
                return fehler(QStringLiteral("%1 nicht schreibbar").arg(png));
        }
    }
    return 0;
}

// --- manual -------------------------------------------------------------------

// Printed size of the pictures: a window pixel becomes 0.21 mm (0.8 of a CSS
// pixel, which the document prints at 96 per inch), at most as wide as the
// text (17 cm) and a little lower than a page.
constexpr double cPixelMassstab = 0.8;
constexpr int cTextbreite = 640;
constexpr int cBildhoehe = 860;

// Gives every picture of the manual its printed size; a width the manual
// sets itself (a picture beside text) stays. False with the name of a
// picture that is missing.
bool bildgroessenSetzen(QString& html, const QString& bilder, QString& fehlt) {
    static const QRegularExpression bildMarke(QStringLiteral("<img src=\"([^\"]+)\"(?: width=\"(\\d+)\")?"));
    QString ergebnis;
    qsizetype bisher = 0;
    for (auto treffer = bildMarke.globalMatch(html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        const QImage bild(bilder + u'/' + m.captured(1));
        if (bild.isNull()) {
            fehlt = m.captured(1);
            return false;
        }
        // The pictures record their pixel density: logical size = pixels x 96 / dpi.
        const double dpi = bild.dotsPerMeterX() > 0 ? bild.dotsPerMeterX() * 0.0254 : 96.0;
        double breite = bild.width() * 96.0 / dpi * cPixelMassstab;
        double hoehe = bild.height() * 96.0 / dpi * cPixelMassstab;
        const double vorgabe = m.captured(2).isEmpty() ? cTextbreite : m.captured(2).toDouble();
        const double verkleinern = std::min({1.0, vorgabe / breite, cBildhoehe / hoehe});
        breite *= verkleinern;
        hoehe *= verkleinern;
        // An absolute address: printing works on a copy of the document,
        // which knows no base folder.
        ergebnis += html.mid(bisher, m.capturedStart(1) - bisher) +
                    QUrl::fromLocalFile(QFileInfo(bilder + u'/' + m.captured(1)).absoluteFilePath()).toString() + u'"' +
                    QStringLiteral(" width=\"%1\" height=\"%2\"").arg(qRound(breite)).arg(qRound(hoehe));
        bisher = m.capturedEnd();
    }
    html = ergebnis + html.mid(bisher);
    return true;
}

int hilfeErzeugen(const QString& quelle, const QString& bilder, const QString& ziel) {
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(QStringLiteral("Hilfequelle nicht lesbar: %1").arg(quelle));
    QString html = QString::fromUtf8(f.readAll());
    QString fehlt;
    if (!bildgroessenSetzen(html, bilder, fehlt))
        return fehler(QStringLiteral("Bild der Anleitung fehlt: %1/%2").arg(bilder, fehlt));
    QTextDocument dokument;
    dokument.setHtml(html);
    if (!ordnerFuer(ziel))
        return fehler(QStringLiteral("Ordner für %1 nicht anlegbar").arg(ziel));
    QPdfWriter pdf(ziel);
    pdf.setTitle(QStringLiteral("Quorvel - Bedienungsanleitung"));
    pdf.setCreator(QStringLiteral("Quorvel"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The document sets its own margins of 2 cm when it prints.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    dokument.print(&pdf);
    return QFileInfo(ziel).size() > 0 ? 0 : fehler(QStringLiteral("%1 nicht geschrieben").arg(ziel));
}

// Qt's notes of an offscreen run (no raise, no runtime folder) are not the
// build's business.
void nurFehler(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// The windows need a home of their own: settings, log and documents of the
// sample run never touch the builder's. The screen is a full HD one with
// twice the pixels, so that the pictures print sharp.
bool bilderUmgebung(const QTemporaryDir& home) {
    const QString bildschirm = home.path() + QStringLiteral("/bildschirm.json");
    QFile f(bildschirm);
    if (!home.isValid() || !f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "HDMI-1", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})") <= 0)
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirm.toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    return true;
}

int bilderErzeugen(const QString& ziel, const QString& beispiel) {
    if (!QDir().mkpath(ziel) || !ordnerFuer(beispiel))
        return fehler(QStringLiteral("Ordner für die Bilder nicht anlegbar"));
    return HilfeBilderErzeugen(ziel, beispiel) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nurFehler);
    const QTemporaryDir home;
    if (art == QLatin1String("bilder") && !bilderUmgebung(home))
        return fehler(QStringLiteral("Keine Umgebung für die Bilder"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    DeutschEinstellen();
    // The print window in the pictures shows the title fonts as printed.
    DruckSchriftenEinrichten();
    QStringList a = QApplication::arguments().mid(2);
    if (art == QLatin1String("symbole") && a.size() >= 2)
        return symboleErzeugen(a.first(), a.mid(1));
    if (art == QLatin1String("bilder") && a.size() == 2)
        return bilderErzeugen(a[0], a[1]);
    if (art == QLatin1String("hilfe") && a.size() == 3)
        return hilfeErzeugen(a[0], a[1], a[2]);
    return fehler(QStringLiteral("Aufruf: %1 symbole ZIEL GRÖSSE… | bilder ZIEL BEISPIEL.qvo | "
                                 "hilfe HILFE.html BILDER HILFE.pdf")
                      .arg(QString::fromLocal8Bit(argv[0])));
}
