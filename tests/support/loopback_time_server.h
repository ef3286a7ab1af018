/*
 * Qt's event loop drives the whole exchange: each accepted socket gathers bytes until a blank line
 * ends the request header, then the request is counted and, unless silent, answered from the
 * current body and closed.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace wuxin::testing {

// A one-route HTTP server on 127.0.0.1 that answers every GET with the body it is given, or,
// when silent, never answers at all.
class LoopbackTimeServer : public QObject {
 public:
  LoopbackTimeServer() {
    // Port 0 lets the system pick a free port, which url() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] { on_read(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }

  QString url() const {
    return QStringLiteral("http://127.0.0.1:%1/time").arg(server_.serverPort());
  }
  bool listening() const { return server_.isListening(); }

  QByteArray body;
  bool silent = false;
  int requests = 0;  // whole requests read

 private:
  void on_read(QTcpSocket* s) {
    // TCP may split a header across reads, so the part seen so far stays with its own socket until
    // the rest arrives.
    const QByteArray seen = s->property("seen").toByteArray() + s->readAll();
    s->setProperty("seen", seen);
    if (!seen.contains("\r\n\r\n")) return;
    s->setProperty("seen", QByteArray());
    ++requests;
    if (silent) return;
    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    s->write(reply);
    // Closes only after the queued reply is written; the disconnected signal then deletes the
    // socket.
    s->disconnectFromHost();
  }

  QTcpServer server_;
};

}  // namespace wuxin::testing
