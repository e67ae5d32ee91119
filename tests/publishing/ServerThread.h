#pragma once
// The results server in a thread of its own with its own event loop, as it
// runs in the program, so that a test can talk to it with blocking sockets.
// Listens on 127.0.0.1 only, on a free port.

#include "publishing/ErgebnisServer.h"

#include <QEventLoop>
#include <QThread>
#include <functional>
#include <future>
#include <memory>

class tServerThread {
public:
    explicit tServerThread(const TServerGrenzen& grenzen = {},
                           const QByteArray& dokument = R"({"Turnier":"Cup","Gruppen":[]})") {
        std::promise<quint16> port;
        auto gestartet = port.get_future();
        m_thread.reset(QThread::create([this, grenzen, dokument, &port] {
            TErgebnisServer server;
            server.setGrenzen(grenzen);
            server.setOeffentlicheAdresse(QStringLiteral("http://127.0.0.1:1/"));
            server.DokumentSetzen(dokument);
            m_server = &server;
            port.set_value(server.Starten(QStringLiteral("127.0.0.1"), 0) ? server.Port() : 0);
            // QThread::quit ends this loop too.
            QEventLoop schleife;
            schleife.exec();
            m_server = nullptr;
        }));
        m_thread->start();
        m_port = gestartet.get();
    }
    ~tServerThread() {
        m_thread->quit();
        m_thread->wait();
    }
    quint16 port() const { return m_port; }
    // Runs on the server's thread and waits for it.
    void tun(const std::function<void(TErgebnisServer&)>& was) {
        QMetaObject::invokeMethod(
            m_server, [this, was] { was(*m_server); }, Qt::BlockingQueuedConnection);
    }

private:
    std::unique_ptr<QThread> m_thread;
    TErgebnisServer* m_server = nullptr;
    quint16 m_port = 0;
};
