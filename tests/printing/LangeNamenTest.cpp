// Team names of 60 characters on every page kind: set smaller, then cut with
// "…", never over a neighbouring text, through the heading or off the paper.

#include "results/Ergebnisliste.h"
#include "tests/printing/DruckUmgebung.h"
#include "tests/printing/PdfPruefung.h"

namespace {

// 60 characters; the number keeps the names apart.
QString langerName(int i) {
    // arg(i, 2) pads to two characters, as in " 1". The full string has 63 characters, so left(60)
    // cuts into "Fußballverein" while the number stays inside.
    const QString name = QStringLiteral("Sportgemeinschaft Blau-Weiß Großstadt-Nordwest %1 Fußballverein").arg(i, 2);
    return name.left(60);
}

class LangeNamenTest : public DruckUmgebung {
protected:
    QStringList namen(int n) {
        QStringList l;
        // Names are numbered from 1 to n.
        for (int i = 1; i <= n; ++i)
            l << langerName(i);
        return l;
    }
    // Every word on the paper and none over another one.
    static void pruefen(const QString& pdf, bool quer) {
        // The bounds are A4 in millimetres, swapped for landscape.
        const double breite = quer ? 297 : 210, hoehe = quer ? 210 : 297;
        const int seiten = PdfSeiten(pdf);
        ASSERT_GT(seiten, 0);
        for (int seite = 1; seite <= seiten; ++seite) {
            const QList<tPdfWort> woerter = PdfWoerter(pdf, seite);
            ASSERT_FALSE(woerter.isEmpty()) << seite;
            for (const tPdfWort& w : woerter) {
                EXPECT_GE(w.Links, 0.0) << w.Text.toStdString() << " S. " << seite;
                EXPECT_GE(w.Oben, 0.0) << w.Text.toStdString() << " S. " << seite;
                EXPECT_LE(w.Rechts, breite) << w.Text.toStdString() << " S. " << seite;
                EXPECT_LE(w.Unten, hoehe) << w.Text.toStdString() << " S. " << seite;
            }
            // For each pair of words, x and y are the overlap along each axis, and a non-positive
            // value means no overlap. An overlap must stay under 20 % of the smaller box, so a 0.5
            // × 3 overlap between a 10 × 3 and a 5 × 3 word passes (1.5 < 3).
            for (qsizetype i = 0; i < woerter.size(); ++i)
                for (qsizetype j = i + 1; j < woerter.size(); ++j) {
                    const tPdfWort& a = woerter[i];
                    const tPdfWort& b = woerter[j];
                    const double x = qMin(a.Rechts, b.Rechts) - qMax(a.Links, b.Links);
                    const double y = qMin(a.Unten, b.Unten) - qMax(a.Oben, b.Oben);
                    if (x <= 0 || y <= 0)
                        continue;
                    const double kleiner =
                        qMin((a.Rechts - a.Links) * (a.Unten - a.Oben), (b.Rechts - b.Links) * (b.Unten - b.Oben));
                    EXPECT_LT(x * y, 0.2 * kleiner)
                        << a.Text.toStdString() << " / " << b.Text.toStdString() << " S. " << seite;
                }
        }
    }
};

}  // namespace

TEST_F(LangeNamenTest, TurnierseitenUndEndrunde) {
    const QStringList n = namen(10);
    turnier(n, true, {{1, 1, 3, 1}, {1, 2, 0, 0}, {2, 1, 2, 5}});
    druck().MitErgebnissen.setChecked(true);
    const QString pdf = drucken(QStringLiteral("lange_namen_turnier.pdf"));
    // The tournament pages are checked as portrait.
    pruefen(pdf, false);
    // A cut name ends in "…", the beginning stays readable.
    EXPECT_TRUE(PdfText(pdf).contains(u'…'));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Sportgemeinschaft")));
}

TEST_F(LangeNamenTest, AlleLigaseiten) {
    p.antworten.push_back(mrYes);
    q().NeuerLigaPlanBtnClick();
    const QStringList n = namen(9);
    q().AnzMannschaften.setValue(int(n.size()));
    for (int i = 0; i < n.size(); ++i)
        q().Edit[size_t(i + 1)]->setText(n[i]);
    q().BerechnenBtnClick();
    q().ErgebnisBtnClick();
    TErgebnisListeDlg& l = *app->ErgebnisListeDlg;
    // The first twelve matches get "k%5:k%3", so k = 7 gives "2:1".
    for (int k = 1; k <= 12; ++k)
        l.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, k, QStringLiteral("%1:%2").arg(k % 5).arg(k % 3));
    l.CloseBtnClick();
    druck().Show();
    druck().MitTabelle.setChecked(true);
    druck().MitErgebnissen.setChecked(true);
    druck().MitSpieltagListe.setChecked(true);
    druck().MitSpinne.setChecked(false);
    const QString pdf = drucken(QStringLiteral("lange_namen_liga.pdf"));
    ASSERT_GE(PdfSeiten(pdf), 4);
    // The league pages are checked as landscape.
    pruefen(pdf, true);
    // The turned names of the cross table stay below its heading.
    const tPdfWort titel = PdfWort(pdf, 2, QStringLiteral("Spieltag"));
    ASSERT_FALSE(titel.Text.isEmpty());
    for (const tPdfWort& w : PdfWoerter(pdf, 2)) {
        // A box more than three times taller than wide is taken as turned text.
        if (w.Unten - w.Oben > 3 * (w.Rechts - w.Links)) {  // turned
            EXPECT_GT(w.Oben, titel.Unten) << w.Text.toStdString();
        }
    }
}
