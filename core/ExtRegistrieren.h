#pragma once
// Association of ".qvo" files with the program, the Linux way: a shared-mime-info
// type and a desktop entry. Written only with administrator rights and only
// where missing; `cmake --install` installs the same two files.

#include <QString>

class TDienste;

// zielOrdner: the system data folder that holds "mime/packages" and "applications".
void ExtRegistrieren(TDienste& d, bool istAdmin, const QString& zielOrdner = QStringLiteral("/usr/local/share"),
                     const QString& programm = QString());
QString MimeTypXml();
QString DesktopEintrag(const QString& programm);
