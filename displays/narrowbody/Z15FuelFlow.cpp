#include "Z15FuelFlow.h"

void Z15FuelFlow::Draw(int, float, int, bool) {}
