#include "chronolix/ui/AnzeigeLayout.h"

#include <QFontMetricsF>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

// Share of the pitch's height per row, top to bottom (names, goals, time,
// half); the title of two pitches takes its share off the top.
constexpr double cTitel = 0.08;
constexpr double cAnteile[4] = {0.21, 0.27, 0.40, 0.12};

QRect zeile(const QRect& r, double ab, double anteil) {
    const int oben = r.top() + int(std::lround(r.height() * ab));
    const int unten = r.top() + int(std::lround(r.height() * (ab + anteil)));
    return QRect(r.left(), oben, r.width(), unten - oben);
}

// Margins keep text off the edges and away from the neighbouring field.
QRect innen(const QRect& r, double rand) {
    const int m = int(std::lround(std::min(r.width(), r.height()) * rand));
    return r.adjusted(m, m, -m, -m);
}

}  // namespace

QFont AnzeigeSchrift(int pixel, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixel));
    f.setBold(fett);
    return f;
}

std::vector<TPlatzFelder> AnzeigeAufteilen(QSize groesse, int plaetze) {
    std::vector<TPlatzFelder> felder;
    const int n = std::max(1, plaetze);
    const int breite = groesse.width() / n;
    for (int p = 0; p < n; ++p) {
        TPlatzFelder f;
        const int links = p * breite;
        f.Rahmen = QRect(links, 0, p == n - 1 ? groesse.width() - links : breite, groesse.height());
        const QRect r = innen(f.Rahmen, 0.02);
        const double titel = n > 1 ? cTitel : 0.0;
        if (n > 1)
            f.Titel = innen(zeile(r, 0.0, titel), 0.05);
        QRect reihen[4];
        double ab = titel;
        for (int i = 0; i < 4; ++i) {
            reihen[i] = zeile(r, ab, cAnteile[i] * (1.0 - titel));
            ab += cAnteile[i] * (1.0 - titel);
        }
        const QRect &namen = reihen[0], &tore = reihen[1], &zeit = reihen[2], &halbzeit = reihen[3];

        const int mitte = r.left() + r.width() / 2;
        const int spalt = std::max(4, r.width() / 40);
        f.Heim = innen(QRect(QPoint(r.left() + spalt, namen.top()), QPoint(mitte - spalt, namen.bottom())), 0.04);
        f.Gast = innen(QRect(QPoint(mitte + spalt, namen.top()), QPoint(r.right() - spalt, namen.bottom())), 0.04);
        const int doppelpunkt = std::max(8, r.width() / 12);
        f.Doppelpunkt = QRect(mitte - doppelpunkt / 2, tore.top(), doppelpunkt, tore.height());
        f.ToreHeim = innen(QRect(QPoint(r.left(), tore.top()), QPoint(f.Doppelpunkt.left() - 1, tore.bottom())), 0.03);
        f.ToreGast =
            innen(QRect(QPoint(f.Doppelpunkt.right() + 1, tore.top()), QPoint(r.right(), tore.bottom())), 0.03);
        // The time keeps clear of the neighbouring pitch.
        const int seite = r.width() / 25;
        f.Zeit = innen(zeit, 0.02).adjusted(seite, 0, -seite, 0);
        f.Halbzeit = innen(halbzeit, 0.08);
        felder.push_back(f);
    }
    return felder;
}

namespace {

// Largest pixel size at which all lines fit the field.
int groessterPixel(const QStringList& zeilen, QSize feld) {
    if (zeilen.isEmpty() || feld.isEmpty())
        return 0;
    constexpr int cMass = 200;
    const QFontMetricsF m(AnzeigeSchrift(cMass));
    double breiteste = 1.0;
    for (const QString& z : zeilen)
        breiteste = std::max(breiteste, m.horizontalAdvance(z));
    // The height of a line at pixel size p is about p * height(200)/200.
    const double hoehe = m.height() * zeilen.size();
    const double nachBreite = cMass * feld.width() / breiteste;
    const double nachHoehe = cMass * feld.height() / hoehe;
    return std::max(1, int(std::floor(std::min(nachBreite, nachHoehe))));
}

}  // namespace

TGesetzterText TextEinpassen(const QString& text, QSize feld, bool umbrechen) {
    TGesetzterText besser{{text}, groessterPixel({text}, feld)};
    if (!umbrechen)
        return besser;
    // Break after blanks and hyphens ("Großenhausen-" / "Nord"), into two or
    // three lines; keep the breaks that allow the largest type.
    QVector<int> stellen;
    for (int i = 1; i < text.size(); ++i)
        if (text[i - 1] == u' ' || (text[i - 1] == u'-' && text[i] != u' '))
            stellen << i;
    auto versuchen = [&](const QVector<int>& schnitte) {
        QStringList zeilen;
        int ab = 0;
        for (int s : schnitte) {
            zeilen << text.mid(ab, s - ab).trimmed();
            ab = s;
        }
        zeilen << text.mid(ab).trimmed();
        for (const QString& z : zeilen)
            if (z.isEmpty())
                return;
        const int p = groessterPixel(zeilen, feld);
        if (p > besser.Pixel)
            besser = {zeilen, p};
    };
    for (int i = 0; i < stellen.size(); ++i) {
        versuchen({stellen[i]});
        for (int j = i + 1; j < stellen.size(); ++j)
            versuchen({stellen[i], stellen[j]});
    }
    return besser;
}
