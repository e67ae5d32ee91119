/*
 * Builds the project's addresses from the build-time macros QUORVEL_WEBADRESSE and
 * QUORVEL_MAILADRESSE, appending each web path to the base.
 */
#include "publishing/Adressen.h"

namespace {

QString web(const char* unten) {
    QString basis = QStringLiteral(QUORVEL_WEBADRESSE);
    // Trailing slashes are dropped first, so that a base ending in "/" and a path such as
    // "/forum/" do not join into a double slash.
    while (basis.endsWith(u'/'))
        basis.chop(1);
    return basis + QString::fromLatin1(unten);
}

}  // namespace

namespace Adressen {

QString Homepage() {
    return web("/");
}
QString Forum() {
    return web("/forum/");
}
QString Gaestebuch() {
    return web("/gaestebuch/");
}
QString Statistik() {
    return web("/statistik/");
}
QString UpdateOrdner() {
    return web("/update/");
}
QString Support() {
    return QStringLiteral(QUORVEL_MAILADRESSE);
}
QString Gast() {
    return QStringLiteral("turnierfreunde@example.org");
}

}  // namespace Adressen
