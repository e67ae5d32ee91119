/*
 * Runs the poppler tools pdfinfo, pdftotext and pdffonts on a PDF file and parses their standard
 * output into a page count, plain text, positioned words or font names. Each query goes through
 * one helper that starts the tool, waits for it and returns its output as UTF-8, or an empty
 * string when it does not finish in time. Each parser then falls back to its empty result: 0
 * pages, no words, no names. Page choice becomes poppler's first/last page options, and PdfWort
 * filters the list PdfWoerter builds.
 */
#include "tests/printing/PdfPruefung.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Returns an empty string when the program cannot be started or has not finished within 30
// seconds; only standard output is read, never standard error.
QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page 3 gives "-f 3 -l 3", so first and last page are the same; 0 or a negative page adds no
// options and the tool reads every page.
QStringList seitenArgumente(int seite) {
    if (seite <= 0)
        return {};
    return {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite)};
}

// pdftotext -bbox writes XHTML, so word text arrives with entities escaped; "&amp;" goes last so
// that "&amp;lt;" becomes "&lt;" and not "<".
QString htmlText(QString t) {
    return t.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace

int PdfSeiten(const QString& pdf) {
    const QString info = ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    // A missing "Pages:" line, including the empty output of a failed run, yields 0.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfText(const QString& pdf, int seite) {
    // The output file "-" sends the text to standard output, where the helper reads it.
    return ausfuehren(QStringLiteral("pdftotext"),
                      seitenArgumente(seite) + QStringList{QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QList<tPdfWort> PdfWoerter(const QString& pdf, int seite) {
    const QString html =
        ausfuehren(QStringLiteral("pdftotext"),
                   seitenArgumente(seite) + QStringList{QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Static so the pattern is compiled once; it matches only word elements whose attributes come
    // in exactly this order, with groups 1 to 4 the box and 5 the text.
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The box comes in PDF points of 1/72 inch; 72 points × 25.4/72 = 25.4 mm.
    const double mmProPunkt = 25.4 / 72.0;
    QList<tPdfWort> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group order xMin, yMin, xMax, yMax fills Links, Oben, Rechts, Unten.
        woerter.append({htmlText(m.captured(5)), m.captured(1).toDouble() * mmProPunkt,
                        m.captured(2).toDouble() * mmProPunkt, m.captured(3).toDouble() * mmProPunkt,
                        m.captured(4).toDouble() * mmProPunkt});
    }
    return woerter;
}

tPdfWort PdfWort(const QString& pdf, int seite, const QString& text) {
    // Runs pdftotext again on every call and compares the whole text exactly, so "Cup" does not
    // find "Cup,"; the first match in page order wins.
    for (const tPdfWort& w : PdfWoerter(pdf, seite))
        if (w.Text == text)
            return w;
    return {};
}

QStringList PdfSchriften(const QString& pdf) {
    QStringList namen;
    // pdffonts prints a header line and a dashed rule before the table, so reading starts at the
    // third line; blank lines, such as the one after the final newline, are skipped.
    const QStringList zeilen = ausfuehren(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
    for (qsizetype i = 2; i < zeilen.size(); ++i)
        if (!zeilen[i].trimmed().isEmpty())
            namen << zeilen[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
    return namen;
}
