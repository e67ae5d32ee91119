// The program as a process, started the way users and scripts start it: with
// no display, with an unreachable one, offscreen on a fresh account.

#include "core/ErsterStart.h"
#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Splits the output into lines and drops empty ones, so a trailing newline adds no line: "a\n"
// gives {"a"}.
QStringList zeilen(const QByteArray& text) {
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

// The expected stdout and stderr are regular expressions searched anywhere in the stream. So "^$"
// accepts only an empty stream or a lone newline, and a pattern without anchors may match in the
// middle.
TEST(Aufruf, HilfeVersionUndFalscheOptionenOhneBildschirm) {
    struct Fall {
        QStringList argumente;
        int exitCode;
        const char* ausgabe;  // pattern for stdout
        const char* fehler;   // pattern for stderr
    };
    // In the last case "--" ends option parsing, so "-Finale.qvo" counts as a file name and the
    // run reaches the display check instead of the unknown-option error.
    const Fall faelle[] = {
        {{QStringLiteral("--help")}, 0, "^Aufruf: turnier \\[DATEI\\.qvo\\]\\n", "^$"},
        {{QStringLiteral("-h")}, 0, "--export-json DATEI\\.qvo \\[--out AUSGABE\\.json\\]", "^$"},
        {{QStringLiteral("--version")}, 0, "^Quorvel 8\\.2\\.\\d+\\.\\d+\\n$", "^$"},
        {{QStringLiteral("--gibt-es-nicht")}, 2, "^$", "^turnier: unbekannte Option „--gibt-es-nicht“\\n\\nAufruf:"},
        {{QStringLiteral("-x"), QStringLiteral("a.qvo")}, 2, "^$", "unbekannte Option „-x“"},
        // No display for the window: one line that says so, not Qt's abort.
        {{},
         2,
         "^$",
         "^Quorvel braucht für sein Fenster einen Bildschirm, aber weder DISPLAY noch WAYLAND_DISPLAY "
         "ist gesetzt\\. „turnier --help“ nennt die Befehle, die keinen brauchen\\.\\n$"},
        {{QStringLiteral("--"), QStringLiteral("-Finale.qvo")}, 2, "^$", "^Quorvel braucht für sein Fenster"},
    };
    for (const Fall& f : faelle) {
        const tLauf l = KommandoStarten(f.argumente);
        const std::string name = f.argumente.join(u' ').toStdString();
        // The case name is the arguments joined with blanks, which is empty for the run without
        // arguments. Stderr is printed on failure to show why.
        EXPECT_EQ(l.exitCode, f.exitCode) << name << ": " << l.fehler.toStdString();
        EXPECT_TRUE(QString::fromUtf8(l.ausgabe).contains(QRegularExpression(QString::fromUtf8(f.ausgabe))))
            << name << ": " << l.ausgabe.toStdString();
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(QRegularExpression(QString::fromUtf8(f.fehler))))
            << name << ": " << l.fehler.toStdString();
    }
}

// Every option listed must be in the help text. The help text and the man page must also agree:
// each option the help names has to appear in the page.
TEST(Aufruf, HilfeNenntJedenBefehlUndJedeOption) {
    const QString hilfe = QString::fromUtf8(KommandoStarten({QStringLiteral("--help")}).ausgabe);
    for (const char* option : {"--export-json", "--export-pdf", "--seiten", "--out", "--publish", "--qr-code", "--zoom",
                               "--help", "--version"})
        EXPECT_TRUE(hilfe.contains(QString::fromLatin1(option))) << option;
    // The man page documents the same commands and options.
    const QString handbuch = QString::fromUtf8(DateiLesen(QStringLiteral(TURNIER_QUELLEN "/packaging/turnier.1")));
    // This pattern picks up each long option in the help, such as "--out", and also the bare "--"
    // before lowercase letters.
    static const QRegularExpression option(QStringLiteral("(--[a-z-]+)"));
    for (auto m = option.globalMatch(hilfe); m.hasNext();) {
        QString o = m.next().captured(1);
        // The man page writes hyphens escaped, so "--out" is looked for as "\-\-out". replace
        // changes o itself, so a failure message shows the escaped form.
        EXPECT_TRUE(handbuch.contains(o.replace(u'-', QStringLiteral("\\-")))) << o.toStdString();
    }
}

TEST(Aufruf, NichtErreichbarerBildschirmWirdGenannt) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    const tLauf l = KommandoStarten({}, env);
    EXPECT_EQ(l.exitCode, 2);
    // Exactly one line on stderr, not a cascade of Qt messages, and that line names the display
    // that was tried.
    EXPECT_EQ(zeilen(l.fehler).size(), 1) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains("der Bildschirm „:9999“ ist nicht erreichbar")) << l.fehler.toStdString();
}

// The same missing-display check for the program passed as KommandoStarten's third argument. Its
// whole stderr must be the one expected line.
TEST(Aufruf, SpieluhrOhneBildschirmSagtEsStattAbzubrechen) {
    const tLauf l = KommandoStarten({}, {}, QStringLiteral(CHRONOLIX_PROGRAMM));
    EXPECT_EQ(l.exitCode, 2);
    EXPECT_EQ(zeilen(l.fehler),
              QStringList{QStringLiteral("Chronolix braucht für sein Fenster einen Bildschirm, aber weder DISPLAY "
                                         "noch WAYLAND_DISPLAY ist gesetzt.")});
}

class StartProzessTest : public TTestMitHome {
protected:
    // The window offscreen until the main window stands, on this test's home.
    tLauf starten() {
        // HOME and both XDG folders point into this test's home, so a run never touches the real
        // account and each test starts as a fresh user.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUORVEL_OHNE_STARTPAUSEN"), QStringLiteral("1"));
        // With these set, the tests expect exit code 0 and the single stdout line "Hauptfenster
        // angezeigt".
        env.insert(QStringLiteral("QUORVEL_NACH_START_BEENDEN"), QStringLiteral("1"));
        return KommandoStarten({}, env);
    }
    // The program's own message lines (Qt's notes on stderr are not counted).
    static QStringList meldungen(const tLauf& l) {
        // Only lines that begin with a message kind and a colon count. "Fehler: …" matches, while
        // a Qt note on stderr does not.
        static const QRegularExpression art(QStringLiteral("^(Fehler|Warnung|Information|Frage|Meldung): "));
        return zeilen(l.fehler).filter(art);
    }
};

TEST_F(StartProzessTest, ErsterStartOhneMeldungMitOrdnernUndMenueeintrag) {
    const tLauf l = starten();
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    EXPECT_EQ(zeilen(l.ausgabe), QStringList{QStringLiteral("Hauptfenster angezeigt")});
    EXPECT_TRUE(meldungen(l).isEmpty()) << l.fehler.toStdString();
    // Every folder from DokumentUnterordner must exist under myDocDir() after the first start.
    for (const QString& ordner : DokumentUnterordner())
        EXPECT_TRUE(QFileInfo(myDocDir() + ordner).isDir()) << ordner.toStdString();
    // Run from the build folder: file type and menu entry for this user only.
    const QByteArray eintrag = DateiLesen(home() + QStringLiteral("/.local/share/applications/quorvel.desktop"));
    // The desktop entry's Exec line must name the program under test followed by %f.
    EXPECT_TRUE(eintrag.contains("Exec=" TURNIER_PROGRAMM " %f")) << eintrag.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/.local/share/mime/packages/quorvel.xml")));
}

TEST_F(StartProzessTest, NichtAnlegbarerDokumentordnerHaeltDenStartNichtAuf) {
    // A plain file in place of the Documents folder makes creating that folder fail. The start
    // must still reach the main window and exit 0.
    ASSERT_TRUE(DateiSchreiben(home() + QStringLiteral("/Documents"), "kein Ordner"));
    const tLauf l = starten();
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    EXPECT_EQ(zeilen(l.ausgabe), QStringList{QStringLiteral("Hauptfenster angezeigt")});
    // Reported once; modules that cannot save into the folder say so themselves.
    const QStringList log = meldungen(l).filter(QRegularExpression(QStringLiteral("^Fehler: DebugFile")));
    ASSERT_EQ(log.size(), 1) << l.fehler.toStdString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Fehler: DebugFileInitialisieren !") + myDocDir() +
                                  QStringLiteral("Log/LogFile_")));
}

// Commands that need no window leave no desktop entry or mime package behind, unlike the windowed
// start in the first test of this class.
TEST_F(StartProzessTest, KommandoOhneBildschirmRichtetKeinenMenueeintragEin) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home());
    // XDG_DATA_HOME points into the test's home, so the two checks at the end look exactly where
    // an entry would have been written.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    const QString png = home() + QStringLiteral("/qr.png");
    const tLauf qr =
        KommandoStarten({QStringLiteral("--qr-code"), QStringLiteral("Quorvel"), QStringLiteral("--out"), png}, env);
    EXPECT_EQ(qr.exitCode, 0) << qr.fehler.toStdString();
    const tLauf json = KommandoStarten({QStringLiteral("--export-json"), TestDaten(QStringLiteral("json_liga.qvo")),
                                        QStringLiteral("--out"), home() + QStringLiteral("/liga.json")},
                                       env);
    EXPECT_EQ(json.exitCode, 0) << json.fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/.local/share/applications")));
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/.local/share/mime")));
}

}  // namespace
