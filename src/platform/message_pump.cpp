/*
 * Handles the Qt events already pending, user input included, without waiting.
 */
#include "platform/message_pump.h"

#include <QCoreApplication>

namespace vex {

void processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace vex
