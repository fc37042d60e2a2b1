#pragma once
// The base of the engine container: the two reverser records, the step time
// and the movement laws of the reversers (the position runs from +1 stowed to
// -1 deployed; the thrust vector follows it down to -0.4).
#include "EngineControlRecords.h"

class VentaroEngines {
public:
    VentaroEngines() = default;
    virtual ~VentaroEngines() = default;
    VentaroEngines(const VentaroEngines&) = delete;
    VentaroEngines& operator=(const VentaroEngines&) = delete;

    void SetBlock(void* block) { block_ = static_cast<unsigned char*>(block); }
    // Position and reverser angle of both records to 1.0 (stowed).
    void ResetThrustVectors();
    // The record of the engine (limited to 0..1).
    void GetReverserRecord(int engine, ReverserRecord& out) const;
    const ReverserRecord& Reverser(int engine) const { return reversers_[engine == 0 ? 0 : 1]; }

protected:
    // The door and reverser angle: by the confirmed deployment, or from the
    // joystick reverse axis while a joystick lever is assigned.
    virtual void UpdateReverserDoor(int engine);
    // The position under the deploy command, the PRIM unlock, the FADEC lock
    // and the hydraulic pressure; the deployed and stowed bytes.
    virtual void UpdateReverser(int engine, bool deploy);
    // The FADEC's lock takes effect while the reverse command is above 1.0.
    virtual void UpdateFadecLock(int engine);

    ReverserRecord reversers_[2] = {};
    double dt_ = 0.0;
    unsigned char* block_ = nullptr;
};
