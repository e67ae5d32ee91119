#pragma once
// The project's own addresses, in one place: where the home page, forum and
// guest book are, the statistics page, the folder of the version file, the
// support mail address and the recipient put into "QR senden" for the user to
// replace. A build may set them (CMake cache variables QUORVEL_WEBADRESSE and
// QUORVEL_MAILADRESSE); nothing of the publishing itself depends on them.

#include <QString>

namespace Adressen {

QString Homepage();
QString Forum();
QString Gaestebuch();
QString Statistik();
// Ends in "/"; the version file "QuorvelVersion.txt" lies in it.
QString UpdateOrdner();
QString Support();
QString Gast();

}  // namespace Adressen
