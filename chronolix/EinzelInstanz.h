#pragma once
// One clock per user and settings store: a second start hands over to the
// running one (which comes to the front) and ends. The running instance
// answers with its process id and program path, which is what a second start
// prints and what process tests look for.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>

class TEinzelInstanz : public QObject {
    Q_OBJECT
public:
    // The name belongs to the settings store file: clocks of different users
    // or isolated homes do not meet.
    explicit TEinzelInstanz(const QString& storeDatei, QObject* parent = nullptr);

    // Asks a running instance to come to the front; its answer ("<pid> <path>"),
    // or nothing when none answers within the time.
    std::optional<QString> Vorhandene(int wartenMs = 1000) const;
    // Takes the name for this process; false when another instance holds it.
    bool Uebernehmen();
    QString Name() const { return m_name; }

Q_SIGNALS:
    void nachVorneGebeten();

private:
    QString m_name;
    QLocalServer m_server;
};
