/*
 * Table-driven checks of ErgebnissZerlegen, which turns a typed result into home and guest goals.
 * Each case runs against a fresh TTestPlattform and TDienste, so the error boxes counted belong to
 * that case alone. The first test covers group results: accepted spellings, silent empty input and
 * reported errors. The second passes a tElfmeter pointer, which allows a bracketed shoot-out after
 * a draw. On the same texts it also checks IstErgebnis, HeimKommtWeiter and ErgebnisOhneElfmeter.
 */
#include "results/Ergebniszerlegung.h"
#include "support/Dienste.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

namespace {

class ErgebniszerlegungTest : public TTestMitHome {};

TEST_F(ErgebniszerlegungTest, GueltigeUngueltigeUndStilleFaelle) {
    const struct {
        const char* text;
        bool gueltig;
        int heim, gast;
        // Whether exactly one "Fehler im Ergebnis" box quoting the text is expected.
        bool meldung;
    } faelle[] = {
        {"3:1", true, 3, 1, false},
        {"3 : 1", true, 3, 1, false},
        {"  3: 1  ", true, 3, 1, false},
        {"0:0", true, 0, 0, false},
        {"12 : 3", true, 12, 3, false},
        {"", false, -1, -1, false},
        {"   ", false, -1, -1, false},
        {"3", false, -1, -1, true},
        {"31", false, -1, -1, true},
        {"1:", false, 1, 0, true},
        {"3 : 1 :", false, 3, 0, true},
        {"a:b", false, 0, 0, true},
        {"2:x", false, 2, 0, true},
        // Whatever cannot be read is reported: the list then keeps the result stored before.
        {"213", false, -1, -1, true},
        {"-1 : 2", false, -1, 2, true},
        // A shoot-out is no group result.
        {"2:2 (4:3)", false, 2, 0, true},
        // A hyphen or blanks between two bare numbers stand for the colon.
        {"3-1", true, 3, 1, false},
        {"3 1", true, 3, 1, false},
        {" 10 - 2 ", true, 10, 2, false},
        {"3\t1", true, 3, 1, false},
        {"3--1", false, -1, -1, true},
        {"3 1 2", false, -1, -1, true},
        {"-3-1", false, -1, -1, true},
        {"3-", false, -1, -1, true},
        {"3-x", false, -1, -1, true},
        // Goals beyond any game are a typo; summed over a season they would overflow.
        {"999 : 0", true, 999, 0, false},
        {"1000 : 0", false, -1, -1, true},
        {"2147483647 : 1", false, -1, -1, true},
        {"99999999999 : 1", false, -1, -1, true},
    };
    for (const auto& f : faelle) {
        // A new platform per case keeps messages from piling up across cases.
        TTestPlattform p;
        TDienste d(p);
        // For invalid cases the heim and gast columns are never compared, only the return value
        // and the message.
        int h = -1, g = -1;
        const QString text = QString::fromLatin1(f.text);
        EXPECT_EQ(ErgebnissZerlegen(d, text, h, g), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_EQ(h, f.heim) << f.text;
            EXPECT_EQ(g, f.gast) << f.text;
        }
        const QStringList ergebnisMeldungen = p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis"));
        // Empty or blank text is invalid but silent, because it stands for "no result", not for a
        // typo.
        if (f.meldung) {
            EXPECT_EQ(ergebnisMeldungen, QStringList{QStringLiteral("Fehler im Ergebnis: ") + text}) << f.text;
        } else {
            EXPECT_TRUE(ergebnisMeldungen.isEmpty()) << f.text;
        }
    }
}

TEST_F(ErgebniszerlegungTest, KnockoutSpieleNehmenDasElfmeterschiessenInKlammern) {
    const struct {
        const char* text;
        bool gueltig;
        int heim, gast, elfHeim, elfGast;
        bool heimWeiter;
    } faelle[] = {
        {"2:2 (4:3)", true, 2, 2, 4, 3, true},      {"1 : 1 ( 5 : 6 )", true, 1, 1, 5, 6, false},
        {"0:0(3:2)", true, 0, 0, 3, 2, true},       {"3 : 1", true, 3, 1, -1, -1, true},
        {"2 : 2", true, 2, 2, -1, -1, false},     // a plain draw: the second team
        {"3:1 (4:3)", false, 0, 0, 0, 0, false},  // no draw, no shoot-out
        {"2:2 (3:3)", false, 0, 0, 0, 0, false},  // a shoot-out has a winner
        {"2:2 (4:3", false, 0, 0, 0, 0, false},     {"2:2 (4:3) x", false, 0, 0, 0, 0, false},
        {"2:2 ()", false, 0, 0, 0, 0, false},       {"2:2 (99999999999:3)", false, 0, 0, 0, 0, false},  // not (0:3)
        {"2:2 (1000:3)", false, 0, 0, 0, 0, false},
    };
    for (const auto& f : faelle) {
        TTestPlattform p;
        TDienste d(p);
        int h = -1, g = -1;
        tElfmeter elf;
        const QString text = QString::fromUtf8(f.text);
        // Passing &elf puts the parser into knockout mode, where "2:2 (4:3)" is valid and a
        // shoot-out after a non-draw or a drawn shoot-out is not. A bad text counts as one error
        // box.
        ASSERT_EQ(ErgebnissZerlegen(d, text, h, g, &elf), f.gueltig) << f.text;
        EXPECT_EQ(p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis")).size(), f.gueltig ? 0 : 1) << f.text;
        // IstErgebnis with true must agree with the knockout parse on every text.
        EXPECT_EQ(IstErgebnis(text, true), f.gueltig) << f.text;
        if (!f.gueltig)
            continue;
        EXPECT_EQ(h, f.heim) << f.text;
        EXPECT_EQ(g, f.gast) << f.text;
        EXPECT_EQ(elf.Heim, f.elfHeim) << f.text;
        EXPECT_EQ(elf.Gast, f.elfGast) << f.text;
        // The winner by goals goes through, otherwise the shoot-out winner does. A plain draw
        // without a shoot-out sends the guest through, so "2 : 2" gives false.
        EXPECT_EQ(HeimKommtWeiter(h, g, elf), f.heimWeiter) << f.text;
    }
    // ErgebnisOhneElfmeter cuts off the bracketed part and leaves a text without one unchanged.
    EXPECT_EQ(ErgebnisOhneElfmeter(QStringLiteral("2 : 2 (4:3)")), QStringLiteral("2 : 2"));
    EXPECT_EQ(ErgebnisOhneElfmeter(QStringLiteral("3 : 1")), QStringLiteral("3 : 1"));
}

}  // namespace
