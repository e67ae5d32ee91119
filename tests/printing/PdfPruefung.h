#pragma once
// Reading printed PDF documents back with poppler's tools: the page count,
// the text in reading order, the words with their place on the paper, the
// fonts embedded.

#include <QList>
#include <QString>
#include <QStringList>

int PdfSeiten(const QString& pdf);
// The text of one page (1..) or of all (0), laid out as on the paper.
QString PdfText(const QString& pdf, int seite = 0);

// A word and its box on the page, in millimetres from the paper's top-left corner.
struct tPdfWort {
    QString Text;
    double Links = 0;
    double Oben = 0;
    double Rechts = 0;
    double Unten = 0;
};
QList<tPdfWort> PdfWoerter(const QString& pdf, int seite);
// The first word on the page with this text; a word with empty text when none.
tPdfWort PdfWort(const QString& pdf, int seite, const QString& text);

// Names of the embedded fonts.
QStringList PdfSchriften(const QString& pdf);
