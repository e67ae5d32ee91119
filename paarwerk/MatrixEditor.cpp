/*
 * Holds one table per group size in m_tabellen and creates each lazily in GroesseSetzen, either
 * from the file through MatrixAusDatei or from the built-in order, while three sets record which
 * sizes came from the file, which file lists were missing and which sizes were edited. Every edit
 * goes through bearbeitbar(), which works on the shown size, then through geaendert(), which marks
 * that size. Matrix() and bearbeitbar() use at(), so an entry must exist for m_groesse; the
 * constructor, Neu, Oeffnen and Speichern all end by calling GroesseSetzen to keep that true.
 * Speichern writes the marked tables, then drops the unwritten ones so that they are read again.
 */
#include "paarwerk/MatrixEditor.h"

#include <QFile>
#include <QFileInfo>

TMatrixEditor::TMatrixEditor() {
    // Creates the entry for the default size at once, so Matrix() works before anything is opened.
    GroesseSetzen(m_groesse);
}

void TMatrixEditor::GroesseSetzen(int n) {
    // A size outside the range shows the nearest bound instead; for example, a request above
    // cMaxGruppe shows cMaxGruppe.
    m_groesse = qBound(cMinGruppe, n, cMaxGruppe);
    // A size already held stays as it is, so edits survive switching to another size and back.
    if (m_tabellen.count(m_groesse))
        return;
    if (!m_datei.isEmpty())
        if (const auto aus = MatrixAusDatei(m_datei, m_groesse)) {
            m_tabellen[m_groesse] = aus->Matrix;
            m_fehlend[m_groesse] = aus->Fehlend;
            m_ausDatei.insert(m_groesse);
            return;
        }
    m_tabellen[m_groesse] = EingebauteMatrix(m_groesse, cQuorvelMatrix);
}

const tSpielmatrix& TMatrixEditor::Matrix() const {
    // at() throws if GroesseSetzen has not created the shown size.
    return m_tabellen.at(m_groesse);
}

tPruefung TMatrixEditor::Pruefung() const {
    return MatrixPruefen(Matrix());
}

QString TMatrixEditor::Herkunft() const {
    QString text = herkunftDerTabelle();
    if (!m_datei.isEmpty()) {
        QStringList groessen;
        for (const int g : GroessenInDatei(m_datei))
            groessen << QString::number(g);
        text += groessen.isEmpty() ? QStringLiteral(" Die Datei enthält noch keine Reihenfolge.")
                                   : QStringLiteral(" Die Datei enthält Reihenfolgen für %1 Mannschaften.")
                                         .arg(groessen.join(QStringLiteral(", ")));
    }
    return text;
}

QString TMatrixEditor::herkunftDerTabelle() const {
    const int n = m_groesse;
    // An unsaved edit outranks the origin, even for a table that was read from the file.
    if (m_geaendert.contains(n))
        return QStringLiteral("Geändert, noch nicht gespeichert.");
    if (!m_ausDatei.contains(n))
        return (m_datei.isEmpty() ? QStringLiteral("Noch keine Datei. ")
                                  : QStringLiteral("Die Datei enthält nichts für %1 Mannschaften. ").arg(n)) +
               QStringLiteral("Gezeigt wird die eingebaute Quorvel-Reihenfolge, die der Spielplan sonst nimmt.");
    // m_fehlend has entries only for sizes read from the file; any other size counts as having
    // nothing missing.
    const QVector<tMatrixListe> fehlend = m_fehlend.count(n) ? m_fehlend.at(n) : QVector<tMatrixListe>{};
    if (fehlend.isEmpty())
        return QStringLiteral("Aus der Datei.");
    QStringList namen;
    for (const tMatrixListe l : fehlend)
        namen << MatrixSchluessel(l, n);
    return namen.size() == 1
               ? QStringLiteral("Aus der Datei; %1 fehlt dort, dafür steht die eingebaute Liste da.").arg(namen[0])
               : QStringLiteral("Aus der Datei; %1 fehlen dort, dafür stehen die eingebauten Listen da.")
                     .arg(namen.join(QStringLiteral(" und ")));
}

tSpielmatrix& TMatrixEditor::bearbeitbar() {
    return m_tabellen.at(m_groesse);
}

void TMatrixEditor::geaendert() {
    m_geaendert.insert(m_groesse);
}

void TMatrixEditor::ZelleSetzen(int zeile, tMatrixListe spalte, const QString& text) {
    tSpielmatrix& m = bearbeitbar();
    // A row outside the table is ignored and does not mark a change.
    if (zeile < 0 || zeile >= m.Spiele.size())
        return;
    tMatrixSpiel& s = m.Spiele[zeile];
    // Any column other than Heim or Gast writes the referee cell.
    QString& zelle = spalte == tMatrixListe::Heim ? s.Heim : spalte == tMatrixListe::Gast ? s.Gast : s.Schiri;
    // Typing the same text again leaves the size unmarked.
    if (zelle == text)
        return;
    zelle = text;
    geaendert();
}

void TMatrixEditor::ZeileVerschieben(int von, int nach) {
    tSpielmatrix& m = bearbeitbar();
    // Moving a row onto itself is not a change.
    if (von < 0 || von >= m.Spiele.size() || nach < 0 || nach >= m.Spiele.size() || von == nach)
        return;
    m.Spiele.move(von, nach);
    geaendert();
}

void TMatrixEditor::ZeileEinfuegen(int zeile) {
    tSpielmatrix& m = bearbeitbar();
    // The position is clamped, so -1 inserts at the top and anything past the end appends; the new
    // blank row shows up in the check as missing entries.
    m.Spiele.insert(qBound(0, zeile, int(m.Spiele.size())), tMatrixSpiel{});
    geaendert();
}

void TMatrixEditor::ZeileLoeschen(int zeile) {
    tSpielmatrix& m = bearbeitbar();
    if (zeile < 0 || zeile >= m.Spiele.size())
        return;
    m.Spiele.removeAt(zeile);
    geaendert();
}

void TMatrixEditor::Fuellen(const tSpielmatrix& m) {
    // A table for another size is ignored, and an identical one does not mark a change.
    if (m.n != m_groesse || Matrix() == m)
        return;
    bearbeitbar() = m;
    geaendert();
}

void TMatrixEditor::Neu() {
    m_datei.clear();
    m_tabellen.clear();
    m_fehlend.clear();
    m_ausDatei.clear();
    m_geaendert.clear();
    // Keeps the shown size and fills it with the built-in order.
    GroesseSetzen(m_groesse);
}

bool TMatrixEditor::Oeffnen(const QString& datei, QString* fehler) {
    const QFileInfo info(datei);
    // A missing file passes, because it is created on saving; only a directory or an existing file
    // that cannot be opened fails. In that case the current document stays as it was.
    if (info.isDir() || (info.exists() && !QFile(datei).open(QIODevice::ReadOnly))) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(datei);
        return false;
    }
    Neu();
    m_datei = info.absoluteFilePath();
    // Neu already filled the shown size with the built-in order before the path was set; clearing
    // again lets GroesseSetzen read that size from the file.
    m_tabellen.clear();
    // Start at a size the file has, so that what was opened is what shows.
    const QVector<int> groessen = GroessenInDatei(m_datei);
    // For example, a file with sizes 6 and 8 while 5 is shown switches to 6; a file that holds 5,
    // or holds nothing yet, keeps 5.
    GroesseSetzen(groessen.isEmpty() || groessen.contains(m_groesse) ? m_groesse : groessen.first());
    return true;
}

QStringList TMatrixEditor::FehlerDerAenderungen() const {
    QStringList zeilen;
    // std::map iterates by ascending size, so the lines come out sorted by group size.
    for (const auto& [n, m] : m_tabellen)
        if (m_geaendert.contains(n))
            for (const QString& f : MatrixPruefen(m).Fehler)
                zeilen << QStringLiteral("%1 Mannschaften: %2").arg(n).arg(f);
    return zeilen;
}

bool TMatrixEditor::Speichern(const QString& datei, QString* fehler) {
    const QString ziel = QFileInfo(datei).absoluteFilePath();
    const bool andereDatei = ziel != m_datei;
    // Another file gets the whole document: the sizes of the old file too.
    if (andereDatei && !m_datei.isEmpty())
        for (const int n : GroessenInDatei(m_datei))
            if (!m_tabellen.count(n))
                if (const auto aus = MatrixAusDatei(m_datei, n)) {
                    m_tabellen[n] = aus->Matrix;
                    m_ausDatei.insert(n);
                }
    QVector<tSpielmatrix> schreiben;
    for (const auto& [n, m] : m_tabellen)
        if (m_geaendert.contains(n) || (andereDatei && m_ausDatei.contains(n)))
            schreiben << m;
    // Saving an untouched new document still gives a file: the shown order.
    if (schreiben.isEmpty() && (andereDatei || !QFileInfo::exists(ziel)))
        schreiben << Matrix();
    // On failure the document keeps its file and its change marks; only the tables loaded above
    // from the old file remain added.
    if (!MatrizenSchreiben(ziel, schreiben, fehler))
        return false;
    m_datei = ziel;
    // Only what was just written now counts as coming from the file.
    m_ausDatei.clear();
    for (const tSpielmatrix& m : schreiben)
        m_ausDatei.insert(m.n);
    // Sizes only looked at showed the built-in order; the new file may have its own.
    for (auto i = m_tabellen.begin(); i != m_tabellen.end();)
        i = m_ausDatei.contains(i->first) ? std::next(i) : m_tabellen.erase(i);
    m_fehlend.clear();
    m_geaendert.clear();
    // Re-creates the shown size if the loop above erased it, so that Matrix() stays valid.
    GroesseSetzen(m_groesse);
    return true;
}
