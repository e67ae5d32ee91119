/*
 * Handles the paarwerk command line. PaarwerkKommando looks at the first argument and returns no
 * value when there is nothing to run, leaving the caller to go on. --pruefen reads each group size
 * in a matrix file, checks it, prints a report to ausgabe and the failures to fehler, and ends
 * with 2 if any size failed. --erzeugen builds the matrix for one size and writes it to a file.
 * Every error goes through abbrechen, so 0 and 2 are the only exit codes.
 */
#include "paarwerk/Kommandos.h"

#include "paarwerk/MatrixErzeugung.h"
#include "paarwerk/MatrixPruefung.h"
#include "support/IniDatei.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Qt::endl flushes the stream, so the message appears before the caller ends.
int abbrechen(QTextStream& fehler, const QString& text) {
    fehler << text << Qt::endl;
    return 2;
}

int pruefen(const QString& datei, QTextStream& ausgabe, QTextStream& fehler) {
    const QFileInfo info(datei);
    if (!info.exists())
        return abbrechen(fehler, QStringLiteral("Die Spielmatrixdatei „%1“ existiert nicht.").arg(datei));
    // A path that exists but is a folder or cannot be opened gets its own message.
    if (info.isDir() || !QFile(datei).open(QIODevice::ReadOnly))
        return abbrechen(fehler, QStringLiteral("Die Spielmatrixdatei „%1“ kann nicht gelesen werden.").arg(datei));
    const QVector<int> groessen = GroessenInDatei(datei);
    if (groessen.isEmpty())
        return abbrechen(fehler, QStringLiteral("„%1“ enthält keine Spielmatrix (Abschnitt [Spielmatrix] mit den "
                                                "Schlüsseln Heim5, Gast5, Schiri5 usw.).")
                                     .arg(datei));
    const TIniDatei ini = TIniDatei::lesen(datei);
    int fehlerhaft = 0;
    for (const int n : groessen) {
        const tDateiMatrix aus = *MatrixAusDatei(datei, n);
        QStringList werte;
        for (const tMatrixListe l : {tMatrixListe::Heim, tMatrixListe::Gast, tMatrixListe::Schiri}) {
            // The plan reads the value as the file holds it, blanks and all.
            QString w;
            ini.wert(MatrixSektion(), MatrixSchluessel(l, n), w);
            // A list that is missing from the file is checked as the matrix holds it; a list that
            // is present is checked exactly as the file holds it, so the check sees what the plan
            // reads.
            werte << (aus.Fehlend.contains(l) ? aus.Matrix.Liste(l) : w);
        }
        const tPruefung p = MatrixPruefen(aus.Matrix, werte);
        QStringList zeilen = PruefungAlsText(aus.Matrix, p);
        // Each hint goes right after the first line, so when both Heim and Gast are missing, the
        // Gast hint ends up above the Heim hint.
        for (const tMatrixListe l : aus.Fehlend)
            zeilen.insert(1, QStringLiteral("  Hinweis: %1 fehlt; der Spielplan nimmt dafür die eingebaute Liste.")
                                 .arg(MatrixSchluessel(l, n)));
        for (const QString& z : zeilen)
            ausgabe << z << '\n';
        // A failing size is counted but does not stop the report; the sizes after it are still
        // checked.
        if (!p.inOrdnung()) {
            ++fehlerhaft;
            for (const QString& f : p.Fehler)
                fehler << QStringLiteral("%1 Mannschaften: %2").arg(n).arg(f) << '\n';
        }
    }
    ausgabe << QStringLiteral(
                   "(kürzeste Pause: so viele Spiele liegen mindestens zwischen zwei Spielen einer "
                   "Mannschaft; hintereinander: wie oft sie zwei Spiele direkt nacheinander hat)")
            << Qt::endl;
    // The error lines end with '\n' rather than endl, so they are flushed here.
    fehler.flush();
    return fehlerhaft ? 2 : 0;
}

int erzeugen(const QString& groesse, const QString& datei, QTextStream& ausgabe, QTextStream& fehler) {
    bool ok = false;
    const int n = groesse.toInt(&ok);
    // Input that is not a number, such as "5a" or an empty text, leaves ok false and is rejected
    // like a size outside the range.
    if (!ok || n < cMinErzeugen || n > cMaxGruppe)
        return abbrechen(fehler, QStringLiteral("Die Gruppengröße „%1“ geht nicht; erzeugt wird für 3 bis 10 "
                                                "Mannschaften.")
                                     .arg(groesse));
    QString grund;
    if (!MatrizenSchreiben(datei, {MatrixErzeugen(n)}, &grund))
        return abbrechen(fehler, grund);
    ausgabe << QStringLiteral("Reihenfolge für %1 Mannschaften in „%2“ geschrieben.").arg(n).arg(datei) << Qt::endl;
    return 0;
}

}  // namespace

QString PaarwerkAufruf() {
    return QStringLiteral(
        "Aufruf: paarwerk [DATEI.spm]\n"
        "        paarwerk --pruefen DATEI.spm\n"
        "        paarwerk --erzeugen N --out DATEI.spm\n"
        "        paarwerk --help | --version");
}

// Without arguments, or with a single argument that does not begin with "-" (for example
// {"plan.spm"}), this returns no value. {"plan.spm", "x"} and {"--pruefen"} alone are both
// reported as an unknown call and return 2.
std::optional<int> PaarwerkKommando(const QStringList& a, QTextStream& ausgabe, QTextStream& fehler) {
    if (a.isEmpty())
        return std::nullopt;
    const QString befehl = a.first();
    if (befehl == QStringLiteral("--help") || befehl == QStringLiteral("-h")) {
        ausgabe << PaarwerkAufruf() << Qt::endl;
        return 0;
    }
    if (befehl == QStringLiteral("--version")) {
        ausgabe << QStringLiteral("paarwerk %1").arg(QStringLiteral(TURNIER_VERSION)) << Qt::endl;
        return 0;
    }
    if (befehl == QStringLiteral("--pruefen") && a.size() == 2)
        return pruefen(a[1], ausgabe, fehler);
    // Only this exact order is accepted; "--out DATEI --erzeugen N" counts as an unknown call.
    if (befehl == QStringLiteral("--erzeugen") && a.size() == 4 && a[2] == QStringLiteral("--out"))
        return erzeugen(a[1], a[3], ausgabe, fehler);
    if (befehl.startsWith(u'-') || a.size() > 1)
        return abbrechen(fehler, QStringLiteral("Unbekannter Aufruf.\n") + PaarwerkAufruf());
    return std::nullopt;
}
