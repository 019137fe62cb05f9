#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vex::test {

// A TCP forwarder between the program and the print system that breaks the
// connection carrying a print job's document: the program is pointed at it
// (CUPS_SERVER=server()), it passes every connection on to the print
// system's port, and on the connection whose request carries the start of
// a PDF document ("%PDF-") it lets `after` bytes of the document through
// and then
//  - Cut: closes both sides (a proxy or a print system that drops the
//    connection), or
//  - Stall: stops passing anything either way and keeps the connection
//    open (a print system or network that stops answering), or
//  - DropAnswer: passes the whole request and closes both sides when the
//    print system answers it (the answer lost on its way), or
//  - HoldAnswer: passes the whole request and then nothing either way,
//    the print system's answer held back (a network that stops there).
// Every other connection, before and after, passes untouched.
class DocumentProxy {
  public:
    enum class Fault { Cut, Stall, DropAnswer, HoldAnswer };

    // `marker` marks where the document starts; another marker breaks
    // another request (e.g. "job-name": the one that creates the job).
    DocumentProxy(Fault fault, qsizetype after, QByteArray marker = QByteArrayLiteral("%PDF-"),
                  quint16 targetPort = 631);
    // Closes every connection and stops.
    ~DocumentProxy();
    DocumentProxy(const DocumentProxy&) = delete;
    DocumentProxy& operator=(const DocumentProxy&) = delete;

    bool isListening() const { return listener_ >= 0; }
    QString errorString() const { return error_; }
    // "127.0.0.1:port", for CUPS_SERVER.
    QString server() const;
    // The fault has happened on a document's connection.
    bool faulted() const { return faulted_.load(); }

  private:
    void acceptLoop();
    void forward(int client);

    Fault fault_;
    qsizetype after_;
    QByteArray marker_;
    quint16 targetPort_;
    int listener_ = -1;
    quint16 port_ = 0;
    QString error_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> faulted_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

// Points this process's print-system calls (and the threads and programs it
// starts) at `server` until destruction, then back at the default.
class PrintSystemServer {
  public:
    explicit PrintSystemServer(const QString& server);
    ~PrintSystemServer();
    PrintSystemServer(const PrintSystemServer&) = delete;
    PrintSystemServer& operator=(const PrintSystemServer&) = delete;

  private:
    QByteArray before_;
    bool had_ = false;
};

}  // namespace vex::test
