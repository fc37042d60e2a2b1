#include "Z15Fob.h"

void Z15Fob::Draw(float, int, bool) {}
