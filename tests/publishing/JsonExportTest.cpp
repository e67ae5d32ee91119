// The published data document built from the window models: the worked
// example, the group and table rules, escaping, file names and the file.

#include "printing/DruckDlg.h"
#include "publishing/Unit_json.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/GrName.h"
#include "support/INITTools.h"
#include "tests/common/AnwendungsTest.h"
#include "tests/finals/EndrundenUmgebung.h"
#include "tests/publishing/JsonTestHilfe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Each case checks that the extension is dropped whatever its case, that ASCII letters are
// lowercased while umlauts keep their case ("ÄRGER" gives "Ärger"), and that other dots and the
// folder part stay, including a backslash path. A name with no extension still gets ".json".
TEST(JsonDateiNamen, KleinbuchstabenUnterstricheUndUmlauteBleiben) {
    // Each case gives the tournament path and the expected JSON path and bare name derived from
    // it.
    const struct {
        const char* turnierdatei;
        const char* datei;
        const char* ohneExt;
    } faelle[] = {
        {"/home/t/Turniere/Hallen Cup 2017.qvo", "/home/t/Turniere/hallen_cup_2017.json", "hallen_cup_2017"},
        {"/t/ÄRGER Cup Öl.QVO", "/t/Ärger_cup_Öl.json", "Ärger_cup_Öl"},
        {"C:\\Turniere\\Mein Turnier.qvo", "C:\\Turniere\\mein_turnier.json", "mein_turnier"},
        {"/t/Cup.2024.qvo", "/t/cup.2024.json", "cup.2024"},
        // the results page takes these too (its data script and link)
        {"/t/Cup A&B #2+.qvo", "/t/cup_a&b_#2+.json", "cup_a&b_#2+"},
        {"/t/Turnier", "/t/turnier.json", "turnier"},
        // blanks become "_" before the ends are trimmed; control characters go
        {"/t/ Cup .qvo", "/t/_cup_.json", "_cup_"},
        {"/t/\tCup.qvo", "/t/cup.json", "cup"},
        {"Cup.qvo", "cup.json", "cup"},
    };
    // Both fields are checked, and the input path is streamed on failure to identify the case.
    for (const auto& f : faelle) {
        const tJsonDateiNamen n = JsonDateiNamen(u8(f.turnierdatei));
        EXPECT_EQ(n.Datei, u8(f.datei)) << f.turnierdatei;
        EXPECT_EQ(n.NameOhneExt, u8(f.ohneExt)) << f.turnierdatei;
    }
}

// Rounds come in order: intermediate round, then final round. Within a round the two pitches'
// games are interleaved by number, pitch 2's first. Once a list runs out, the longer one's
// remaining games follow, as with e3. A hidden list adds nothing, and a round with no visible list
// adds no object.
TEST(JsonEndrunde, PlatzZweiVorPlatzEinsUndLeeresObjekt) {
    // Games "<list><game>" in every field, so each match names its origin.
    auto liste = [](const QString& kennung, int anzahl) {
        // Every field of game r holds the list's letter plus r. Zeit is prefixed with two blanks
        // so the output shows whether it was trimmed.
        QList<tEndrundenSpiel> l;
        for (int r = 1; r <= anzahl; ++r) {
            const QString t = kennung + QString::number(r);
            l.append(
                {.Zeit = QStringLiteral("  ") + t, .SpielUm = t, .Heim = t, .Gast = t, .Schiri = t, .Ergebnis = t});
        }
        return l;
    };
    const QList<tEndrundenSpiel> zwr1 = liste(QStringLiteral("z"), 2), zwr2 = liste(QStringLiteral("y"), 2);
    const QList<tEndrundenSpiel> end1 = liste(QStringLiteral("e"), 3), end2 = liste(QStringLiteral("f"), 2);
    // Renders each match as "Heim@Platzname", so both the source list and the pitch name assigned
    // to it show in one word.
    auto herkunft = [](const QJsonArray& spiele) {
        QStringList l;
        for (const auto& s : spiele)
            l << s.toObject().value(QStringLiteral("Heim")).toString() + u'@' +
                     s.toObject().value(QStringLiteral("Platzname")).toString();
        return l.join(u' ');
    };
    // Case three shows that a visible intermediate-round grid without MitZwRunde still yields an
    // object, but an empty one. The last case yields an empty array, whose join is "".
    const struct {
        bool mitZwRunde, zwrSichtbar, zwr2Sichtbar, endSichtbar, end2Sichtbar;
        const char* erwartet;  // round by round, "{}" for the empty object
    } faelle[] = {
        {true, true, true, true, true, "ZwiRunde: y1@B z1@A y2@B z2@A | EndRunde: f1@B e1@A f2@B e2@A e3@A"},
        {true, true, false, true, false, "ZwiRunde: z1@A z2@A | EndRunde: e1@A e2@A e3@A"},
        {false, true, false, true, false, "{} | EndRunde: e1@A e2@A e3@A"},
        {false, false, false, true, false, "EndRunde: e1@A e2@A e3@A"},
        {true, true, true, false, false, "ZwiRunde: y1@B z1@A y2@B z2@A"},
        {false, false, false, false, false, ""},
    };
    for (const auto& f : faelle) {
        tEndrundenDaten e;
        e.MitEndrunde = true;
        e.MitZwRunde = f.mitZwRunde;
        e.ZwrPlatz1 = {&zwr1, f.zwrSichtbar};
        e.ZwrPlatz2 = {&zwr2, f.zwr2Sichtbar};
        e.Platz1 = {&end1, f.endSichtbar};
        e.Platz2 = {&end2, f.end2Sichtbar};
        e.Platzname1 = QStringLiteral("A");
        e.Platzname2 = QStringLiteral("B");
        // The text must pass the strict parser before its structure is looked at. Otherwise the
        // later checks would run on an empty document.
        const tJsonGeprueft g = StrengPruefen(EndrundeJson(e).toUtf8());
        ASSERT_TRUE(g.Ok()) << g.Fehler.toStdString();
        QStringList runden;
        // A round object is summarised by its first key and that key's games.
        for (const auto& r : g.Dokument.array()) {
            const QJsonObject o = r.toObject();
            runden << (o.isEmpty()
                           ? QStringLiteral("{}")
                           : o.keys().first() + QStringLiteral(": ") + herkunft(o.value(o.keys().first()).toArray()));
        }
        EXPECT_EQ(runden.join(QStringLiteral(" | ")), u8(f.erwartet));
    }
    // every key in order, time trimmed, the others as the games hold them
    tEndrundenListe eins{&end1, true};
    // RundenSpiele is given one visible list, an empty second list and pitch names A and B.
    // Cutting at the first '}' and re-adding it isolates the first match object, which pins the
    // key order. Zeit comes out as "e1", not "  e1", and SpielNr is "-".
    EXPECT_EQ(RundenSpiele(eins, {}, QStringLiteral("A"), QStringLiteral("B")).section(u'}', 0, 0) + u'}',
              QStringLiteral(R"J([{"SpielNr":"-","Zeit":"e1","SpielUm":"e1","Platzname":"A","Heim":"e1",)J"
                             R"J("Gast":"e1","Schiri":"e1","Ergebnis":"e1"})J"));
}

// Freezes every input the document text depends on (clock, version, names, date, start time,
// addresses), so a test can compare the output character for character.
class JsonExportTest : public EndrundenHilfe<TAnwendungsTest> {
protected:
    void SetUp() override {
        EndrundenHilfe<TAnwendungsTest>::SetUp();
        // Becomes the "Aktualisierung" value "14.01.2017 11:23:45" in the worked example.
        p.festeZeit = QDateTime(QDate(2017, 1, 14), QTime(11, 23, 45));
        // Becomes the version string at the head of the document.
        SplitVersionNr(QStringLiteral("8.1.3.8"), d().ProgrammVersionsNummer);
        // With no referee list, every "Schiri" in the worked example is "".
        app->SchiriwahlDlg->SetmitSchiriListe(keineSchiriListe);
        // With the automatic footer off, both footer lines stay empty unless a test turns it on.
        namen().AutoFusszeile.setChecked(false);
        namen().TurniernameEdit.setText(QStringLiteral("Hallen Cup"));
        namen().PlatzNameBox1.setText(QStringLiteral("Platz 1"));
        namen().PlatzNameBox2.setText(QStringLiteral("Platz 2"));
        TTurnierdauerDlg& zeiten = *app->TurnierdauerDlg;
        // The date and the 10:00 start give "Samstag, 14. Januar 2017 ab 10 : 00" and the first
        // kickoff time.
        zeiten.Turniertag.setWert(Konventionen::EncodeDate(2017, 1, 14));
        zeiten.TurniertagClick();
        zeiten.ZeitpunktAendern(tliTag1Start, d().TurnierTag1 + Konventionen::EncodeTime(10, 0, 0));
        // The country and the last two fields are never exported. "Ort" joins the postcode and
        // town with a blank, and an empty phone gives "Tel":"".
        d().VeranstalterInfo = {u8("SV Beispiel"), u8("Sportweg 1"), u8("12345"), u8("Musterstadt"),
                                u8("Deutschland"), u8("0123 45678"), QString(),   QString()};
        d().SpielOrt = {u8("Sporthalle Nord"), u8("Hallenstr. 3"), u8("12345"), u8("Musterstadt"),
                        u8("Deutschland"),     QString(),          QString(),   QString()};
    }
    TGrNameDlg& namen() { return *app->GrNameDlg; }
    // Sets the team count before filling the name edits, which start at index 1.
    void teams(const QStringList& namen) {
        q().AnzMannschaften.setValue(int(namen.size()));
        for (int i = 0; i < namen.size(); ++i)
            q().Edit[size_t(i + 1)]->setText(namen[i]);
    }
    // Compute, results into the model, results command, then the document.
    QString dokument(const QList<std::pair<int, QPair<int, int>>>& ergebnisse = {}) {
        q().BerechnenBtnClick();
        for (const auto& [spiel, tore] : ergebnisse)
            d().Ergebnisse[spiel > 0 ? 1 : 2][size_t(std::abs(spiel))] = {tore.first, tore.second, false};
        q().ErgebnisBtnClick();
        app->Form_JSon->JSON_DatenErfassen();
        EXPECT_EQ(app->Form_JSon->Memo_JS.size(), 1);
        return app->Form_JSon->Memo_JS.value(0);
    }
    // On failure the parser's reason and the whole text are reported, so a broken escape can be
    // located.
    QJsonObject geparst(const QString& text) {
        const tJsonGeprueft g = StrengPruefen(text.toUtf8());
        EXPECT_TRUE(g.Ok()) << g.Fehler.toStdString() << "\n" << text.toStdString();
        return g.Dokument.object();
    }
};

// Four teams at 12-minute intervals, match 1 ending 2 : 1 and match 2 ending 0 : 0. Only Team A
// has a win (3 points, 2:1). C and D each draw 0:0 for 1 point and are listed C then D. B has 0
// points and 1:2. Unplayed matches have an empty "Ergebnis".
TEST_F(JsonExportTest, BeispielVierTeamsEineGruppe) {
    teams({u8("Team A"), u8("Team B"), u8("Team C"), u8("Team D")});
    const QString text = dokument({{1, {2, 1}}, {2, {0, 0}}});
    // The map link is this prefix plus street, ",+", postcode, "+" and town.
    const QString maps = cKartenSuche + QStringLiteral("?q=");
    // Rebuilds one match object exactly as written, with SpielNr formatted as "1)" and Platzname
    // "Platz 1".
    auto spiel = [](int nr, const char* zeit, const char* heim, const char* gast, const char* ergebnis) {
        return QStringLiteral(R"J({"SpielNr":"%1)","Zeit":"%2","Platzname":"Platz 1","Heim":"%3","Gast":"%4",)J"
                              R"J("Schiri":"","Ergebnis":"%5"})J")
            .arg(nr)
            .arg(u8(zeit), u8(heim), u8(gast), u8(ergebnis));
    };
    const QString erwartet =
        QStringLiteral(R"J({"Quorvel":"8.1.3.8","Turnier":"Hallen Cup",)J"
                       R"J("Zeitpunkt":"Samstag, 14. Januar 2017 ab 10 : 00","Aktualisierung":"14.01.2017 11:23:45",)J"
                       R"J("Adresse_Veranstalter":{"Name":"SV Beispiel","Strasse":"Sportweg 1",)J"
                       R"J("Ort":"12345 Musterstadt","Tel":"0123 45678","Maps":"%1Sportweg 1,+12345+Musterstadt"},)J"
                       R"J("Adresse_Spielort":{"Name":"Sporthalle Nord","Strasse":"Hallenstr. 3",)J"
                       R"J("Ort":"12345 Musterstadt","Tel":"","Maps":"%1Hallenstr. 3,+12345+Musterstadt"},)J"
                       R"J("Gruppen":[{"Teams":["Team A","Team B","Team C","Team D"],"Ergebnisse":[)J")
            .arg(maps) +
        QStringList{spiel(1, "10:00", "Team A", "Team B", "2 : 1"), spiel(2, "10:12", "Team C", "Team D", "0 : 0"),
                    spiel(3, "10:24", "Team D", "Team A", ""),      spiel(4, "10:36", "Team B", "Team C", ""),
                    spiel(5, "10:48", "Team A", "Team C", ""),      spiel(6, "11:00", "Team B", "Team D", "")}
            .join(u',') +
        QStringLiteral(R"J(],"Name":"Gruppe A","Tabelle":[)J"
                       R"J({"Platz":"1)","Team":"Team A","Punkte":"3","Tore":"2:1","Logo":""},)J"
                       R"J({"Platz":"2)","Team":"Team C","Punkte":"1","Tore":"0:0","Logo":""},)J"
                       R"J({"Platz":"3)","Team":"Team D","Punkte":"1","Tore":"0:0","Logo":""},)J"
                       R"J({"Platz":"4)","Team":"Team B","Punkte":"0","Tore":"1:2","Logo":""}]}],)J"
                       R"J("Fusszeile":{"Zeile1":"","Zeile2":""}})J");
    // Compares the text itself, so key order and spacing are checked too, and then parses it
    // strictly.
    EXPECT_EQ(text, erwartet);
    geparst(text);
    // building the address objects keeps the map address in both records
    EXPECT_EQ(d().VeranstalterInfo.Maps, maps + u8("Sportweg 1,+12345+Musterstadt"));
    EXPECT_EQ(d().SpielOrt.Maps, maps + u8("Hallenstr. 3,+12345+Musterstadt"));
}

// Four teams with return legs give 6 × 2 = 12 matches, all in one array. Match 12's 4 : 4 lands at
// index 11.
TEST_F(JsonExportTest, RueckspieleStehenAlleInDenErgebnissen) {
    teams({u8("Team A"), u8("Team B"), u8("Team C"), u8("Team D")});
    q().MitHinRueckSpielen.setChecked(true);
    const QJsonObject doc = geparst(dokument({{12, {4, 4}}}));
    const QJsonArray spiele =
        doc.value(QStringLiteral("Gruppen")).toArray().at(0).toObject().value(QStringLiteral("Ergebnisse")).toArray();
    ASSERT_EQ(spiele.size(), 12);
    const TStringGrid& liste = app->ErgebnisListeDlg->ErgebnisseDerGruppe;
    // Each array entry must match the same row of the results grid, numbered "r)".
    for (int r = 1; r <= 12; ++r) {
        const QJsonObject s = spiele.at(r - 1).toObject();
        EXPECT_EQ(s.value(QStringLiteral("SpielNr")).toString(), QString::number(r) + u')');
        EXPECT_EQ(s.value(QStringLiteral("Heim")).toString(), liste.Cells(cErgebnisListeHeim, r));
        EXPECT_EQ(s.value(QStringLiteral("Gast")).toString(), liste.Cells(cErgebnisListeGast, r));
    }
    EXPECT_EQ(spiele.at(11).toObject().value(QStringLiteral("Ergebnis")).toString(), QStringLiteral("4 : 4"));
}

// Five teams split three and two. Group A plays 3 matches and group B plays 1, on pitch 2.
// Referees are drawn from the teams, so "Schiri" must be non-empty.
TEST_F(JsonExportTest, ZweiGruppenTeamsTabellenUndPlaetze) {
    teams({u8("A1"), u8("A2"), u8("A3"), u8("B1"), u8("B2")});
    q().ZweiGruppen.setChecked(true);
    namen().GrName2.setText(QStringLiteral("Gruppe Süd"));
    app->SchiriwahlDlg->SetmitSchiriListe(SchirisVonTeams);
    // group B's first match ends 3 : 0 for its home team
    const QJsonObject doc = geparst(dokument({{-1, {3, 0}}}));
    const QJsonArray gruppen = doc.value(QStringLiteral("Gruppen")).toArray();
    ASSERT_EQ(gruppen.size(), 2);
    const QJsonObject a = gruppen.at(0).toObject(), b = gruppen.at(1).toObject();
    EXPECT_EQ(a.value(QStringLiteral("Teams")).toArray(), QJsonArray({u8("A1"), u8("A2"), u8("A3")}));
    EXPECT_EQ(b.value(QStringLiteral("Teams")).toArray(), QJsonArray({u8("B1"), u8("B2")}));
    EXPECT_EQ(b.value(QStringLiteral("Name")).toString(), u8("Gruppe Süd"));
    EXPECT_EQ(a.value(QStringLiteral("Ergebnisse")).toArray().size(), 3);
    const QJsonArray spieleB = b.value(QStringLiteral("Ergebnisse")).toArray();
    ASSERT_EQ(spieleB.size(), 1);
    const QJsonObject b1 = spieleB.at(0).toObject();
    EXPECT_EQ(b1.value(QStringLiteral("Platzname")).toString(), u8("Platz 2"));
    // Zeit is the grid cell with its padding trimmed, and Schiri is the cell as it stands.
    EXPECT_EQ(b1.value(QStringLiteral("Zeit")).toString(),
              app->ErgebnisListeDlg2->ErgebnisseDerGruppe.Cells(cErgebnisListeSpielTag, 1).trimmed());
    EXPECT_EQ(b1.value(QStringLiteral("Schiri")).toString(),
              app->ErgebnisListeDlg2->ErgebnisseDerGruppe.Cells(cErgebnisListeSchiri, 1));
    EXPECT_FALSE(b1.value(QStringLiteral("Schiri")).toString().isEmpty());
    EXPECT_EQ(b1.value(QStringLiteral("Ergebnis")).toString(), QStringLiteral("3 : 0"));
    // group B's table is the standings rows after group A's
    const QJsonArray tabB = b.value(QStringLiteral("Tabelle")).toArray();
    ASSERT_EQ(tabB.size(), 2);
    const TTabelleDlg& t = *app->TabelleDlg;
    EXPECT_EQ(tabB.at(0).toObject().value(QStringLiteral("Team")).toString(),
              b1.value(QStringLiteral("Heim")).toString());
    // With group A's three standings rows before it, index 4 is group B's first row: the 3 : 0
    // winner. The loser shows 0:3.
    EXPECT_EQ(tabB.at(0).toObject().value(QStringLiteral("Team")).toString(), t.TabellenInhalt[4].Name->Caption());
    EXPECT_EQ(tabB.at(0).toObject().value(QStringLiteral("Platz")).toString(), QStringLiteral("1)"));
    EXPECT_EQ(tabB.at(1).toObject().value(QStringLiteral("Tore")).toString(), QStringLiteral("0:3"));
    EXPECT_EQ(a.value(QStringLiteral("Tabelle")).toArray().size(), 3);
    // With no final round configured, the "Endrunde" key is absent rather than empty.
    EXPECT_FALSE(doc.contains(QStringLiteral("Endrunde")));
}

// The names cover quotes, backslashes, control characters, a newline, emoji and "</script>". Each
// must survive a strict parse and read back unchanged.
TEST_F(JsonExportTest, JederNameErgibtGueltigesJson) {
    const QStringList namen = {u8("Die \"Adler\""), u8("C:\\Logo\\"),    u8("Tab\tund\x01Steuer\x1f"),
                               u8("Zeile\nzwei"),   u8("⚽ Grün-Weiß 🏆"), u8("</script>")};
    teams(namen);
    this->namen().TurniernameEdit.setText(u8("\"Cup\" \\ 2017"));
    d().VeranstalterInfo.Vereinsname = u8("SV \"Quote\"\r\n");
    // half a surrogate pair (a damaged UTF-16 file) still gives valid UTF-8
    d().SpielOrt.Tel = QString(QChar(0xD800)) + u8("123");
    const QString text = dokument({{1, {1, 0}}});
    const QJsonObject doc = geparst(text);
    EXPECT_EQ(doc.value(QStringLiteral("Turnier")).toString(), u8("\"Cup\" \\ 2017"));
    EXPECT_EQ(doc.value(QStringLiteral("Adresse_Veranstalter")).toObject().value(QStringLiteral("Name")).toString(),
              u8("SV \"Quote\"\r\n"));
    const QString tel =
        doc.value(QStringLiteral("Adresse_Spielort")).toObject().value(QStringLiteral("Tel")).toString();
    EXPECT_EQ(tel.size(), 4);
    EXPECT_TRUE(tel.endsWith(u8("123")));
    QJsonArray erwartet;
    for (const QString& n : namen)
        erwartet << n;
    EXPECT_EQ(doc.value(QStringLiteral("Gruppen")).toArray().at(0).toObject().value(QStringLiteral("Teams")).toArray(),
              erwartet);
    // characters outside ASCII are written as they are
    EXPECT_TRUE(text.contains(u8("⚽ Grün-Weiß 🏆")));
    EXPECT_TRUE(text.contains(QStringLiteral(R"J(Tab\tund\u0001Steuer\u001f)J")));
}

// The first footer line joins organiser, playing time, the rule note and the date with " --- ".
// The second line names each group's pitch only when two groups play on two pitches.
TEST_F(JsonExportTest, AutomatischeFusszeile) {
    teams({u8("A1"), u8("A2"), u8("B1"), u8("B2")});
    namen().AutoFusszeile.setChecked(true);
    const QJsonObject einPlatz = geparst(dokument()).value(QStringLiteral("Fusszeile")).toObject();
    EXPECT_EQ(einPlatz.value(QStringLiteral("Zeile1")).toString(),
              u8("Veranstalter: SV Beispiel --- Spielzeit: 1x 10 Minuten --- ") + d().Regelhinweis.text() +
                  u8(" --- Samstag, 14. Januar 2017"));
    // the caller's second line is empty: one pitch leaves it so
    EXPECT_EQ(einPlatz.value(QStringLiteral("Zeile2")).toString(), QString());

    // Picks different entries for the two pitch boxes, so the second line shows two distinct
    // names.
    q().ZweiGruppen.setChecked(true);
    namen().PlatzNameBox1.setItemIndex(0);
    namen().PlatzNameBox2.setItemIndex(1);
    const QJsonObject zwei = geparst(dokument()).value(QStringLiteral("Fusszeile")).toObject();
    EXPECT_EQ(zwei.value(QStringLiteral("Zeile2")).toString(), u8("Platz Gruppe A: ") + namen().PlatzNameBox1.Text() +
                                                                   u8(" / Platz Gruppe B: ") +
                                                                   namen().PlatzNameBox2.Text());
}

// The file is named from LetzteDatei, so "Hallen Cup Ä.qvo" gives "hallen_cup_Ä.json" next to it.
// It is pre-filled with longer, multi-line content. The line read back must equal the memo, so
// none of the old content may remain.
TEST_F(JsonExportTest, DateiMitBomEinerZeileUndCrLf) {
    teams({u8("Team Ä"), u8("Team B"), u8("Team C")});
    d().LetzteDatei = datei(QStringLiteral("Turniere/Hallen Cup Ä.qvo"));
    const QString ziel = home() + QStringLiteral("/Turniere/hallen_cup_Ä.json");
    ASSERT_TRUE(DateiSchreiben(ziel, "alter Inhalt, viel laenger als eine Zeile\n\n\n"));
    dokument();
    QString fehler;
    ASSERT_TRUE(app->Form_JSon->JSON_DateiErstellen(&fehler)) << fehler.toStdString();
    EXPECT_EQ(d().json_TurnierdatenDatei, ziel);
    EXPECT_EQ(d().json_TurnierdatenDateiNameOhneExt, u8("hallen_cup_Ä"));
    QString grund;
    // DatenDateiZeile returns the document line from the file's bytes, or empty with a reason in
    // grund.
    const QByteArray zeile = DatenDateiZeile(DateiLesen(ziel), &grund);
    ASSERT_FALSE(zeile.isEmpty()) << grund.toStdString();
    EXPECT_EQ(QString::fromUtf8(zeile), app->Form_JSon->Memo_JS.value(0));

    // an unwritable place fails with the reason and leaves no file behind
    const QString ordner = home() + QStringLiteral("/ein Ordner.json");
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_FALSE(app->Form_JSon->MemoSpeichern(ordner, &fehler));
    EXPECT_TRUE(fehler.contains(ordner)) << fehler.toStdString();
    // A missing parent folder fails, and the folder is not created.
    EXPECT_FALSE(app->Form_JSon->MemoSpeichern(home() + QStringLiteral("/fehlt/x.json"), &fehler));
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/fehlt")));
}

// The print command must write the JSON file before the print window appears. The slot records
// whether the file exists at the moment the window becomes visible.
TEST_F(JsonExportTest, DruckenSchreibtDieDateiVorDemDruckdialog) {
    teams({u8("Team A"), u8("Team B"), u8("Team C")});
    const QString turnier = datei(QStringLiteral("Turniere/Druck Test.qvo"));
    q().BerechnenBtnClick();
    // The tournament is computed and saved first, so LetzteDatei names a real file next to which
    // "druck_test.json" is written.
    ASSERT_TRUE(q().TurnierSpeichern(turnier));
    d().LetzteDatei = turnier;
    const QString json = home() + QStringLiteral("/Turniere/druck_test.json");
    bool dateiVorDialog = false;
    QObject::connect(app->DruckDlg.get(), &TForm::sichtbarkeitGeaendert, app->DruckDlg.get(), [&](bool sichtbar) {
        if (sichtbar)
            dateiVorDialog = QFile::exists(json);
    });
    p.meldungen.clear();
    q().AusdruckBtnClick();
    EXPECT_TRUE(dateiVorDialog);
    // the print command took the results first, and hides their windows again
    QString grund;
    // The file holds three standings rows, one per team, showing the print command ran the results
    // step itself.
    const QJsonObject doc = geparst(QString::fromUtf8(DatenDateiZeile(DateiLesen(json), &grund)));
    EXPECT_EQ(doc.value(QStringLiteral("Gruppen"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("Tabelle"))
                  .toArray()
                  .size(),
              3);
    EXPECT_FALSE(app->TabelleDlg->Visible());
    EXPECT_TRUE(p.meldungen.empty());

    // without an open tournament there is no file to name; printing goes on quietly
    d().LetzteDatei = myDocDir() + QStringLiteral("Turnierplan/*.qvo");
    q().AusdruckBtnClick();
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_FALSE(QFile::exists(myDocDir() + QStringLiteral("Turnierplan/*.json")));
}

// The final round of 10 teams in two groups of 5: intermediate round of
// places 1 and 2, placement games down to place 6.
TEST_F(JsonExportTest, EndrundeAusDenGitternDesEndrundenfensters) {
    // The same setup is run on one pitch and on two. The expected strings list grid rows in array
    // order, as grid prefix plus row number.
    const struct {
        bool einPlatz;
        const char* zwiRunde;  // the grids' rows in the order of the array
        const char* endRunde;
    } faelle[] = {
        {true, "Z1.1 Z1.2", "P1.1 P1.2 P1.3"},
        // two pitches: pitch 2's row before pitch 1's row of the same number
        {false, "Z2.1 Z1.1", "P2.1 P1.1 P1.2"},
    };
    for (const auto& f : faelle) {
        turnier(10, true);
        endrunde({true, 4, true, 6, f.einPlatz});
        // Writes "1 : 2" into the first row of pitch 1's intermediate-round grid; it must then
        // appear in the exported rounds.
        ergebnis(e().ZwrPlatz1, 1, "1 : 2");
        const QJsonObject doc = geparst(dokument({{1, {1, 0}}}));
        const QJsonArray runden = doc.value(QStringLiteral("Endrunde")).toArray();
        ASSERT_EQ(runden.size(), 2) << f.einPlatz;
        const std::pair<const char*, const TStringGrid*> gitter[] = {
            {"Z1.", &e().ZwrPlatz1}, {"Z2.", &e().ZwrPlatz2}, {"P1.", &e().Platz1}, {"P2.", &e().Platz2}};
        // Which grid row a match object shows, by all its cells.
        auto herkunft = [&](const QJsonObject& s) {
            for (const auto& [name, g] : gitter)
                for (int r = 1; r < g->RowCount(); ++r)
                    if (s.value(QStringLiteral("SpielUm")).toString() == g->Cells(cEndrundeSpielUm, r) &&
                        s.value(QStringLiteral("Heim")).toString() == g->Cells(cEndrundeAusGr1, r) &&
                        s.value(QStringLiteral("Gast")).toString() == g->Cells(cEndrundeAusGr2, r) &&
                        s.value(QStringLiteral("Zeit")).toString() == g->Cells(cEndrundeZeit, r).trimmed() &&
                        s.value(QStringLiteral("Ergebnis")).toString() == g->Cells(cEndrundeErgebnis, r) &&
                        s.value(QStringLiteral("Schiri")).toString() == g->Cells(cEndrundeSchiri, r) &&
                        s.value(QStringLiteral("SpielNr")).toString() == QStringLiteral("-"))
                        return QString(QString::fromLatin1(name) + QString::number(r));
            return QStringLiteral("?");
        };
        // Besides listing the origins, checks that rows from a pitch-2 grid carry the given
        // pitch-2 name and all others carry "Platz 1".
        auto reihe = [&](const QJsonArray& spiele, const QString& erwarteterPlatz2) {
            QStringList l;
            for (const auto& s : spiele) {
                const QString h = herkunft(s.toObject());
                l << h;
                // pitch names follow the grid: pitch 2's grids carry pitch 2's name
                EXPECT_EQ(s.toObject().value(QStringLiteral("Platzname")).toString(),
                          h.contains(QStringLiteral("2.")) ? erwarteterPlatz2 : u8("Platz 1"))
                    << h.toStdString();
            }
            return l.join(u' ');
        };
        // Exactly two round objects are expected, each holding a single key.
        const QJsonObject zwr = runden.at(0).toObject(), end = runden.at(1).toObject();
        ASSERT_EQ(zwr.keys(), QStringList{QStringLiteral("ZwiRunde")});
        ASSERT_EQ(end.keys(), QStringList{QStringLiteral("EndRunde")});
        EXPECT_EQ(reihe(zwr.value(QStringLiteral("ZwiRunde")).toArray(), u8("Platz 2")), u8(f.zwiRunde));
        EXPECT_EQ(reihe(end.value(QStringLiteral("EndRunde")).toArray(), u8("Platz 2")), u8(f.endRunde));
        // the result typed into the intermediate round is exported
        EXPECT_TRUE(QString::fromUtf8(QJsonDocument(runden).toJson()).contains(QStringLiteral("1 : 2")));
    }
}

// With an 8-team tournament and default final-round settings, only a single final for place 1 is
// exported. The hidden intermediate-round grid contributes no round object.
TEST_F(JsonExportTest, NurEinFinaleUndKeineEndrundeImLigabetrieb) {
    turnier(8, true);
    endrunde({});
    const QJsonArray runden = geparst(dokument()).value(QStringLiteral("Endrunde")).toArray();
    // without an intermediate round its grid is hidden: no object for it
    ASSERT_EQ(runden.size(), 1);
    const QJsonArray finale = runden.at(0).toObject().value(QStringLiteral("EndRunde")).toArray();
    ASSERT_EQ(finale.size(), 1);
    EXPECT_EQ(finale.at(0).toObject().value(QStringLiteral("SpielUm")).toString(), QStringLiteral(" 1 .Platz"));

    // a league file may still say "MitEndrunde": a league has no final round
    q().ManuellePlanerstellung.setChecked(true);
    pl().MitEndrunde.setChecked(true);
    ASSERT_TRUE(e().Platz1.Visible());
    app->Form_JSon->JSON_DatenErfassen();
    EXPECT_FALSE(geparst(app->Form_JSon->Memo_JS.value(0)).contains(QStringLiteral("Endrunde")));
}

}  // namespace
