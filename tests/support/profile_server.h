#pragma once

#include <QByteArray>
#include <memory>

namespace vex::test {

// A small HTTP server on the test's event loop, at localhost on a port of
// its own, that answers each path the way a test says: a file (with or
// without its length, so that only the end of the connection ends it), a
// status with no body, silence (the request read, nothing ever sent), or a
// drip (a file's head, then one byte of it every 50 ms, never stopping).
// Qt Network stays in its source file.
class ProfileServer {
  public:
    struct Answer {
        enum class Kind { File, FileWithoutLength, Status, Silence, Drip };
        Kind kind = Kind::File;
        QByteArray body;
        int status = 200;
    };

    ProfileServer();
    ~ProfileServer();
    ProfileServer(const ProfileServer&) = delete;
    ProfileServer& operator=(const ProfileServer&) = delete;

    bool listening() const;
    int port() const;
    // The answer for `path` ("/good.icc"); any other path gets 404.
    void answer(const QByteArray& path, const Answer& answer);
    // How many requests arrived for `path`.
    int requests(const QByteArray& path) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vex::test
