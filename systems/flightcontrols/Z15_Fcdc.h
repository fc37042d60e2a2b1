#pragma once
// The flight-control data concentrator base: the computer base with the
// operations a concentrator overrides, the page-record normalisation and the
// jack and surface indications shared by the concentrators. Never made on
// its own.
#include <cstdint>

#include "BaseFcc.h"

struct FcdcPageRecord;
struct SurfaceIndication;
struct JackStatusRecord;

class Z15_Fcdc : public BaseFcc {
public:
    Z15_Fcdc();
    ~Z15_Fcdc() override;

    // The concentrator's operations, in their slot order.
    virtual bool UpdatePower() { return false; }
    virtual void Reset() {}
    virtual void UpdateHydraulicLetters() {}
    virtual void UpdateSpeeds() {}
    virtual void UpdateComputerStatus() {}
    virtual void UpdateSpoilers() {}
    // Writes the overspeed-protection speed (m/s, -1 none) at 60896.
    virtual void SetOverspeedSpeed(double speed);
    virtual void UpdateOverspeedSpeed() {}
    // x held to low..high, then 2 (x - low) / (|low| + |high|) - 1.
    virtual double NormaliseRange(double x, double low, double high) const;
    virtual void UpdateElevators() {}
    virtual void UpdateAilerons() {}
    // Jack flags of an indication: a jack is active while a card of it is engaged.
    virtual void SetJackFlags(SurfaceIndication& indication, const JackStatusRecord& jack1,
                              const JackStatusRecord& jack2) const;
    virtual void SetSurfaceStatus(SurfaceIndication& indication, bool available) const;

protected:
    FcdcPageRecord* page_ = nullptr;
};
