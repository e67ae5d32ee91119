// The built-in pairing orders and the reading of order lists.

#include "scheduling/Paarungstabellen.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

// Reads each entry of a split list as a number. A failed read still appends w, so the length
// always equals the entry count.
QList<int> zahlen(const QString& liste) {
    QList<int> l;
    for (const QString& e : PaarungslisteZerlegen(liste)) {
        int w = 0;
        EXPECT_TRUE(PaarungsEintragLesen(e, w)) << e.toStdString();
        l << w;
    }
    return l;
}

TEST(Paarungsliste, ZerlegenNachDenRegelnDerMatrixdatei) {
    struct Fall {
        QString wert;
        QStringList erwartet;
    };
    // Blanks and tabs around an entry are dropped, and a blank or the character with code 1 inside
    // a run also separates entries. Commas keep empty entries at the start, middle or end. Empty
    // or all-blank text gives no entries, and text like x2 passes through for the reader to
    // reject.
    const Fall faelle[] = {
        {QStringLiteral("1,3,2"), {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}},
        {QStringLiteral("  1 , 3,\t2  "), {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}},
        // A blank inside a run ends the entry.
        {QStringLiteral("1 3,2"), {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}},
        {QStringLiteral("1,3,"), {QStringLiteral("1"), QStringLiteral("3"), QString()}},
        {QStringLiteral("1,,2"), {QStringLiteral("1"), QString(), QStringLiteral("2")}},
        {QStringLiteral(",1"), {QString(), QStringLiteral("1")}},
        {QString(), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("1,x2,3"), {QStringLiteral("1"), QStringLiteral("x2"), QStringLiteral("3")}},
        {QStringLiteral("1") + QChar(1) + QStringLiteral("2"), {QStringLiteral("1"), QStringLiteral("2")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PaarungslisteZerlegen(f.wert), f.erwartet) << f.wert.toStdString();
}

TEST(Paarungsliste, NurDezimalzahlenSindEintraege) {
    int w = 0;
    EXPECT_TRUE(PaarungsEintragLesen(QStringLiteral("10"), w));
    EXPECT_EQ(w, 10);
    EXPECT_TRUE(PaarungsEintragLesen(QStringLiteral("-1"), w));
    EXPECT_EQ(w, -1);
    // Only plain decimal text with an optional minus is read. Empty text, letters, a hex prefix
    // and a value too large for int all fail.
    for (const char* falsch : {"", "x", "1a", "$1F", "99999999999999"})
        EXPECT_FALSE(PaarungsEintragLesen(QString::fromLatin1(falsch), w)) << falsch;
}

TEST(EingebautePaarungen, JedeTabelleIstEineVollstaendigeRunde) {
    struct Fall {
        int n;
        int matrix;
    };
    // Tables are checked for 2 to 10 teams in the default order and for 6 to 8 teams in the
    // handball order.
    QList<Fall> faelle;
    for (int n = 2; n <= 10; ++n)
        faelle << Fall{n, cQuorvelMatrix};
    for (int n = 6; n <= 8; ++n)
        faelle << Fall{n, cDHB_Matrix};
    for (const Fall& f : faelle) {
        const tPaarungsListen t = EingebautePaarungen(f.n, f.matrix);
        const QList<int> heim = zahlen(t.Heim);
        const QList<int> gast = zahlen(t.Gast);
        const QList<int> schiri = zahlen(t.Schiri);
        ASSERT_EQ(t.Anzahl, f.n * (f.n - 1) / 2) << f.n;
        ASSERT_EQ(heim.size(), t.Anzahl);
        ASSERT_EQ(gast.size(), t.Anzahl);
        ASSERT_EQ(schiri.size(), t.Anzahl);
        QSet<QPair<int, int>> paare;
        for (int k = 0; k < t.Anzahl; ++k) {
            EXPECT_NE(heim[k], gast[k]);
            for (int team : {heim[k], gast[k], schiri[k]})
                EXPECT_TRUE(team >= 1 && team <= f.n) << f.n << " Spiel " << k + 1;
            // Pairs are stored smaller team first, so a repeated meeting would collide. Getting
            // n(n-1)/2 distinct pairs, such as 15 for six teams, shows every pair meets exactly
            // once.
            paare.insert({qMin(heim[k], gast[k]), qMax(heim[k], gast[k])});
        }
        EXPECT_EQ(paare.size(), t.Anzahl) << "n=" << f.n << " Matrix " << f.matrix;
    }
}

TEST(EingebautePaarungen, AuswahlDerVarianteUndGenaueTexte) {
    // The handball order only exists for 6 to 8 teams.
    EXPECT_EQ(EingebautePaarungen(6, cDHB_Matrix).Heim, QStringLiteral("1,3,5,2,6,4,1,4,5,1,3,2,5,4,6"));
    EXPECT_EQ(EingebautePaarungen(6, cQuorvelMatrix).Heim, QStringLiteral("3,1,5,1,2,3,4,5,2,4,6,5,3,1,6"));
    // A file order, and a handball request for five teams, both fall back to the default table's
    // strings.
    EXPECT_EQ(EingebautePaarungen(6, cDatei_Matrix).Heim, EingebautePaarungen(6, cQuorvelMatrix).Heim);
    EXPECT_EQ(EingebautePaarungen(5, cDHB_Matrix).Heim, EingebautePaarungen(5, cQuorvelMatrix).Heim);
    EXPECT_EQ(EingebautePaarungen(2, cQuorvelMatrix).Schiri, QStringLiteral("1"));
    // The 10-team strings keep their irregular blanks and are 103 characters long.
    const tPaarungsListen zehn = EingebautePaarungen(10, cQuorvelMatrix);
    EXPECT_TRUE(zehn.Heim.startsWith(QStringLiteral("1,3,5,7, 9,1,2, 4,6, 8,")));
    EXPECT_TRUE(zehn.Schiri.endsWith(QStringLiteral("6,1,2,10,5,7, 2,8")));
    for (const QString& s : {zehn.Heim, zehn.Gast, zehn.Schiri})
        EXPECT_EQ(s.size(), 103);
    // Team counts outside 2 to 10 give no games and empty strings.
    for (int n : {-1, 0, 1, 11, 20}) {
        const tPaarungsListen leer = EingebautePaarungen(n, cQuorvelMatrix);
        EXPECT_EQ(leer.Anzahl, 0);
        EXPECT_TRUE(leer.Heim.isEmpty() && leer.Gast.isEmpty() && leer.Schiri.isEmpty());
    }
}

}  // namespace
