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
// (`ippStatus`, 0 when there is none). Words that say success (the text of
// errno 0, "successful-ok") are never given as a reason: with the
// library's internal error they mean the print system closed the
// connection, and that is said instead.
QString printSystemReason(int ippStatus, const QString& original);

// Whether the library's words say nothing went wrong: the system's text for
// errno 0, which the library passes on when a connection ended without a
// system error (the peer closed it), or an IPP success keyword.
bool saysSuccess(const QString& words);

}  // namespace vex
