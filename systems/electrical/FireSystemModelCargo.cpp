// Cargo smoke protection: the smoke lamps with their test, the two discharge
// push-buttons with the timed lamps of the two bottles, and the lamp test of
// the ventilation panel lamps.
#include "BlockField.h"
#include "ElexBusTable.h"
#include "FireSystemArea.h"
#include "FireSystemModel.h"

using namespace FireSystemArea;

namespace {
constexpr double kBottle1Discharge = 30.0;     // s until bottle 1 DISCH
constexpr double kBottle2Discharge = 14400.0;  // s (4 hours) until bottle 2 DISCH
constexpr double kForwardSmokeClears = 15.0;   // s of bottle 1
constexpr double kAftSmokeClears = 35.0;       // s of bottle 2
constexpr double kCargoTestTime = 10.0;        // s after release

void Prime(KT_Remember& r) {
    r.SetBool(false);
    r.Acknowledge();
}
}  // namespace

void FireSystemModel::BindCargo() { cargoTestTimer_ = 0.0; }

void FireSystemModel::ResetCargo() {
    bottle1Time_ = bottle2Time_ = 0.0;
    fwdDischarged1_ = aftDischarged1_ = fwdDischarged2_ = aftDischarged2_ = false;
    Prime(aftDischargeKey_);
    Prime(fwdDischargeKey_);
    Prime(fwdSmokeDetector_);
    Prime(aftSmokeDetector_);
    fwdSmoke_ = aftSmoke_ = false;
}

void FireSystemModel::UpdateCargo(double dt) {
    const bool dc1 = GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[kBusDc1].powered != 0;
    if (!dc1 || lampTest_) {
        for (int i = 0; i < kCargoLampCount; ++i) Put(kCargoLamps + static_cast<std::size_t>(i), dc1);
    } else {
        UpdateCargoSmoke();
        UpdateCargoDischarge(dt);
    }
    for (std::size_t lamp : kVentilationLamp) Put(lamp, dc1 && lampTest_);
    // Seen by the smoke lamps from the next step: the test lasts while held and 10 s after.
    if (Byte(kCargoTestSwitch)) cargoTestTimer_ = kCargoTestTime;
    cargoTestTimer_ -= dt;
    if (cargoTestTimer_ < 0.0) cargoTestTimer_ = 0.0;
    cargoTestActive_ = cargoTestTimer_ > 0.0;
}

void FireSystemModel::UpdateCargoSmoke() {
    // No smoke source feeds the detectors: smoke shows only in the test.
    fwdSmokeDetector_.SetBool(false);
    if (fwdSmokeDetector_.Rising()) fwdSmoke_ = true;
    aftSmokeDetector_.SetBool(false);
    if (aftSmokeDetector_.Rising()) aftSmoke_ = true;
    if (fwdSmoke_ || aftSmoke_ || cargoTestActive_) {
        Put(kCargoLamps + 2, aftSmoke_ || cargoTestActive_);
        Put(kCargoLamps, fwdSmoke_ || cargoTestActive_);
        if (bottle1Time_ > kForwardSmokeClears) fwdSmoke_ = false;
        if (bottle2Time_ > kAftSmokeClears) aftSmoke_ = false;
    } else {
        Put(kCargoLamps, false);
        Put(kCargoLamps + 2, false);
    }
}

void FireSystemModel::UpdateCargoDischarge(double dt) {
    fwdDischargeKey_.SetBool(Byte(kCargoForwardDischarge));
    if (fwdDischargeKey_.Rising()) fwdDischarged1_ = fwdDischarged2_ = true;
    aftDischargeKey_.SetBool(Byte(kCargoAftDischarge));
    if (aftDischargeKey_.Rising()) aftDischarged1_ = aftDischarged2_ = true;
    bottle1Time_ = fwdDischarged1_ || aftDischarged1_ ? bottle1Time_ + dt : 0.0;
    bottle2Time_ = fwdDischarged2_ || aftDischarged2_ ? bottle2Time_ + dt : 0.0;
    Put(kCargoLamps + 1, fwdDischarged1_ && bottle1Time_ < kBottle1Discharge);
    Put(kCargoLamps + 3, aftDischarged1_ && bottle1Time_ < kBottle1Discharge);
    Put(kCargoLamps + 4, bottle1Time_ > kBottle1Discharge);
    Put(kCargoLamps + 5, bottle2Time_ > kBottle2Discharge);
}
