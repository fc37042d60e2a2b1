#pragma once
// A test pilot that holds the flight rig level at one altitude and true
// airspeed: trimmed there by repositions in the air, then flying the bank the
// test asks for, with the pull a level turn needs, the altitude held by pitch
// and the speed by the thrust it sets.
#include <algorithm>
#include <cmath>

#include "BlockField.h"
#include "FlightRig.h"
#include "GenericBlockMap.h"
#include "NavGeogFcns.h"
#include "PilotModelFields.h"
#include "SimManager.h"

class LevelFlightPilot {
public:
    LevelFlightPilot(FlightRig& rig, void* block, double altitude, double speed, double fuel)
        : rig_(rig), block_(block), altitude_(altitude), speed_(speed), fuel_(fuel) {}

    // Repositioned and trimmed at a position and heading; false when the
    // reposition does not end.
    bool Trim(const LonLat& at, double heading) {
        rig_.SetThrust(0.0);
        for (int pass = 0; pass < 4; ++pass) {
            SimManager manager(block_);
            manager.RepositionInAir({at.latitude, at.longitude, heading, altitude_, fuel_, speed_, 2.0, 0.0, 0.0, 0.0});
            for (int i = 0; i < 60 * 300 && Repositioning(); ++i) rig_.Step();
            SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 3);
            if (Repositioning()) return false;
            const FlightModelOutputArea& out = rig_.Out();
            if (pass < 3) rig_.SetThrust(rig_.GetThrust() - out.record.totalMass * out.ax);
        }
        thrust_ = rig_.GetThrust();
        return true;
    }

    // One step's demands for a bank angle (degrees).
    void Fly(double bank) {
        constexpr double kRadToDeg = 57.29577951308232;
        const FlightModelOutputArea& out = rig_.Out();
        const double bankError = bank - out.record.rollDeg;
        rollIntegral_ = std::clamp(rollIntegral_ + 1.0 * bankError * FlightRig::kDt, -10.0, 10.0);
        const double roll = std::clamp(4.0 * bankError + rollIntegral_ - 0.5 * out.p * kRadToDeg, -40.0, 40.0);
        SetField<double>(block_, pilot_fields::kRollDemand, roll);
        const double vs = -out.velocityDown;
        // The pull a level turn needs, and the altitude held.
        const double pull = 30.0 * (1.0 / std::cos(out.roll) - 1.0);
        SetField<double>(block_, pilot_fields::kPitchDemand,
                         std::clamp(pull + 0.05 * (altitude_ - out.altitude) - 0.8 * vs, -10.0, 10.0));
        const double speedError = speed_ - out.record.trueAirspeed;
        thrust_ += 3000.0 * speedError * FlightRig::kDt;
        rig_.SetThrust(thrust_ + 30000.0 * speedError);
    }

private:
    bool Repositioning() const { return GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0; }

    FlightRig& rig_;
    void* block_;
    double altitude_, speed_, fuel_;
    double thrust_ = 0.0;
    double rollIntegral_ = 0.0;
};
