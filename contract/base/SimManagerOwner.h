#pragma once
// The main dialog creates and deletes its state manager through this class.
#include "SimManager.h"

class SimManagerOwner : public SimManager {
public:
    explicit SimManagerOwner(void* block) : SimManager(block) {}
};
