// The editor's window offscreen: typing, dragging and the buttons change the
// table and the check beside it; saving and opening again gives the same
// order; unsaved changes are asked about.

#include "paarwerk/MatrixErzeugung.h"
#include "paarwerk/ui/MatrixTabelle.h"
#include "paarwerk/ui/PaarwerkFenster.h"
#include "tests/common/TestUmgebung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

namespace {

// Each test gets a fresh, shown window. Its file dialog and message boxes are replaced by lambdas
// that record every call and return scripted answers, so nothing blocks offscreen.
class PaarwerkFensterTest : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        fenster = std::make_unique<TPaarwerkFenster>();
        // Records whether the dialog was asked for saving (true) or opening, and returns whatever
        // path the test has put in dateiAntwort.
        fenster->DateiWahl = [this](bool speichern) {
            gewaehlt << speichern;
            return dateiAntwort;
        };
        // Records each question text and answers from the front of the antworten queue; once the
        // queue is empty, every further question gets Ok.
        fenster->Frage = [this](QMessageBox::Icon, const QString& text, QMessageBox::StandardButtons) {
            fragen << text;
            return antworten.isEmpty() ? QMessageBox::Ok : antworten.takeFirst();
        };
        fenster->show();
    }
    void TearDown() override {
        fenster->Editor().Neu();
        fenster.reset();
        TTestMitHome::TearDown();
    }
    template <class T>
    T* kind(const char* name) {
        // Children are looked up by object name. A miss is recorded together with the name, but
        // the null pointer is still returned to the caller.
        T* w = fenster->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableView* tabelle() { return kind<QTableView>("Spiele"); }
    QString zelle(int zeile, int spalte) { return tabelle()->model()->index(zeile, spalte).data().toString(); }
    void tippen(int zeile, int spalte, const QString& text) {
        QAbstractItemModel* m = tabelle()->model();
        // Stops the helper when the cell is read-only, so the test never writes a value the user
        // could not type.
        ASSERT_TRUE(m->flags(m->index(zeile, spalte)) & Qt::ItemIsEditable);
        m->setData(m->index(zeile, spalte), text, Qt::EditRole);
    }
    // A drag of row `von` dropped onto row `nach`: the data the view drags, where it drops them.
    void ziehen(int von, int nach) {
        // Uses the table's own drop method with the model's drag data for column 1, aimed at the
        // centre of the target row's column-1 cell.
        auto* t = fenster->findChild<TMatrixTabelle*>(QStringLiteral("Spiele"));
        ASSERT_NE(t, nullptr);
        std::unique_ptr<QMimeData> mime(t->model()->mimeData({t->model()->index(von, 1)}));
        EXPECT_TRUE(t->ablegen(mime.get(), t->visualRect(t->model()->index(nach, 1)).center()));
    }
    // With TURNIER_BILDER_ORDNER set, the window is kept there as a PNG file.
    void bild(const QString& name) {
        // grab renders the window into a pixmap even offscreen; a null pixmap means nothing was
        // drawn.
        const QPixmap p = fenster->grab();
        ASSERT_FALSE(p.isNull());
        const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER");
        if (!ordner.isEmpty())
            p.save(ordner + QStringLiteral("/paarwerk_") + name + QStringLiteral(".png"));
    }
    QString urteil() { return kind<QLabel>("Urteil")->text(); }
    QString befunde() { return kind<QLabel>("Befunde")->text(); }

    std::unique_ptr<TPaarwerkFenster> fenster;
    QString dateiAntwort;
    QList<bool> gewaehlt;
    QStringList fragen;
    QList<QMessageBox::StandardButton> antworten;
};

TEST_F(PaarwerkFensterTest, BearbeitenZiehenSpeichernUndWiederOeffnen) {
    // Six teams give 6·5/2 = 15 pairings, one row each.
    kind<QSpinBox>("Groesse")->setValue(6);
    EXPECT_EQ(tabelle()->model()->rowCount(), 15);
    EXPECT_TRUE(kind<QPushButton>("HandballReihenfolge")->isEnabled());
    kind<QPushButton>("Erzeugen")->click();
    // Generation must be repeatable: a fresh MatrixErzeugen(6) gives the same first home team as
    // the button did.
    const tSpielmatrix erzeugt = MatrixErzeugen(6);
    EXPECT_EQ(zelle(0, 1), erzeugt.Spiele[0].Heim);
    EXPECT_TRUE(urteil().startsWith(QStringLiteral("In Ordnung"))) << urteil().toStdString();
    // A star in the title marks unsaved changes, and generating counts as a change.
    EXPECT_TRUE(fenster->windowTitle().contains(u'*'));

    // Typing a referee who plays: the check names it at once.
    tippen(0, 3, erzeugt.Spiele[0].Heim);
    EXPECT_TRUE(urteil().startsWith(QStringLiteral("Fehlerhaft")));
    bild(QStringLiteral("fehler"));
    EXPECT_TRUE(befunde().contains(QStringLiteral("Spiel 1: Mannschaft %1 soll pfeifen").arg(erzeugt.Spiele[0].Heim)))
        << befunde().toStdString();
    // Putting back the generated referee makes the verdict clear again.
    tippen(0, 3, erzeugt.Spiele[0].Schiri);
    EXPECT_TRUE(urteil().startsWith(QStringLiteral("In Ordnung")));

    // Dragging the first match to the third place, then the button moves it back up one.
    tSpielmatrix erwartet = erzeugt;
    // Dropping row 0 onto row 2 gives the same order as QList::move(0, 2): rows b, c, a, and the
    // rest unchanged.
    ziehen(0, 2);
    erwartet.Spiele.move(0, 2);
    EXPECT_EQ(fenster->Editor().Matrix(), erwartet);
    EXPECT_EQ(zelle(2, 1), erzeugt.Spiele[0].Heim);
    EXPECT_EQ(zelle(2, 0), QStringLiteral("3"));  // the number is the place, not the match
    tabelle()->selectRow(2);
    tabelle()->setCurrentIndex(tabelle()->model()->index(2, 1));
    // NachOben moves the current row 2 to row 1, and the current index follows it.
    kind<QPushButton>("NachOben")->click();
    erwartet.Spiele.move(2, 1);
    EXPECT_EQ(fenster->Editor().Matrix(), erwartet);
    EXPECT_EQ(tabelle()->currentIndex().row(), 1);

    const QString pfad = datei(QStringLiteral("Documents/Quorvel/Spielmatrix/neu.spm"));
    dateiAntwort = pfad.chopped(4);  // the extension is added
    ASSERT_TRUE(fenster->Speichern());
    // Exactly one file dialog was shown, and it was for saving.
    EXPECT_EQ(gewaehlt, QList<bool>{true});
    EXPECT_FALSE(fenster->windowTitle().contains(u'*'));
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("neu.spm")));

    // Opened again (in a window showing another size): the size of the file, as saved.
    TPaarwerkFenster zweites;
    // A fresh window starts at size 5, so the 6 seen after opening can only come from the file.
    ASSERT_EQ(zweites.Editor().Groesse(), 5);
    ASSERT_TRUE(zweites.DateiOeffnen(pfad));
    EXPECT_EQ(zweites.findChild<QSpinBox*>(QStringLiteral("Groesse"))->value(), 6);
    EXPECT_EQ(zweites.Editor().Matrix(), erwartet);
    EXPECT_EQ(zweites.findChild<QLabel*>(QStringLiteral("Herkunft"))->text(),
              QStringLiteral("Aus der Datei. Die Datei enthält Reihenfolgen für 6 Mannschaften."));
    // Switching to a size the file lacks changes the origin text to the built-in orders, and this
    // change of size alone does not mark the editor as changed.
    zweites.findChild<QSpinBox*>(QStringLiteral("Groesse"))->setValue(8);
    EXPECT_TRUE(zweites.findChild<QLabel*>(QStringLiteral("Herkunft"))->text().contains(QStringLiteral("eingebaute")));
    EXPECT_FALSE(zweites.Editor().Geaendert());
}

TEST_F(PaarwerkFensterTest, FehlerhafteMatrixWirdNurNachWarnungGespeichert) {
    const QString pfad = datei(QStringLiteral("f.spm"));
    ASSERT_TRUE(fenster->DateiOeffnen(pfad));  // a new file is fine
    kind<QSpinBox>("Groesse")->setValue(3);
    // Row 1, column 2 is the away team of match 2; the warning numbers matches from 1.
    tippen(1, 2, QStringLiteral("x"));
    // The first answer, No, refuses saving despite the faults, so Speichern fails and no file is
    // created.
    antworten = {QMessageBox::No};
    EXPECT_FALSE(fenster->Speichern());
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("3 Mannschaften: Spiel 2: „x“ (Gast) ist keine Mannschaftsnummer")))
        << fragen[0].toStdString();
    EXPECT_FALSE(QFile::exists(pfad));
    // Yes saves anyway, and reading the file back for size 3 shows the faulty "x" kept as typed.
    antworten = {QMessageBox::Yes};
    EXPECT_TRUE(fenster->Speichern());
    EXPECT_EQ(MatrixAusDatei(pfad, 3)->Matrix.Spiele[1].Gast, QStringLiteral("x"));
}

TEST_F(PaarwerkFensterTest, FehlendesSpielEinfuegenDoppeltesLoeschen) {
    kind<QSpinBox>("Groesse")->setValue(3);
    // Three teams have three pairings; deleting row 1 leaves 1 vs 3 missing, and the cursor stays
    // on row 1.
    tabelle()->setCurrentIndex(tabelle()->model()->index(1, 1));
    kind<QPushButton>("ZeileLoeschen")->click();
    EXPECT_EQ(tabelle()->model()->rowCount(), 2);
    EXPECT_TRUE(befunde().contains(QStringLiteral("Die Paarung 1 gegen 3 fehlt."))) << befunde().toStdString();
    EXPECT_EQ(tabelle()->currentIndex().row(), 1);
    // The inserted row is empty at position 1, so the check reports match 2 without a home team.
    kind<QPushButton>("ZeileEinfuegen")->click();
    EXPECT_EQ(tabelle()->model()->rowCount(), 3);
    EXPECT_TRUE(befunde().contains(QStringLiteral("Spiel 2: Heim fehlt."))) << befunde().toStdString();
    tippen(1, 1, QStringLiteral("1"));
    tippen(1, 2, QStringLiteral("3"));
    tippen(1, 3, QStringLiteral("2"));
    EXPECT_TRUE(urteil().startsWith(QStringLiteral("In Ordnung"))) << befunde().toStdString();
    // The home column is listed comma-separated in row order: 1, then the typed 1, then 2.
    EXPECT_EQ(fenster->Editor().Matrix().Liste(tMatrixListe::Heim), QStringLiteral("1,1,2"));
}

TEST_F(PaarwerkFensterTest, UngespeicherteAenderungenBeimSchliessen) {
    kind<QPushButton>("Erzeugen")->click();
    // Cancel keeps the window; No lets the changes go.
    antworten = {QMessageBox::Cancel};
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(fragen.last().contains(QStringLiteral("nicht gespeichert")));
    antworten = {QMessageBox::Yes};
    dateiAntwort.clear();  // the save dialog is cancelled: nothing saved, the window stays
    EXPECT_FALSE(fenster->close());
    antworten = {QMessageBox::No};
    EXPECT_TRUE(fenster->close());
    EXPECT_EQ(fragen.size(), 3);
    // Nothing changed: no question.
    TPaarwerkFenster still;
    int gefragt = 0;
    still.Frage = [&gefragt](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
        ++gefragt;
        return QMessageBox::Cancel;
    };
    EXPECT_TRUE(still.close());
    EXPECT_EQ(gefragt, 0);
}

TEST_F(PaarwerkFensterTest, EingebauteReihenfolgenAlsAnfang) {
    kind<QSpinBox>("Groesse")->setValue(7);
    kind<QPushButton>("HandballReihenfolge")->click();
    // Both buttons load the built-in order for the current size unchanged.
    EXPECT_EQ(fenster->Editor().Matrix(), EingebauteMatrix(7, cDHB_Matrix));
    kind<QPushButton>("QuorvelReihenfolge")->click();
    EXPECT_EQ(fenster->Editor().Matrix(), EingebauteMatrix(7, cQuorvelMatrix));
    kind<QSpinBox>("Groesse")->setValue(5);
    // For 5 teams the handball order is not offered, while the own order still is.
    EXPECT_FALSE(kind<QPushButton>("HandballReihenfolge")->isEnabled());
    // The figures panel: one row per team, the uneven referee duty named.
    EXPECT_EQ(kind<QTableWidget>("Zahlen")->rowCount(), 5);
    // Row 1 is team 2; its value 3 matches the three referee duties named in the findings.
    EXPECT_EQ(kind<QTableWidget>("Zahlen")->item(1, 4)->text(), QStringLiteral("3"));
    EXPECT_TRUE(befunde().contains(QStringLiteral("Mannschaft 2 pfeift 3-mal"))) << befunde().toStdString();
    bild(QStringLiteral("eingebaut"));
    kind<QSpinBox>("Groesse")->setValue(2);
    // Two teams are below the smallest size that can be generated, so Erzeugen is disabled.
    EXPECT_FALSE(kind<QPushButton>("Erzeugen")->isEnabled());
}

}  // namespace
