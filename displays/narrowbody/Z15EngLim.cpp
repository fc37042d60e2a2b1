#include "Z15EngLim.h"

void Z15EngLim::Draw(const EwdDuRecord&) {}
