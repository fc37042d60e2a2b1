#include "Z15Flap.h"

void Z15Flap::Update(const FlapSlatRecord&) {}
