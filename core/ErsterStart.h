#pragma once
// What the Windows installer prepares before the first start, done by the
// program itself: the folders below the user's documents folder.

#include <QString>
#include <QStringList>

// The folders of MyDocDir the modules read from and write into.
QStringList DokumentUnterordner();

// Creates MyDocDir and its folders where they are missing, without a message;
// false when one could not be created (the log reports it later).
bool DokumentOrdnerAnlegen(const QString& myDocDir);
