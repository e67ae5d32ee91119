// Installation into a temporary prefix and its removal, and the Debian package:
// its files, its dependencies and what lintian says about it.

#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Build folder given at compile time; commands run there unless a call names another folder.
const QString cBau = QStringLiteral(TURNIER_BAUORDNER);

// A code of -1 stands for a run that did not finish in time, did not start or crashed.
struct tErgebnis {
    int code = -1;
    QString ausgabe;  // stdout and stderr
};

// Runs a program to its end with stdout and stderr merged, waiting up to sekunden seconds (600 s
// by default); on a time-out it returns code -1 with no output, and QProcess's destructor then
// kills the still running program.
tErgebnis ausfuehren(const QString& programm, const QStringList& argumente, const QString& ordner = cBau,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int sekunden = 600) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(ordner);
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    tErgebnis e;
    if (!p.waitForFinished(sekunden * 1000))
        return e;
    // A crash gives -1 as well, so callers cannot tell it from a time-out by the code alone.
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Read only after the end, when all merged output is buffered; it is decoded as UTF-8.
    e.ausgabe = QString::fromUtf8(p.readAll());
    return e;
}

// Everything below a folder, relative, folders with a trailing "/".
QStringList inhalt(const QString& ordner) {
    QStringList l;
    // Hidden and system entries count too, so nothing left behind by an install escapes the
    // comparison.
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        // The trailing "/" keeps an empty folder apart from a file: an empty bin folder in the
        // prefix becomes "bin/".
        l << QDir(ordner).relativeFilePath(pfad) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    // Sorted so that the list compares with an expected list regardless of the order the iterator
    // walks.
    l.sort();
    return l;
}

// The files a real installation from this build folder relies on are put
// aside while a test installs, and put back afterwards.
class InstallationslisteSichern {
public:
    // Members are initialised before this body runs, so the temporary folder already exists when
    // the two files are moved into it; a file that is not there is simply not moved.
    InstallationslisteSichern() {
        for (const QString& name : m_namen)
            QFile::rename(cBau + u'/' + name, m_ablage.path() + u'/' + name);
    }
    // The files a test installation wrote are deleted first, as QFile::rename does not overwrite
    // an existing file; then the originals come back before m_ablage removes its folder.
    ~InstallationslisteSichern() {
        for (const QString& name : m_namen) {
            QFile::remove(cBau + u'/' + name);
            QFile::rename(m_ablage.path() + u'/' + name, cBau + u'/' + name);
        }
    }

private:
    // The two lists the uninstall target works from; a test install rewrites them for its own
    // prefix.
    const QStringList m_namen = {QStringLiteral("installation_dateien.txt"), QStringLiteral("installation_ordner.txt")};
    // Deleted with its content when the guard is destroyed, after the destructor body has moved
    // the files back.
    QTemporaryDir m_ablage;
};

// Relative to the prefix (/usr for the package).
const QStringList cInstallierteDateien = {
    QStringLiteral("bin/turnier"),
    QStringLiteral("bin/chronolix"),
    QStringLiteral("bin/paarwerk"),
    QStringLiteral("lib/turnier/turnier"),
    QStringLiteral("lib/turnier/chronolix"),
    QStringLiteral("lib/turnier/paarwerk"),
    QStringLiteral("lib/turnier/quorvel_klang.so"),
    QStringLiteral("lib/turnier/quorvel_server.so"),
    QStringLiteral("lib/turnier/quorvel_spinne.so"),
    QStringLiteral("lib/turnier/Help/Quorvel-Hilfe.pdf"),
    QStringLiteral("share/applications/quorvel.desktop"),
    QStringLiteral("share/mime/packages/quorvel.xml"),
    QStringLiteral("share/icons/hicolor/scalable/apps/quorvel.svg"),
    QStringLiteral("share/icons/hicolor/48x48/apps/quorvel.png"),
    QStringLiteral("share/icons/hicolor/256x256/apps/quorvel.png"),
    QStringLiteral("share/icons/hicolor/scalable/mimetypes/application-x-quorvel.svg"),
    QStringLiteral("share/icons/hicolor/48x48/mimetypes/application-x-quorvel.png"),
    QStringLiteral("share/metainfo/de.quorvel.turnier.metainfo.xml"),
    QStringLiteral("share/man/man1/turnier.1.gz"),
    QStringLiteral("share/man/man1/chronolix.1.gz"),
    QStringLiteral("share/man/man1/paarwerk.1.gz"),
    QStringLiteral("share/doc/quorvel/copyright"),
    QStringLiteral("share/doc/quorvel/changelog.gz"),
    QStringLiteral("share/quorvel/Internet/index.html"),
    QStringLiteral("share/quorvel/Internet/loadJson.php"),
    QStringLiteral("share/quorvel/Beispiele/Hallen-Cup 2025.qvo"),
};

class InstallationTest : public TTestMitHome {
protected:
    // Runs cmake in the build folder with HOME set to the test's home, so uninstall reports that
    // home's data folder, not the real user's.
    tErgebnis cmake(const QStringList& argumente) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        return ausfuehren(QStringLiteral(TURNIER_CMAKE), argumente, cBau, env);
    }
};

TEST_F(InstallationTest, EntfernenNimmtGenauDieInstallationWiederWeg) {
    // Must live for the whole test, so each case's install and uninstall work on their own lists
    // and the build's real lists return at the end.
    InstallationslisteSichern sicherung;
    struct Fall {
        const char* name;
        // Entries ending in "/" are folders, others files with the content "x".
        QStringList vorher;  // what the prefix held before the install
    };
    const Fall faelle[] = {
        {"leeres Präfix", {}},
        // Folders and files that were there stay, however empty.
        {"benutztes Präfix", {QStringLiteral("bin/"), QStringLiteral("share/applications/anderes.desktop")}},
    };
    // A user data folder exists before uninstall, so the test can see that removal leaves it and
    // names it.
    ASSERT_TRUE(QDir().mkpath(myDocDir() + QStringLiteral("Log")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ort;
        // A non-ASCII prefix checks that install, uninstall and the desktop entry cope with such
        // paths.
        const QString praefix = ort.path() + QStringLiteral("/präfix");
        ASSERT_TRUE(QDir().mkpath(praefix));
        for (const QString& v : f.vorher)
            ASSERT_TRUE(v.endsWith(u'/') ? QDir().mkpath(praefix + u'/' + v) : DateiSchreiben(praefix + u'/' + v, "x"));

        const tErgebnis install = cmake({QStringLiteral("--install"), cBau, QStringLiteral("--prefix"), praefix});
        ASSERT_EQ(install.code, 0) << install.ausgabe.toStdString();
        for (const QString& datei : cInstallierteDateien)
            EXPECT_TRUE(QFileInfo::exists(praefix + u'/' + datei)) << datei.toStdString();
        // The programs in bin are symbolic links to the real files in lib/turnier.
        for (const char* programm : {"turnier", "chronolix", "paarwerk"})
            EXPECT_EQ(QFileInfo(praefix + QStringLiteral("/bin/") + QLatin1String(programm)).symLinkTarget(),
                      praefix + QStringLiteral("/lib/turnier/") + QLatin1String(programm));
        // The desktop entry is written with the actual prefix, not a fixed /usr.
        EXPECT_TRUE(
            DateiLesen(praefix + QStringLiteral("/share/applications/quorvel.desktop"))
                .contains((QStringLiteral("Exec=") + praefix + QStringLiteral("/lib/turnier/turnier %f\n")).toUtf8()));
        // Running the installed link shows that the installed program starts from its new place.
        const tErgebnis version = ausfuehren(praefix + QStringLiteral("/bin/turnier"), {QStringLiteral("--version")});
        EXPECT_TRUE(version.ausgabe.startsWith(QStringLiteral("Quorvel 8.2."))) << version.ausgabe.toStdString();
        // The MIME database below the prefix is built only where its tool exists, so it is checked
        // only then.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(praefix + QStringLiteral("/share/mime/application/x-quorvel.xml")));
        }

        const tErgebnis entfernen =
            cmake({QStringLiteral("--build"), cBau, QStringLiteral("--target"), QStringLiteral("uninstall")});
        ASSERT_EQ(entfernen.code, 0) << entfernen.ausgabe.toStdString();
        QStringList erwartet;
        // Each file's parent folders are expected too: "share/applications/anderes.desktop" adds
        // "share/" and "share/applications/". The loop stops before a final "/", so "bin/" is
        // added once, by the line after it.
        for (const QString& v : f.vorher) {
            // a file keeps its folders
            for (qsizetype i = v.indexOf(u'/'); i >= 0 && i + 1 < v.size(); i = v.indexOf(u'/', i + 1))
                erwartet << v.left(i + 1);
            erwartet << v;
        }
        // Removing duplicates and sorting puts the expected list in the order inhalt() returns.
        erwartet.removeDuplicates();
        erwartet.sort();
        // Joined strings make a failure print both listings line by line, with the uninstall
        // output.
        EXPECT_EQ(inhalt(praefix).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString())
            << entfernen.ausgabe.toStdString();
        // The user's data stay, and the removal says where they are.
        EXPECT_TRUE(entfernen.ausgabe.contains(myDocDir().chopped(1))) << entfernen.ausgabe.toStdString();
        EXPECT_TRUE(QFileInfo(myDocDir()).isDir());

        // A second uninstall must succeed and report that nothing is installed rather than fail.
        const tErgebnis nochmal =
            cmake({QStringLiteral("--build"), cBau, QStringLiteral("--target"), QStringLiteral("uninstall")});
        EXPECT_EQ(nochmal.code, 0);
        EXPECT_TRUE(nochmal.ausgabe.contains(QStringLiteral("Quorvel ist nicht installiert")))
            << nochmal.ausgabe.toStdString();
    }
}

class PaketTest : public ::testing::Test {
protected:
    // Empty when the tool is not on the PATH; callers skip or leave out that check then.
    static QString werkzeug(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
};

TEST_F(PaketTest, DebianPaketEnthaeltDieInstallationUndLintianFindetKeinenFehler) {
    if (werkzeug("dpkg-deb").isEmpty() || werkzeug("dpkg-shlibdeps").isEmpty())
        GTEST_SKIP() << "dpkg-dev fehlt";
    const QString installiert = cBau + QStringLiteral("/installation_dateien.txt");
    // Snapshot of the install list, to show that building the package leaves it untouched.
    const QByteArray vorher = DateiLesen(installiert);
    QTemporaryDir ziel;
    // Builds only the DEB generator into a temporary folder, using the build folder's CPack
    // configuration.
    const tErgebnis cpack = ausfuehren(QStringLiteral(TURNIER_CPACK),
                                       {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), ziel.path(),
                                        QStringLiteral("--config"), cBau + QStringLiteral("/CPackConfig.cmake")});
    ASSERT_EQ(cpack.code, 0) << cpack.ausgabe.toStdString();
    const QString paket = ziel.path() + QStringLiteral("/quorvel_" TURNIER_VERSION "_amd64.deb");
    ASSERT_TRUE(QFileInfo::exists(paket)) << cpack.ausgabe.toStdString();

    // dpkg-deb -c lists the archive like tar, so each entry appears after a blank as "./usr/...".
    const QString liste = ausfuehren(werkzeug("dpkg-deb"), {QStringLiteral("-c"), paket}).ausgabe;
    for (const QString& datei : cInstallierteDateien)
        EXPECT_TRUE(liste.contains(QStringLiteral(" ./usr/") + datei)) << datei.toStdString();
    // Links appear in the listing as "path -> target", here relative to bin.
    for (const char* programm : {"turnier", "chronolix", "paarwerk"})
        EXPECT_TRUE(
            liste.contains(QStringLiteral(" ./usr/bin/%1 -> ../lib/turnier/%1\n").arg(QLatin1String(programm))));
    // Caches belong to the system's triggers, never to the package.
    EXPECT_FALSE(liste.contains(QStringLiteral("mime.cache")));
    EXPECT_FALSE(liste.contains(QStringLiteral("mimeinfo.cache")));
    // Building a package is no installation: the list the uninstall target
    // works from stays as it was.
    EXPECT_EQ(DateiLesen(installiert), vorher);

    const QString auspacken = ziel.path() + QStringLiteral("/inhalt");
    // Extracting the package lets the desktop entry be checked with the package's fixed /usr
    // prefix.
    ASSERT_EQ(ausfuehren(werkzeug("dpkg-deb"), {QStringLiteral("-x"), paket, auspacken}).code, 0);
    const QString eintrag = auspacken + QStringLiteral("/usr/share/applications/quorvel.desktop");
    EXPECT_TRUE(DateiLesen(eintrag).contains("\nExec=/usr/lib/turnier/turnier %f\n"));
    // What desktops and software centres read must be valid for them.
    const struct {
        const char* werkzeug;
        QStringList argumente;
    } pruefungen[] = {
        {"desktop-file-validate", {eintrag}},
        {"appstreamcli",
         {QStringLiteral("validate"), QStringLiteral("--no-net"),
          auspacken + QStringLiteral("/usr/share/metainfo/de.quorvel.turnier.metainfo.xml")}},
    };
    // Software centres show the screenshots from the repository: each one is there.
    static const QRegularExpression bild(QStringLiteral("<image>[^<]*/([^/<]+)</image>"));
    // The metainfo from the extracted package is read; the pattern captures the last path part of
    // each image address.
    const QString metainfo = QString::fromUtf8(
        DateiLesen(auspacken + QStringLiteral("/usr/share/metainfo/de.quorvel.turnier.metainfo.xml")));
    int bilder = 0;
    // bilder counts one per match, in the loop's increment.
    for (auto m = bild.globalMatch(metainfo); m.hasNext(); ++bilder) {
        const QString name = m.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TURNIER_QUELLEN "/packaging/bildschirmfotos/") + name))
            << name.toStdString();
    }
    // At least one screenshot must be listed, so an empty list cannot pass the check above.
    EXPECT_GT(bilder, 0);
    // Each validator runs only if installed; a missing one is passed over without a skip.
    for (const auto& p : pruefungen) {
        if (werkzeug(p.werkzeug).isEmpty())
            continue;
        const tErgebnis e = ausfuehren(werkzeug(p.werkzeug), p.argumente);
        EXPECT_EQ(e.code, 0) << p.werkzeug << ": " << e.ausgabe.toStdString();
        // Output is searched for "error" as well, not only the exit code.
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("error"))) << p.werkzeug << ": " << e.ausgabe.toStdString();
    }

    // dpkg-deb -f prints a single control field, here the Depends line, for the names below to be
    // found in.
    const QString abhaengig =
        ausfuehren(werkzeug("dpkg-deb"), {QStringLiteral("-f"), paket, QStringLiteral("Depends")}).ausgabe;
    for (const char* noetig :
         {"libc6", "libcurl4", "libqt6widgets6", "libqt6multimedia6", "fonts-dejavu-core", "fonts-lobster",
          "fonts-kaushanscript", "gstreamer1.0-plugins-good", "qt6-translations-l10n"})
        EXPECT_TRUE(abhaengig.contains(QString::fromLatin1(noetig))) << noetig << ": " << abhaengig.toStdString();
    // Without a PDF viewer F1 shows nothing.
    EXPECT_TRUE(ausfuehren(werkzeug("dpkg-deb"), {QStringLiteral("-f"), paket, QStringLiteral("Recommends")})
                    .ausgabe.contains(QStringLiteral("pdf-viewer")));

    // The skip comes last, so the checks above still count when lintian is not installed.
    if (werkzeug("lintian").isEmpty())
        GTEST_SKIP() << "lintian fehlt (werkzeuge/turnier.sh installiert es)";
    const tErgebnis lintian =
        ausfuehren(werkzeug("lintian"), {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), paket});
    // Only lines starting with "E: " count; warnings and other tags are allowed.
    const QStringList fehler = lintian.ausgabe.split(u'\n').filter(QRegularExpression(QStringLiteral("^E: ")));
    EXPECT_TRUE(fehler.isEmpty()) << lintian.ausgabe.toStdString();
    // Lintian's own exit code is not required to be 0; only a time-out or a crash fails here.
    EXPECT_NE(lintian.code, -1);
}

}  // namespace
