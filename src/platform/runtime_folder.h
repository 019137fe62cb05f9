#pragma once

namespace vex {

// A run without a session's runtime folder (root, cron, a plain ssh login:
// XDG_RUNTIME_DIR unset) gets a private one, readable by its user alone,
// and the variable set to it before the application object is made: Qt
// would otherwise pick one itself and say so on standard error before the
// program's own output. Where no folder can be made the variable stays
// unset, and Qt's own message says why.
void provideRuntimeFolder();

}  // namespace vex
