#include "platform/runtime_folder.h"

namespace vex {

// Other systems have no runtime folder for Qt to look for.
void provideRuntimeFolder() {}

}  // namespace vex
