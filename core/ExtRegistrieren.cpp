/*
 * For a program run from its CMake build folder, writes a per-user desktop entry and MIME type
 * from the embedded ":/dateityp/" resources, then refreshes the matching desktop or MIME database.
 * Each part is written only when missing or stale. It is logged through TDienste only after a
 * successful write, and the database tool runs only after that write too.
 */
#include "core/ExtRegistrieren.h"

#include "support/Dienste.h"
#include "support/INITTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {
QString ressource(const QString& name) {
    QFile f(QStringLiteral(":/dateityp/") + name);
    // A resource that cannot be opened gives an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program an existing desktop entry starts; empty when it names none.
QString eintragsProgramm(const QString& eintrag) {
    // Example: "Exec=/opt/bau/quorvel %f" captures "/opt/bau/quorvel". Only a line starting with
    // Exec= counts and the first one wins; a missing or unreadable file gives an empty result.
    static const QRegularExpression exec(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = exec.match(QString::fromUtf8(lesen(eintrag)));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QString fehler;
    // The old file goes first so that DateiAnlegenWennFehlt, given the content as a producer,
    // writes the new one; the result is that call's success, and its error text is dropped.
    QFile::remove(pfad);
    return DateiAnlegenWennFehlt(
        pfad, [&inhalt] { return inhalt; }, &fehler);
}

// Refreshes a desktop database; its output is not the user's business. It
// runs once per user and folder and takes a fraction of a second.
void aktualisieren(const QString& werkzeug, const QString& ordner) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The folder is the tool's only argument. The wait is capped at five seconds, and a tool that
    // fails to start or times out goes unreported.
    p.start(werkzeug, {ordner});
    p.waitForFinished(5000);
}
}  // namespace

QString MimeTypXml() {
    return ressource(QStringLiteral("quorvel.xml"));
}

QString DesktopEintrag(const QString& programm, const QString& symbol) {
    // Every occurrence of the template's @PROGRAMM@ and @SYMBOL@ placeholders is replaced.
    return ressource(QStringLiteral("quorvel.desktop.in"))
        .replace(QStringLiteral("@PROGRAMM@"), programm)
        .replace(QStringLiteral("@SYMBOL@"), symbol);
}

bool ImBauordner(const QString& programm) {
    // A CMakeCache.txt beside the executable marks a build folder, e.g. /opt/bau/quorvel next to
    // /opt/bau/CMakeCache.txt.
    return QFileInfo::exists(QFileInfo(programm).absolutePath() + QStringLiteral("/CMakeCache.txt"));
}

void ExtRegistrieren(TDienste& d, const QString& programm, const QString& datenOrdner) {
    if (!ImBauordner(programm))
        return;
    const QString bau = QFileInfo(programm).absolutePath();
    const QString symbole = bau + QStringLiteral("/symbole/hicolor/scalable/");
    const QString programmSymbol = symbole + QStringLiteral("apps/quorvel.svg");

    const QString eintrag = datenOrdner + QStringLiteral("/applications/quorvel.desktop");
    const QString bisher = eintragsProgramm(eintrag);
    // An entry of a build folder that was moved or deleted is replaced.
    if (!QFileInfo::exists(eintrag) || (!bisher.isEmpty() && !QFileInfo::exists(bisher))) {
        // The build folder's own SVG is used when present, otherwise the theme icon name.
        const QString symbol = QFileInfo::exists(programmSymbol) ? programmSymbol : QStringLiteral("quorvel");
        if (schreiben(eintrag, DesktopEintrag(programm, symbol).toUtf8())) {
            d.Log(QStringLiteral("ExtRegistrieren"), QStringLiteral("Menüeintrag für diesen Benutzer: ") + eintrag);
            aktualisieren(QStringLiteral("update-desktop-database"), QFileInfo(eintrag).absolutePath());
        }
    }
    const QString mime = datenOrdner + QStringLiteral("/mime");
    const QString typ = mime + QStringLiteral("/packages/quorvel.xml");
    // The type is written only when its file is absent, so a changed XML resource never replaces
    // an existing file.
    if (!QFileInfo::exists(typ) && schreiben(typ, MimeTypXml().toUtf8())) {
        const QString dokumentSymbol = symbole + QStringLiteral("mimetypes/application-x-quorvel.svg");
        // The document icon is optional: without the SVG in the build folder the copy is skipped,
        // but the type is still logged and the database refreshed.
        if (QFileInfo::exists(dokumentSymbol))
            schreiben(datenOrdner + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-quorvel.svg"),
                      lesen(dokumentSymbol));
        d.Log(QStringLiteral("ExtRegistrieren"), QStringLiteral("Dateityp .qvo für diesen Benutzer: ") + typ);
        aktualisieren(QStringLiteral("update-mime-database"), mime);
    }
}
