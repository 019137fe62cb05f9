#include "platform/printer.h"
#include "colors/tcolor.h"
#include <QString>
#include "local.h"
