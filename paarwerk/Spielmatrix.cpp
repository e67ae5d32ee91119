/*
 * Converts between a pairing table kept as rows of three text cells and the three comma-joined
 * lists a matrix file stores for each group size, and reads and writes those lists through the INI
 * helpers. ausListen builds a table from three lists and Liste flattens one column back, so a read
 * followed by a write keeps the row positions. MatrixAusDatei starts from the built-in Quorvel
 * lists and overrides each one the file has. MatrizenSchreiben checks the target first and then
 * commits every key through one TIniSitzung.
 */
#include "paarwerk/Spielmatrix.h"

#include "support/INITTools.h"
#include "support/INITutils.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The order Heim, Gast, Schiri must match werte[] in MatrixAusDatei and the parameter order of
// ausListen, because the loops index both by the same i.
constexpr tMatrixListe cListen[3] = {tMatrixListe::Heim, tMatrixListe::Gast, tMatrixListe::Schiri};

}  // namespace

QString tSpielmatrix::Liste(tMatrixListe liste) const {
    QStringList teile;
    for (const tMatrixSpiel& s : Spiele)
        teile << (liste == tMatrixListe::Heim ? s.Heim : liste == tMatrixListe::Gast ? s.Gast : s.Schiri).trimmed();
    return teile.join(u',');
}

tSpielmatrix tSpielmatrix::ausListen(int n, const QString& heim, const QString& gast, const QString& schiri) {
    const QStringList h = PaarungslisteZerlegen(heim);
    const QStringList g = PaarungslisteZerlegen(gast);
    const QStringList s = PaarungslisteZerlegen(schiri);
    tSpielmatrix m;
    m.n = n;
    // The row count is that of the longest list. QStringList::value returns an empty string past
    // the end, so with three Heim entries and two Gast entries, row 3 gets an empty Gast cell.
    const qsizetype zeilen = qMax(h.size(), qMax(g.size(), s.size()));
    for (qsizetype i = 0; i < zeilen; ++i)
        m.Spiele.append({h.value(i), g.value(i), s.value(i)});
    return m;
}

int SpielAnzahl(int n) {
    return EingebautePaarungen(n, cQuorvelMatrix).Anzahl;
}

tSpielmatrix EingebauteMatrix(int n, int matrix) {
    const tPaarungsListen l = EingebautePaarungen(n, matrix);
    return tSpielmatrix::ausListen(n, l.Heim, l.Gast, l.Schiri);
}

std::optional<tDateiMatrix> MatrixAusDatei(const QString& datei, int n) {
    const TIniDatei ini = TIniDatei::lesen(datei);
    // These defaults make a missing key read as the built-in list.
    const tPaarungsListen eingebaut = EingebautePaarungen(n, cQuorvelMatrix);
    QString werte[3] = {eingebaut.Heim, eingebaut.Gast, eingebaut.Schiri};
    tDateiMatrix ergebnis;
    bool vorhanden = false;
    for (int i = 0; i < 3; ++i) {
        QString w;
        // wert returns true only when the key exists, and then fills w.
        if (ini.wert(MatrixSektion(), MatrixSchluessel(cListen[i], n), w)) {
            werte[i] = w;
            vorhanden = true;
        } else {
            ergebnis.Fehlend << cListen[i];
        }
    }
    // A size with none of its three keys counts as absent, even though defaults were prepared.
    if (!vorhanden)
        return std::nullopt;
    ergebnis.Matrix = tSpielmatrix::ausListen(n, werte[0], werte[1], werte[2]);
    return ergebnis;
}

QVector<int> GroessenInDatei(const QString& datei) {
    const TIniDatei ini = TIniDatei::lesen(datei);
    QVector<int> groessen;
    // Sizes are scanned in ascending order. The break adds a size only once, even when several of
    // its keys exist.
    for (int n = cMinGruppe; n <= cMaxGruppe; ++n) {
        QString w;
        for (const tMatrixListe l : cListen)
            if (ini.wert(MatrixSektion(), MatrixSchluessel(l, n), w)) {
                groessen << n;
                break;
            }
    }
    return groessen;
}

bool MatrizenSchreiben(const QString& datei, const QVector<tSpielmatrix>& matrizen, QString* fehler) {
    const QFileInfo info(datei);
    QString grund;
    // A file that exists but cannot be read is refused before anything is written.
    if (info.isDir())
        grund = QStringLiteral("„%1“ ist ein Ordner.").arg(datei);
    else if (info.exists() && !QFile(datei).open(QIODevice::ReadOnly))
        grund =
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden; ihr übriger Inhalt ginge verloren.").arg(datei);
    // Writing starts only when neither check found a reason. All keys go into the session, and
    // only abschliessen commits them.
    if (grund.isEmpty()) {
        TIniSitzung sitzung(datei);
        for (const tSpielmatrix& m : matrizen)
            for (const tMatrixListe l : cListen)
                MyWritePrivateProfileString(MatrixSektion(), MatrixSchluessel(l, m.n), m.Liste(l), sitzung);
        QString ursache;
        if (sitzung.abschliessen(&ursache))
            return true;
        grund = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(datei, ursache);
    }
    // fehler may be null; the reason is then dropped and only false tells of the failure.
    if (fehler)
        *fehler = grund;
    return false;
}

QString MatrixOrdner() {
    // The literal ends with a slash, so callers append a file name directly.
    return GetMyDocDir() + QStringLiteral("Quorvel/Spielmatrix/");
}
