#include "chronolix/EinzelInstanz.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>

namespace {
const QByteArray cBitte = "nach-vorne\n";
}

TEinzelInstanz::TEinzelInstanz(const QString& storeDatei, QObject* parent) : QObject(parent) {
    // Socket names are short; a digest of the store path keeps them unique.
    const QByteArray pfad = QFileInfo(storeDatei).absoluteFilePath().toUtf8();
    m_name = QStringLiteral("chronolix-%1-%2")
                 .arg(getuid())
                 .arg(QString::fromLatin1(QCryptographicHash::hash(pfad, QCryptographicHash::Sha1).toHex().left(16)));
    // No socket options: with them Qt binds elsewhere and renames the socket
    // over the name, which would take it from a running clock.
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine())
                    return;
                if (s->readLine() == cBitte) {
                    s->write(QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
                             QCoreApplication::applicationFilePath().toUtf8() + '\n');
                    s->flush();
                    Q_EMIT nachVorneGebeten();
                }
                s->disconnectFromServer();
            });
        }
    });
}

std::optional<QString> TEinzelInstanz::Vorhandene(int wartenMs) const {
    QLocalSocket s;
    s.connectToServer(m_name);
    if (!s.waitForConnected(wartenMs))
        return std::nullopt;
    s.write(cBitte);
    if (!s.waitForBytesWritten(wartenMs))
        return std::nullopt;
    while (!s.canReadLine()) {
        if (!s.waitForReadyRead(wartenMs))
            return std::nullopt;
    }
    return QString::fromUtf8(s.readLine()).trimmed();
}

bool TEinzelInstanz::Uebernehmen() {
    if (m_server.listen(m_name))
        return true;
    // A socket file left by a crashed clock blocks the name; nobody answers on it.
    if (Vorhandene(300))
        return false;
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}
