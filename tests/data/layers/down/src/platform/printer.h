#pragma once
#include "colors/tcolor.h"
