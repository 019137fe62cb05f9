/*
 * Serves canned HTTP answers to tests from a local socket server. The constructor connects each
 * new socket to State::serve, which gathers the request head, counts the request under its path
 * and sends the answer registered for it. Everything runs through signals, so a client gets its
 * reply only while the event loop of this thread runs.
 */
#include "support/profile_server.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vex::test {

struct ProfileServer::State {
    QTcpServer server;
    QMap<QByteArray, Answer> answers;
    QMap<QByteArray, int> requests;
    // Sockets left open on purpose. QPointer turns null when a client disconnects and its socket
    // is deleted, so the destructor can skip it.
    QList<QPointer<QTcpSocket>> silent;

    void serve(QTcpSocket* socket);
};

ProfileServer::ProfileServer() : state_(std::make_unique<State>()) {
    State* state = state_.get();
    state->server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&state->server, &QTcpServer::newConnection, &state->server, [state] {
        // One signal can stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = state->server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [state, socket] { state->serve(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

ProfileServer::~ProfileServer() {
    for (const QPointer<QTcpSocket>& socket : state_->silent) {
        if (socket) socket->abort();
    }
}

bool ProfileServer::listening() const { return state_->server.isListening(); }
int ProfileServer::port() const { return state_->server.serverPort(); }
void ProfileServer::answer(const QByteArray& path, const Answer& answer) { state_->answers[path] = answer; }
// A path not asked for yet gives 0 and adds no entry.
int ProfileServer::requests(const QByteArray& path) const { return state_->requests.value(path); }

void ProfileServer::State::serve(QTcpSocket* socket) {
    // The request is served once its head is complete.
    if (socket->property("served").toBool()) return;
    // A head may arrive in pieces, so the bytes so far are kept on the socket: "GET /a.icc HT" is
    // stored and waits for the rest up to the blank line.
    const QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n")) return;
    socket->setProperty("served", true);
    // "GET /good.icc HTTP/1.1" splits into three parts, and the second is the path.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() >= 2 ? requestLine[1] : QByteArray();
    requests[path] += 1;
    const auto found = answers.constFind(path);
    const Answer answer = found != answers.constEnd() ? *found : Answer{Answer::Kind::Status, {}, 404};
    QByteArray reply;
    switch (answer.kind) {
        case Answer::Kind::Silence: silent << socket; return;
        case Answer::Kind::Drip: {
            silent << socket;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/vnd.iccprofile\r\nConnection: close\r\n\r\n");
            // As a child of the socket, the timer stops when the socket is deleted.
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x", 1); });
            timer->start(50);
            return;
        }
        case Answer::Kind::Status:
            reply = "HTTP/1.1 " + QByteArray::number(answer.status) +
                    " Test\r\nContent-Length: 0\r\nLocation: http://localhost/elsewhere.icc\r\nConnection: close\r\n\r\n";
            break;
        case Answer::Kind::File:
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.iccprofile\r\nContent-Length: " +
                    QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
            break;
        case Answer::Kind::FileWithoutLength:
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.iccprofile\r\nConnection: close\r\n\r\n" +
                    answer.body;
            break;
    }
    socket->write(reply);
    // Closes only after the pending bytes are written; for FileWithoutLength this close is what
    // marks the end of the body.
    socket->disconnectFromHost();
}

}  // namespace vex::test
