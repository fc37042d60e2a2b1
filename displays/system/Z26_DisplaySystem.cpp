/*
 * Stores the aircraft fit and reports whether a block was given; the model step computes nothing.
 */
#include "Z26_DisplaySystem.h"

Z26_DisplaySystem::Z26_DisplaySystem(void* block) : BaseModel(block) {}

Z26_DisplaySystem::~Z26_DisplaySystem() = default;

bool Z26_DisplaySystem::Initialise() { return block_ != nullptr; }

void Z26_DisplaySystem::SetAircraftFit(int fit) { fit_ = fit; }

void Z26_DisplaySystem::Iterate(double) {}
