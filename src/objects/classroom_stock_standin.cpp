#include "objects/classroom_stock_standin.h"

// There is no item stock yet, so there is nothing to refit.
void RefitClassroomStock(int, double) {}
