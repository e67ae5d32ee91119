// The first start on a fresh account, a documents folder that cannot be
// created, the documents folder of the desktop, and the file type and menu
// entry of a program started from its build folder.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "core/ErsterStart.h"
#include "core/ExtRegistrieren.h"
#include "support/INITTools.h"
#include "support/WinReg.h"
#include "tests/common/TestPlattform.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

class ErsterStartTest : public TTestMitHome {
protected:
    // The installation's manual, so that start-up does not ask for it.
    void SetUp() override {
        TTestMitHome::SetUp();
        const QString hilfe = home() + QStringLiteral("/Help/Quorvel-Hilfe.pdf");
        ASSERT_TRUE(DateiSchreiben(hilfe, "%PDF"));
        TWinRegistry(QStringLiteral("Software"))
            .WriteString(QStringLiteral("Quorvel"), QStringLiteral("HelpFileName"), hilfe);
    }
    static int logMeldungen(const TTestPlattform& p) {
        return int(std::count_if(p.meldungen.begin(), p.meldungen.end(), [](const TAufgezeichneteMeldung& m) {
            return m.text.startsWith(QStringLiteral("DebugFile"));
        }));
    }
};

TEST_F(ErsterStartTest, FrischesKontoStartetOhneMeldungUndLegtDieOrdnerAn) {
    TTestPlattform p;
    TAnwendung app(p);
    app.Starten({});
    EXPECT_TRUE(app.Quorvel->Visible());
    EXPECT_TRUE(p.meldungen.empty()) << p.meldungen.front().text.toStdString();
    for (const QString& ordner : DokumentUnterordner())
        EXPECT_TRUE(QFileInfo(myDocDir() + ordner).isDir()) << ordner.toStdString();
    EXPECT_TRUE(QFileInfo(app.daten.LogFileName).isFile());
    // The files the modules ship into those folders are there as well.
    EXPECT_TRUE(QFileInfo(app.daten.IndexHtmlDatei).isFile());
}

TEST_F(ErsterStartTest, NichtAnlegbarerDokumentordnerMeldetSichEinmalUndDerStartGehtWeiter) {
    // A file where the documents folder should be: no rights trick, so that
    // the case holds for root as well.
    ASSERT_TRUE(DateiSchreiben(home() + QStringLiteral("/Documents"), "kein Ordner"));
    TTestPlattform p;
    TAnwendung app(p);
    app.Starten({});
    EXPECT_TRUE(app.Quorvel->Visible());
    // Once, not for every log line of the start-up; modules that cannot save
    // their files into the folder say so themselves.
    ASSERT_EQ(logMeldungen(p), 1);
    const auto log = std::find_if(p.meldungen.begin(), p.meldungen.end(), [](const TAufgezeichneteMeldung& m) {
        return m.text.startsWith(QStringLiteral("DebugFile"));
    });
    EXPECT_EQ(log->text, QStringLiteral("DebugFileInitialisieren !") + myDocDir() + QStringLiteral("Log/LogFile_") +
                             p.Jetzt().date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt"));
    EXPECT_EQ(log->art, TMsgDlgType::mtError);
    app.Log(QStringLiteral("Test"), QStringLiteral("weitere Zeilen melden nichts mehr"));
    EXPECT_EQ(logMeldungen(p), 1);

    // Once the folder can be made, logging resumes without a message; a log
    // folder that vanishes later is reported again.
    ASSERT_TRUE(QFile::remove(home() + QStringLiteral("/Documents")));
    app.Log(QStringLiteral("Test"), QStringLiteral("wieder da"));
    EXPECT_EQ(logMeldungen(p), 1);
    EXPECT_TRUE(DateiLesen(app.daten.LogFileName).contains("wieder da"));
    ASSERT_TRUE(QDir(myDocDir() + QStringLiteral("Log")).removeRecursively());
    app.Log(QStringLiteral("Test"), QStringLiteral("Ordner weg"));
    EXPECT_EQ(logMeldungen(p), 2);
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("DebugFileEintrag !")));
    EXPECT_TRUE(DateiLesen(app.daten.LogFileName).contains("Ordner weg"));
}

TEST_F(ErsterStartTest, DokumentordnerFolgtDemDesktop) {
    struct Fall {
        const char* eintrag;  // XDG_DOCUMENTS_DIR in user-dirs.dirs; nullptr: no file
        QString erwartet;
    };
    const Fall faelle[] = {
        {nullptr, home() + QStringLiteral("/Documents/")},
        {"\"$HOME/Dokumente\"", home() + QStringLiteral("/Dokumente/")},
        {"\"$HOME/Eigene Dateien/Vereine\"", home() + QStringLiteral("/Eigene Dateien/Vereine/")},
        // The home folder itself means the user switched the folder off.
        {"\"$HOME/\"", home() + QStringLiteral("/Documents/")},
        {"\"$HOME\"", home() + QStringLiteral("/Documents/")},
    };
    const QString datei = home() + QStringLiteral("/.config/user-dirs.dirs");
    for (const Fall& f : faelle) {
        QFile::remove(datei);
        if (f.eintrag) {
            ASSERT_TRUE(DateiSchreiben(datei, QByteArray("XDG_DOCUMENTS_DIR=") + f.eintrag + '\n'));
        }
        EXPECT_EQ(GetMyDocDir(), f.erwartet) << (f.eintrag ? f.eintrag : "ohne Datei");
    }
}

class DateitypTest : public TTestMitHome {
protected:
    QString daten() const { return home() + QStringLiteral("/.local/share"); }
    QString eintrag() const { return daten() + QStringLiteral("/applications/quorvel.desktop"); }
    QString typ() const { return daten() + QStringLiteral("/mime/packages/quorvel.xml"); }
    // A program file in a folder that is, or is not, a build folder.
    QString programm(bool bauordner) {
        const QString ordner = home() + (bauordner ? QStringLiteral("/bau") : QStringLiteral("/opt/quorvel"));
        EXPECT_TRUE(DateiSchreiben(ordner + QStringLiteral("/turnier"), "#!/bin/sh\n"));
        if (bauordner) {
            EXPECT_TRUE(DateiSchreiben(ordner + QStringLiteral("/CMakeCache.txt"), "# CMake\n"));
            EXPECT_TRUE(
                DateiSchreiben(ordner + QStringLiteral("/symbole/hicolor/scalable/apps/quorvel.svg"), "<svg/>"));
        }
        return ordner + QStringLiteral("/turnier");
    }
    void SetUp() override {
        TTestMitHome::SetUp();
        ASSERT_TRUE(QDir().mkpath(myDocDir() + QStringLiteral("Log")));
    }
    TTestPlattform p;
    TDienste dienste{p};
};

TEST_F(DateitypTest, InstalliertesProgrammSchreibtNichts) {
    ExtRegistrieren(dienste, programm(false), daten());
    EXPECT_FALSE(QFileInfo::exists(daten()));
}

TEST_F(DateitypTest, ProgrammImBauordnerRegistriertSichFuerDenBenutzerEinmal) {
    const QString exe = programm(true);
    ExtRegistrieren(dienste, exe, daten());
    const QString text = QString::fromUtf8(DateiLesen(eintrag()));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=") + exe + QStringLiteral(" %f\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=") + home() +
                              QStringLiteral("/bau/symbole/hicolor/scalable/apps/quorvel.svg\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("MimeType=application/x-quorvel;")));
    EXPECT_EQ(QString::fromUtf8(DateiLesen(typ())), MimeTypXml());
    EXPECT_TRUE(p.meldungen.empty());

    // What the user changed stays.
    ASSERT_TRUE(DateiSchreiben(eintrag(), "[Desktop Entry]\nExec=" + exe.toUtf8() + " --eigene %f\n"));
    ASSERT_TRUE(DateiSchreiben(typ(), "<mime-info/>"));
    ExtRegistrieren(dienste, exe, daten());
    EXPECT_TRUE(DateiLesen(eintrag()).contains("--eigene"));
    EXPECT_EQ(DateiLesen(typ()), QByteArray("<mime-info/>"));

    // An entry of a build folder that is gone is written anew.
    ASSERT_TRUE(DateiSchreiben(eintrag(), "[Desktop Entry]\nExec=/gibt/es/nicht/turnier %f\n"));
    ExtRegistrieren(dienste, exe, daten());
    EXPECT_TRUE(DateiLesen(eintrag()).contains(QByteArray("Exec=" + exe.toUtf8() + " %f")));
}

}  // namespace
