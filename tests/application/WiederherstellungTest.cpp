// The recovery copy without a display: what is written when, where, under
// which name, what the next start offers, and what it does with the answers.
// A program that dies is played by dropping its writer without Beenden: the
// copy stays and its lock goes, as after kill -9.

#include "application/Wiederherstellung.h"
#include "results/Ergebnisliste.h"
#include "support/INITutils.h"
#include "tests/common/AnwendungsTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QDateTime cZeit(QDate(2026, 6, 13), QTime(15, 42, 7, 250));

class WiederherstellungTest : public TAnwendungsTest {
protected:
    void SetUp() override {
        TAnwendungsTest::SetUp();
        p.festeZeit = cZeit;
        turnier = datei(QStringLiteral("Turniere/Hallen Cup.qvo"));
        ASSERT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_eine_gruppe.qvo")), turnier));
        // The file was saved before anything in this test changed.
        QFile f(turnier);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(cZeit.addSecs(-3600), QFileDevice::FileModificationTime));
        original = DateiLesen(turnier);
    }
    void oeffnen(TAnwendung& a, const QString& pfad) {
        a.daten.LetzteDatei = pfad;
        a.daten.LetzterPfad = QFileInfo(pfad).path() + u'/';
        a.Quorvel->TurnierOeffnenBtnClick(false);
    }
    // A result typed into the list and taken over with Enter, as on the day.
    static void ergebnis(TAnwendung& a, int zeile, const QString& text) {
        if (!a.ErgebnisListeDlg->Visible())
            a.Quorvel->ErgebnisBtnClick();
        a.ErgebnisListeDlg->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, text);
        ASSERT_TRUE(a.ErgebnisListeDlg->EintragUebernehmen(zeile));
    }
    // What the timer does, and the write it hands over done.
    static void ausloesen(TWiederherstellung& w) {
        w.Takt.Ausloesen();
        QString fehler;
        EXPECT_TRUE(w.Warten(&fehler)) << fehler.toStdString();
    }
    // A second program in the same HOME, started as the desktop starts it.
    std::unique_ptr<TAnwendung> neuesProgramm(TTestPlattform& plattform) {
        auto a = std::make_unique<TAnwendung>(plattform);
        a->Starten({});
        return a;
    }
    QStringList kopien() const {
        return QDir(WiederherstellungsOrdner()).entryList({QStringLiteral("*.qvo")}, QDir::Files);
    }
    QString wert(const QString& pfad, const QString& sektion, const QString& schluessel) {
        QString w;
        TIniSitzung(pfad).lesen(sektion, schluessel, w);
        return w;
    }

    QString turnier;
    QByteArray original;
};

TEST_F(WiederherstellungTest, ErgebnisKommtGedrosseltInDieKopieNieInDieDatei) {
    oeffnen(*app, turnier);
    TWiederherstellung w(*app);
    EXPECT_TRUE(kopien().isEmpty());

    ergebnis(*app, 1, QStringLiteral("3:1"));
    // The first write after a quiet time comes at once, not on the key press itself.
    ASSERT_TRUE(w.Takt.Aktiv());
    EXPECT_EQ(w.Takt.Interval(), TWiederherstellung::cErsteVerzoegerung);
    EXPECT_TRUE(kopien().isEmpty());
    ausloesen(w);
    EXPECT_FALSE(w.Takt.Aktiv());

    const QString kopie = KopieFuerDatei(WiederherstellungsOrdner(), turnier);
    EXPECT_EQ(w.Kopie(), kopie);
    EXPECT_TRUE(QFileInfo(kopie).fileName().startsWith(QStringLiteral("Hallen Cup-")));
    EXPECT_EQ(wert(kopie, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1")), QStringLiteral("3"));
    EXPECT_EQ(wert(kopie, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Gast1")), QStringLiteral("1"));
    const std::optional<tKopie> k = KopieLesen(kopie);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->turnierdatei, QFileInfo(turnier).absoluteFilePath());
    EXPECT_EQ(k->turniername, QStringLiteral("Hallen Cup 2017"));
    EXPECT_EQ(k->aenderung, cZeit);
    EXPECT_TRUE(KopieAnbieten(*k));
    EXPECT_FALSE(QFileInfo(kopie).permissions().testAnyFlags(QFileDevice::ReadOther | QFileDevice::ReadGroup));
    EXPECT_EQ(DateiLesen(turnier), original);

    // Right after a write the next one waits out the two seconds.
    ergebnis(*app, 2, QStringLiteral("4:4"));
    ASSERT_TRUE(w.Takt.Aktiv());
    EXPECT_GT(w.Takt.Interval(), TWiederherstellung::cMindestAbstand - 500);
    // Further changes while it waits add no write of their own.
    ergebnis(*app, 3, QStringLiteral("0:2"));
    EXPECT_GT(w.Takt.Interval(), TWiederherstellung::cMindestAbstand - 500);
    ausloesen(w);
    EXPECT_EQ(wert(kopie, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim3")), QStringLiteral("0"));
    EXPECT_EQ(DateiLesen(turnier), original);

    // Saving makes the copy needless.
    ASSERT_TRUE(q().TurnierSpeichern(turnier));
    ausloesen(w);
    EXPECT_TRUE(kopien().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(kopie + QStringLiteral(".lock")));
}

TEST_F(WiederherstellungTest, BerechnenBehaeltDieKopie) {
    oeffnen(*app, turnier);
    TWiederherstellung w(*app);
    ergebnis(*app, 1, QStringLiteral("3:1"));
    ausloesen(w);
    const QString kopie = w.Kopie();
    ASSERT_TRUE(QFileInfo::exists(kopie));
    // Computing clears the marks only for a moment: the copy is never gone.
    q().BerechnenBtnClick();
    EXPECT_TRUE(d().Geaendert);
    EXPECT_TRUE(QFileInfo::exists(kopie));
    ausloesen(w);
    EXPECT_EQ(w.Kopie(), kopie);
    EXPECT_EQ(wert(kopie, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1")), QStringLiteral("3"));
}

TEST_F(WiederherstellungTest, NeuesTurnierOpenAndResetEntfernenDieKopie) {
    TWiederherstellung w(*app);
    q().Edit[2]->setText(QStringLiteral("Blau-Weiß"));
    ausloesen(w);
    ASSERT_EQ(kopien().size(), 1);
    EXPECT_TRUE(kopien().first().startsWith(QStringLiteral("Neu-")));
    const std::optional<tKopie> k = KopieLesen(w.Kopie());
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->turnierdatei.isEmpty());
    // Opening another file after declining to save: the work is given up on purpose.
    p.antworten = {mrNo};
    oeffnen(*app, turnier);
    ausloesen(w);
    EXPECT_TRUE(kopien().isEmpty());

    q().Edit[2]->setText(QStringLiteral("Rot"));
    ausloesen(w);
    EXPECT_EQ(kopien().size(), 1);
    q().TurnierInitialisieren(false);
    ausloesen(w);
    EXPECT_TRUE(kopien().isEmpty());
    // Nothing marked, nothing written.
    ausloesen(w);
    EXPECT_TRUE(kopien().isEmpty());
}

TEST_F(WiederherstellungTest, WiederherstellenOeffnetDenStandAlsGeaendertMitDerAltenDatei) {
    oeffnen(*app, turnier);
    {
        TWiederherstellung w(*app);
        ergebnis(*app, 1, QStringLiteral("3:1"));
        ausloesen(w);
    }  // the program dies
    app.reset();
    ASSERT_EQ(kopien().size(), 1);

    TTestPlattform p2;
    p2.auswahlAntworten = {0};
    auto zweites = neuesProgramm(p2);
    TWiederherstellung w2(*zweites);
    w2.Anbieten();
    ASSERT_EQ(p2.auswahlKnoepfe.size(), 1u);
    EXPECT_EQ(p2.auswahlKnoepfe[0], QStringList({QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")}));
    const QString frage = p2.meldungen.back().text;
    for (const QString& teil : {QStringLiteral("Hallen Cup 2017"), QFileInfo(turnier).absoluteFilePath(),
                                QStringLiteral("13.06.2026 um 15:42:07 Uhr"), QStringLiteral("Stromausfall")})
        EXPECT_TRUE(frage.contains(teil)) << frage.toStdString();

    TurnierDaten& d2 = zweites->daten;
    EXPECT_EQ(d2.Ergebnisse[1][1].Heim, 3);
    EXPECT_EQ(d2.Ergebnisse[1][1].Gast, 1);
    EXPECT_EQ(d2.Ergebnisse[1][2].Heim, 0);  // the rest as in the file
    EXPECT_TRUE(d2.Geaendert);
    EXPECT_TRUE(zweites->Quorvel->ErgebnisBtn.Enabled());
    EXPECT_EQ(zweites->Quorvel->Caption(), TQuorvel::CaptionFuerPfad(QFileInfo(turnier).absoluteFilePath()));
    EXPECT_EQ(zweites->Quorvel->Turnierdatei, QFileInfo(turnier).absoluteFilePath());
    EXPECT_EQ(DateiLesen(turnier), original);
    // The restoring program carries the same copy on; a third one started now
    // is not offered it.
    EXPECT_EQ(w2.Kopie(), KopieFuerDatei(WiederherstellungsOrdner(), turnier));
    {
        TTestPlattform p3;
        auto drittes = neuesProgramm(p3);
        TWiederherstellung(*drittes).Anbieten();
        EXPECT_TRUE(p3.auswahlKnoepfe.empty());
    }
    ergebnis(*zweites, 2, QStringLiteral("5:5"));
    ausloesen(w2);
    EXPECT_EQ(kopien().size(), 1);

    // The save command goes to the tournament's own file.
    p2.dateiAntworten = {turnier};
    zweites->Quorvel->TurnierSpeichernBtnClick();
    ASSERT_FALSE(p2.dateiDialoge.empty());
    EXPECT_EQ(p2.dateiDialoge.back().DateiName, QStringLiteral("Hallen Cup.qvo"));
    ausloesen(w2);
    EXPECT_EQ(wert(turnier, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1")), QStringLiteral("3"));
    EXPECT_EQ(wert(turnier, QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim2")), QStringLiteral("5"));
    EXPECT_TRUE(kopien().isEmpty());
}

TEST_F(WiederherstellungTest, VerwerfenFragtNochEinmal) {
    struct tFall {
        const char* name;
        std::deque<int> auswahl;
        std::deque<TModalResult> zweiteAntwort;
        bool kopieBleibt;
    };
    const tFall faelle[] = {
        {"Verwerfen, Ja", {1}, {mrYes}, false},
        {"Verwerfen, dann Nein", {1}, {mrNo}, true},
        {"ohne Antwort geschlossen", {}, {}, true},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            TTestPlattform p1;
            auto erstes = neuesProgramm(p1);
            TWiederherstellung w(*erstes);
            erstes->Quorvel->Edit[1]->setText(QStringLiteral("Eintracht"));
            ausloesen(w);
        }
        ASSERT_EQ(kopien().size(), 1);
        const QString kopie = kopien().first();

        TTestPlattform p2;
        p2.auswahlAntworten = f.auswahl;
        p2.antworten = f.zweiteAntwort;
        auto zweites = neuesProgramm(p2);
        TWiederherstellung w2(*zweites);
        w2.Anbieten();
        EXPECT_EQ(p2.auswahlKnoepfe.size(), 1u);
        EXPECT_EQ(kopien().contains(kopie), f.kopieBleibt);
        EXPECT_FALSE(zweites->daten.Geaendert);
        EXPECT_NE(zweites->Quorvel->Edit[1]->Text(), QStringLiteral("Eintracht"));
        if (f.auswahl == std::deque<int>{1}) {
            EXPECT_TRUE(p2.meldungsTexte().join(u'|').contains(QStringLiteral("wirklich löschen")));
        }
        QFile::remove(QDir(WiederherstellungsOrdner()).filePath(kopie));
    }
}

TEST_F(WiederherstellungTest, WasNichtAngebotenWird) {
    const QString ordner = WiederherstellungsOrdner();
    oeffnen(*app, turnier);
    {
        TWiederherstellung w(*app);
        ergebnis(*app, 1, QStringLiteral("3:1"));
        ausloesen(w);
    }
    const QString kopie = KopieFuerDatei(ordner, turnier);
    ASSERT_TRUE(QFileInfo::exists(kopie));

    TTestPlattform p2;
    auto zweites = neuesProgramm(p2);
    TWiederherstellung w2(*zweites);
    // Started with another file: only that file's copy would be offered.
    w2.Anbieten(datei(QStringLiteral("Turniere/Anderes.qvo")));
    EXPECT_TRUE(p2.auswahlKnoepfe.empty());
    // The file was saved after the copy's last change (by another program).
    {
        QFile f(turnier);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(cZeit.addSecs(60), QFileDevice::FileModificationTime));
    }
    w2.Anbieten(turnier);
    EXPECT_TRUE(p2.auswahlKnoepfe.empty());
    EXPECT_TRUE(QFileInfo::exists(kopie));
}

TEST_F(WiederherstellungTest, ZweiProgrammeUeberschreibenEinanderNicht) {
    TTestPlattform p2;
    auto zweites = neuesProgramm(p2);
    TWiederherstellung w1(*app), w2(*zweites);
    // Two new tournaments.
    q().Edit[1]->setText(QStringLiteral("Erstes"));
    zweites->Quorvel->Edit[1]->setText(QStringLiteral("Zweites"));
    ausloesen(w1);
    ausloesen(w2);
    EXPECT_NE(w1.Kopie(), w2.Kopie());
    EXPECT_EQ(kopien().size(), 2);
    // The same file in both.
    p.antworten = {mrNo};
    p2.antworten = {mrNo};
    oeffnen(*app, turnier);
    oeffnen(*zweites, turnier);
    ausloesen(w1);
    ausloesen(w2);
    EXPECT_TRUE(kopien().isEmpty());
    ergebnis(*app, 1, QStringLiteral("1:0"));
    ergebnis(*zweites, 1, QStringLiteral("0:1"));
    ausloesen(w1);
    ausloesen(w2);
    ASSERT_EQ(kopien().size(), 2);
    EXPECT_EQ(w1.Kopie(), KopieFuerDatei(WiederherstellungsOrdner(), turnier));
    EXPECT_EQ(wert(w1.Kopie(), QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1")), QStringLiteral("1"));
    EXPECT_EQ(wert(w2.Kopie(), QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim1")), QStringLiteral("0"));
    // Neither offers the other's copy while both run.
    w2.Anbieten();
    EXPECT_TRUE(p2.auswahlKnoepfe.empty());
}

TEST_F(WiederherstellungTest, BeschaedigteKopieWirdGemeldetUndBeiseitegelegt) {
    oeffnen(*app, turnier);
    QString kopie;
    {
        TWiederherstellung w(*app);
        ergebnis(*app, 1, QStringLiteral("3:1"));
        ausloesen(w);
        kopie = w.Kopie();
    }
    const QByteArray ganz = DateiLesen(kopie);
    const QString ordner = WiederherstellungsOrdner();
    const QString fremd = ordner + QStringLiteral("/Rauschen.qvo");
    ASSERT_TRUE(DateiSchreiben(fremd, QByteArray("\x00\xff\x13 kein Turnier", 16)));
    // Cut off in the middle, as a disk that failed while writing leaves it.
    ASSERT_TRUE(DateiSchreiben(kopie, ganz.left(ganz.size() / 2)));
    EXPECT_FALSE(KopieLesen(kopie));

    TTestPlattform p2;
    auto zweites = neuesProgramm(p2);
    TWiederherstellung w2(*zweites);
    w2.Anbieten();
    EXPECT_TRUE(p2.auswahlKnoepfe.empty());
    int meldungen = 0;
    for (const TAufgezeichneteMeldung& m : p2.meldungen)
        if (m.text.contains(QStringLiteral("beschädigt")))
            ++meldungen;
    EXPECT_EQ(meldungen, 2);
    EXPECT_TRUE(kopien().isEmpty());
    EXPECT_EQ(DateiLesen(kopie + QStringLiteral(".beschaedigt")), ganz.left(ganz.size() / 2));
    // The start goes on: the program works and reports it only once.
    zweites->Quorvel->Edit[1]->setText(QStringLiteral("weiter"));
    ausloesen(w2);
    EXPECT_EQ(kopien().size(), 1);
    TTestPlattform p3;
    auto drittes = neuesProgramm(p3);
    TWiederherstellung(*drittes).Anbieten();
    EXPECT_FALSE(p3.meldungsTexte().join(u'|').contains(QStringLiteral("beschädigt")));
    EXPECT_TRUE(p3.auswahlKnoepfe.empty());  // the copy of the program that runs
}

TEST_F(WiederherstellungTest, OrdnerFolgtXdgStateHome) {
    EXPECT_EQ(WiederherstellungsOrdner(), home() + QStringLiteral("/.local/state/Quorvel"));
    qputenv("XDG_STATE_HOME", "relativ/state");
    EXPECT_EQ(WiederherstellungsOrdner(), QDir::homePath() + QStringLiteral("/.local/state/Quorvel"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(WiederherstellungsOrdner(), home() + QStringLiteral("/.local/state/Quorvel"));
    qputenv("XDG_STATE_HOME", (home() + QStringLiteral("/zustand")).toUtf8());
    EXPECT_EQ(WiederherstellungsOrdner(), home() + QStringLiteral("/zustand/Quorvel"));
    // Two files of one name in different folders have different copies.
    EXPECT_NE(KopieFuerDatei(QStringLiteral("/s"), QStringLiteral("/a/Cup.qvo")),
              KopieFuerDatei(QStringLiteral("/s"), QStringLiteral("/b/Cup.qvo")));
}

}  // namespace
