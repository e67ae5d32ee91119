#include "core/ExtRegistrieren.h"

#include "support/Dienste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {
QString ressource(const QString& name) {
    QFile f(QStringLiteral(":/dateityp/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

QString MimeTypXml() {
    return ressource(QStringLiteral("quorvel.xml"));
}

QString DesktopEintrag(const QString& programm) {
    return ressource(QStringLiteral("quorvel.desktop.in")).replace(QStringLiteral("@PROGRAMM@"), programm);
}

namespace {
bool schreibenFallsFehlt(const QString& pfad, const QString& inhalt) {
    if (QFileInfo::exists(pfad) || inhalt.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(inhalt.toUtf8()) > 0;
}
}  // namespace

void ExtRegistrieren(TDienste& d, bool istAdmin, const QString& zielOrdner, const QString& programm) {
    (void)d;
    if (!istAdmin)
        return;
    const QString exe = programm.isEmpty() ? QCoreApplication::applicationFilePath() : programm;
    const QString mimeOrdner = zielOrdner + QStringLiteral("/mime");
    if (schreibenFallsFehlt(mimeOrdner + QStringLiteral("/packages/quorvel.xml"), MimeTypXml()))
        QProcess::startDetached(QStringLiteral("update-mime-database"), {mimeOrdner});
    schreibenFallsFehlt(zielOrdner + QStringLiteral("/applications/quorvel.desktop"), DesktopEintrag(exe));
}
