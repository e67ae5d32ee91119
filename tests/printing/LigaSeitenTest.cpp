// The landscape league pages read back from real PDF files: the standings with
// their captions and values, the cross table, nine match days per page with the
// team without a match and the date ranges, and the page sequence.

#include "printing/LigaLayout.h"
#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Uebersicht.h"
#include "support/Konventionen.h"
#include "tests/printing/DruckUmgebung.h"
#include "tests/printing/PdfPruefung.h"

#include <QRegularExpression>

namespace {

// Decodes the literals as UTF-8 so that umlauts and the other non-ASCII characters match the PDF
// text.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class LigaSeitenTest : public DruckUmgebung {
protected:
    // A league of n teams with return matches; the first `spiele` matches
    // get results, the print dialog is shown.
    void liga(int n, int spiele) {
        p.antworten.push_back(mrYes);
        q().NeuerLigaPlanBtnClick();
        q().AnzMannschaften.setValue(n);
        for (int i = 1; i <= n; ++i)
            q().Edit[size_t(i)]->setText(QStringLiteral("Verein %1").arg(QChar(u'A' + i - 1)));
        q().BerechnenBtnClick();
        q().ErgebnisBtnClick();
        TErgebnisListeDlg& l = *app->ErgebnisListeDlg;
        // Results use the same "k%5:k%3" pattern, so k = 4 gives "4:1".
        for (int k = 1; k <= spiele; ++k)
            l.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, k, QStringLiteral("%1:%2").arg(k % 5).arg(k % 3));
        l.CloseBtnClick();
        druck().Show();
    }
    // The four flags map in order to standings, cross table, match-day list and season chart.
    void seiten(bool tabelle, bool kreuz, bool tage, bool spinne) {
        druck().MitTabelle.setChecked(tabelle);
        druck().MitErgebnissen.setChecked(kreuz);
        druck().MitSpieltagListe.setChecked(tage);
        druck().MitSpinne.setChecked(spinne);
    }
    // Counts regular-expression matches, not substrings.
    static int anzahl(const QString& text, const QString& muster) {
        return int(text.count(QRegularExpression(muster)));
    }
};

TEST(LigaLayout, WerteNachMannschaftszahl) {
    struct Fall {
        int n, tabelleTop, datenHoehe, querHoehe, ergebnisBreite;
    };
    // In every case TabelleTop is 85 − 4 · n, so 20 teams give 5. The row heights drop from 7 to 6
    // between 14 and 15 teams, and MannschaftBreite is always 60.
    for (const Fall& f : {Fall{10, 45, 7, 50, 15}, Fall{11, 41, 7, 50, 15}, Fall{14, 29, 7, 50, 15},
                          Fall{15, 25, 6, 48, 14}, Fall{18, 13, 6, 41, 12}, Fall{20, 5, 6, 36, 10}}) {
        const tLigaDruckLayout l = LigaDruckLayoutBerechnen(f.n);
        EXPECT_EQ(l.TabelleTop, f.tabelleTop) << f.n;
        EXPECT_EQ(l.KrMannschaftsDatenHoehe, f.datenHoehe) << f.n;
        EXPECT_EQ(l.KrMannschaftsDatenQuerHoehe, f.querHoehe) << f.n;
        EXPECT_EQ(l.KrErgebnisBreite, f.ergebnisBreite) << f.n;
        EXPECT_EQ(l.MannschaftBreite, 60);
    }
}

TEST_F(LigaSeitenTest, FolgeSeitenNachDenKaestchen) {
    liga(6, 0);
    struct Fall {
        bool kreuz, tage, spinne;
        int nachTabelle, nachKreuz, nachTagen;
    };
    // FolgeSeiten counts the checked kinds after the given one, whether or not that kind is
    // checked itself. It counts kinds, not pages: six teams fill two pages of match days, which
    // still count as 1. The chart is always last, so it gets 0.
    for (const Fall& f : {Fall{true, true, true, 3, 2, 1}, Fall{false, false, true, 1, 1, 1},
                          Fall{true, false, false, 1, 0, 0}, Fall{false, true, false, 1, 1, 0}}) {
        seiten(true, f.kreuz, f.tage, f.spinne);
        EXPECT_EQ(druck().FolgeSeiten(dTabelle), f.nachTabelle);
        EXPECT_EQ(druck().FolgeSeiten(dErgebnisse), f.nachKreuz);
        EXPECT_EQ(druck().FolgeSeiten(dSpieltage), f.nachTagen);
        EXPECT_EQ(druck().FolgeSeiten(dSpinne), 0);
    }
}

TEST_F(LigaSeitenTest, TabelleMitUeberschriftenUndWerten) {
    liga(6, 9);
    seiten(true, false, false, false);
    const QString pdf = drucken();
    ASSERT_EQ(PdfSeiten(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(QRegularExpression(u8(R"(Platz\s+Mannschaft\s+Spiele\s+Tore\s+Punkte\s+Heim\s+G\s+U\s+V\s+Tore\s+)"
                                      R"(Ausw\.\s+G\s+U\s+V\s+Tore)"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    EXPECT_TRUE(text.contains(u8("3. Spieltag"))) << text.toStdString();
    // Row 1 is the first place, and its name is escaped for the pattern while the numeric captions
    // are inserted as they stand.
    const tTabellenZeile& erster = app->TabelleDlg->TabellenInhalt[1];
    const QString zeile = QStringLiteral(R"(1\.\s+%1\s+%2\s+%3\s+%4\s+%5)")
                              .arg(QRegularExpression::escape(erster.Name->Caption()), erster.Spiele->Caption(),
                                   erster.Tore->Caption(), erster.Punkte->Caption(), erster.HSpiele->Caption());
    EXPECT_TRUE(QRegularExpression(zeile).match(text).hasMatch()) << zeile.toStdString() << "\n" << text.toStdString();
    // With (?m), each of the six rows must start a line with its place and "Verein".
    EXPECT_EQ(anzahl(text, u8(R"((?m)^[ \t]*[1-6]\.[ \t]+Verein)")), 6);
}

TEST_F(LigaSeitenTest, KreuztabelleErgebnisseUndSpieltage) {
    liga(6, 4);
    seiten(false, true, false, false);
    const QString text = PdfText(drucken());
    // Match 1 played: its result in the row of the home team; match 5 not yet:
    // its match day instead.
    const tPaarungen m1 = app->UebersichtDlg->Sortiert[1];
    const QString r1 = app->ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1);
    // Escaped spaces in the result become \s*, so the match does not depend on the spacing in the
    // extracted text. The team name is inserted unescaped.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"((?m)^\s*%1\b.*%2)")
                                       .arg(d().TeamName(m1.Heim), QRegularExpression::escape(r1).replace(
                                                                       QStringLiteral("\\ "), QStringLiteral("\\s*"))))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    EXPECT_TRUE(text.contains(u8("10."))) << "Spieltag eines offenen Spiels";
    // Each name must appear at least twice, once in its row and once in its turned column.
    for (int t = 1; t <= 6; ++t)
        EXPECT_GE(text.count(d().TeamName(t)), 2) << "Zeile und gedrehte Spalte";
}

TEST_F(LigaSeitenTest, KreuztabelleZweiSpieleInEinerZelle) {
    liga(6, 4);
    // The organiser turned the return match of match 1 round: both games have
    // the same home team and share one cell, which shows both, not one over the other.
    TUebersichtDlg& plan = *app->UebersichtDlg;
    // With six teams the first half has 6 · 5 / 2 = 15 matches, so 16 is a match of the return
    // half.
    const int rueck = 16;
    plan.Sortiert[size_t(rueck)] = plan.Sortiert[1];
    seiten(false, true, false, false);
    const QString text = PdfText(drucken());
    const QString r1 = app->ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, 1);
    QString tag = app->ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(cErgebnisListeSpielTag, rueck);
    // Spaces are removed before comparing the match-day text with "6.".
    tag.remove(u' ');
    ASSERT_EQ(tag, QStringLiteral("6."));
    // The cell must show the result of match 1, a slash, and match day 6.
    const QString muster = QRegularExpression::escape(r1).replace(QStringLiteral("\\ "), QStringLiteral("\\s*")) +
                           QStringLiteral(R"(\s*/\s*6\.)");
    EXPECT_TRUE(QRegularExpression(muster).match(text).hasMatch()) << muster.toStdString() << "\n"
                                                                   << text.toStdString();
}

TEST_F(LigaSeitenTest, SpieltageNeunJeSeiteMitSpielfreiUndDatum) {
    struct Fall {
        int n, tage, seitenDerTage;
        bool spielfrei;
    };
    // Six teams with return matches play 10 days, which need 2 pages. Nineteen and twenty teams
    // both play 38 days on 5 pages. Only the odd count leaves one team without a match each day.
    for (const Fall& f : {Fall{6, 10, 2, false}, Fall{19, 38, 5, true}, Fall{20, 38, 5, false}}) {
        SCOPED_TRACE(f.n);
        liga(f.n, f.n / 2 * 2);
        ASSERT_EQ(d().Turniergruppe[1].TatsaechlicheAnzahlSpieltage, f.tage);
        TSpielplanDlg& plan = *app->SpielplanDlg;
        // Day 1 spans two dates and is expected as "3.5. - 4.5."; day 2 has one date and is
        // expected in full as "10.05.2025".
        plan.SpieltagDatum[1] = {Konventionen::EncodeDate(2025, 5, 3), Konventionen::EncodeDate(2025, 5, 4)};
        plan.SpieltagDatum[2] = {Konventionen::EncodeDate(2025, 5, 10), Konventionen::EncodeDate(2025, 5, 10)};
        seiten(false, false, true, false);
        const QString pdf = drucken();
        ASSERT_EQ(PdfSeiten(pdf), f.seitenDerTage);
        for (int s = 1; s <= f.seitenDerTage; ++s) {
            const QString text = PdfText(pdf, s);
            // Page s holds up to nine days, so 38 days leave 38 − 36 = 2 on page 5.
            const int erwartet = qMin(9, f.tage - (s - 1) * 9);
            EXPECT_EQ(anzahl(text, u8(R"(\b\d+\. Spieltag)")), erwartet) << "Seite " << s;
            // The first day on page s is (s − 1) · 9 + 1, so page 3 starts with day 19.
            EXPECT_TRUE(text.contains(QStringLiteral("%1. Spieltag").arg((s - 1) * 9 + 1)));
            EXPECT_EQ(anzahl(text, u8("Spielfrei : Verein")), f.spielfrei ? erwartet : 0) << "Seite " << s;
        }
        const QString erste = PdfText(pdf, 1);
        EXPECT_TRUE(erste.contains(u8("3.5. - 4.5."))) << erste.toStdString();
        EXPECT_TRUE(erste.contains(u8("10.05.2025")));
        // The results of the first matches are in their blocks.
        EXPECT_TRUE(
            erste.contains(u8(" : ") + app->ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(cErgebnisListeGast, 1)));
        if (f.spielfrei) {
            // The team without a match on day 1.
            const int frei = plan.SpielfreiIst[1];
            EXPECT_TRUE(erste.contains(u8("Spielfrei : ") + d().TeamName(frei)));
        }
    }
}

TEST_F(LigaSeitenTest, AlleVierArtenInEinemAuftrag) {
    liga(6, 9);
    seiten(true, true, true, true);
    const QString pdf = drucken();
    // Standings, cross table, two pages of match days, the season chart.
    ASSERT_EQ(PdfSeiten(pdf), 5);
    EXPECT_TRUE(PdfText(pdf, 1).contains(u8("Punkte")));
    EXPECT_TRUE(PdfText(pdf, 3).contains(u8("1. Spieltag")));
    EXPECT_TRUE(PdfText(pdf, 4).contains(u8("10. Spieltag")));
}

}  // namespace
