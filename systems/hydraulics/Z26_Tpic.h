#pragma once
// The tyre-pressure indicating computer: each wheel's pressure against its
// nominal one, for the WHEEL page.
#include <cstdint>

struct LndGearData;

class Z26_Tpic {
public:
    static constexpr double kMainNominal = 1658107.0;  // Pa, wheels 0..7
    static constexpr double kNoseNominal = 1237768.0;  // Pa, wheels 8, 9
    static constexpr double kLowFraction = 0.89;

    Z26_Tpic(void* block, LndGearData* data) : data_(data), block_(block) {}
    static void ReportVersion();
    void SetActive();
    bool IsActive() const { return active_; }
    void Update();

private:
    LndGearData* data_;
    void* block_;
    bool active_ = false;
};
