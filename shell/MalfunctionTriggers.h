#pragma once
// Turns armed malfunction records of the generic block into active ones: one
// record per model step is tested against its trigger condition (speed
// against V1, on the ground, in the air, a speed or height threshold), and
// records of the random kind fire once the random window has passed. Also
// works out the picture of the malfunction lamp of the main dialog.
#include <cstddef>
#include <cstdint>

#include "MalfunctionRecord.h"

class MalfunctionTriggers {
public:
    static constexpr int kRecordCount = 120;
    static constexpr int kRandomTriggerType = MalfunctionRecords::kRandomQuantity;

    // Lamp pictures (bitmap resources).
    enum LampPicture : int { kLampUnchanged = 0, kLampRed = 160, kLampGrey = 170, kLampOrange = 180 };

    // Fields of the malfunction area.
    static constexpr std::size_t kRandomWindow = MalfunctionRecords::kRandomWindow;        // double, s
    static constexpr std::size_t kRandomStartTime = MalfunctionRecords::kRandomStartTime;  // double, s
    static constexpr std::size_t kRandomEnabled = MalfunctionRecords::kRandomEnabled;      // byte
    // The trigger flags that follow the records (bytes, written here).
    static constexpr std::size_t kAboveV1Flag = MalfunctionRecords::RecordOffset(MalfunctionRecords::kSlotCount);
    static constexpr std::size_t kOnGroundFlag = kAboveV1Flag + 1;
    static constexpr std::size_t kNeverFlag = kAboveV1Flag + 2;  // always 0
    static constexpr std::size_t kInAirFlag = kAboveV1Flag + 3;

    explicit MalfunctionTriggers(void* block);

    // Once per full model step: tests the record of the trigger index and
    // moves the index on (0 to 119).
    void CheckArmedMalfunctions();
    // Sets the trigger flags, then tests record i (ignored outside 0 to 119).
    void CheckMalfunctionTrigger(int i);
    // Once per random window with the random index (0 to 120) and the
    // simulation time.
    void CheckRandomMalfunctions(int i, double simulationTime);
    // The picture the lamp must show now, or kLampUnchanged.
    int UpdateMalfunctionLamp();

    int GetTriggerIndex() const { return triggerIndex_; }
    // The V1 used by the speed triggers: V1 limited to 60 to 180 kt, in m/s.
    double LimitedV1() const;

private:
    bool TriggerFires(int i) const;

    void* block_;
    std::int32_t triggerIndex_ = 0;
    int lampShown_ = kLampGrey;
};
