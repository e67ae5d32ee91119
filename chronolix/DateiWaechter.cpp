/*
 * Watches the file and its folder; every report restarts a single-shot timer, so a burst of
 * changes gives one geaendert once ruhe ms pass without another.
 */
#include "chronolix/DateiWaechter.h"

#include <QDir>
#include <QFileInfo>

TDateiWaechter::TDateiWaechter(const QString& datei, int ruhe, QObject* parent)
    : QObject(parent), m_datei(QFileInfo(datei).absoluteFilePath()) {
    const QString ordner = QFileInfo(m_datei).absolutePath();
    // The folder is the main program's too; watching needs it to exist.
    QDir().mkpath(ordner);
    m_waechter.addPath(ordner);
    if (QFileInfo::exists(m_datei))
        m_waechter.addPath(m_datei);
    m_ruhe.setSingleShot(true);
    m_ruhe.setInterval(ruhe);
    connect(&m_waechter, &QFileSystemWatcher::fileChanged, this, &TDateiWaechter::pruefen);
    connect(&m_waechter, &QFileSystemWatcher::directoryChanged, this, &TDateiWaechter::pruefen);
    connect(&m_ruhe, &QTimer::timeout, this, &TDateiWaechter::geaendert);
}

void TDateiWaechter::pruefen() {
    // After a rename over the file the watch on it has ended; it is added again once the new file
    // exists.
    if (QFileInfo::exists(m_datei) && !m_waechter.files().contains(m_datei))
        m_waechter.addPath(m_datei);
    m_ruhe.start();
}
