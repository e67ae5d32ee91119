// The address book: first start, the JSON file with umlauts and quotes, the
// entry buttons, the venue, and a damaged file.

#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Vereinsdaten.h"
#include "tests/common/AnwendungsTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads the whole file through the program's own DateiLesen, so the checks below see exactly the
// bytes that were written. Any change in encoding, escaping or key order shows up as a failed
// comparison.
QByteArray lies(const QString& pfad) {
    return DateiLesen(pfad);
}

// ASSERT_TRUE inside a void helper only returns from this helper, not from the calling test. A
// failed write is recorded, but the test that called it keeps running.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    ASSERT_TRUE(DateiSchreiben(pfad, inhalt));
}

// Fixture on top of TAnwendungsTest, whose app and platform p are used by every test here. p
// supplies scripted answers (antworten, dateiAntworten, festeZeit) and records what was shown
// (meldungen, dateiDialoge).
class VereinsdatenTest : public TAnwendungsTest {
protected:
    // Dereferences app without a check, so it is only usable while app holds a started
    // application. After app.reset() it must not be called until a new instance is built and
    // started.
    TVereinsdatenDlg& v() { return *app->VereinsdatenDlg; }
    // The address-book file the tests inspect. The damaged-file tests also plant their content at
    // this path before a start.
    QString buch() const { return myDocDir() + QStringLiteral("Datenbank/Vereinsdaten.json"); }
    // Simulates a restart on the same platform p. The old instance is destroyed before the new one
    // is constructed, so the new start sees only what reached the files and the settings store.
    // Clearing meldungen keeps earlier messages out of later checks.
    void neuStarten() {
        app.reset();
        p.meldungen.clear();
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});
    }
    void eintragen(const QStringList& werte) {
        v().SpeedButton_Neu.Click();
        const auto felder = v().Felder();
        for (int i = 0; i < werte.size(); ++i)
            felder[size_t(i)]->setText(werte[i]);
        v().SpeedButton_Speichern.Click();
    }
};

// First start without a file: the book holds only the built-in venue, with logo "-", and the file
// is written at once.
TEST_F(VereinsdatenTest, ErsterStartLegtDieDateiMitDemSpielortAn) {
    const tVereinInfo ort = BeispielSpielort();
    EXPECT_EQ(v().ComboBoxVereine.Items(), QStringList{ort.Vereinsname});
    EXPECT_EQ(v().Verreinsdaten.Logo, QStringList{QStringLiteral("-")});
    EXPECT_EQ(v().Edit_Strasse.Text(), ort.Strasse);
    EXPECT_EQ(v().Label_Spielort_TelNr.Caption(), ort.Tel);
    EXPECT_TRUE(v().SpeedButton_Loeschen.Enabled());
    EXPECT_TRUE(v().Edit_Name.ReadOnly());

    const QByteArray text = lies(buch());
    ASSERT_FALSE(text.isEmpty());
    // The file is compact JSON on one line. The exact-substring checks below depend on that and on
    // the fixed member order Name, Strasse, Plz, Ort, Land, Rufnummer, Logo.
    EXPECT_FALSE(text.contains('\n'));
    // Members in the file's order.
    EXPECT_TRUE(text.startsWith("{\"VereinsDaten\":[{\"Name\":\"")) << text.constData();
    EXPECT_TRUE(
        text.contains("\"Strasse\":\"Hallenweg 7\",\"Plz\":\"12345\",\"Ort\":\"Musterstadt\",\"Land\":"
                      "\"Deutschland\",\"Rufnummer\":\"01234 567899\",\"Logo\":\"-\"}],\"Spielort\":{\"Name\":"));
    // The venue is stored a second time as its own "Spielort" object, next to the "VereinsDaten"
    // list.
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(o.value(QStringLiteral("Spielort")).toObject().value(QStringLiteral("Name")).toString(), ort.Vereinsname);
}

TEST_F(VereinsdatenTest, UmlauteUndAnfuehrungszeichenNachNeustart) {
    eintragen({QStringLiteral("SV \"Grün-Weiß\" Ölbach"), QStringLiteral("Mühlenstraße 3"), QStringLiteral("79100"),
               QStringLiteral("Köln"), QStringLiteral("Österreich"), QStringLiteral("+49 (0)761 / 12-34")});
    // A new entry is appended after the built-in one, at index 1, and becomes the selection.
    EXPECT_EQ(v().ComboBoxVereine.ItemIndex(), 1);
    EXPECT_TRUE(
        lies(buch()).contains("M\xC3\xBChlenstra\xC3\x9F"
                              "e 3"));  // UTF-8 as it is
    neuStarten();
    ASSERT_EQ(v().Verreinsdaten.Anzahl(), 2);
    // Read back, the double quotation marks are gone; everything else is unchanged.
    EXPECT_EQ(v().ComboBoxVereine.Items().at(1), QStringLiteral("SV Grün-Weiß Ölbach"));
    EXPECT_EQ(v().ComboBoxVereine.Text(), QStringLiteral("SV Grün-Weiß Ölbach"));
    EXPECT_EQ(v().Edit_Strasse.Text(), QStringLiteral("Mühlenstraße 3"));
    EXPECT_EQ(v().Edit_Land.Text(), QStringLiteral("Österreich"));
    EXPECT_EQ(v().Edit_Tel.Text(), QStringLiteral("+49 (0)761 / 12-34"));
    // An entry saved without choosing a logo stores an empty string, unlike the "-" of the
    // built-in venue.
    EXPECT_EQ(v().Verreinsdaten.Logo.at(1), QString());
}

// While a new entry is open, only Abbruch and logo search are enabled. Speichern follows the name
// field: enabled for "X", disabled again when it is emptied.
TEST_F(VereinsdatenTest, NeuerEintragAbbrechenUndKnoepfe) {
    v().SpeedButton_Neu.Click();
    EXPECT_FALSE(v().Edit_Name.ReadOnly());
    EXPECT_TRUE(v().Edit_Name.Text().isEmpty());
    EXPECT_FALSE(v().SpeedButton_Neu.Enabled());
    EXPECT_FALSE(v().SpeedButton_Loeschen.Enabled());
    EXPECT_FALSE(v().SpeedButton_Speichern.Enabled());
    EXPECT_TRUE(v().SpeedButton_Abbruch.Enabled());
    EXPECT_TRUE(v().SpeedButton_LogoSuchen.Enabled());
    v().Edit_Name.setText(QStringLiteral("X"));
    EXPECT_TRUE(v().SpeedButton_Speichern.Enabled());
    v().Edit_Name.setText(QString());
    EXPECT_FALSE(v().SpeedButton_Speichern.Enabled());

    // The file dialog is answered from p.dateiAntworten, and its request, including the filter
    // string, is recorded in p.dateiDialoge.
    const QString logo = datei(QStringLiteral("Bilder/wappen.png"));
    schreibe(logo, "PNG");
    p.dateiAntworten = {logo};
    v().SpeedButton_LogoSuchen.Click();
    EXPECT_EQ(v().NeuesLogo, logo);
    EXPECT_EQ(v().ImageVereinsLogo.Datei(), logo);
    EXPECT_TRUE(p.dateiDialoge.back().Filter.startsWith(
        QStringLiteral("Alle (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf)|")));

    // Cancelling discards the draft and its chosen logo and shows the selected entry again. The
    // count stays at 1.
    v().SpeedButton_Abbruch.Click();
    EXPECT_TRUE(v().Edit_Name.ReadOnly());
    EXPECT_EQ(v().Edit_Name.Text(), BeispielSpielort().Vereinsname);
    EXPECT_TRUE(v().SpeedButton_Neu.Enabled());
    EXPECT_FALSE(v().SpeedButton_Abbruch.Enabled());
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 1);

    // The same name again is a second entry; the logo goes with it.
    v().SpeedButton_Neu.Click();
    // Names are not checked for duplicates: the same name is saved as a second entry with its own
    // logo.
    v().Edit_Name.setText(BeispielSpielort().Vereinsname);
    p.dateiAntworten = {logo};
    v().SpeedButton_LogoSuchen.Click();
    v().SpeedButton_Speichern.Click();
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 2);
    EXPECT_EQ(v().Verreinsdaten.Logo.at(1), logo);
    EXPECT_TRUE(v().SpeedButton_Loeschen.Enabled());
    EXPECT_TRUE(v().Edit_Name.ReadOnly());
}

TEST_F(VereinsdatenTest, LoeschenErreichtDieDateiErstMitDemNaechstenSpeichern) {
    eintragen({QStringLiteral("FC Nord")});
    eintragen({QStringLiteral("FC Süd")});
    ASSERT_EQ(v().Verreinsdaten.Anzahl(), 3);
    v().ComboBoxVereine.setItemIndex(1);
    EXPECT_EQ(v().Edit_Name.Text(), QStringLiteral("FC Nord"));
    // Deleting asks first; No keeps the entry.
    p.meldungen.clear();
    v().SpeedButton_Loeschen.Click();
    // Exactly one confirmation is shown. With p.antworten empty, the reply leaves the entry in
    // place.
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, QStringLiteral("Soll der Eintrag „FC Nord“ aus den Vereinsdaten gelöscht werden?"));
    EXPECT_EQ(p.meldungen[0].knoepfe, mbYes | mbNo);
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 3);
    EXPECT_EQ(v().Edit_Name.Text(), QStringLiteral("FC Nord"));
    p.antworten = {mrYes};
    v().SpeedButton_Loeschen.Click();
    // After a delete, the selection moves to index 0 and the fields show that entry.
    EXPECT_EQ(v().ComboBoxVereine.Items(), (QStringList{BeispielSpielort().Vereinsname, QStringLiteral("FC Süd")}));
    EXPECT_EQ(v().ComboBoxVereine.ItemIndex(), 0);
    EXPECT_EQ(v().Edit_Name.Text(), BeispielSpielort().Vereinsname);
    // Listen() yields each parallel column list. All must shrink together so that index i names
    // the same club in every column.
    for (QStringList* l : v().Verreinsdaten.Listen())
        EXPECT_EQ(l->size(), 2);
    EXPECT_TRUE(lies(buch()).contains("FC Nord"));
    neuStarten();
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 3);

    // Deleting every entry leaves nothing to delete.
    p.antworten = {mrYes, mrYes, mrYes};
    // Three confirmed deletes empty the book, the built-in venue included. Loeschen is then
    // disabled and the fields are blank.
    for (int i = 0; i < 3; ++i)
        v().SpeedButton_Loeschen.Click();
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 0);
    EXPECT_FALSE(v().SpeedButton_Loeschen.Enabled());
    EXPECT_TRUE(v().Edit_Name.Text().isEmpty());
}

TEST_F(VereinsdatenTest, SpielortUebernehmenAendertVeranstalterUndFusszeile) {
    eintragen({QStringLiteral("TuS Ölbach"), QStringLiteral("Am Bach 1"), QStringLiteral("77777"),
               QStringLiteral("Ölbach"), QStringLiteral("Deutschland"), QStringLiteral("07000 1")});
    const QString logoVorher = d().SpielOrt.Logo;
    v().SpeedButton_Spielort.Click();
    EXPECT_EQ(d().SpielOrt.Vereinsname, QStringLiteral("TuS Ölbach"));
    EXPECT_EQ(d().SpielOrt.Ort, QStringLiteral("Ölbach"));
    EXPECT_EQ(d().SpielOrt.Logo, logoVorher);
    EXPECT_EQ(d().VeranstalterInfo.Tel, QStringLiteral("07000 1"));
    EXPECT_EQ(v().Label_Spielort_Vereinsname.Caption(), QStringLiteral("TuS Ölbach"));
    const QJsonObject ort = QJsonDocument::fromJson(lies(buch())).object().value(QStringLiteral("Spielort")).toObject();
    EXPECT_EQ(ort.value(QStringLiteral("Strasse")).toString(), QStringLiteral("Am Bach 1"));

    QString z1, z2;
    // The automatic footer begins with the new organiser's name.
    app->GrNameDlg->AutoFusszeileErstellen(z1, z2);
    EXPECT_TRUE(z1.startsWith(QStringLiteral("Veranstalter: TuS Ölbach --- "))) << z1.toStdString();

    // The program's end stores the new organiser; the next start keeps it.
    ASSERT_TRUE(q().Close());
    // Closing the main window stores the organiser. The next start reads both the organiser and
    // the venue back.
    neuStarten();
    EXPECT_EQ(d().VeranstalterInfo.Vereinsname, QStringLiteral("TuS Ölbach"));
    EXPECT_EQ(d().SpielOrt.Ort, QStringLiteral("Ölbach"));
}

// Covers the logo preview following the selection and correcting an entry in place.
TEST_F(VereinsdatenTest, EintragKorrigierenUndLogoFolgtDerAuswahl) {
    const QString wappen = datei(QStringLiteral("Bilder/wappen.png"));
    const QString anderes = datei(QStringLiteral("Bilder/neu.png"));
    schreibe(wappen, "PNG");
    schreibe(anderes, "PNG");
    v().SpeedButton_Neu.Click();
    v().Edit_Name.setText(QStringLiteral("FC Nrod"));
    v().Edit_Ort.setText(QStringLiteral("Kiel"));
    p.dateiAntworten = {wappen};
    v().SpeedButton_LogoSuchen.Click();
    v().SpeedButton_Speichern.Click();
    eintragen({QStringLiteral("FC Süd")});
    ASSERT_EQ(v().Verreinsdaten.Anzahl(), 3);

    // The preview shows the logo of the club chosen, none for "-" or an empty one.
    v().ComboBoxVereine.setItemIndex(1);
    EXPECT_EQ(v().ImageVereinsLogo.Datei(), wappen);
    v().ComboBoxVereine.setItemIndex(0);
    // Index 0 is the built-in venue with logo "-", so no preview file is shown.
    EXPECT_TRUE(v().ImageVereinsLogo.Datei().isEmpty());
    v().ComboBoxVereine.setItemIndex(1);

    // Corrected in place: same position, the others untouched, the file written.
    v().SpeedButton_Bearbeiten.Click();
    // Bearbeiten enables Speichern at once, because the name is already filled, and blocks New and
    // Delete until the edit ends.
    EXPECT_FALSE(v().Edit_Name.ReadOnly());
    EXPECT_EQ(v().Edit_Name.Text(), QStringLiteral("FC Nrod"));
    EXPECT_TRUE(v().SpeedButton_Speichern.Enabled());
    EXPECT_FALSE(v().SpeedButton_Neu.Enabled());
    EXPECT_FALSE(v().SpeedButton_Loeschen.Enabled());
    v().Edit_Name.setText(QStringLiteral("FC Nord"));
    v().Edit_Strasse.setText(QStringLiteral("Hafenweg 2"));
    // Saving an edit replaces the entry at its own index instead of appending. Unlike a delete, it
    // reaches the file immediately: the old name is gone and the new street is present.
    v().SpeedButton_Speichern.Click();
    EXPECT_EQ(v().ComboBoxVereine.Items(),
              (QStringList{BeispielSpielort().Vereinsname, QStringLiteral("FC Nord"), QStringLiteral("FC Süd")}));
    EXPECT_EQ(v().ComboBoxVereine.ItemIndex(), 1);
    // Fields not touched during the edit, and the logo, keep their stored values.
    EXPECT_EQ(v().Verreinsdaten.Ort.at(1), QStringLiteral("Kiel"));
    EXPECT_EQ(v().Verreinsdaten.Strasse.at(1), QStringLiteral("Hafenweg 2"));
    EXPECT_EQ(v().Verreinsdaten.Logo.at(1), wappen);
    EXPECT_TRUE(v().Edit_Name.ReadOnly());
    EXPECT_TRUE(v().SpeedButton_Neu.Enabled());
    EXPECT_FALSE(lies(buch()).contains("FC Nrod"));
    EXPECT_TRUE(lies(buch()).contains("Hafenweg 2"));

    // A new logo while correcting; "Abbrechen" on another correction changes nothing.
    v().SpeedButton_Bearbeiten.Click();
    p.dateiAntworten = {anderes};
    v().SpeedButton_LogoSuchen.Click();
    v().SpeedButton_Speichern.Click();
    EXPECT_EQ(v().Verreinsdaten.Logo.at(1), anderes);
    EXPECT_EQ(v().ImageVereinsLogo.Datei(), anderes);
    v().SpeedButton_Bearbeiten.Click();
    v().Edit_Name.setText(QStringLiteral("Verworfen"));
    // Abbruch on an edit restores the stored name and leaves the count unchanged.
    v().SpeedButton_Abbruch.Click();
    EXPECT_EQ(v().Edit_Name.Text(), QStringLiteral("FC Nord"));
    EXPECT_EQ(v().Verreinsdaten.Anzahl(), 3);
    // After a correction, a new entry is appended again.
    eintragen({QStringLiteral("FC West")});
    // The edit mode does not carry over: the next new entry is appended at the end, and index 1
    // keeps the corrected entry.
    EXPECT_EQ(v().Verreinsdaten.VereinsName.last(), QStringLiteral("FC West"));
    EXPECT_EQ(v().Verreinsdaten.VereinsName.at(1), QStringLiteral("FC Nord"));
}

TEST_F(VereinsdatenTest, SpielortIstSofortImEinstellungsspeicher) {
    // An earlier run left its venue and organiser in the settings store.
    ASSERT_TRUE(q().Close());
    // Close and restart first so the settings store already holds a venue and organiser from an
    // earlier run. The check then shows that the new values replace them.
    neuStarten();
    eintragen(
        {QStringLiteral("TuS Ölbach"), QStringLiteral("Am Bach 1"), QStringLiteral("77777"), QStringLiteral("Ölbach")});
    v().SpeedButton_Spielort.Click();
    // A second program run while this one is still open (a command) sees the new venue.
    TTestPlattform p2;
    // A second instance on its own platform, started while the first is still open. It reads the
    // venue and organiser from the store, so taking over the venue must have written them there
    // already.
    TAnwendung zweite(p2);
    zweite.Starten({});
    EXPECT_EQ(zweite.daten.SpielOrt.Vereinsname, QStringLiteral("TuS Ölbach"));
    EXPECT_EQ(zweite.daten.SpielOrt.Strasse, QStringLiteral("Am Bach 1"));
    EXPECT_EQ(zweite.daten.VeranstalterInfo.Vereinsname, QStringLiteral("TuS Ölbach"));
    EXPECT_EQ(zweite.daten.VeranstalterInfo.Ort, QStringLiteral("Ölbach"));
    // The second instance is a local object, so it is ended explicitly before it goes out of
    // scope.
    zweite.Beenden();
}

// One damaged-file case: a label for SCOPED_TRACE, the bytes planted as the file, and a fragment
// the damage message must contain.
struct tKaputtFall {
    const char* name;
    QByteArray inhalt;
    const char* grund;
};

TEST_F(VereinsdatenTest, BeschaedigteDateiWirdAufbewahrtUndGemeldet) {
    const QByteArray ort =
        R"("Spielort":{"Name":"A","Strasse":"B","Plz":"1","Ort":"C","Land":"D","Rufnummer":"E","Logo":"F"})";
    // Cases run from a parse failure down to a single member of the wrong type. Club numbers in
    // messages count from one, so the first list element is "Verein 1".
    const tKaputtFall faelle[] = {
        {"kein JSON", R"({"VereinsDaten":[{"Name":"FC)", "kein gültiges JSON"},
        {"leer", "", "kein gültiges JSON"},
        {"Liste", "[1,2,3]", "kein JSON-Objekt"},
        {"ohne Vereine", "{" + ort + "}", "\"VereinsDaten\" fehlt"},
        {"ohne Spielort", R"({"VereinsDaten":[]})", "\"Spielort\" fehlt"},
        {"Vereine kein Feld", "{\"VereinsDaten\":{}," + ort + "}", "\"VereinsDaten\" ist keine Liste"},
        {"Mitglied fehlt",
         R"({"VereinsDaten":[{"Name":"FC","Strasse":"","Plz":"","Ort":"","Land":"","Logo":""}],)" + ort + "}",
         "Verein 1: \"Rufnummer\" fehlt"},
        {"falscher Typ",
         R"({"VereinsDaten":[{"Name":null,"Strasse":"","Plz":"","Ort":"","Land":"","Rufnummer":"","Logo":""}],)" + ort +
             "}",
         "Verein 1: \"Name\" ist kein Text"},
    };
    for (const tKaputtFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The instance is destroyed before its folder is removed. The removal clears earlier
        // cases' backups, so each case's backup gets the name without a suffix (compare the _2
        // name in the next test).
        app.reset();
        QDir(myDocDir() + QStringLiteral("Datenbank")).removeRecursively();
        schreibe(buch(), f.inhalt);
        p.meldungen.clear();
        // A fixed clock makes the backup file name predictable.
        p.festeZeit = QDateTime(QDate(2024, 5, 1), QTime(9, 30, 0));
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});

        const QString sicherung = myDocDir() + QStringLiteral("Datenbank/Vereinsdaten_defekt_20240501_093000.json");
        ASSERT_TRUE(QFileInfo::exists(sicherung));
        EXPECT_EQ(lies(sicherung), f.inhalt);
        QStringList gemeldet;
        for (const auto& m : p.meldungen)
            if (m.text.contains(QStringLiteral("Vereinsdaten sind beschädigt")))
                gemeldet << m.text;
        // Exactly one damage message, naming both the backup path and the reason.
        ASSERT_EQ(gemeldet.size(), 1);
        EXPECT_TRUE(gemeldet.front().contains(sicherung));
        EXPECT_TRUE(gemeldet.front().contains(QString::fromUtf8(f.grund))) << gemeldet.front().toStdString();
        // The book starts again from the built-in venue and is a valid file again.
        EXPECT_EQ(v().ComboBoxVereine.Items(), QStringList{BeispielSpielort().Vereinsname});
        // After the backup, the book restarts from the built-in venue, and the newly written file
        // parses again with one entry.
        const auto neu = VereinsdatenAusJson(lies(buch()));
        ASSERT_TRUE(neu.has_value());
        EXPECT_EQ(neu->Vereine.Anzahl(), 1);
    }
}

TEST_F(VereinsdatenTest, ZweiteSicherungUeberschreibtDieErsteNicht) {
    app.reset();
    p.festeZeit = QDateTime(QDate(2024, 5, 1), QTime(9, 30, 0));
    // Neither content is JSON, so each start makes a backup with the same time stamp.
    for (const char* inhalt : {"erste", "zweite"}) {
        schreibe(buch(), inhalt);
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});
        app.reset();
    }
    const QString stamm = myDocDir() + QStringLiteral("Datenbank/Vereinsdaten_defekt_20240501_093000");
    EXPECT_EQ(lies(stamm + QStringLiteral(".json")), QByteArray("erste"));
    // A clash on the time stamp adds "_2" instead of overwriting the first backup.
    EXPECT_EQ(lies(stamm + QStringLiteral("_2.json")), QByteArray("zweite"));
}

TEST_F(VereinsdatenTest, PostleitzahlAlsZahlWirdText) {
    // A numeric postcode is accepted and stored as its decimal text.
    const auto inhalt = VereinsdatenAusJson(
        R"({"VereinsDaten":[{"Name":"FC","Strasse":"","Plz":79100,"Ort":"","Land":"","Rufnummer":"","Logo":""}],)"
        R"("Spielort":{"Name":"A","Strasse":"B","Plz":"1","Ort":"C","Land":"D","Rufnummer":"E","Logo":"F"}})");
    ASSERT_TRUE(inhalt.has_value());
    EXPECT_EQ(inhalt->Vereine.Plz, QStringList{QStringLiteral("79100")});
}

// Half a surrogate pair cannot go into the UTF-8 file: what is read is what a
// save keeps, so the next start shows the same book.
TEST_F(VereinsdatenTest, HalbesZeichenpaarUeberstehtDasSpeichern) {
    // A lone high surrogate before "x" and a lone low surrogate. Only the "FC " prefix is checked,
    // because what replaces the half pair is not fixed here. What matters is that a write and a
    // second read give the same strings.
    const auto gelesen = VereinsdatenAusJson(
        R"({"VereinsDaten":[{"Name":"FC \ud800x","Strasse":"","Plz":"","Ort":"","Land":"","Rufnummer":"","Logo":""}],)"
        R"("Spielort":{"Name":"A","Strasse":"\udc00","Plz":"1","Ort":"C","Land":"D","Rufnummer":"E","Logo":"F"}})");
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_TRUE(gelesen->Vereine.VereinsName.at(0).startsWith(QStringLiteral("FC ")));
    const auto wieder = VereinsdatenAusJson(VereinsdatenAlsJson(gelesen->Vereine, gelesen->Spielort));
    ASSERT_TRUE(wieder.has_value());
    EXPECT_EQ(wieder->Vereine.VereinsName, gelesen->Vereine.VereinsName);
    EXPECT_EQ(wieder->Spielort.Strasse, gelesen->Spielort.Strasse);
}

TEST_F(VereinsdatenTest, EintraegeOhneNamenWerdenNichtGeschrieben) {
    tVereinsDaten liste;
    tVereinInfo a;
    a.Vereinsname = QStringLiteral("A");
    liste.Anhaengen(a);
    liste.Anhaengen(tVereinInfo{});
    // Entries with an empty name are dropped when the file is written; the venue is written
    // regardless.
    const auto zurueck = VereinsdatenAusJson(VereinsdatenAlsJson(liste, BeispielSpielort()));
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->Vereine.VereinsName, QStringList{QStringLiteral("A")});
    EXPECT_EQ(zurueck->Spielort.Strasse, BeispielSpielort().Strasse);
}

TEST_F(VereinsdatenTest, KnopfZeigtDasAdressbuchOhneZuWarten) {
    EXPECT_TRUE(q().VereinDBBtn.Enabled());
    // The button opens the address book non-modally, so the main window stays usable while it is
    // open.
    q().VereinDBBtn.Click();
    EXPECT_TRUE(v().Visible());
    EXPECT_FALSE(v().Modal());
    EXPECT_EQ(v().Caption(), QStringLiteral("Vereinsdaten"));
}

}  // namespace
