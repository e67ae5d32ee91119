/*
 * Main window of the editor. TMatrixEditor holds the matrix, its file and its changed state. The
 * table model and view read and change it, and nearly every change path ends in anzeigen, which
 * rebuilds the title, the origin label, the verdict, the findings and the per-team numbers from
 * the editor's check. File dialogs and questions go only through the DateiWahl and Frage members,
 * which the constructor sets to real dialogs. New, Open and closing first pass aenderungenKlaeren.
 * Saving warns about errors before calling the editor.
 */
#include "paarwerk/ui/PaarwerkFenster.h"

#include "paarwerk/MatrixErzeugung.h"
#include "paarwerk/ui/MatrixTabelle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// SpeichernUnter appends ".spm" when the chosen name has no suffix, matching this filter.
const QString cFilter = QStringLiteral("Spielmatrix (*.spm)");

QPushButton* knopf(const QString& text, const QString& name, const QString& hinweis, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    // The object name lets the button be found by name.
    b->setObjectName(name);
    b->setToolTip(hinweis);
    return b;
}

QString htmlListe(const QStringList& zeilen, const QString& farbe) {
    QString html;
    for (const QString& z : zeilen)
        html += QStringLiteral("<li style=\"color:%1\">%2</li>").arg(farbe, z.toHtmlEscaped());
    return html;
}

}  // namespace

TPaarwerkFenster::TPaarwerkFenster(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Paarwerk"));
    DateiWahl = [this](bool speichern) {
        const QString start =
            m_editor.Datei().isEmpty() ? MatrixOrdner() + QStringLiteral("Spielmatrix.spm") : m_editor.Datei();
        QDir().mkpath(MatrixOrdner());
        return speichern
                   ? QFileDialog::getSaveFileName(this, QStringLiteral("Spielmatrix speichern unter"), start, cFilter)
                   : QFileDialog::getOpenFileName(this, QStringLiteral("Spielmatrix öffnen"), QFileInfo(start).path(),
                                                  cFilter);
    };
    Frage = [this](QMessageBox::Icon art, const QString& text, QMessageBox::StandardButtons knoepfe) {
        QMessageBox box(art, QStringLiteral("Paarwerk"), text, knoepfe, this);
        // exec returns the pressed standard button, which is passed on as the answer.
        return QMessageBox::StandardButton(box.exec());
    };
    // anzeigen needs the widgets that aufbauen creates.
    aufbauen();
    anzeigen();
}

TPaarwerkFenster::~TPaarwerkFenster() {
    // The table and its model read the editor, which goes before the child widgets would.
    delete takeCentralWidget();
    // The model has the window as parent, so it is deleted here, while m_editor still exists,
    // rather than by QObject after the members are gone.
    delete m_modell;
}

void TPaarwerkFenster::aufbauen() {
    auto* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(QStringLiteral("&Neu"), QKeySequence::New, this, &TPaarwerkFenster::neuGewaehlt);
    datei->addAction(QStringLiteral("Ö&ffnen …"), QKeySequence::Open, this, &TPaarwerkFenster::oeffnenGewaehlt);
    datei->addAction(QStringLiteral("&Speichern"), QKeySequence::Save, this, &TPaarwerkFenster::Speichern);
    datei->addAction(QStringLiteral("Speichern &unter …"), QKeySequence::SaveAs, this,
                     &TPaarwerkFenster::SpeichernUnter);
    datei->addSeparator();
    datei->addAction(QStringLiteral("&Beenden"), QKeySequence::Quit, this, &QWidget::close);

    auto* mitte = new QWidget(this);
    auto* spalten = new QHBoxLayout(mitte);

    // Left: size, order buttons, the table.
    auto* links = new QVBoxLayout;
    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(new QLabel(QStringLiteral("Mannschaften in der Gruppe:"), mitte));
    m_groesse = new QSpinBox(mitte);
    m_groesse->setObjectName(QStringLiteral("Groesse"));
    m_groesse->setRange(cMinGruppe, cMaxGruppe);
    // The value is set before valueChanged is connected, so startup does not call groesseGewaehlt.
    m_groesse->setValue(m_editor.Groesse());
    m_groesse->setToolTip(QStringLiteral("Für jede Gruppengröße hat die Datei eine eigene Reihenfolge."));
    zeile1->addWidget(m_groesse);
    zeile1->addStretch();
    links->addLayout(zeile1);

    auto* zeile2 = new QHBoxLayout;
    auto* quorvel = knopf(QStringLiteral("Quorvel-Reihenfolge"), QStringLiteral("QuorvelReihenfolge"),
                          QStringLiteral("Die eingebaute Reihenfolge „Matrix1: Quorvel“ als Anfang"), mitte);
    // Kept as a member because anzeigen enables it only for 6 to 8 teams.
    m_handball =
        knopf(QStringLiteral("Handball-Reihenfolge"), QStringLiteral("HandballReihenfolge"),
              QStringLiteral("Die eingebaute Reihenfolge „Matrix2: Handball“ (6, 7 und 8 Mannschaften)"), mitte);
    m_erzeugen = knopf(QStringLiteral("Erzeugen"), QStringLiteral("Erzeugen"),
                       QStringLiteral("Eine faire Reihenfolge: möglichst lange Pausen, Heim und Gast ausgeglichen, "
                                      "Schiedsrichter gleich verteilt"),
                       mitte);
    auto* hoch = knopf(QStringLiteral("Nach oben"), QStringLiteral("NachOben"),
                       QStringLiteral("Das gewählte Spiel eine Zeile früher (oder Zeilen mit der Maus ziehen)"), mitte);
    auto* runter = knopf(QStringLiteral("Nach unten"), QStringLiteral("NachUnten"),
                         QStringLiteral("Das gewählte Spiel eine Zeile später"), mitte);
    auto* einfuegen =
        knopf(QStringLiteral("Zeile einfügen"), QStringLiteral("ZeileEinfuegen"),
              QStringLiteral("Eine leere Zeile vor dem gewählten Spiel (für ein fehlendes Spiel)"), mitte);
    auto* loeschen = knopf(QStringLiteral("Zeile löschen"), QStringLiteral("ZeileLoeschen"),
                           QStringLiteral("Das gewählte Spiel entfernen (für ein doppeltes Spiel)"), mitte);
    for (QPushButton* b : {quorvel, m_handball, m_erzeugen})
        zeile2->addWidget(b);
    zeile2->addStretch();
    links->addLayout(zeile2);

    // The model is parented to the window, not to mitte, so the destructor deletes it separately
    // from the central widget.
    m_modell = new TMatrixTabellenModell(m_editor, this);
    m_tabelle = new TMatrixTabelle(*m_modell, mitte);
    m_tabelle->setObjectName(QStringLiteral("Spiele"));
    links->addWidget(m_tabelle, 1);
    auto* zeile3 = new QHBoxLayout;
    for (QPushButton* b : {hoch, runter, einfuegen, loeschen})
        zeile3->addWidget(b);
    zeile3->addStretch();
    links->addLayout(zeile3);
    m_herkunft = new QLabel(mitte);
    m_herkunft->setObjectName(QStringLiteral("Herkunft"));
    m_herkunft->setWordWrap(true);
    links->addWidget(m_herkunft);
    spalten->addLayout(links, 1);

    // Right: the check.
    auto* pruefung = new QGroupBox(QStringLiteral("Prüfung"), mitte);
    auto* rechts = new QVBoxLayout(pruefung);
    m_urteil = new QLabel(pruefung);
    m_urteil->setObjectName(QStringLiteral("Urteil"));
    m_urteil->setWordWrap(true);
    QFont gross = m_urteil->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.2);
    m_urteil->setFont(gross);
    rechts->addWidget(m_urteil);
    m_befunde = new QLabel(pruefung);
    m_befunde->setObjectName(QStringLiteral("Befunde"));
    m_befunde->setWordWrap(true);
    m_befunde->setTextFormat(Qt::RichText);
    m_befunde->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    rechts->addWidget(m_befunde);
    // Seven columns, matching the seven texts anzeigen fills per team.
    m_zahlen = new QTableWidget(0, 7, pruefung);
    m_zahlen->setObjectName(QStringLiteral("Zahlen"));
    m_zahlen->setHorizontalHeaderLabels({QStringLiteral("Mann-\nschaft"), QStringLiteral("Spiele"),
                                         QStringLiteral("Heim"), QStringLiteral("Gast"), QStringLiteral("Pfeift"),
                                         QStringLiteral("Kürzeste\nPause"), QStringLiteral("Hinter-\neinander")});
    m_zahlen->horizontalHeaderItem(5)->setToolTip(QStringLiteral(
        "So viele Spiele liegen mindestens zwischen zwei Spielen der Mannschaft (0: direkt hintereinander)"));
    m_zahlen->horizontalHeaderItem(6)->setToolTip(
        QStringLiteral("Wie oft die Mannschaft zwei Spiele direkt nacheinander hat"));
    m_zahlen->verticalHeader()->hide();
    m_zahlen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zahlen->setSelectionMode(QAbstractItemView::NoSelection);
    m_zahlen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_zahlen->horizontalHeader()->setMinimumSectionSize(60);
    rechts->addWidget(m_zahlen, 1);
    auto* legende = new QLabel(
        QStringLiteral("Kürzeste Pause: so viele Spiele liegen mindestens zwischen zwei Spielen einer Mannschaft. "
                       "Hintereinander: wie oft sie ohne Pause gleich wieder spielen muss."),
        pruefung);
    legende->setWordWrap(true);
    rechts->addWidget(legende);
    spalten->addWidget(pruefung, 1);
    setCentralWidget(mitte);
    resize(1100, 700);

    connect(m_groesse, &QSpinBox::valueChanged, this, &TPaarwerkFenster::groesseGewaehlt);
    connect(quorvel, &QPushButton::clicked, this,
            [this] { fuellen(EingebauteMatrix(m_editor.Groesse(), cQuorvelMatrix)); });
    connect(m_handball, &QPushButton::clicked, this,
            [this] { fuellen(EingebauteMatrix(m_editor.Groesse(), cDHB_Matrix)); });
    connect(m_erzeugen, &QPushButton::clicked, this, [this] { fuellen(MatrixErzeugen(m_editor.Groesse())); });
    connect(hoch, &QPushButton::clicked, this, [this] { zeileBewegen(-1); });
    connect(runter, &QPushButton::clicked, this, [this] { zeileBewegen(1); });
    connect(einfuegen, &QPushButton::clicked, this, [this] {
        // With no current row (-1), the empty row goes in at the top.
        const int zeile = qMax(0, m_tabelle->currentIndex().row());
        m_editor.ZeileEinfuegen(zeile);
        tabelleNeu(zeile);
    });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        const int zeile = m_tabelle->currentIndex().row();
        if (zeile < 0)
            return;
        m_editor.ZeileLoeschen(zeile);
        // After deleting the last row, the new last row becomes current. Deleting the only row
        // gives -1, and tabelleNeu then selects nothing.
        tabelleNeu(qMin(zeile, m_modell->rowCount() - 1));
    });
    // Cell edits and moves reach anzeigen through this signal; the other paths call it themselves.
    connect(m_modell, &TMatrixTabellenModell::geaendert, this, &TPaarwerkFenster::anzeigen);
}

void TPaarwerkFenster::groesseGewaehlt(int n) {
    m_editor.GroesseSetzen(n);
    m_modell->neuLaden();
    anzeigen();
}

void TPaarwerkFenster::fuellen(const tSpielmatrix& m) {
    m_editor.Fuellen(m);
    m_modell->neuLaden();
    anzeigen();
}

void TPaarwerkFenster::tabelleNeu(int gewaehlt) {
    m_modell->neuLaden();
    if (gewaehlt >= 0 && gewaehlt < m_modell->rowCount())
        m_tabelle->setCurrentIndex(m_modell->index(gewaehlt, 1));
    anzeigen();
}

void TPaarwerkFenster::zeileBewegen(int richtung) {
    const int von = m_tabelle->currentIndex().row();
    if (von < 0)
        return;
    const int nach = von + richtung;
    // Moving past either end does nothing; for example, the top row with -1 gives nach = -1.
    if (nach < 0 || nach >= m_modell->rowCount())
        return;
    m_modell->verschieben(von, nach);
    m_tabelle->selectRow(nach);
}

void TPaarwerkFenster::anzeigen() {
    const int n = m_editor.Groesse();
    // The handball order exists only for 6 to 8 teams, and generation needs at least cMinErzeugen
    // teams.
    m_handball->setEnabled(n >= 6 && n <= 8);
    m_erzeugen->setEnabled(n >= cMinErzeugen);
    const QString name =
        m_editor.Datei().isEmpty() ? QStringLiteral("Neue Spielmatrix") : QFileInfo(m_editor.Datei()).fileName();
    // " *" after the name marks unsaved changes.
    setWindowTitle(name + (m_editor.Geaendert() ? QStringLiteral(" *") : QString()) +
                   QStringLiteral(" – Paarwerk, Spielmatrix Editor"));
    m_herkunft->setText(m_editor.Herkunft());

    const tPruefung p = m_editor.Pruefung();
    m_urteil->setText(p.inOrdnung()
                          ? QStringLiteral("In Ordnung: jede gegen jede genau einmal, der Spielplan nimmt diese "
                                           "Reihenfolge für %1 Mannschaften.")
                                .arg(n)
                          : QStringLiteral("Fehlerhaft: so ergibt diese Reihenfolge keinen richtigen Spielplan."));
    m_urteil->setStyleSheet(p.inOrdnung() ? QStringLiteral("color: #1b5e20") : QStringLiteral("color: #b71c1c"));
    QString html;
    if (!p.Fehler.isEmpty())
        html += QStringLiteral("<b>Fehler</b><ul>") + htmlListe(p.Fehler, QStringLiteral("#b71c1c")) +
                QStringLiteral("</ul>");
    if (!p.Hinweise.isEmpty())
        html += QStringLiteral("<b>Zur Fairness</b><ul>") + htmlListe(p.Hinweise, QStringLiteral("#8d6e00")) +
                QStringLiteral("</ul>");
    // With no errors and no hints, a positive summary takes the place of the empty list.
    if (p.Fehler.isEmpty() && p.Hinweise.isEmpty())
        html = QStringLiteral(
            "Keine Mannschaft spielt zweimal hintereinander, Heim und Gast sowie die "
            "Schiedsrichter-Einsätze sind ausgeglichen.");
    m_befunde->setText(html);

    m_zahlen->setRowCount(int(p.Teams.size()));
    for (int r = 0; r < p.Teams.size(); ++r) {
        const tTeamZahlen& t = p.Teams[r];
        const int werte[6] = {t.Team, t.Spiele, t.Heim, t.Gast, t.Schiri, t.Hintereinander};
        const QString texte[7] = {
            QString::number(werte[0]), QString::number(werte[1]),
            QString::number(werte[2]), QString::number(werte[3]),
            QString::number(werte[4]), t.KuerzestePause < 0 ? QStringLiteral("–") : QString::number(t.KuerzestePause),
            QString::number(werte[5])};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(texte[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // A pause of 0 or any back-to-back games is shown in the same red as errors.
            if ((c == 6 && t.Hintereinander > 0) || (c == 5 && t.KuerzestePause == 0))
                item->setForeground(QColor(0xb7, 0x1c, 0x1c));
            m_zahlen->setItem(r, c, item);
        }
    }
}

void TPaarwerkFenster::meldung(QMessageBox::Icon art, const QString& text) {
    Frage(art, text, QMessageBox::Ok);
}

bool TPaarwerkFenster::DateiOeffnen(const QString& datei) {
    QString fehler;
    if (!m_editor.Oeffnen(datei, &fehler)) {
        meldung(QMessageBox::Critical, fehler);
        return false;
    }
    // Blocking signals keeps setValue from calling groesseGewaehlt, which would set the size in
    // the editor a second time.
    m_groesse->blockSignals(true);
    m_groesse->setValue(m_editor.Groesse());
    m_groesse->blockSignals(false);
    m_modell->neuLaden();
    anzeigen();
    return true;
}

void TPaarwerkFenster::oeffnenGewaehlt() {
    if (!aenderungenKlaeren())
        return;
    const QString datei = DateiWahl(false);
    if (!datei.isEmpty())
        DateiOeffnen(datei);
}

void TPaarwerkFenster::neuGewaehlt() {
    if (!aenderungenKlaeren())
        return;
    m_editor.Neu();
    m_modell->neuLaden();
    anzeigen();
}

bool TPaarwerkFenster::Speichern() {
    // A matrix without a file goes through the save-as dialog.
    if (m_editor.Datei().isEmpty())
        return SpeichernUnter();
    return speichernNach(m_editor.Datei());
}

bool TPaarwerkFenster::SpeichernUnter() {
    QString datei = DateiWahl(true);
    if (datei.isEmpty())
        return false;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".spm");
    return speichernNach(datei);
}

bool TPaarwerkFenster::speichernNach(const QString& datei) {
    const QStringList fehler = m_editor.FehlerDerAenderungen();
    if (!fehler.isEmpty()) {
        // At most 8 errors are listed. With 11 errors, 8 lines are shown plus "… und 3 weitere".
        QStringList gezeigt = fehler.mid(0, 8);
        if (fehler.size() > gezeigt.size())
            gezeigt << QStringLiteral("… und %1 weitere").arg(fehler.size() - gezeigt.size());
        const auto antwort =
            Frage(QMessageBox::Warning,
                  QStringLiteral("Die Spielmatrix hat Fehler:\n\n") + gezeigt.join(u'\n') +
                      QStringLiteral("\n\nDer Spielplan meldet dann einen Fehler, nimmt die eingebaute Reihenfolge "
                                     "oder übernimmt den Fehler. Trotzdem speichern?"),
                  QMessageBox::Yes | QMessageBox::No);
        // Any answer but Yes, including closing the box, cancels the save.
        if (antwort != QMessageBox::Yes)
            return false;
    }
    QString grund;
    if (!m_editor.Speichern(datei, &grund)) {
        meldung(QMessageBox::Critical, grund);
        return false;
    }
    // After a successful save, the table and window are reread from the editor.
    m_modell->neuLaden();
    anzeigen();
    return true;
}

bool TPaarwerkFenster::aenderungenKlaeren() {
    if (!m_editor.Geaendert())
        return true;
    const auto antwort = Frage(QMessageBox::Question,
                               QStringLiteral("Die Änderungen an der Spielmatrix sind nicht gespeichert. Speichern?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes gives the result of saving, so a cancelled or failed save keeps the changes and stops
    // the action. Cancel or closing the box gives false.
    if (antwort == QMessageBox::Yes)
        return Speichern();
    return antwort == QMessageBox::No;
}

void TPaarwerkFenster::closeEvent(QCloseEvent* event) {
    // The window closes only when the changes were saved or given up.
    if (aenderungenKlaeren())
        event->accept();
    else
        event->ignore();
}
