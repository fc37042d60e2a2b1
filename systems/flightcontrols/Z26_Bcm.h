#pragma once
// The backup control module: while neither PRIM 1 nor SEC 1 holds the rudder
// and the blue or yellow system has pressure, it drives the rudder from the
// pedals plus a yaw damper through its own servo card on that system, the
// yellow one first. PRIM 2 or 3 holding the rudder keeps it passive.
#include "BaseModel.h"
#include "ServoCard.h"

struct Z26_FltCtlsOut;
struct ServoRecord;

class Z26_Bcm : public BaseModel {
public:
    Z26_Bcm(void* block, Z26_FltCtlsOut* record);
    ~Z26_Bcm() override;

    // Card 0 or 1 (limited) configured for the hydraulic system; its record.
    ServoRecord* ConfigureServo(char hydraulic, int index);
    void Iterate(double dt);
    bool IsActive() const { return active_; }
    const ServoCard& GetCard(int index) const { return cards_[index == 0 ? 0 : 1]; }

private:
    Z26_FltCtlsOut* record_;
    unsigned stepCounter_ = 0;
    double dt_ = 0.0;
    bool active_ = false;
    bool blueAvailable_ = false;
    bool yellowAvailable_ = false;
    double yawDamper_ = 0.0;
    ServoCard cards_[2];
};
