/*
 * Holds the built-in pairing orders per group size as comma lists and lets the handball variant
 * replace them for 6 to 8 teams. EingebautePaarungen supplies the defaults. MatrixDateiLesen
 * overlays them with values from the matrix file. PaarungslisteZerlegen and PaarungsEintragLesen
 * turn a list into team numbers.
 */
#include "scheduling/Paarungstabellen.h"

#include "support/INITutils.h"

namespace {

// Each shown anzahl equals n(n-1)/2 for its size n, e.g. 10 matches for 5 teams.
struct tTabelle {
    int anzahl;
    const char* heim;
    const char* gast;
    const char* schiri;
};

// Index = group size n; rows 0 and 1 are empty. The irregular blanks of the
// 10-team row are part of the stored strings. No team referees its own match:
// where the table as once written had that (9 teams: matches 13, 15-18, 22;
// 10 teams: match 33), the referee is a team free of the match before and after,
// chosen so the duties stay as even as before (9 teams 3-5, 10 teams 3-5).
const tTabelle cTabellen[11] = {
    {0, "", "", ""},
    {0, "", "", ""},
    {1, "1", "2", "1"},
    {3, "1,3,2", "2,1,3", "3,2,1"},
    {6, "1,3,4,2,1,2", "2,4,1,3,3,4", "3,1,2,4,2,1"},
    {10, "1,3,5,2,4,1,2,3,4,5", "2,4,1,3,5,3,4,5,1,2", "5,2,4,1,2,5,1,2,3,4"},
    {15, "3,1,5,1,2,3,4,5,2,4,6,5,3,1,6", "4,2,6,3,4,5,6,1,3,5,1,2,6,4,2", "5,3,4,6,1,2,3,4,6,2,4,1,5,3,1"},
    {21, "1,3,5,2,1,4,6,2,5,7,6,3,7,4,2,3,1,4,5,6,1", "2,4,6,7,3,5,7,3,1,4,2,5,1,6,5,7,6,2,7,3,4",
     "7,1,3,5,2,1,4,6,2,5,7,6,3,1,4,5,7,6,4,2,3"},
    {28, "1,3,5,7,1,2,4,6,5,3,8,4,7,8,6,2,1,6,4,2,1,8,7,3,4,2,3,5",
     "2,4,6,8,3,5,7,8,1,7,2,6,1,5,3,4,8,7,5,3,6,4,2,5,1,6,8,7",
     "8,2,3,5,7,1,2,4,6,5,3,8,4,7,8,6,2,1,7,5,3,6,4,2,5,1,6,3"},
    {36, "1,3,5,7,2,1,4,6,8,2,5,4,9,8,3,7,9,6,2,3,1,4,6,5,9,8,4,7,5,3,1,2,7,8,6,1",
     "2,4,6,8,9,3,5,7,9,3,1,7,6,2,5,1,4,8,5,7,9,8,2,7,3,1,6,2,9,8,6,4,9,5,3,4",
     "3,1,2,3,4,6,7,5,2,8,9,1,3,4,9,8,5,7,1,2,3,7,5,6,8,7,1,9,3,4,2,7,5,6,1,2"},
    {45, "1,3,5,7, 9,1,2, 4,6, 8,5,3,2,10,6, 7,9,10,8,4,1, 7,5, 3,2,10,8,6,4,2,1, 6,9,7, 3,1,4,10,9,5, 4,2,8, 5,7",
     "2,4,6,8,10,3,5, 7,9,10,1,7,9, 4,8, 1,5, 3,2,6,9,10,8, 6,4, 1,9,7,5,3,8,10,4,2, 5,6,8, 2,3,7, 1,6,3,10,9",
     "5,7,1,3, 4,8,9,10,2, 7,6,4,1, 3,5,10,2, 6,9,5,8, 4,1,10,9, 6,2,3,8,7,5, 3,1,8,10,7,9, 6,1,2,10,5,7, 2,8"},
};

// Handball orders for 6, 7 and 8 teams.
const tTabelle cDHBTabellen[3] = {
    {15, "1,3,5,2,6,4,1,4,5,1,3,2,5,4,6", "2,4,6,3,1,5,3,6,2,4,5,6,1,2,3", "6,2,1,6,4,3,5,1,3,5,2,4,3,1,2"},
    {21, "6,4,2,5,3,1,6,2,7,4,5,1,7,3,6,3,2,5,7,6,1", "7,5,3,7,4,2,5,4,1,6,2,3,4,5,1,6,7,1,3,2,4",
     "3,7,4,2,5,3,1,6,2,7,6,5,1,4,2,1,6,4,5,7,3"},
    {28, "1,3,5,6,7,4,2,8,6,2,1,3,4,5,1,8,7,3,6,2,3,2,5,8,7,6,4,5",
     "2,4,7,8,6,5,3,1,5,4,7,8,6,2,3,7,4,5,1,8,6,7,1,4,3,2,1,8",
     "5,1,2,3,8,6,4,7,1,3,2,5,7,4,6,1,8,2,3,4,5,6,7,1,8,3,2,4"},
};

// Codes 1 to 32 count as blank; NUL is excluded because it ends the value instead.
bool istLeer(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

}  // namespace

tPaarungsListen EingebautePaarungen(int n, int matrix) {
    // A size outside 0..10 gives default lists: empty, with Anzahl 0. Sizes 0 and 1 give empty
    // rows as well.
    if (n < 0 || n > 10)
        return {};
    // The handball table is indexed from 6, so 6 teams map to entry 0.
    const tTabelle& t = (matrix == cDHB_Matrix && n >= 6 && n <= 8) ? cDHBTabellen[n - 6] : cTabellen[n];
    return {QString::fromLatin1(t.heim), QString::fromLatin1(t.gast), QString::fromLatin1(t.schiri), t.anzahl};
}

// Example: " 1, 3 ,2," gives "1", "3", "2", "". A blank alone also separates, so "1 3" gives "1",
// "3". An empty value gives an empty list.
QStringList PaarungslisteZerlegen(const QString& wert) {
    QStringList ergebnis;
    // A NUL ends the value, as it ends a profile string.
    const qsizetype ende = wert.contains(QChar(0)) ? wert.indexOf(QChar(0)) : wert.size();
    qsizetype i = 0;
    while (i < ende && istLeer(wert[i]))
        ++i;
    while (i < ende) {
        const qsizetype anfang = i;
        while (i < ende && !istLeer(wert[i]) && wert[i] != u',')
            ++i;
        ergebnis << wert.mid(anfang, i - anfang);
        while (i < ende && istLeer(wert[i]))
            ++i;
        if (i < ende && wert[i] == u',') {
            if (i + 1 == ende)
                ergebnis << QString();
            ++i;
            while (i < ende && istLeer(wert[i]))
                ++i;
        }
    }
    return ergebnis;
}

bool PaarungsEintragLesen(const QString& eintrag, int& wert) {
    // Eleven characters fit the longest int with sign, "-2147483648". toInt also fails on overflow
    // or a non-digit.
    if (eintrag.isEmpty() || eintrag.size() > 11)
        return false;
    bool ok = false;
    const int w = eintrag.toInt(&ok, 10);
    if (!ok)
        return false;
    wert = w;
    return true;
}

QString MatrixSektion() {
    return QStringLiteral("Spielmatrix");
}

// Example: Heim with 7 gives "Heim7". Schiri leaves the switch and shares the final return.
QString MatrixSchluessel(tMatrixListe liste, int n) {
    const QString nr = QString::number(n);
    switch (liste) {
        case tMatrixListe::Heim:
            return QStringLiteral("Heim") + nr;
        case tMatrixListe::Gast:
            return QStringLiteral("Gast") + nr;
        case tMatrixListe::Schiri:
            break;
    }
    return QStringLiteral("Schiri") + nr;
}

tPaarungsListen MatrixDateiLesen(const QString& datei, int n, const tPaarungsListen& eingebaut) {
    const int groesse = cMatrixWertLaenge + 1;  // the profile reader's buffer, terminator included
    // Anzahl is copied from the built-in lists and never read from the file, so a file list is
    // checked against the built-in count.
    tPaarungsListen l = eingebaut;
    l.Heim = MyGetPrivateProfileString(MatrixSektion(), MatrixSchluessel(tMatrixListe::Heim, n), eingebaut.Heim,
                                       groesse, datei);
    l.Gast = MyGetPrivateProfileString(MatrixSektion(), MatrixSchluessel(tMatrixListe::Gast, n), eingebaut.Gast,
                                       groesse, datei);
    l.Schiri = MyGetPrivateProfileString(MatrixSektion(), MatrixSchluessel(tMatrixListe::Schiri, n), eingebaut.Schiri,
                                         groesse, datei);
    return l;
}
