#pragma once
// Keeps, out of one recorded data set, the aircraft that lie in a box of
// 1.2 by 1.2 degrees around the simulated aircraft, as traffic records for
// the TCAS. Box values are shifted (latitude + 90 in 0..180, longitude + 180
// in 0..360), so the box never wraps round the 180th meridian.
#include <cstdint>

#include "TrafficTable.h"

class TrafficAnalyser {
public:
    static constexpr int kTableSize = 50;
    static constexpr int kMaxCounted = 49;  // the 50th record is overwritten, never handed out
    static constexpr int kMaxFields = 16;
    static constexpr int kRecordFields = 10;
    static constexpr double kHalfBox = 0.6;
    // Furthest an altitude (m), a speed or a vertical speed is taken to lie.
    static constexpr double kValueLimit = 1.0e6;
    static constexpr const char* kTooFewFields = "fewer than ten fields";
    static constexpr const char* kNoNumber =
        "the counter, the altitude, the speed or the vertical speed is not a number";

    TrafficAnalyser();

    void SetPosition(double latitude, double longitude);
    // Top, left, bottom, right, as stored (shifted).
    void GetViewBox(double& top, double& left, double& bottom, double& right) const;
    bool IsInViewBox(double latitude, double longitude) const;
    // One aircraft line (split in place): kept when it is in the box. The count.
    int AddRecord(char* line);
    // Why the last line added carries no aircraft: fewer than ten fields, or
    // a position, counter, altitude, speed or vertical speed that is no
    // number within its limits; null when it carries one (in the box or not).
    const char* GetRefusal() const { return refusal_; }
    void ClearTable();
    // At most max records to out, then the table is emptied. How many.
    int GetAircraftInView(int max, TrafficRecord* out);
    int GetCount() const { return count_; }

    // The recorded ids: hexadecimal after any "0x", -1 for any other
    // character, 0 for none, -1 beyond 18 characters.
    static std::int64_t HexTextToNumber(const char* text);

private:
    void ParseRecord(char* const* fields, TrafficRecord& record) const;
    static const char* Refusal(char* const* fields);

    std::int32_t count_ = 0;
    const char* refusal_ = nullptr;
    TrafficRecord table_[kTableSize];
    double latitude_ = 50.0, longitude_ = 0.0;
    double top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
};
