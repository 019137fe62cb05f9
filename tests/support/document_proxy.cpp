/*
 * Forwards loopback TCP connections, with one thread accepting and one more thread for each
 * connection, and points the process at another print server. A connection's thread copies bytes
 * both ways and searches the client's bytes for the marker; after that, a byte count or the
 * server's next event decides when the fault begins. The threads share the stop flag, the fault
 * flag and the mutex-guarded thread list. Their polls time out so that the destructor can raise
 * the stop flag and join them.
 */
#include "support/document_proxy.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#endif

#include <utility>

#ifdef VEXMIRA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace vex::test {

#ifdef Q_OS_UNIX

namespace {

// Longest wait, in milliseconds, before a polling or stalled loop looks at stopping_ again.
constexpr int kLookMs = 100;

// send may take only part of the data, so the rest is offered again until nothing is left; a
// length of 0 succeeds at once. MSG_NOSIGNAL turns a closed peer into an error return instead of a
// SIGPIPE, which would end the process by default.
bool sendAll(int fd, const char* data, qsizetype length) {
    while (length > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        length -= sent;
    }
    return true;
}

sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

DocumentProxy::DocumentProxy(Fault fault, qsizetype after, QByteArray marker, quint16 targetPort)
    : fault_(fault), after_(after), marker_(std::move(marker)), targetPort_(targetPort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick a free port, which getsockname then writes back into address.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // errno is read before close, which may overwrite it.
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return;
    }
    listener_ = fd;
    port_ = ntohs(address.sin_port);
    // Started last, because the thread reads listener_.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

DocumentProxy::~DocumentProxy() {
    // The acceptor is joined first so that no connection is added after the swap; the listener is
    // closed once no thread polls it.
    stopping_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        const std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (std::thread& connection : connections) connection.join();
    if (listener_ >= 0) ::close(listener_);
}

QString DocumentProxy::server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

void DocumentProxy::acceptLoop() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kLookMs) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] { forward(client); });
    }
}

void DocumentProxy::forward(int client) {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in target = loopback(targetPort_);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        if (server >= 0) ::close(server);
        ::close(client);
        return;
    }
    // The document's bytes passed on so far; negative until it starts.
    qsizetype documentPassed = -1;
    QByteArray carry;  // the end of the last piece, for a marker split in two
    bool stalled = false;
    const bool answerFault = fault_ == Fault::DropAnswer || fault_ == Fault::HoldAnswer;
    char buffer[64 * 1024];
    while (!stopping_) {
        if (stalled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
            continue;
        }
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(fds, 2, kLookMs) <= 0) continue;
        if (fds[1].revents) {
            // An answer fault waits for the first event on the server's side after the marker was
            // seen; the answer itself is left unread.
            if (answerFault && documentPassed >= 0) {
                faulted_ = true;
                if (fault_ == Fault::DropAnswer) break;
                stalled = true;
                continue;
            }
            const ssize_t got = ::recv(server, buffer, sizeof buffer, 0);
            if (got <= 0 || !sendAll(client, buffer, got)) break;
        }
        if (!fds[0].revents) continue;
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        const QByteArray piece(buffer, got);
        qsizetype pass = piece.size();
        if (documentPassed < 0) {
            const qsizetype at = (carry + piece).indexOf(marker_);
            if (at >= 0) {
                const qsizetype start = at - carry.size();  // negative: begun in the last piece
                documentPassed = std::max<qsizetype>(0, -start);
                const qsizetype begin = std::max<qsizetype>(0, start);
                // With after_ = 1000 and the marker at 300 in a piece of 4096 bytes, pass is 1300
                // and the count becomes 1000. If 2 bytes of the marker went out with the last
                // piece, start is -2, the count begins at 2 and pass is 998.
                pass = answerFault
                           ? piece.size()
                           : std::clamp<qsizetype>(begin + after_ - documentPassed, begin, piece.size());
                documentPassed += pass - begin;
            }
            // One byte shorter than the marker, so carry can never hold a whole one by itself.
            carry = piece.right(marker_.size() - 1);
        } else if (answerFault) {
            documentPassed += pass;
        } else {
            pass = std::clamp<qsizetype>(after_ - documentPassed, 0, piece.size());
            documentPassed += pass;
        }
        if (!sendAll(server, piece.constData(), pass)) break;
        // A limit reached exactly at the end of a piece is no fault yet: the next piece gets a
        // pass of 0 and triggers it.
        if (pass == piece.size()) continue;
        faulted_ = true;
        if (fault_ == Fault::Cut) break;
        stalled = true;
    }
    ::close(server);
    ::close(client);
}

#else

DocumentProxy::DocumentProxy(Fault fault, qsizetype after, QByteArray marker, quint16 targetPort)
    : fault_(fault), after_(after), marker_(std::move(marker)), targetPort_(targetPort), error_(QStringLiteral("no POSIX sockets")) {}
DocumentProxy::~DocumentProxy() = default;
QString DocumentProxy::server() const { return {}; }
void DocumentProxy::acceptLoop() {}
void DocumentProxy::forward(int) {}

#endif

PrintSystemServer::PrintSystemServer(const QString& server)
    : before_(qgetenv("CUPS_SERVER")), had_(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    // The library keeps its server per thread: the environment tells the
    // threads the program starts, and the programs it runs.
    qputenv("CUPS_SERVER", server.toLocal8Bit());
#ifdef VEXMIRA_HAVE_CUPS
    cupsSetServer(server.toLocal8Bit().constData());
#endif
}

// had_ tells a variable that was set but empty from one that was not set. libcups is reset only
// for the thread that runs this destructor, so that should be the constructing one.
PrintSystemServer::~PrintSystemServer() {
    if (had_) {
        qputenv("CUPS_SERVER", before_);
    } else {
        qunsetenv("CUPS_SERVER");
    }
#ifdef VEXMIRA_HAVE_CUPS
    cupsSetServer(had_ ? before_.constData() : nullptr);
#endif
}

}  // namespace vex::test
