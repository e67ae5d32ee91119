#pragma once
// Association of ".qvo" files with the program, the Linux way: a shared-mime-info
// type and a desktop entry. An installed program brings both with its package or
// `cmake --install`; the program itself never writes into system folders. Run
// straight from its build folder, it registers them for the current user.

#include <QString>

class TDienste;

// programm: the running program; datenOrdner: the user's data folder
// (~/.local/share). Writes only for a program in a build folder, only what is
// missing (an entry whose program is gone counts as missing), and silently.
void ExtRegistrieren(TDienste& d, const QString& programm, const QString& datenOrdner);
// True for a program that runs from the build folder it was built in.
bool ImBauordner(const QString& programm);
QString MimeTypXml();
// The desktop entry for the program with its icon (a theme name or a path).
QString DesktopEintrag(const QString& programm, const QString& symbol = QStringLiteral("quorvel"));
