/*
 * Turns overheating engines and active malfunctions into a warning byte and a fire-present byte
 * for each of three zones: engine 1, engine 2 and APU. The warning drives the lamps and the fight
 * against the fire, while the fire-present byte keeps the real state when a test borrows the
 * warning. Iterate reads the supplies, detects, extinguishes, runs the cargo part and the tests,
 * then draws the panels. The panel methods also add up the agent times, so an agent held in one
 * step counts in Extinguish at the next. Without a block, or in total freeze, Iterate does
 * nothing.
 */
#include "FireSystemModel.h"

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FireSystemArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "Z26_EnginesOut.h"

using namespace FireSystemArea;

namespace {
constexpr int kEngine1FireRecord = 25;  // "ENG 1 FIRE"
constexpr int kEngine2FireRecord = 26;  // "ENG 2 FIRE"
constexpr int kApuFireRecord = 43;      // "APU FIRE"
// double, engine e at + 224 e
constexpr std::size_t kEngineTemperature = EngineOutputArea::kOffset + offsetof(EngineOutputArea, egt);
constexpr double kFireTemperature = 900.0;
constexpr double kTestTime = 10.0;      // s after the test switch is released

// How an agent puts out the fire of a zone: the measure must exceed the first
// threshold while the fire is young, the second after.
struct ExtinguishRule {
    double window;  // s
    // Both thresholds are in the unit of Extinguish's measure: agent seconds for the APU, twice
    // the agent seconds for an engine.
    double early;
    double late;
};
constexpr ExtinguishRule kRule[3] = {{5.0, 7.0, 16.0}, {2.0, 4.0, 18.0}, {2.0, 4.0, 7.0}};
constexpr double kApuFireHold = 200.0;  // s: an APU fire that old can no longer be put out
}  // namespace

FireSystemModel::FireSystemModel(void* block) : block_(block) {
    BindCargo();
    Reset();
    apuLampHold_ = 0;
    dc1Powered_.SetBool(false);
    dc1Powered_.Acknowledge();
}

// Any non-zero byte reads as true. Neither helper checks block_, so the callers must.
bool FireSystemModel::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }
void FireSystemModel::Put(std::size_t offset, bool value) { SetField<std::uint8_t>(block_, offset, value); }

// Works without a block too, skipping only the bytes. A test cut short here has its timer at zero
// but its flag still set, so the next UpdateTests takes the ending branch and rewrites the
// warnings from the fire-present bytes.
void FireSystemModel::Reset() {
    for (double& t : agentTime_) t = 0.0;
    apuAgentTime_ = 0.0;
    for (bool& e : bottleEmpty_) e = false;
    apuBottleEmpty_ = false;
    for (double& t : fireTime_) t = 0.0;
    engTestTimer_ = apuTestTimer_ = 0.0;
    overheat_[0] = overheat_[1] = Overheat{};
    if (block_) {
        const std::size_t cleared[] = {kEngine1FireWarning, kEngine1FireWarning + 1, kApuFireWarning,
                                       kEngine1FirePresent, kEngine2FirePresent,     kApuFirePresent};
        for (std::size_t b : cleared) Put(b, false);
    }
    ResetCargo();
}

void FireSystemModel::Iterate(double dt) {
    dt_ = dt;
    if (!block_ || Byte(GenericBlock::kTotalFreeze)) return;
    // Must come first: the cargo part, the tests and the lamps below use the flags it sets.
    RefreshSupplies();
    UpdateOverheat(0);
    UpdateOverheat(1);
    DetectFires();
    Extinguish();
    UpdateCargo(dt_);
    UpdateTests();
    UpdateEnginePanel(0);
    UpdateEnginePanel(1);
    UpdateApuPanel();
    UpdateApuLampHold();
}

void FireSystemModel::RefreshSupplies() {
    using P = ElecConsumerPower;
    // Either supply is enough, so a test is refused only when both are off.
    engTestPower_ = Byte(P::At(P::kDcEssFireTest)) || Byte(P::At(P::kDc2Supply));
    apuTestPower_ = Byte(P::At(P::kDc2FireTest)) || Byte(P::At(P::kHotBat2Supply));
    const std::uint8_t* unit = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_)->unit;
    lampSupplyA_ = unit[AnnunciatorSupplyArea::kUnit1Lp2A2] != 0;
    lampSupplyB_ = unit[AnnunciatorSupplyArea::kUnit1Lp3A2] != 0;
    lampTest_ = Byte(GenericBlock::kLampTestFlag);
}

void FireSystemModel::UpdateOverheat(int engine) {
    Overheat& o = overheat_[engine];
    const double t = GetFiniteField<double>(block_, kEngineTemperature + EngineOutputArea::kStride * engine);
    // Integrates time with hysteresis: from 0 it takes just over 5 s above 900 to set the fire,
    // and from the 5.5 limit more than 6.5 s at or below 900 to pass -1 and clear it. The limits
    // keep a long hot or cold spell from delaying the next change.
    o.heat += t > kFireTemperature ? dt_ : -dt_;
    if (o.heat > 5.0) o.fire = true;
    if (o.heat < -1.0) o.fire = false;
    o.heat = Limit(-1.5, o.heat, 5.5);
}

// Malfunctions act on their rising edge, so a fire that has been put out is not relit while its
// malfunction merely stays active.
void FireSystemModel::DetectFires() {
    eng1FireMalf_.SetBool(MalfunctionRecords::IsActive(block_, kEngine1FireRecord));
    eng2FireMalf_.SetBool(MalfunctionRecords::IsActive(block_, kEngine2FireRecord));
    apuFireMalf_.SetBool(MalfunctionRecords::IsActive(block_, kApuFireRecord));
    // A malfunction starts a fire once per activation; an over-temperature every step it lasts.
    if (eng1FireMalf_.Rising() || overheat_[0].fire) {
        Put(kEngine1FirePresent, true);
        Put(kEngine1FireWarning, true);
    }
    if (eng2FireMalf_.Rising() || overheat_[1].fire) {
        Put(kEngine2FirePresent, true);
        Put(kEngine1FireWarning + 1, true);
    }
    if (apuFireMalf_.Rising()) {
        Put(kApuFirePresent, true);
        Put(kApuFireWarning, true);
    }
}

void FireSystemModel::Extinguish() {
    // Only each engine's first agent counts, twice.
    const double measure[3] = {2.0 * agentTime_[0], 2.0 * agentTime_[2], apuAgentTime_};
    const std::size_t warning[3] = {kEngine1FireWarning, kEngine1FireWarning + 1, kApuFireWarning};
    const std::size_t present[3] = {kEngine1FirePresent, kEngine2FirePresent, kApuFirePresent};
    for (int zone = 0; zone < 3; ++zone) {
        if (Byte(warning[zone])) {
            // The warning starts this clock, not the fire, so a test ages it too.
            fireTime_[zone] += dt_;
            const ExtinguishRule& rule = kRule[zone];
            // The window includes its end. For engine 1 the first agent must pass 3.5 s (2 x 3.5 =
            // 7) while the warning is at most 5 s old, and 8 s (2 x 8 = 16) after that.
            const double threshold = fireTime_[zone] <= rule.window ? rule.early : rule.late;
            if (measure[zone] > threshold) {
                Put(warning[zone], false);
                Put(present[zone], false);
            }
            // An APU fire that old keeps its warning whatever the agent did.
            if (zone == 2 && fireTime_[zone] > kApuFireHold) Put(kApuFireWarning, true);
        }
        // Comes after the clearing above, so the zone's next fire starts young again. An APU
        // warning put back by the 200 s rule keeps its age.
        if (!Byte(warning[zone])) fireTime_[zone] = 0.0;
    }
}

void FireSystemModel::UpdateTests() {
    // Reloaded in each step the switch is held with power, so the time runs from release; losing
    // the supply later does not stop it.
    if (Byte(kEngineTestSwitch) && engTestPower_) engTestTimer_ = kTestTime;
    if (Byte(kApuTestSwitch) && apuTestPower_) apuTestTimer_ = kTestTime;
    if (engTestTimer_ > 0.0) {
        // Written in each step of the test, since Extinguish may have cleared the warning earlier
        // in the same step.
        Put(kEngine1FireWarning, true);
        Put(kEngine1FireWarning + 1, true);
        engTestActive_ = true;
    } else if (engTestActive_) {
        // The end of a test gives each warning back to its zone's fire.
        Put(kEngine1FireWarning, Byte(kEngine1FirePresent));
        Put(kEngine1FireWarning + 1, Byte(kEngine2FirePresent));
        engTestActive_ = false;
    }
    if (apuTestTimer_ > 0.0) {
        UpdateApuPanel();  // a second pass in this step: a held agent counts twice
        Put(kApuFireWarning, true);
        apuTestActive_ = true;
    } else if (apuTestActive_) {
        Put(kApuFireWarning, Byte(kApuFirePresent));
        apuTestActive_ = false;
    }
    engTestTimer_ -= dt_;
    apuTestTimer_ -= dt_;
    if (engTestTimer_ < 0.0) engTestTimer_ = 0.0;
    if (apuTestTimer_ < 0.0) apuTestTimer_ = 0.0;
}

// Runs after the APU panel is drawn and counts down in the same call that loads 50, so the panel
// sees 49 down to 1: 49 lit steps if the supplies hold.
void FireSystemModel::UpdateApuLampHold() {
    dc1Powered_.SetBool(GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[kBusDc1].powered != 0);
    if (dc1Powered_.Rising()) apuLampHold_ = 50;
    if (apuLampHold_ > 0) --apuLampHold_;
}
