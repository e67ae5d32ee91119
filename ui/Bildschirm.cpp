#include "ui/Bildschirm.h"

#include <dlfcn.h>
#include <QByteArray>
#include <QGuiApplication>

namespace {

// Asks the X server itself, as Qt's xcb platform will: a DISPLAY that is set
// but not reachable (closed session, missing authority) aborts Qt as well.
// The library is loaded only here, so the programs do not link it.
bool xServerErreichbar(const QByteArray& display) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true;  // no X library: Qt's own message is the best there is
    using Verbinden = void* (*)(const char*, int*);
    using Fehler = int (*)(void*);
    using Trennen = void (*)(void*);
    auto verbinden = reinterpret_cast<Verbinden>(dlsym(xcb, "xcb_connect"));
    auto fehler = reinterpret_cast<Fehler>(dlsym(xcb, "xcb_connection_has_error"));
    auto trennen = reinterpret_cast<Trennen>(dlsym(xcb, "xcb_disconnect"));
    bool ok = true;
    if (verbinden && fehler && trennen) {
        void* verbindung = verbinden(display.constData(), nullptr);
        ok = fehler(verbindung) == 0;
        trennen(verbindung);
    }
    dlclose(xcb);
    return ok;
}

}  // namespace

QString FehlenderBildschirm(const QString& programm) {
    // A platform chosen explicitly (offscreen, wayland …) is Qt's to check.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral(
                   "%1 braucht für sein Fenster einen Bildschirm, aber weder DISPLAY noch "
                   "WAYLAND_DISPLAY ist gesetzt.")
            .arg(programm);
    if (!xServerErreichbar(display))
        return QStringLiteral(
                   "%1 braucht für sein Fenster einen Bildschirm, aber der Bildschirm „%2“ ist nicht "
                   "erreichbar.")
            .arg(programm, QString::fromLocal8Bit(display));
    return QString();
}

bool AntwortMoeglich() {
    const QString name = QGuiApplication::platformName();
    const bool ohneBildschirm = name == QLatin1String("offscreen") || name == QLatin1String("minimal");
    return !ohneBildschirm || !qEnvironmentVariableIsEmpty("QT_QPA_GENERIC_PLUGINS");
}
