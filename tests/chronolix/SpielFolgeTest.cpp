// The match plan the clock follows, read from the results-page document:
// which pitch a match is on, the order per pitch, the final round once its
// teams are known; and the clock stepping through it with "Nächstes Spiel".

#include "chronolix/Chronolix.h"
#include "chronolix/SpielFolge.h"
#include "tests/chronolix/HandUhr.h"
#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// {"SpielNr":…,"Zeit":zeit,"Platzname":platz,"Heim":heim,"Gast":gast,"Ergebnis":ergebnis}
QByteArray spiel(const char* zeit, const char* platz, const char* heim, const char* gast, const char* ergebnis = "") {
    return QByteArray(R"x({"SpielNr":"1)","Zeit":")x") + zeit + R"(","Platzname":")" + platz + R"(","Heim":")" + heim +
           R"(","Gast":")" + gast + R"(","Schiri":"","Ergebnis":")" + ergebnis + R"("})";
}

QByteArray gruppe(const char* teams, std::initializer_list<QByteArray> spiele) {
    QByteArrayList liste(spiele);
    return QByteArray(R"({"Teams":[)") + teams + R"(],"Ergebnisse":[)" + liste.join(',') +
           R"(],"Name":"G","Tabelle":[]})";
}

QByteArray dokument(std::initializer_list<QByteArray> gruppen, const QByteArray& endrunde = {}) {
    QByteArrayList liste(gruppen);
    return "\xEF\xBB\xBF{\"Quorvel\":\"8.1.3.8\",\"Gruppen\":[" + liste.join(',') + "]" +
           (endrunde.isEmpty() ? QByteArray() : ",\"Endrunde\":" + endrunde) + ",\"Fusszeile\":{}}";
}

const char* cTeams4 = R"("A","B","C","D")";
const char* cTeams4b = R"("E","F","G","H")";

}  // namespace

TEST(SpielFolge, PlaetzeUndReihenfolge) {
    const struct {
        const char* name;
        QByteArray json;
        QStringList zeilen;
    } faelle[] = {
        {"eine Gruppe, ein Platz",
         dokument({gruppe(cTeams4, {spiel("10:00", "Halle", "A", "B", "1 : 0"), spiel("10:12", "Halle", "C", "D")})}),
         {u8("Halle\t10:00\tA – B"), u8("Halle\t10:12\tC – D")}},
        // the plan puts pitch 2's match first in the list: pitches by the prefix
        {"eine Gruppe, zwei Plätze",
         dokument({gruppe(cTeams4, {spiel("B: 10:00", "Halle", "C", "D"), spiel("A: 10:00", "Halle", "A", "B"),
                                    spiel("A: 10:12", "Halle", "A", "C"), spiel("B: 10:12", "Halle", "B", "D")})}),
         {u8("Halle\tA: 10:00\tA – B"), u8("Halle\tA: 10:12\tA – C"), u8("Platz 2\tB: 10:00\tC – D"),
          u8("Platz 2\tB: 10:12\tB – D")}},
        {"zwei Gruppen, je ein Platz",
         dokument({gruppe(cTeams4, {spiel("9:30", "Nord", "A", "B"), spiel("9:42", "Nord", "C", "D")}),
                   gruppe(cTeams4b, {spiel("9:30", "Süd", "E", "F"), spiel("9:42", "Süd", "G", "H")})}),
         {u8("Nord\t9:30\tA – B"), u8("Nord\t9:42\tC – D"), u8("Süd\t9:30\tE – F"), u8("Süd\t9:42\tG – H")}},
        // never at the same time: both groups take turns on one pitch, in time order
        {"zwei Gruppen, ein Platz",
         dokument({gruppe(cTeams4, {spiel("9:30", "Nord", "A", "B"), spiel("9:54", "Nord", "C", "D")}),
                   gruppe(cTeams4b, {spiel("9:42", "Süd", "E", "F"), spiel("10:06", "Süd", "G", "H")})}),
         {u8("Nord\t9:30\tA – B"), u8("Nord\t9:42\tE – F"), u8("Nord\t9:54\tC – D"), u8("Nord\t10:06\tG – H")}},
        // the second day starts earlier than the first ended
        {"zwei Tage",
         dokument({gruppe(cTeams4, {spiel("17:00", "Halle", "A", "B"), spiel("9:00", "Halle", "C", "D")})}),
         {u8("Halle\t17:00\tA – B"), u8("Halle\t9:00\tC – D")}},
        // final round: after the group stage, on the pitch its name says, only known pairings
        {"mit Endrunde",
         dokument({gruppe(cTeams4, {spiel("9:30", "Nord", "A", "B"), spiel("9:42", "Nord", "C", "D")}),
                   gruppe(cTeams4b, {spiel("9:30", "Süd", "E", "F"), spiel("9:42", "Süd", "G", "H")})},
                  "[{\"ZwiRunde\":[" + spiel("13:00", "Süd", "A", "F") + "," + spiel("13:00", "Nord", "B", "E") +
                      "]},{\"EndRunde\":[" + spiel("13:24", "Nord", "Sieger 1", "Sieger 2") + "," +
                      spiel("13:12", "Süd", "", "") + "]}]"),
         {u8("Nord\t9:30\tA – B"), u8("Nord\t9:42\tC – D"), u8("Nord\t13:00\tB – E"), u8("Süd\t9:30\tE – F"),
          u8("Süd\t9:42\tG – H"), u8("Süd\t13:00\tA – F")}},
    };
    for (const auto& f : faelle) {
        QString fehler;
        const TSpielFolge folge = SpielFolgeLesen(f.json, &fehler);
        EXPECT_TRUE(fehler.isEmpty()) << f.name << fehler.toStdString();
        EXPECT_EQ(SpielFolgeZeilen(folge), f.zeilen) << f.name << "\n"
                                                     << SpielFolgeZeilen(folge).join(u'\n').toStdString();
    }
}

TEST(SpielFolge, OhnePlanOderKaputt) {
    QString fehler;
    // a league: match days, no kick-offs
    EXPECT_TRUE(SpielFolgeLesen(dokument({gruppe(cTeams4, {spiel("1.", "Platz", "A", "B")})}), &fehler).Leer());
    EXPECT_TRUE(fehler.isEmpty());
    // no plan computed yet
    EXPECT_TRUE(SpielFolgeLesen(dokument({gruppe(cTeams4, {})}), &fehler).Leer());
    EXPECT_TRUE(fehler.isEmpty());
    for (const QByteArray& kaputt : {QByteArray("{\"Gruppen\":[{\"Teams\""), QByteArray("[1,2]"), QByteArray("{}")}) {
        fehler.clear();
        EXPECT_TRUE(SpielFolgeLesen(kaputt, &fehler).Leer());
        EXPECT_FALSE(fehler.isEmpty()) << kaputt.constData();
    }
}

// The clock shows the first match of each pitch still to be played and steps
// through that pitch's matches; a manual choice of teams leaves the plan until
// the next step; a new document keeps the match the operator stepped to.
TEST(SpielFolge, UhrFolgtDemPlan) {
    THandUhr zeit;
    TChronolix uhr(zeit);
    TUhrDaten d;
    d.ZweiPlaetze = true;
    d.Teams = QStringList{u8("A"), u8("B"), u8("C"), u8("D"), u8("E"), u8("F"), u8("G"), u8("H")};
    uhr.DatenUebernehmen(d);
    const QByteArray g2 = gruppe(cTeams4b, {spiel("9:30", "Süd", "E", "F"), spiel("9:42", "Süd", "G", "H")});
    uhr.PlanUebernehmen(
        SpielFolgeLesen(dokument({gruppe(cTeams4, {spiel("9:30", "Nord", "A", "B", "1 : 0"),
                                                   spiel("9:42", "Nord", "C", "D"), spiel("9:54", "Nord", "A", "C")}),
                                  g2})));
    EXPECT_EQ(uhr.HeimName(0) + u'-' + uhr.GastName(0), u8("C-D"));
    EXPECT_EQ(uhr.HeimName(1) + u'-' + uhr.GastName(1), u8("E-F"));
    // the choice boxes agree with the names shown
    EXPECT_EQ(uhr.Platz(0).Heim, 2);
    EXPECT_EQ(uhr.Platz(1).Gast, 5);
    uhr.NaechstesSpiel(1);
    EXPECT_EQ(uhr.HeimName(1) + u'-' + uhr.GastName(1), u8("G-H"));
    uhr.NaechstesSpiel(1);  // the last one stays
    EXPECT_EQ(uhr.HeimName(1) + u'-' + uhr.GastName(1), u8("G-H"));

    uhr.setHeim(0, 7);
    EXPECT_FALSE(uhr.NachPlan(0));
    EXPECT_EQ(uhr.HeimName(0), u8("H"));
    uhr.NaechstesSpiel(0);
    EXPECT_TRUE(uhr.NachPlan(0));
    EXPECT_EQ(uhr.HeimName(0) + u'-' + uhr.GastName(0), u8("A-C"));

    // results come in for the matches before: pitch 1 stays where the operator is,
    // pitch 2 too; a pitch the operator never stepped on moves to its first open match
    uhr.PlanUebernehmen(SpielFolgeLesen(
        dokument({gruppe(cTeams4, {spiel("9:30", "Nord", "A", "B", "1 : 0"), spiel("9:42", "Nord", "C", "D", "2 : 2"),
                                   spiel("9:54", "Nord", "A", "C")}),
                  g2})));
    EXPECT_EQ(uhr.HeimName(0) + u'-' + uhr.GastName(0), u8("A-C"));
    EXPECT_EQ(uhr.HeimName(1) + u'-' + uhr.GastName(1), u8("G-H"));

    // without a plan: the team list again
    uhr.PlanUebernehmen(TSpielFolge());
    EXPECT_FALSE(uhr.NachPlan(0));
    uhr.NaechstesSpiel(0);
    EXPECT_TRUE(uhr.Platz(0).TeamsGewaehlt);
    EXPECT_EQ(uhr.HeimName(0), uhr.Daten().Teams.value(uhr.Platz(0).Heim));
}

// The programs as the organiser uses them: turnier exports the tournament,
// chronolix --spiele lists what it would step through, without a display.
class SpielFolgeProgramm : public TTestMitHome {};

TEST_F(SpielFolgeProgramm, ChronolixSpieleAusDerAusgabe) {
    const QString json = datei(u8("zwei.json"));
    tLauf l = KommandoStarten({u8("--export-json"), TestDaten(u8("json_zwei_gruppen.qvo")), u8("--out"), json});
    ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    QProcessEnvironment ohneBildschirm = QProcessEnvironment::systemEnvironment();
    ohneBildschirm.remove(u8("DISPLAY"));
    ohneBildschirm.remove(u8("WAYLAND_DISPLAY"));
    ohneBildschirm.remove(u8("QT_QPA_PLATFORM"));
    l = KommandoStarten({u8("--spiele"), json}, ohneBildschirm, QStringLiteral(CHRONOLIX_PROGRAMM));
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(l.ausgabe).split(u'\n', Qt::SkipEmptyParts);
    // 10 group matches per pitch, then its final-round games with known teams;
    // the pitches by the names the program gives them
    ASSERT_EQ(zeilen.size(), 25) << l.ausgabe.toStdString();
    const QString platz1 = zeilen.value(0).section(u'\t', 0, 0);
    const QString platz2 = zeilen.value(24).section(u'\t', 0, 0);
    EXPECT_NE(platz1, platz2);
    EXPECT_EQ(zeilen.value(0), platz1 + u8("\t9:30\tAdler – Bären"));
    EXPECT_EQ(zeilen.value(12), platz1 + u8("\t13:24\tDachse – Igel"));
    EXPECT_EQ(zeilen.value(13), platz2 + u8("\t9:30\tFüchse – Geier"));
    EXPECT_EQ(zeilen.value(24), platz2 + u8("\t13:12\tHirsche – Cobras"));

    for (const QStringList& aufruf :
         {QStringList{u8("--spiele"), datei(u8("fehlt.json"))},
          QStringList{u8("--spiele"), TestDaten(u8("json_zwei_gruppen.qvo"))}, QStringList{u8("--spiele")}}) {
        l = KommandoStarten(aufruf, ohneBildschirm, QStringLiteral(CHRONOLIX_PROGRAMM));
        EXPECT_EQ(l.exitCode, 2) << aufruf.join(u' ').toStdString();
        EXPECT_TRUE(l.ausgabe.isEmpty());
        EXPECT_EQ(l.fehler.count('\n'), 1) << l.fehler.toStdString();
    }
}
