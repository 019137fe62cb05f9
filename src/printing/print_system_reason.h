#pragma once

#include <QString>

namespace vex {

// The print system library's reason for a failure as a Japanese sentence
// reads it: what it means in Japanese where it is known, the library's own
// words after it in parentheses ("接続が切れました (Error in the pull
// function.)"); the library's words alone when their meaning is not known,
// and unchanged when they are already Japanese.
//
// Known by the system error whose text the library passed on (connection
// refused, reset, timed out, not found, unreachable), by the words of the
// encryption layer for a connection cut short, then by the IPP status
// (`ippStatus`, 0 when there is none).
QString printSystemReason(int ippStatus, const QString& original);

}  // namespace vex
