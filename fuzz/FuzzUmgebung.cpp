/*
 * Sets up, once per process, a temporary home that HOME and the XDG config and data variables
 * point into, offscreen Qt with a German locale, and a QGuiApplication that stays alive until the
 * process ends. FuzzUmgebungAnlegen must run before FuzzHome, FuzzDokumente, FuzzDatei and
 * FuzzEinstellungenLoeschen, because each of them dereferences the shared home pointer.
 * FuzzAnwendung starts its one application on its first call. FuzzBefund turns any broken
 * property, including a fatal Qt message, into output on stderr followed by an abort.
 */
#include "fuzz/FuzzUmgebung.h"

#include "application/Anwendung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Owned here and deleted only by the atexit handler.
QTemporaryDir* home = nullptr;

// Qt's notes (missing fonts, runtime folder) are no findings; its fatal errors are.
void QtMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    // Every other message type is dropped without output.
    if (typ == QtFatalMsg)
        FuzzBefund(QStringLiteral("Qt: ") + text);
}

}  // namespace

void FuzzUmgebungAnlegen() {
    // A second call returns at once, so there is never a second temporary folder or a second
    // QGuiApplication.
    if (home)
        return;
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/turnier_fuzz-XXXXXX"));
    if (!home->isValid())
        FuzzBefund(QStringLiteral("kein temporärer Ordner: ") + home->errorString());
    // libFuzzer ends with exit(): without this every run left its home in the
    // temporary folder (in memory, /dev/shm, under fuzzen.sh).
    std::atexit([] {
        delete home;
        home = nullptr;
    });
    // These are set before the application object exists, so the paths Qt derives from them lie
    // below the temporary home.
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/.local/share")).toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    // The models measure text through QtGui; the application lives as long as the process.
    static int argc = 1;
    static char name[] = "turnier_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvel"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString FuzzHome() {
    return home->path();
}

QString FuzzDokumente() {
    return home->path() + QStringLiteral("/Documents/Quorvel/");
}

QString FuzzDatei(const QString& pfad, const QByteArray& inhalt) {
    // An absolute path is kept as it is; a relative one is joined to the home.
    const QString ziel = QDir(home->path()).absoluteFilePath(pfad);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile f(ziel);
    // A short write counts as a failure, just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        FuzzBefund(QStringLiteral("Eingabe nicht schreibbar: ") + ziel);
    return ziel;
}

void FuzzEinstellungenLoeschen() {
    QDir(home->path() + QStringLiteral("/.config")).removeRecursively();
}

TAnwendung& FuzzAnwendung() {
    static TStillePlattform* plattform = new TStillePlattform;
    static TAnwendung* app = [] {
        auto* a = new TAnwendung(*plattform);
        a->Starten({}, false);
        // The flag is set after Starten returns, so it only affects what the application does
        // after it has started.
        a->dienste.OhneProtokoll = true;
        return a;
    }();
    return *app;
}

void FuzzBefund(const QString& text) {
    // Control characters and half surrogate pairs of the input stay visible.
    QString lesbar;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool paar = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (paar)
            lesbar += text.mid(i++, 2);
        else if (c.unicode() < 0x20 || c.isSurrogate())
            lesbar += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            lesbar += c;
    }
    std::fprintf(stderr, "\n*** Befund: %s\n", lesbar.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}
