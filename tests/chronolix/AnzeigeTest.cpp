// The two windows of the clock, offscreen: the display's layout at every
// size, what it redraws, the operator's window, and pictures of both. With
// TURNIER_BILDER_ORDNER set the pictures are written there as PNG files.

#include "chronolix/UhrBetrieb.h"
#include "chronolix/ui/SteuerFenster.h"
#include "support/WinReg.h"
#include "tests/chronolix/HandUhr.h"
#include "tests/common/TestUmgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// For six screen sizes from 1024x768 up to 3840x2160, and for one and two pitches,
// AnzeigeAufteilen must return one TPlatzFelder per pitch. In each one, every content field must
// be non-empty, lie inside the pitch's Rahmen, overlap no other field, and leave room for the time
// in large enough type.
TEST(AnzeigeLayout, FelderPassenVon1024x768Bis4K) {
    const QSize groessen[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {1920, 1200}, {3840, 2160}};
    for (const QSize g : groessen) {
        for (int plaetze : {1, 2}) {
            // Any failure is labelled with the case, e.g. "1280x720, 2 Plätze", so a broken size
            // can be told apart from the others.
            SCOPED_TRACE(QStringLiteral("%1x%2, %3 Plätze").arg(g.width()).arg(g.height()).arg(plaetze).toStdString());
            const auto felder = AnzeigeAufteilen(g, plaetze);
            ASSERT_EQ(int(felder.size()), plaetze);
            for (const TPlatzFelder& f : felder) {
                const QRect inhalt[] = {f.Heim, f.Gast, f.ToreHeim, f.Doppelpunkt, f.ToreGast, f.Zeit, f.Halbzeit};
                for (const QRect& r : inhalt) {
                    EXPECT_FALSE(r.isEmpty());
                    // On failure the top-left corner of the stray field is printed.
                    EXPECT_TRUE(f.Rahmen.contains(r)) << r.x() << ',' << r.y();
                    // Comparing addresses skips each field against itself, since a non-empty
                    // rectangle always intersects itself.
                    for (const QRect& s : inhalt)
                        EXPECT_TRUE(&r == &s || !r.intersects(s));
                }
                // Only with two pitches does each pitch get a title area; with one it must stay
                // empty.
                EXPECT_EQ(f.Titel.isEmpty(), plaetze == 1);
                // The time in type of at least a sixth of the screen's height,
                // the widest time text inside its field.
                const int px = TextEinpassen(QStringLiteral("88:88"), f.Zeit.size(), false).Pixel;
                // Integer division: at 720 px high the type must be at least 120 px, at 1080 px at
                // least 180 px.
                EXPECT_GE(px, g.height() / 6);
                const QFontMetricsF m(AnzeigeSchrift(px));
                EXPECT_LE(m.horizontalAdvance(QStringLiteral("88:88")), f.Zeit.width());
                // The real-valued line height may exceed the integer field height by at most one
                // pixel.
                EXPECT_LE(m.height(), f.Zeit.height() + 1);
            }
            // QRect::right() is x + width - 1, so at 1920 wide the last pitch's frame must end at
            // 1919, leaving no unused strip at the right edge.
            EXPECT_EQ(felder.back().Rahmen.right(), g.width() - 1);
        }
    }
}

// A 420x150 field is too narrow for this club name on one line at a useful size, so the wrapping
// mode must split it.
TEST(AnzeigeLayout, LangeNamenWerdenUmbrochenWennDasGroessereSchriftErgibt) {
    const QSize feld(420, 150);
    const QString name = QStringLiteral("SG Eintracht Großenhausen-Nord");
    const TGesetzterText lang = TextEinpassen(name, feld, true);
    ASSERT_GE(lang.Zeilen.size(), 2);
    EXPECT_LE(lang.Zeilen.size(), 3);
    // Spaces are stripped on both sides because a line break may drop the space it replaces; no
    // letter may be lost or added.
    EXPECT_EQ(lang.Zeilen.join(QString()).remove(u' '), QString(name).remove(u' '));
    // Wrapping is only worth it when it yields larger type than the same field without wrapping.
    EXPECT_GT(lang.Pixel, TextEinpassen(name, feld, false).Pixel);
    const QFontMetricsF m(AnzeigeSchrift(lang.Pixel));
    for (const QString& z : lang.Zeilen)
        EXPECT_LE(m.horizontalAdvance(z), feld.width());
    // A short name stays on one line.
    EXPECT_EQ(TextEinpassen(QStringLiteral("TuS Bad"), feld, true).Zeilen.size(), 1);
}

// Writes the settings to the registry before building the clock operation and its operator window,
// so both start from them: 12-minute halves, 8 in the final round, six named teams, two pitches
// and a one-pitch final round.
class ChronolixFensterTest : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        // Must run before TUhrBetrieb is built: the tests expect its values, e.g. 12:00 minus one
        // minute shows 11:00.
        storeSchreiben();
        betrieb = std::make_unique<TUhrBetrieb>(zeit, std::make_unique<TStummerKlangSpieler>());
        fenster = std::make_unique<TSteuerFenster>(*betrieb);
    }
    static void storeSchreiben() {
        TWinRegistry r(QStringLiteral("Software"));
        const TWinRegistry::Stapel stapel(r);
        const QString s = QStringLiteral("Quorvel");
        r.WriteInteger(s, QStringLiteral("Spielzeit"), 12);
        r.WriteInteger(s, QStringLiteral("SpielzeitEndRd"), 8);
        r.WriteInteger(s, QStringLiteral("AnzMannschaften"), 6);
        r.WriteBool(s, QStringLiteral("ZweiPlaetze"), true);
        r.WriteBool(s, QStringLiteral("EndrundeEinPlatz"), true);
        const char* teams[] = {"SG Eintracht Großenhausen-Nord", "TuS Bad Überlingen", "FC Blau-Weiß 09",
                               "SV Rot-Gold Altstadt",           "JSG Am Mühlbach",    "Sportfreunde Süd"};
        // Keys are numbered from 1, so teams[0] is stored as Team1.
        for (int i = 0; i < 6; ++i)
            r.WriteString(s, QStringLiteral("Team%1").arg(i + 1), QString::fromUtf8(teams[i]));
    }
    // The window was built on *betrieb, so it is destroyed first and never outlives the object it
    // refers to.
    void TearDown() override {
        fenster.reset();
        betrieb.reset();
    }
    QWidget& anzeige() { return fenster->Anzeige(); }
    // Finds a child widget by object name; a missing name gives a null pointer.
    template <class T>
    T* kind(const char* name) {
        return fenster->findChild<T*>(QString::fromLatin1(name));
    }
    // Grabs the widget's current picture and fails the test if it is empty; a file named
    // ordner/name.png is written only when the environment variable is set.
    void bild(QWidget& w, const QString& name) {
        const QPixmap p = w.grab();
        ASSERT_FALSE(p.isNull());
        const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER");
        if (!ordner.isEmpty())
            p.save(ordner + u'/' + name + QStringLiteral(".png"));
    }

    // Hand-turned time source: time moves only through weiter, so each second is controlled by the
    // test.
    THandUhr zeit;
    std::unique_ptr<TUhrBetrieb> betrieb;
    std::unique_ptr<TSteuerFenster> fenster;
};

TEST_F(ChronolixFensterTest, EinLaufenderTaktZeichnetNurDieZeitDesPlatzes) {
    TAnzeigeFenster& a = fenster->Anzeige();
    a.resize(1280, 720);
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    betrieb->Uhr().StartStopp(1);
    // Lets the repaint caused by starting pass before the counter is reset, so only the tick's
    // drawing is counted.
    QTest::qWait(50);
    a.Zeichnungen = 0;
    zeit.weiter(1s);
    betrieb->Takt();
    QTest::qWait(50);
    EXPECT_EQ(a.Zeichnungen, 1);
    // The repainted area covers exactly the running pitch's time field, nothing else on the
    // display.
    EXPECT_EQ(a.LetzterBereich.boundingRect(), a.Felder()[1].Zeit);
    // Within the same second nothing is drawn.
    zeit.weiter(400ms);
    betrieb->Takt();
    QTest::qWait(50);
    EXPECT_EQ(a.Zeichnungen, 1);
}

TEST_F(ChronolixFensterTest, KnoepfeUndLeertasteImSteuerfenster) {
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    TChronolix& uhr = betrieb->Uhr();
    auto* start = kind<QPushButton>("Start1");
    ASSERT_TRUE(start);
    // Button names count pitches from 1, the model from 0: Start1 controls Platz(0).
    start->click();
    EXPECT_TRUE(uhr.Platz(0).Uhr.Laeuft());
    EXPECT_EQ(start->text(), QStringLiteral("Pause"));
    // The space bar belongs to the clock, whatever has the focus.
    QTest::keyClick(fenster.get(), Qt::Key_Space);
    EXPECT_FALSE(uhr.Platz(0).Uhr.Laeuft());
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    // Key 2 selects the second pitch, and Down takes a minute off its shown time: 12:00 becomes
    // 11:00.
    QTest::keyClick(fenster.get(), Qt::Key_2);
    QTest::keyClick(fenster.get(), Qt::Key_Down);
    EXPECT_EQ(kind<QLabel>("Zeit2")->text(), QStringLiteral("11:00"));

    kind<QPushButton>("HeimPlus1")->click();
    kind<QComboBox>("Gast1")->setCurrentIndex(4);
    // QComboBox::setCurrentIndex does not emit activated, which only user interaction emits, so
    // the test sends it by hand; index 4 is the fifth team written in storeSchreiben.
    Q_EMIT kind<QComboBox>("Gast1")->activated(4);
    EXPECT_EQ(uhr.Platz(0).ToreHeim, 1);
    EXPECT_EQ(uhr.GastName(0), QStringLiteral("JSG Am Mühlbach"));

    // The final round on one pitch: the second pitch goes away.
    auto* platz2 = kind<QGroupBox>("Platz2");
    EXPECT_TRUE(platz2->isVisible());
    // With EndrundeEinPlatz set, the final round uses one pitch, and its time comes from
    // SpielzeitEndRd: 8 minutes.
    kind<QCheckBox>("Endrunde")->click();
    EXPECT_FALSE(platz2->isVisible());
    EXPECT_EQ(kind<QLabel>("Zeit1")->text(), QStringLiteral("08:00"));
}

// Pictures of both windows at the common projector sizes, two pitches in the
// second half (one with time up and flashing) and the final round on one.
TEST_F(ChronolixFensterTest, BilderBeiZweiAufloesungen) {
    TChronolix& uhr = betrieb->Uhr();
    uhr.Tor(0, true, 2);
    uhr.Tor(0, false, 1);
    uhr.Tor(1, false, 3);
    uhr.NaechsteHalbzeit(0);
    uhr.StartStopp(0);
    zeit.weiter(3min + 25s);
    // Setting back 12 * 60 - 1 = 719 s leaves one second, so after the next second the time is up
    // and pitch 1 starts flashing.
    uhr.ZeitVerstellen(1, -(12 * 60 - 1));
    uhr.StartStopp(1);
    zeit.weiter(1s);
    betrieb->Takt();

    TAnzeigeFenster& a = fenster->Anzeige();
    for (const QSize g : {QSize(1280, 720), QSize(1920, 1080)}) {
        const QString groesse = QStringLiteral("%1x%2").arg(g.width()).arg(g.height());
        fenster->resize(g);
        fenster->show();
        a.resize(g);
        a.show();
        QTest::qWait(30);
        bild(*fenster, QStringLiteral("chronolix_steuerung_") + groesse);
        for (bool dunkel : {true, false}) {
            a.setDunkel(dunkel);
            const QImage b = a.grab().toImage();
            // Time text drawn in the foreground colour inside its field.
            const QRect zeitFeld = a.Felder()[0].Zeit;
            // White on the dark display, black on the light one; only exact matches count.
            const QRgb vorne = dunkel ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            int treffer = 0;
            // Stepping by 4 px samples one pixel in sixteen, and more than 50 hits shows that
            // digits were drawn in the field.
            for (int y = zeitFeld.top(); y <= zeitFeld.bottom(); y += 4)
                for (int x = zeitFeld.left(); x <= zeitFeld.right(); x += 4)
                    treffer += b.pixel(x, y) == vorne;
            EXPECT_GT(treffer, 50) << groesse.toStdString();
            bild(a, QStringLiteral("chronolix_anzeige_") + groesse + (dunkel ? QString() : QStringLiteral("_hell")));
        }
    }
    // Back to dark before the final-round picture, as the loop ends on the light setting.
    a.setDunkel(true);
    kind<QCheckBox>("Endrunde")->click();
    a.resize(1920, 1080);
    QTest::qWait(30);
    bild(a, QStringLiteral("chronolix_anzeige_endrunde_1920x1080"));
}

}  // namespace
