#include "widgets/paint_box.h"
