#pragma once
// The five flight-control computers (PRIM 1 to 3, SEC 1 and 2) on their own
// over a generic block of the caller's and a flight-control data record,
// stepped as the flight-control model steps them: the rig does the model's
// part around the computers (power and push buttons, the common inputs, the
// laws and protections handed each step, PRIM 1 as master and its commands
// copied for the others) and runs the sensor fixtures first. No test
// framework here: the benchmark uses it too.
#include <cstring>
#include <memory>

#include "BlockField.h"
#include "FccFields.h"
#include "FlightControlFields.h"
#include "SensorStandIns.h"
#include "Z26_FltCtls.h"
#include "Z26_FltCtlsOut.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

class ComputerRig {
public:
    static constexpr double kDt = 1.0 / 60.0;

    explicit ComputerRig(void* block) : block_(block), adirus_(block), sfcc_(block) {
        out_ = std::make_unique<Z26_FltCtlsOut>();
        std::memset(out_.get(), 0, sizeof(Z26_FltCtlsOut));
        Z26_FltCtls::SetDeflectionLimits(out_->limits);
        constexpr int kIds[kComputerCount] = {kIdPrim1, kIdPrim2, kIdPrim3, kIdSec1, kIdSec2};
        for (int i = 0; i < kPrimCount; ++i) prims_[i] = std::make_unique<Z26_Prim>(i, block, out_.get());
        for (int i = 0; i < kSecCount; ++i) secs_[i] = std::make_unique<Z26_Sec>(i, block, out_.get());
        for (int k = 0; k < kComputerCount; ++k) {
            Computer(k).SetComputerId(kIds[k]);
            Computer(k).CreateBuses();
            Computer(k).SetStickDeadBands(DeadBand(flight_control_fields::kPitchAxisSetting, 0.16), DeadBand(flight_control_fields::kRollAxisSetting, 0.2));
            SetPower(k, true, true);
        }
        SetNormalLaw();
        out_->computers[kRecordPrim1].master = 1;
    }

    Z26_FltCtlsOut& Out() { return *out_; }
    ComputerRecord& Record(int k) { return out_->computers[k]; }
    PrimSec& Computer(int k) { return k < kPrimCount ? static_cast<PrimSec&>(*prims_[k]) : *secs_[k - kPrimCount]; }
    Z26_Prim& Prim(int i) { return *prims_[i]; }
    Z26_Sec& Sec(int i) { return *secs_[i]; }
    standin::AdiruStandIn& Adirus() { return adirus_; }
    standin::SfccStandIn& Sfcc() { return sfcc_; }
    // Stand-ins off: the test writes the buses itself.
    void SetSensorsRunning(bool on) { sensorsRunning_ = on; }
    // Master copies off: the test writes the master's commands itself.
    void SetMasterCopies(bool on) { copyMaster_ = on; }

    void SetPower(int k, bool powered, bool pushButton) {
        ComputerRecord& r = Record(k);
        r.powered = powered;
        r.pushButtonOn = pushButton;
        r.poweredAndOn = k < kPrimCount && powered && pushButton;
    }
    void SetLaws(int pitch, int roll, int yaw) {
        laws_[0] = pitch;
        laws_[1] = roll;
        laws_[2] = yaw;
    }
    // NORMAL in all axes with every protection available (the alpha
    // protection from 8 s after lift-off).
    void SetNormalLaw() {
        SetLaws(kLawNormal, kLawNormal, kLawNormal);
        out_->systemMode = kSystemNormal;
        for (std::uint8_t& p : out_->protections) p = 1;
        aoaProtection_ = true;
    }
    void SetAoaProtection(bool on) { aoaProtection_ = on; }
    void SetSticks(double pitch, double roll, double pedal = 0.0) {
        out_->cockpit.pitchStick = pitch;
        out_->cockpit.rollStick = roll;
        out_->cockpit.pedal = pedal;
    }

    void Step(double dt = kDt) {
        // The model's reset pass: a systems reset or reposition presets the
        // pitch fade for the ground or the air, the equations of motion's
        // reset and trim hold the computers in reset.
        if (GetField<std::uint8_t>(block_, GenericBlock::kSystemsReset) ||
            GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress))
            for (int k = 0; k < kComputerCount; ++k) Computer(k).ResetFade();
        const std::int32_t eqm = GetField<std::int32_t>(block_, 42984);
        const bool reset = eqm >= 2 && eqm <= 4;
        for (int k = 0; k < kComputerCount; ++k) {
            Computer(k).SetReset(reset);
            if (reset) Computer(k).ResetPitchNormalLaw();
        }
        if (sensorsRunning_) {
            adirus_.Update();
            sfcc_.Update();
        }
        // The alpha protection is off on the ground and for 8 s after lift-off.
        const bool onGround = GetField<std::uint8_t>(block_, fcc_fields::kGearOnGroundNose) ||
                              GetField<std::uint8_t>(block_, fcc_fields::kGearOnGroundLeft) ||
                              GetField<std::uint8_t>(block_, fcc_fields::kGearOnGroundRight);
        sinceLiftOff_ = onGround ? 0.0 : sinceLiftOff_ + dt;
        out_->protections[kProtectAoa] = aoaProtection_ && sinceLiftOff_ >= 8.0;
        CommonInputs& common = out_->computers[kRecordPrim1].common;
        common.pitchDeadBand = DeadBand(flight_control_fields::kPitchAxisSetting, 0.16);
        common.rollDeadBand = DeadBand(flight_control_fields::kRollAxisSetting, 0.2);
        common.autopilotEngaged = GetField<std::uint8_t>(block_, fcc_fields::kAutopilot1Engaged) ||
                                  GetField<std::uint8_t>(block_, fcc_fields::kAutopilot2Engaged);
        for (int k = 1; k < kComputerCount; ++k) out_->computers[k].common = common;
        for (int k = 0; k < kComputerCount; ++k) Computer(k).SetLaws(laws_);
        for (auto& p : prims_) p->Iterate(dt);
        for (auto& s : secs_) s->Iterate(dt);
        if (!copyMaster_) return;
        // The master PRIM's commands for the other computers.
        const PrimSec& master = Computer(kRecordPrim1);
        out_->masterId = kIdPrim1;
        out_->masterPitchCommand = master.GetPitchCommand();
        out_->masterYawCommand = master.GetYawCommand();
        out_->masterLeftAileronCommand = master.GetLeftAileronCommand();
        out_->masterRightAileronCommand = master.GetRightAileronCommand();
    }
    void Run(double seconds) {
        const int n = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < n; ++i) Step();
    }

private:
    double DeadBand(std::size_t axis, double gain) const { return GetField<double>(block_, axis) * gain; }

    void* block_;
    std::unique_ptr<Z26_FltCtlsOut> out_;
    std::unique_ptr<Z26_Prim> prims_[kPrimCount];
    std::unique_ptr<Z26_Sec> secs_[kSecCount];
    standin::AdiruStandIn adirus_;
    standin::SfccStandIn sfcc_;
    int laws_[3] = {kLawNormal, kLawNormal, kLawNormal};
    bool sensorsRunning_ = true;
    bool copyMaster_ = true;
    bool aoaProtection_ = true;
    double sinceLiftOff_ = 1000.0;  // the rig starts in flight
};
