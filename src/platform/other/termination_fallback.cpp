// Systems without POSIX signals: a console program there is ended by its
// console's control events rather than by signals sent from outside, and
// there is no file size limit to ignore. The registry is kept so that a
// failure that cannot be unwound still removes the files being written.
#include <QFile>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/termination.h"

namespace vex::termination {

namespace {

std::array<QString, 8> slots;

}  // namespace

void install() {}

void endAfterFailure(const char* line) {
    for (const QString& name : slots) {
        if (!name.isEmpty()) QFile::remove(name);
    }
    std::fputs(line, stderr);
    const std::size_t length = std::strlen(line);
    if (length == 0 || line[length - 1] != '\n') std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

WithdrawnWhenStopped::WithdrawnWhenStopped(std::atomic<bool>*) {}

WithdrawnWhenStopped::~WithdrawnWhenStopped() = default;

bool stopRequested() { return false; }

void RemovedWhenStopped::reset(const QString& name) {
    release();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].isEmpty()) continue;
        slots[i] = name;
        slot_ = static_cast<int>(i);
        return;
    }
}

void RemovedWhenStopped::release() {
    if (slot_ < 0) return;
    slots[static_cast<std::size_t>(slot_)].clear();
    slot_ = -1;
}

}  // namespace vex::termination
