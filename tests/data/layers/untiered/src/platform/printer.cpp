#include "../extras/tool.h"
