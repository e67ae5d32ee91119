#pragma once
// Watches one file and reports when its contents may have changed. The main
// program replaces the settings store atomically (new file renamed over the
// old one), which ends a plain watch on the file; the folder is watched too
// and the file taken up again whenever it reappears.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class TDateiWaechter : public QObject {
    Q_OBJECT
public:
    // Several changes within `ruhe` ms are reported once. Other files of the
    // folder report too: the reader compares what it reads.
    explicit TDateiWaechter(const QString& datei, int ruhe = 150, QObject* parent = nullptr);
    QString Datei() const { return m_datei; }

Q_SIGNALS:
    void geaendert();

private:
    void pruefen();

    QString m_datei;
    QFileSystemWatcher m_waechter;
    QTimer m_ruhe;
};
