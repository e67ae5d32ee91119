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
        bool meldung;
    } faelle[] = {
        {"3:1", true, 3, 1, false},       {"3 : 1", true, 3, 1, false},   {"  3: 1  ", true, 3, 1, false},
        {"0:0", true, 0, 0, false},       {"12 : 3", true, 12, 3, false}, {"", false, -1, -1, false},
        {"   ", false, -1, -1, false},    {"3", false, -1, -1, true},     {"31", false, -1, -1, true},
        {"1:", false, 1, 0, true},        {"3-1", true, 3, 1, false},     {"3 : 1 :", false, 3, 0, true},
        {"a:b", false, 0, 0, true},       {"2:x", false, 2, 0, true},     {"3 1", true, 3, 1, false},
        {" 10 - 2 ", true, 10, 2, false}, {"3\t1", true, 3, 1, false},    {"3--1", false, -1, -1, false},
        {"3 1 2", false, -1, -1, false},  {"-3-1", false, -1, -1, false}, {"3-", false, -1, -1, true},
        {"3-x", false, -1, -1, false},
    };
    for (const auto& f : faelle) {
        TTestPlattform p;
        TDienste d(p);
        int h = -1, g = -1;
        const QString text = QString::fromLatin1(f.text);
        EXPECT_EQ(ErgebnissZerlegen(d, text, h, g), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_EQ(h, f.heim) << f.text;
            EXPECT_EQ(g, f.gast) << f.text;
        }
        const QStringList ergebnisMeldungen = p.meldungsTexte().filter(QStringLiteral("Fehler im Ergebnis"));
        if (f.meldung) {
            EXPECT_EQ(ergebnisMeldungen, QStringList{QStringLiteral("Fehler im Ergebnis: ") + text}) << f.text;
        } else {
            EXPECT_TRUE(ergebnisMeldungen.isEmpty()) << f.text;
        }
    }
}

}  // namespace
