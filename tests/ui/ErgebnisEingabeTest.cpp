// Results typed into the result list as on the day of the tournament, offscreen.
// Every message is a real modal box with its own event loop (answered from the
// script), so the list loses the focus under it as in the GUI; typos, Enter,
// and leaving a typed cell must neither crash nor lose an entry.

#include "results/Ergebnisliste.h"
#include "results/Tabelle.h"
#include "scheduling/Uebersicht.h"
#include "tests/ui/AnsichtenUmgebung.h"
#include "ui/KuerzendesLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class ErgebnisEingabeTest : public AnsichtenUmgebung {
protected:
    void SetUp() override {
        AnsichtenUmgebung::SetUp();
        // The plan overview would wait for the user after computing.
        app->UebersichtDlg->setAnsicht(nullptr);
        TQuorvel& q = *app->Quorvel;
        q.AnzMannschaften.setValue(5);  // ten games
        q.BerechnenBtnClick();
        q.ErgebnisBtnClick();
        liste = fenster(QStringLiteral("ErgebnisListeDlg"));
        ASSERT_NE(liste, nullptr);
        tabelle = liste->findChild<QTableWidget*>();
        ASSERT_NE(tabelle, nullptr);
        liste->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
        p.modaleMeldungen = true;
        p.meldungen.clear();
    }

    // A click into the result cell of a row, as with the mouse.
    void klicken(int zeile) {
        const QRect zelle = tabelle->visualRect(tabelle->model()->index(zeile, cErgebnisListeErgebnis));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
    }
    // Keys go where the keyboard is, like the user's.
    void tippen(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void taste(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // What follows a key or a click once control is back in the event loop;
    // the list is active again afterwards, as a window manager makes it.
    void abwarten() {
        QTest::qWait(20);
        if (!liste->isActiveWindow()) {
            liste->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(liste));
        }
    }

    QString zelle(int zeile) const {
        return app->ErgebnisListeDlg->ErgebnisseDerGruppe.Cells(cErgebnisListeErgebnis, zeile);
    }
    const tPaarungen& ergebnis(int zeile) const { return app->daten.Ergebnisse[1][zeile]; }
    int aktuelleZeile() const { return tabelle->currentIndex().row(); }
    bool editorOffen() const {
        for (const QLineEdit* e : tabelle->findChildren<QLineEdit*>())
            if (e->isVisible())
                return true;
        return false;
    }

    QWidget* liste = nullptr;
    QTableWidget* tabelle = nullptr;
};

// Type, Enter, answer the box: a typo is reported once and the cell shows the
// result it had (here none), the cursor stays on it for the correction; a
// result counts and Enter goes on.
TEST_F(ErgebnisEingabeTest, EnterNachTippfehlerUndNachErgebnis) {
    struct Fall {
        const char* tasten;
        const char* zellentext;
        const char* meldung;  // nullptr: none
    };
    const Fall faelle[] = {
        {"21", "", "Fehler im Ergebnis: 21"},
        {"5", "", "Fehler im Ergebnis: 5"},
        {" 1", "", "Fehler im Ergebnis:  : 1"},
        {"2 1", "2 : 1", nullptr},
        {"0:0", "0 : 0", nullptr},
    };
    int zeile = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        p.meldungen.clear();
        klicken(zeile);
        tippen(QString::fromLatin1(f.tasten));
        taste(Qt::Key_Return);
        abwarten();
        ASSERT_TRUE(liste->isVisible());
        EXPECT_EQ(zelle(zeile), QString::fromLatin1(f.zellentext));
        if (f.meldung) {
            EXPECT_EQ(p.meldungsTexte(), QStringList{QString::fromLatin1(f.meldung)});
            EXPECT_EQ(ergebnis(zeile).Heim, -1);
            EXPECT_EQ(aktuelleZeile(), zeile);
        } else {
            EXPECT_TRUE(p.meldungen.empty()) << p.meldungsTexte().join(u'|').toStdString();
            EXPECT_GE(ergebnis(zeile).Heim, 0);
            EXPECT_EQ(aktuelleZeile(), zeile + 1);
            EXPECT_TRUE(editorOffen());
        }
        // The typo is corrected on its row before the next case goes on below.
        if (f.meldung) {
            klicken(zeile);
            tippen(QStringLiteral("1 1"));
            taste(Qt::Key_Return);
            abwarten();
            EXPECT_EQ(ergebnis(zeile).Heim, 1);
        }
        ++zeile;
    }
    // The standings count what the list shows: 2:1, 0:0 and three 1:1.
    int spiele = 0;
    for (int t = 1; t <= 5; ++t)
        spiele += app->daten.Mannschaften[t].hSiege + app->daten.Mannschaften[t].hUnentschieden +
                  app->daten.Mannschaften[t].hVerloren;
    EXPECT_EQ(spiele, 5);
}

// Clicking the highlighted cell and typing at once keeps the first digit.
TEST_F(ErgebnisEingabeTest, KlickAufMarkierteZelleUndSofortTippen) {
    klicken(2);
    taste(Qt::Key_Escape);
    ASSERT_EQ(aktuelleZeile(), 2);
    ASSERT_FALSE(editorOffen());
    klicken(2);
    tippen(QStringLiteral("2 1"));
    taste(Qt::Key_Return);
    abwarten();
    EXPECT_EQ(zelle(2), QStringLiteral("2 : 1"));
    EXPECT_TRUE(p.meldungen.empty()) << p.meldungsTexte().join(u'|').toStdString();
    EXPECT_EQ(ergebnis(2).Heim, 2);
}

// Leaving a typed cell takes the entry over as Enter does, with the same
// message for a typo; leaving an untouched cell changes nothing.
TEST_F(ErgebnisEingabeTest, VerlassenDerZelleUebernimmtDenEintrag) {
    klicken(1);
    tippen(QStringLiteral("3 0"));
    klicken(4);
    abwarten();
    EXPECT_EQ(ergebnis(1).Heim, 3);
    EXPECT_EQ(ergebnis(1).Gast, 0);
    EXPECT_EQ(app->TabelleDlg->TabellenInhalt[1].Punkte->Caption(), QStringLiteral("3"));
    EXPECT_EQ(aktuelleZeile(), 4);
    EXPECT_TRUE(p.meldungen.empty());

    tippen(QStringLiteral("7"));
    klicken(5);
    abwarten();
    EXPECT_EQ(p.meldungsTexte(), QStringList{QStringLiteral("Fehler im Ergebnis: 7")});
    EXPECT_EQ(ergebnis(4).Heim, -1);

    p.meldungen.clear();
    klicken(6);
    klicken(7);
    abwarten();
    EXPECT_TRUE(p.meldungen.empty()) << p.meldungsTexte().join(u'|').toStdString();
}

// A typo over a stored result: the box, then the stored result again.
TEST_F(ErgebnisEingabeTest, TippfehlerUeberGespeichertemErgebnis) {
    klicken(1);
    tippen(QStringLiteral("2 0"));
    taste(Qt::Key_Return);
    abwarten();
    ASSERT_EQ(ergebnis(1).Heim, 2);
    klicken(1);
    taste(Qt::Key_Backspace);
    taste(Qt::Key_Backspace);
    taste(Qt::Key_Backspace);
    taste(Qt::Key_Backspace);
    taste(Qt::Key_Backspace);
    tippen(QStringLiteral("21"));
    taste(Qt::Key_Return);
    abwarten();
    EXPECT_EQ(p.meldungsTexte(), QStringList{QStringLiteral("Fehler im Ergebnis: 21")});
    EXPECT_EQ(zelle(1), QStringLiteral("2 : 0"));
    EXPECT_EQ(ergebnis(1).Heim, 2);
    EXPECT_EQ(ergebnis(1).Gast, 0);
    EXPECT_EQ(aktuelleZeile(), 1);
}

// Capital umlauts and descenders stay whole in the standings (the window for
// the projector): every label is as high as its font needs.
TEST_F(ErgebnisEingabeTest, TabellenzeilenInVollerSchrifthoehe) {
    app->Quorvel->Edit[1]->setText(QStringLiteral("FC Öschelbronn"));
    app->Quorvel->ErgebnisBtnClick();
    QWidget* standFenster = fenster(QStringLiteral("TabelleDlg"));
    ASSERT_NE(standFenster, nullptr);
    int gesehen = 0;
    for (const QLabel* l : standFenster->findChildren<QLabel*>()) {
        if (!l->isVisible())
            continue;
        ++gesehen;
        EXPECT_GE(l->height(), l->fontMetrics().height() + 2) << l->text().toStdString();
    }
    EXPECT_GT(gesehen, 6 * 6);
}

TEST_F(ErgebnisEingabeTest, LangeNamenBehaltenDieFenstergroesse) {
    QWidget* standFenster = fenster(QStringLiteral("TabelleDlg"));
    ASSERT_NE(standFenster, nullptr);
    const QSize standVorher = standFenster->size();
    const QString lang = QStringLiteral("Sportgemeinschaft Blau-Weiß Großstadt-Nordwest 1 Fußballverein").left(60);
    app->Quorvel->Edit[1]->setText(lang);
    app->Quorvel->ErgebnisBtnClick();
    liste = fenster(QStringLiteral("ErgebnisListeDlg"));
    ASSERT_NE(liste, nullptr);
    EXPECT_LT(liste->width(), 800);  // the whole name would take the screen width
    tabelle = liste->findChild<QTableWidget*>();
    bool mitTipp = false;
    for (int r = 1; r < tabelle->rowCount(); ++r)
        for (int c : {cErgebnisListeHeim, cErgebnisListeGast})
            if (tabelle->item(r, c) && tabelle->item(r, c)->text() == lang)
                mitTipp = mitTipp || tabelle->item(r, c)->toolTip() == lang;
    EXPECT_TRUE(mitTipp);
    standFenster = fenster(QStringLiteral("TabelleDlg"));
    ASSERT_NE(standFenster, nullptr);
    EXPECT_EQ(standFenster->size(), standVorher);
    const TKuerzendesLabel* name = nullptr;
    for (const TKuerzendesLabel* l : standFenster->findChildren<TKuerzendesLabel*>())
        if (l->text() == lang)
            name = l;
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->angezeigterText().endsWith(u'…')) << name->angezeigterText().toStdString();
    EXPECT_TRUE(name->angezeigterText().startsWith(QStringLiteral("Sport")));
    bildSpeichern(standFenster, QStringLiteral("TabelleLangeNamen"));
    bildSpeichern(liste, QStringLiteral("ErgebnislisteLangeNamen"));
}

}  // namespace
