#pragma once
// The system model behind the FCU and the two EFIS control panels, as far as
// the flight model needs it yet.
#include "KTP0001_02_AfcsFgpInterface.h"

class Fcu : public KTP0001_02_AfcsFgpInterface {
public:
    explicit Fcu(void* block) : KTP0001_02_AfcsFgpInterface(block), block_(block) {}

    void Initialise() { RegisterRevisions(); }
    void Iterate(double dt) {
        dt_ = dt;
        KTP0001_02_AfcsFgpInterface::Iterate();
    }
    void* GetBlock() const { return block_; }

private:
    void* block_;
};
