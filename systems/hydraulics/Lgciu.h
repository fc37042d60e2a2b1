#pragma once
// One landing-gear control and interface unit: the six-state sequence of each
// gear from the lever, the door and gear commands, the sensor copies and the
// gear-disagree monitor. Both units step the same gear states; only the unit
// in control moves doors and gear.
#include <cstdint>

#include "KT_Remember.h"
#include "LndGearData.h"

class Lgciu {
public:
    enum Command : std::int32_t { kRetract = 1, kExtend = 2, kNone = 3 };
    enum State : std::int32_t { kUpLocked = 1, kDoorOpening = 2, kRetracting = 3, kDoorClosing = 4,
                                kExtending = 5, kDownLocked = 6 };
    static constexpr double kDisagreeTime = 30.0;  // s after a selection

    Lgciu(int side, void* block, LndGearData* common);

    static void ReportVersion();
    bool IsInControl() const { return inControl_; }
    bool IsPowered() const { return Record().mainSupply != 0; }
    void SetInControl(bool want);
    void SetGearUp();
    void SetGearDown();
    void Iterate(double dt);
    std::int32_t GetCommand() const { return command_; }
    double GetTimer() const { return timer_; }

private:
    LndGearData::LgciuRecord& Record() const { return common_->lgciuData[side_]; }
    void SetAll(std::int32_t state);
    void ClearCommands();
    void Sequence();
    std::int32_t Retract(LndGearData::Gear& g, LndGearData::GearCommands& c, std::int32_t state) const;
    std::int32_t Extend(LndGearData::Gear& g, LndGearData::GearCommands& c, std::int32_t state) const;

    LndGearData* common_;
    double dt_ = 0.0;
    int side_;
    bool inControl_ = false;
    KT_Remember leverUpMemory_;
    KT_Remember leverDownMemory_;
    std::int32_t command_ = kNone;
    double timer_ = 0.0;
    void* block_;
};
