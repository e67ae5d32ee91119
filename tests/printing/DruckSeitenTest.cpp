// The printed tournament plan read back from real PDF files: texts and their
// order, results and totals, page counts of one and two groups with the final
// round page, the empty subtitle and footer, the second group's slots, fonts.

#include "finals/EndrundenPlanung.h"
#include "printing/DruckSchriften.h"
#include "results/Regeln.h"
#include "tests/printing/DruckUmgebung.h"
#include "tests/printing/PdfPruefung.h"

#include <QRegularExpression>

namespace {

// Test literals are UTF-8, so names such as "Grün-Weiß" or "Straßberg" reach QString with their
// umlauts intact.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The texts appear in this order (each may be followed by anything).
void inReihenfolge(const QString& text, const QStringList& teile) {
    // Each search starts where the previous match ended, so a repeated word such as "Spiel" must
    // appear again after "Endstand" and is not satisfied by the earlier "8.Spiel".
    qsizetype ab = 0;
    for (const QString& t : teile) {
        const qsizetype i = text.indexOf(t, ab);
        // The ASSERT leaves only this helper; the calling test goes on with its next check.
        ASSERT_GE(i, 0) << "fehlt nach Stelle " << ab << ": " << t.toStdString() << "\n" << text.toStdString();
        ab = i + t.size();
    }
}

// With MultilineOption, ^ and $ match at every line of the PDF text dump, so a pattern can pin
// down one printed row.
bool zeileMit(const QString& text, const QString& muster) {
    return QRegularExpression(muster, QRegularExpression::MultilineOption).match(text).hasMatch();
}

}  // namespace

class DruckSeitenTest : public DruckUmgebung {};

// Prints the one-group fixture twice, once with results and totals and once as a blank form.
TEST_F(DruckSeitenTest, EineGruppeMitUndOhneErgebnisse) {
    laden("json_eine_gruppe.qvo");
    druck().MitErgebnissen.setChecked(true);
    const QString mit = drucken(QStringLiteral("mit.pdf"));
    ASSERT_EQ(PdfSeiten(mit), 1);
    const QString text = PdfText(mit);
    inReihenfolge(text, {u8("Hallen Cup 2017"), u8("Jugend U11"), u8("Die \"Adler\""), u8("FC Back\\slash"),
                         u8("SV Grün-Weiß Ölbach"), u8("TuS Müllheim"), u8("Spvgg Straßberg"), u8("Gruppe A"),
                         u8("1.Spiel"), u8("8.Spiel"), u8("Endstand"), u8("Spiel"), u8("Zeit"), u8("1. Mannschaft"),
                         u8("2. Mannschaft"), u8("Ergebnis"), u8("Schiedsrichter"), u8("Veranstalter:")});
    // A played match, the first of the table and its totals.
    EXPECT_TRUE(
        zeileMit(text, u8(R"(^\s*1\.\s+10:00\s+Die "Adler"\s+FC Back\\slash\s+2\s*:\s*1\s+Spvgg Straßberg\s*$)")))
        << text.toStdString();
    // The table row ends with place, goals and points in the "1) 5:2 / 6" form that
    // SpielergebnisAufbereiten builds.
    EXPECT_TRUE(zeileMit(text, u8(R"(^\s*Die "Adler"\s+2\s*:\s*1\s+3\s*:\s*1\s.*1\) 5:2 / 6\s*$)")))
        << text.toStdString();
    // Return matches: 20 rows, and one more on the page left empty.
    EXPECT_TRUE(zeileMit(text, u8(R"(^\s*20\.\s+13:48\s+FC Back\\slash\s+Spvgg Straßberg\s+:)")));
    // Twenty matches get 21 rows per page, so the extra row is printed without the number "21.".
    EXPECT_FALSE(zeileMit(text, u8(R"(^\s*21\.)")));

    druck().MitErgebnissen.setChecked(false);
    const QString ohne = PdfText(drucken(QStringLiteral("ohne.pdf")));
    // Results and totals give way to the forms to fill in by hand.
    EXPECT_FALSE(zeileMit(ohne, u8(R"(\b\d\s*:\s*\d\b)"))) << ohne.toStdString();
    EXPECT_FALSE(ohne.contains(u8("5:2 / 6")));
    // Single digits on both sides of the colon keep kick-off times such as 10:00 from matching in
    // the check above.
    EXPECT_TRUE(zeileMit(ohne, u8(R"(^\s*1\.\s+10:00\s+Die "Adler"\s+FC Back\\slash\s+:\s+Spvgg Straßberg\s*$)")));
    // Without results, the team's row holds eight empty result fields, then the blank totals form
    // with its colon and slash.
    EXPECT_TRUE(zeileMit(ohne, u8(R"(^\s*Die "Adler"(\s+:){8}\s+:\s+/\s*$)"))) << ohne.toStdString();
}

// Two groups give a page each, and the checked final-round box adds a third page.
TEST_F(DruckSeitenTest, ZweiGruppenUndEndrundenseite) {
    laden("json_zwei_gruppen.qvo");
    ASSERT_TRUE(druck().MitSpieltagListe.Enabled());
    druck().MitErgebnissen.setChecked(true);
    druck().MitSpieltagListe.setChecked(true);
    const QString pdf = drucken();
    ASSERT_EQ(PdfSeiten(pdf), 3);
    const QString nord = PdfText(pdf, 1);
    const QString sued = PdfText(pdf, 2);
    const QString endrunde = PdfText(pdf, 3);
    inReihenfolge(nord, {u8("Adler"), u8("Bären"), u8("Cobras"), u8("Dachse"), u8("Elche"), u8("Gruppe Nord")});
    EXPECT_FALSE(nord.contains(u8("Füchse")));
    inReihenfolge(sued, {u8("Füchse"), u8("Geier"), u8("Hirsche"), u8("Igel"), u8("Jaguare"), u8("Gruppe Süd")});
    EXPECT_FALSE(sued.contains(u8("Adler")));
    // Equal groups: the second group's names stand where the first's do.
    EXPECT_NEAR(PdfWort(pdf, 2, u8("Füchse")).Oben, PdfWort(pdf, 1, u8("Adler")).Oben, 0.2);
    inReihenfolge(endrunde, {u8("Endrunde"), u8("Spiel um"), u8("Zeit"), u8("1. Mannschaft"), u8("Schiedsrichter")});
    EXPECT_TRUE(zeileMit(endrunde, u8(R"(^\s*1 \.Platz\s+A: 13:24\s+Dachse\s+Igel\s+Herr Pfeifer\s*$)")))
        << endrunde.toStdString();
    EXPECT_TRUE(zeileMit(endrunde, u8(R"(B: 13:00\s+Cobras\s+Igel\s+1\s*:\s*1)")));
}

// The group pages keep the group's 10 minutes, while the final-round page takes the 8 set in the
// planning dialog.
TEST_F(DruckSeitenTest, EndrundenseiteNenntDieSpielzeitDerEndrunde) {
    laden("json_zwei_gruppen.qvo");
    app->EndrundenPlanungDlg->Spieldauer.setValue(8);
    druck().MitSpieltagListe.setChecked(true);
    const QString pdf = drucken();
    ASSERT_EQ(PdfSeiten(pdf), 3);
    EXPECT_TRUE(PdfText(pdf, 1).contains(u8("Spielzeit: 1x 10 Minuten")));
    const QString endrunde = PdfText(pdf, 3);
    EXPECT_TRUE(endrunde.contains(u8("Spielzeit: 1x 8 Minuten"))) << endrunde.toStdString();
    EXPECT_FALSE(endrunde.contains(u8("1x 10 Minuten")));
}

TEST_F(DruckSeitenTest, SpielnummernUeberMehrereSeiten) {
    struct Fall {
        int teams;
        int proSeite;
        int seiten;
    };
    // One group holds at most ten teams; 45 matches fill three pages exactly.
    for (const Fall f : {Fall{10, 15, 3}, Fall{9, 18, 2}, Fall{8, 14, 2}}) {
        // A fresh application for each case, so no tournament or dialog state carries over from
        // the previous case.
        starten({});
        QStringList namen;
        for (int i = 1; i <= f.teams; ++i)
            namen << u8("Team ") + QChar(u'@' + i);
        turnier(namen, false);
        // In a single round each pair plays once: 10 teams give 45 matches, 9 give 36, 8 give 28.
        const int spiele = f.teams * (f.teams - 1) / 2;
        const QString pdf = drucken(QStringLiteral("%1 Teams.pdf").arg(f.teams));
        ASSERT_EQ(PdfSeiten(pdf), f.seiten) << f.teams;
        for (int seite = 1; seite <= f.seiten; ++seite) {
            const QString text = PdfText(pdf, seite);
            // For example, 9 teams on page 2: erstes = 1·18 + 1 = 19, letztes = min(36, 36) = 36.
            const int erstes = (seite - 1) * f.proSeite + 1;
            const int letztes = std::min(seite * f.proSeite, spiele);
            const auto zeile = [&](int nr) { return zeileMit(text, QStringLiteral(R"(^\s*%1\.\s)").arg(nr)); };
            EXPECT_TRUE(zeile(erstes) && zeile(letztes)) << f.teams << " Seite " << seite << "\n" << text.toStdString();
            // The neighbours must be absent, so no match is repeated or dropped at a page break;
            // "0." before page 1 never exists.
            EXPECT_FALSE(zeile(erstes - 1) || zeile(letztes + 1)) << f.teams << " Seite " << seite;
        }
    }
}

// A caption of "Leer" suppresses that text; the layout is recomputed each time from group 1's real
// match count.
TEST_F(DruckSeitenTest, LeerUntertitelUndZweiteFusszeile) {
    laden("json_eine_gruppe.qvo");
    druck().DruckTexte[LFusszeile_2].Caption = u8("Zweite Zeile unten");
    // Recomputing here makes the changed second footer caption count in the row heights before
    // printing.
    druck().DruckParameterFestlegen(d().Turniergruppe[1].TatsaechlicheSpielanzahl);
    const QString voll = drucken(QStringLiteral("voll.pdf"));
    EXPECT_TRUE(PdfText(voll).contains(u8("Zweite Zeile unten")));
    druck().DruckTexte[LUntertitelName].Caption = u8("Leer");
    druck().DruckTexte[LFusszeile_2].Caption = u8("Leer");
    druck().DruckParameterFestlegen(d().Turniergruppe[1].TatsaechlicheSpielanzahl);
    const QString leer = drucken(QStringLiteral("leer.pdf"));
    const QString text = PdfText(leer);
    EXPECT_FALSE(text.contains(u8("Jugend U11")));
    EXPECT_FALSE(text.contains(u8("Leer")));
    // Half the footer band: the match list moves down by one footer line (6 mm).
    const double unten = PdfWort(leer, 1, u8("Schiedsrichter")).Oben - PdfWort(voll, 1, u8("Schiedsrichter")).Oben;
    // Dropping the second footer line frees one footer line, so the match list shifts by that
    // amount, 6 mm.
    EXPECT_NEAR(unten, 6.0, 0.2);
}

TEST_F(DruckSeitenTest, ZweiteGruppeBeginntEinenPlatzTiefer) {
    turnier({u8("Anker"), u8("Biber"), u8("Condor"), u8("Delfin"), u8("Eule"), u8("Falke"), u8("Gemse"), u8("Hamster"),
             u8("Iltis")},
            true);
    // Nine teams split five and four, and the larger group comes first.
    ASSERT_EQ(d().Turniergruppe[1].GruppenTeilnehmer, 5);
    ASSERT_EQ(d().Turniergruppe[2].GruppenTeilnehmer, 4);
    const QString pdf = drucken();
    // One page per group; no final-round page, because its box is left as the dialog opened it.
    ASSERT_EQ(PdfSeiten(pdf), 2);
    // Group B's four names take the slots 2..5 of group A's five.
    for (const auto& [a, b] : {std::pair{"Biber", "Falke"}, std::pair{"Eule", "Iltis"}})
        EXPECT_NEAR(PdfWort(pdf, 2, u8(b)).Oben, PdfWort(pdf, 1, u8(a)).Oben, 0.2) << b;
}

// Checks the text of one result or totals field, case by case, against the flags passed and the
// dialog boxes.
TEST_F(DruckSeitenTest, ErgebnisTexte) {
    // Result {1, 1, 3, 1}: group 1, match 1, home 3 goals, guest 1; matches of the plan not listed
    // stay unplayed.
    turnier({u8("Anker"), u8("Biber"), u8("Condor"), u8("Delfin")}, false, {{1, 1, 3, 1}});
    tMannschaften& m = d().Mannschaften[2];
    struct Fall {
        int paarung;
        bool punkte, auswaerts, endstand, ergebnisse, punktdifferenz;
        int platz;
        const char* text;
    };
    // clang-format off
    const Fall faelle[] = {
        {0, false, false, false, true, false, 0, ""},
        {1, false, false, false, true, false, 0, "3 : 1"},
        {1, false, true, false, true, false, 0, "1 : 3"},
        {1, false, false, false, false, false, 0, "  :  "},
        {2, false, false, false, true, false, 0, "  :  "},  // not played yet
        {2, true, false, true, true, false, 2, "2) 7:3 / 6"},
        {2, true, false, true, true, true, 2, "2) 7:3 / 6:2"},
        {2, true, false, true, true, false, 10, "10)7:3 / 6"},
        {2, true, false, true, false, false, 2, "  :      /  "},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // The totals are set again for each case, so every case starts from 7:3 goals and 6:2
        // points.
        m.Tore = 7;
        m.GegenTore = 3;
        m.Punkte = 6;
        m.mPunkte = 2;
        m.Platz = f.platz;
        druck().MitErgebnissen.setChecked(f.ergebnisse);
        app->RegelnDlg->MitPunktdifferenz.setChecked(f.punktdifferenz);
        // Match 0 gives an empty text, the away flag swaps the goals, and without results the
        // fields become blank forms; a two-digit place such as "10)" drops the space that "2) "
        // keeps.
        EXPECT_EQ(druck().SpielergebnisAufbereiten(1, f.paarung, f.punkte, f.auswaerts, f.endstand), u8(f.text))
            << f.paarung << " " << f.text;
    }
}

// Checks how print font names map to families, then which fonts the printed PDF embeds.
TEST_F(DruckSeitenTest, DruckschriftenMitEchtenZeichen) {
    // clang-format off
    const std::pair<const char*, const char*> schriften[] = {
        {"Arial", "Liberation Sans"},
        {"Matura MT Script Capitals", "Lobster Two"},
        {"Maturasc", "Lobster Two"},
        {"Brush Script MT", "Kaushan Script"},
        {"Brushsci", "Kaushan Script"},
    };
    // clang-format on
    for (const auto& [name, familie] : schriften)
        EXPECT_EQ(DruckSchriftFamilie(QString::fromLatin1(name)), QString::fromLatin1(familie)) << name;
    laden("json_eine_gruppe.qvo");
    const QStringList eingebettet = PdfSchriften(drucken());
    // The mapped families appear among the fonts the printed PDF embeds.
    EXPECT_TRUE(eingebettet.contains(QStringLiteral("LiberationSans"))) << eingebettet.join(u' ').toStdString();
    EXPECT_TRUE(eingebettet.contains(QStringLiteral("LobsterTwo-BoldItalic")));
    // If any text fell back to a DejaVu font, its name would show among the embedded fonts.
    for (const QString& s : eingebettet)
        EXPECT_FALSE(s.contains(QStringLiteral("DejaVu"))) << s.toStdString();
}
