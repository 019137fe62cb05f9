#include "sheets/sheet.h"
#include "platform/printer.h"
