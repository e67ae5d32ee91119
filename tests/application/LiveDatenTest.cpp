// The tournament as it stands, for the hall: the document is new exactly when
// something but the moment of building changed, and it lands at the fixed
// place the match clock reads, without saving the tournament.

#include "application/LiveDaten.h"
#include "publishing/Unit_json.h"
#include "results/Ergebnisliste.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>

namespace {

class LiveDaten : public TAnwendungsTest {
protected:
    void oeffnen() {
        const QString pfad = datei(QStringLiteral("Cup.qvo"));
        ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_zwei_gruppen.qvo")), pfad));
        p.dateiAntworten.push_back(pfad);
        q().TurnierOeffnenBtnClick();
        q().ErgebnisBtnClick();
    }
};

}  // namespace

TEST(OhneAktualisierung, LaesstNurDenZeitpunktWeg) {
    EXPECT_EQ(OhneAktualisierung(R"({"Turnier":"A","Aktualisierung":"01.02.2026 10:00:00","Gruppen":[]})"),
              R"({"Turnier":"A","Aktualisierung":"","Gruppen":[]})");
    EXPECT_EQ(OhneAktualisierung(R"({"Turnier":"A"})"), R"({"Turnier":"A"})");
}

TEST_F(LiveDaten, NeuNurBeiAenderungUndAmFestenOrt) {
    oeffnen();
    TLiveDaten& live = *app->Live;
    QSignalSpy gemeldet(&live, &TLiveDaten::geaendert);
    EXPECT_TRUE(live.Pruefen());
    const quint64 stand = live.Stand();
    EXPECT_TRUE(live.Dokument().contains("\"Gruppen\""));
    EXPECT_EQ(DateiLesen(LiveDatenDatei()), "\xEF\xBB\xBF" + live.Dokument() + "\r\n");
    // another second on the clock is no change
    p.festeZeit = QDateTime::currentDateTime().addSecs(5);
    EXPECT_FALSE(live.Pruefen());
    EXPECT_EQ(live.Stand(), stand);

    // an accepted result: a new document at once, the tournament not saved
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    const int zeile = liste.ErgebnisseDerGruppe.RowCount() - 1;
    liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, QStringLiteral("7 : 6"));
    liste.CloseBtnClick();
    const QStringList memo = app->Form_JSon->Memo_JS;
    EXPECT_TRUE(live.Pruefen());
    // the window's memo is left as it was
    EXPECT_EQ(app->Form_JSon->Memo_JS, memo);
    EXPECT_GT(live.Stand(), stand);
    EXPECT_TRUE(live.Dokument().contains("\"Ergebnis\":\"7 : 6\""));
    EXPECT_TRUE(DateiLesen(LiveDatenDatei()).contains("\"Ergebnis\":\"7 : 6\""));
    EXPECT_EQ(gemeldet.count(), 2);
}
