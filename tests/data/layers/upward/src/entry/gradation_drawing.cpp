#include "entry/gradation_page.h"
  #  include "app/print_job.h"
