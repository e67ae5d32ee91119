/*
 * Checks the application's start-up on a fresh home: the order and format of the log lines, the
 * splash progress, the defaults in the tournament record, the joining of command-line parts into
 * one path, closing with and without saving, and the late lookup of neighbouring windows. Each
 * test builds its own test platform and application object. Starten runs the whole start-up, while
 * one test calls ModelleErzeugen and TurnierInitialisieren by hand so that it can set a default
 * team in between. The platform records messages and answers questions and file dialogs from
 * queues that are filled before the call that asks them.
 */
#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "core/Intro.h"
#include "core/Nachbar.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class StartTest : public TTestMitHome {
protected:
    QStringList logZeilen(const TAnwendung& app) {
        QFile f(app.daten.LogFileName);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // A log file that cannot be opened fails the expectation and yields an empty list.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // "Modul: <tab>Text" of every line, without the time stamp.
    QStringList eintraege(const TAnwendung& app) {
        QStringList l;
        for (const QString& z : logZeilen(app))
            l << z.section(u'\t', 1);
        return l;
    }
};

TEST_F(StartTest, LogZeilenDerStartfolgeInDerRichtigenReihenfolge) {
    TTestPlattform p;
    TAnwendung app(p);
    app.Starten({});
    const QStringList e = eintraege(app);
    const QStringList erwartet = {
        QStringLiteral("INITTools: \tInitialization"),
        QStringLiteral("TurnierDefinitionen: \tInitialization"),
        QStringLiteral("Quorvel: \tFormCreate"),
        QStringLiteral("Quorvel: \tZeitformat setzen."),
        QStringLiteral("TurnierdauerDlg: \tFormCreate"),
        QStringLiteral("IntroFenster: \tFormCreate"),
        QStringLiteral("SchiriwahlDlg: \tFormCreate"),
        QStringLiteral("ZwRundeDlg: \tFormCreate"),
        QStringLiteral("ElfmeterDlg: \tFormCreate"),
        QStringLiteral("SpinnenDlg: \tFormCreate"),
        QStringLiteral("FTPverwaltungDlg: \tFormCreate"),
        QStringLiteral("IntUpdateDlg: \tFormCreate"),
        QStringLiteral("Quorvel: \tStartschritt Ready"),
        QStringLiteral("Quorvel: \tFormShow"),
        QStringLiteral("Turniermain-TurnierInitialisieren: \tTest: Fertig"),
        QStringLiteral("IntroFenster: \tFormClose"),
    };
    qsizetype pos = -1;
    for (const QString& zeile : erwartet) {
        // Each expected line is searched for after the previous match, so the order is checked
        // while other log lines may sit in between.
        const qsizetype gefunden = e.indexOf(zeile, pos + 1);
        EXPECT_GT(gefunden, pos) << zeile.toStdString();
        // pos only moves on a hit, so a missing line does not spoil the search for the ones after
        // it.
        if (gefunden > pos)
            pos = gefunden;
    }
    // The first line of the file is the log's own start.
    EXPECT_TRUE(logZeilen(app).first().contains(QStringLiteral("\tLogfile initialisieren: \t")));
    // Each later line has the form dd.MM.yyyy hh:mm:ss, a tab, the module name, a colon, a space
    // and another tab.
    const QRegularExpression format(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\t[^\\t]+: \\t"));
    for (const QString& z : logZeilen(app).mid(1))
        EXPECT_TRUE(format.match(z).hasMatch()) << z.toStdString();
    EXPECT_TRUE(app.Quorvel->Visible());
    // By the end of the start-up the intro window has closed and been released.
    EXPECT_EQ(app.Intro, nullptr);
}

TEST_F(StartTest, SplashErreichtHundertProzentVorDemHauptfenster) {
    TTestPlattform p;
    TAnwendung app(p);
    QList<int> positionen;
    int positionBeimHauptfenster = -1;
    // Runs whenever a form is shown; for the intro window it records every progress value and the
    // value at the moment the main window's visibility changes.
    p.beiAnsicht = [&](TForm& f) {
        if (auto* intro = dynamic_cast<TIntroFenster*>(&f)) {
            QObject::connect(&intro->Fortschritt, &TSteuerelement::geaendert, &intro->Fortschritt,
                             [&positionen, intro] { positionen << intro->Fortschritt.Position(); });
            QObject::connect(app.Quorvel, &TForm::sichtbarkeitGeaendert, intro, [&positionBeimHauptfenster, intro] {
                positionBeimHauptfenster = intro->Fortschritt.Position();
            });
        }
    };
    app.Starten({});
    // The splash moves through all 18 steps and reaches 100 before the main window appears.
    EXPECT_EQ(positionen, (QList<int>{3, 6, 12, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 87, 90, 96, 100}));
    EXPECT_EQ(positionBeimHauptfenster, 100);
}

TEST_F(StartTest, VorgabenNachStartUndReset) {
    TTestPlattform p;
    TAnwendung app(p);
    app.Starten({});
    const TurnierDaten& d = app.daten;
    EXPECT_EQ(d.TeamName(1), QStringLiteral("1. Team"));  // no organiser name set
    EXPECT_EQ(d.TeamName(2), QStringLiteral("2. Team"));
    EXPECT_EQ(d.TeamName(4), QStringLiteral("4. Team"));
    for (int i = 5; i <= 20; ++i)
        EXPECT_TRUE(d.TeamName(i).isEmpty()) << i;
    // Index 0 holds the dummy team's name.
    EXPECT_EQ(d.TeamName(0), QStringLiteral("Dummys"));
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= MaxPaarungen; ++k)
            ASSERT_TRUE(d.Ergebnisse[g][k].Heim == -1 && d.Ergebnisse[g][k].Gast == -1);
    EXPECT_EQ(d.Turniergruppe[1].Gruppenfarbe, 0x00FFFF);
    EXPECT_EQ(d.Turniergruppe[2].Gruppenfarbe, 0x00FF00);
    EXPECT_EQ(d.Turniergruppe[2].AnzahlSpiele, 0);
    EXPECT_EQ(d.FTPzugaenge[0].PW, QStringLiteral("Gobelwintoksa"));
    EXPECT_EQ(d.FTPzugaenge[0].Server, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(d.VeranstalterInfo.Maps.isEmpty());
    // The built-in records differ in street and telephone only; after start-up
    // the organiser comes from the (empty) settings store, the venue from the
    // address book.
    EXPECT_NE(BeispielVeranstalter().Strasse, BeispielSpielort().Strasse);
    EXPECT_EQ(BeispielVeranstalter().Ort, BeispielSpielort().Ort);
    // Without a stored organiser, the organiser's club name falls back to team 1's name.
    EXPECT_EQ(d.VeranstalterInfo.Vereinsname, QStringLiteral("1. Team"));
    EXPECT_EQ(d.VeranstalterInfo.Land, QStringLiteral("Deutschland"));
    EXPECT_TRUE(d.VeranstalterInfo.Ort.isEmpty());
    EXPECT_EQ(d.SpielOrt.Ort, BeispielSpielort().Ort);
    EXPECT_EQ(Konventionen::TimeToStr(d.TurnierTagEndet), QStringLiteral("23:59:00"));
    EXPECT_EQ(app.Quorvel->Caption(), QStringLiteral("Quorvel    (Keine Datei geöffnet)"));
    EXPECT_FALSE(d.Geaendert);
    EXPECT_EQ(d.ProgrammVersionsNummer.HauptVersion, 8);
    EXPECT_GE(d.ProgrammVersionsNummer.Nebenversion, 2);
}

TEST_F(StartTest, DefaultTeilnehmerWirdTeamEins) {
    TTestPlattform p;
    TAnwendung app(p);
    // Only the models are created here, so the default team can be set before initialising.
    app.ModelleErzeugen();
    app.daten.DefaultTeilnehmer = QStringLiteral("SV Musterstadt");
    app.Quorvel->TurnierInitialisieren(false);
    EXPECT_EQ(app.daten.TeamName(1), QStringLiteral("SV Musterstadt"));
}

TEST(KurzTexte, WerdenBeimZuweisenGekuerzt) {
    tTurnierName n;
    n = QString(50, u'x');
    // Short text types cut on assignment: 50 characters become 45 for a tournament name, and 31
    // become 30 for a group name.
    EXPECT_EQ(n.text().size(), 45);
    tGruppenname g = QString(31, u'y');
    EXPECT_EQ(g.text().size(), 30);
}

TEST_F(StartTest, AufrufparameterMitLeerzeichenWerdenZusammengesetzt) {
    const QString pfad = datei(QStringLiteral("Mein Turnier 2024/Hallen cup.qvo"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Turnier]\r\nAnzMannschaften=7\r\n");
    f.close();
    // Splitting at the spaces mimics a path passed unquoted; joining the parts must give the
    // existing file's path back.
    const QStringList teile = pfad.split(u' ');
    EXPECT_EQ(TQuorvel::AufrufParameterZusammensetzen(teile), pfad);
    // More than 10 parts are not joined.
    QStringList viele = {home() + QStringLiteral("/a")};
    for (int i = 0; i < 10; ++i)
        viele << QStringLiteral("b");
    // Eleven parts would give 10 spaces if all were joined; 9 shows they are not.
    EXPECT_EQ(TQuorvel::AufrufParameterZusammensetzen(viele).count(u' '), 9);

    TTestPlattform p;
    TAnwendung app(p);
    // What the status bar says while the file's windows come up.
    QStringList panelBeimOeffnen;
    // Records the change panel whenever a window other than the main and intro windows changes
    // visibility while the main window is shown, that is, while the file's own windows open.
    p.beiAnsicht = [&](TForm& fenster) {
        QObject::connect(&fenster, &TForm::sichtbarkeitGeaendert, &fenster, [&] {
            if (app.Quorvel && app.Quorvel->Visible() && &fenster != app.Quorvel &&
                !dynamic_cast<TIntroFenster*>(&fenster))
                panelBeimOeffnen << app.Quorvel->StatusBar.Panel(cStaFeld_Geaendert);
        });
    };
    app.Starten(teile);
    ASSERT_FALSE(panelBeimOeffnen.isEmpty());
    // At no point while the file opens may the status bar show it as changed.
    EXPECT_EQ(panelBeimOeffnen.filter(QStringLiteral("Geändert")), QStringList());
    EXPECT_EQ(app.daten.LetzteDatei, pfad);
    // The file's AnzMannschaften=7 reaches the spin box.
    EXPECT_EQ(app.Quorvel->AnzMannschaften.Value(), 7);
    EXPECT_FALSE(app.daten.Geaendert);
}

TEST_F(StartTest, UnbekannteDateiAufDerKommandozeileWirdIgnoriert) {
    TTestPlattform p;
    TAnwendung app(p);
    // The three parts join into no existing file: the default 4 teams stay and no message names
    // the file.
    app.Starten({home() + QStringLiteral("/gibt"), QStringLiteral("es"), QStringLiteral("nicht.qvo")});
    EXPECT_EQ(app.Quorvel->AnzMannschaften.Value(), 4);
    EXPECT_TRUE(p.meldungen.empty() ||
                std::none_of(p.meldungen.begin(), p.meldungen.end(), [](const TAufgezeichneteMeldung& m) {
                    return m.text.contains(QStringLiteral("nicht.qvo"));
                }));
}

TEST_F(StartTest, SchliessenMitAenderungJaUndAbgebrochenerSpeicherdialogBleibtOffen) {
    TTestPlattform p;
    TAnwendung app(p);
    app.Starten({});
    app.Quorvel->Edit[2]->setText(QStringLiteral("Neuer Name"));
    ASSERT_TRUE(app.daten.Geaendert);
    p.antworten.push_back(mrYes);              // save?
    // A nullopt stands for a cancelled dialog, so Close returns false and the window stays open
    // with the change still flagged.
    p.dateiAntworten.push_back(std::nullopt);  // save dialog cancelled
    EXPECT_FALSE(app.Quorvel->Close());
    EXPECT_TRUE(app.Quorvel->Visible());
    EXPECT_TRUE(app.daten.Geaendert);
    EXPECT_EQ(p.meldungen.back().text, QStringLiteral("Soll der Turnierplan gespeichert werden ???"));

    // No: closes without saving; the settings are written.
    p.antworten.push_back(mrNo);
    EXPECT_TRUE(app.Quorvel->Close());
    EXPECT_FALSE(app.Quorvel->Visible());
}

TEST_F(StartTest, SchliessenMitSpeichernSchreibtDateiUndEinstellungen) {
    TTestPlattform p;
    const QString ziel = datei(QStringLiteral("Turniere/a.qvo"));
    {
        // The first application ends with this block, before the second is built on the same
        // platform, so the second start reads what the first one wrote.
        TAnwendung app(p);
        app.Starten({});
        app.Quorvel->Edit[2]->setText(QStringLiteral("Blau-Weiß"));
        p.antworten.push_back(mrYes);
        p.dateiAntworten.push_back(ziel);
        EXPECT_TRUE(app.Quorvel->Close());
        EXPECT_TRUE(QFile::exists(ziel));
    }
    TAnwendung zweite(p);
    zweite.Starten({});
    EXPECT_EQ(zweite.daten.LetzteDatei, ziel);
}

// A window names a neighbour before the application object creates it (the
// start-up order); it must find the one that exists when it calls, and none
// once the neighbour is gone.
TEST(NachbarTest, FindetDenNachbarnErstBeimAufruf) {
    struct tFenster {
        int Wert;
    };
    std::unique_ptr<tFenster> platz;
    // tNachbar holds the unique_ptr itself rather than its pointer, so each later assignment or
    // reset is seen at the next call.
    const tNachbar<tFenster> nachbar(platz);
    EXPECT_FALSE(nachbar);
    EXPECT_EQ(nachbar.get(), nullptr);

    platz = std::make_unique<tFenster>(tFenster{7});
    ASSERT_TRUE(nachbar);
    EXPECT_EQ(nachbar->Wert, 7);
    EXPECT_EQ(&*nachbar, platz.get());

    // A replaced object is found at once.
    platz = std::make_unique<tFenster>(tFenster{8});
    EXPECT_EQ(nachbar->Wert, 8);
    platz.reset();
    EXPECT_FALSE(nachbar);
}

}  // namespace
