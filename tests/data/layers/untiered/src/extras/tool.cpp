#include "platform/printer.h"
