/*
 * Sorts recorded aircraft lines by whether they lie near a given position and keeps those that do.
 * SetPosition fixes the box, AddRecord splits, checks and stores one line at a time, and
 * GetAircraftInView hands over the table and empties it. The box is applied when a line is added,
 * so the position must be set before the lines of a data set are read; moving it later does not
 * sort the table again.
 */
#include "TrafficAnalyser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "LimitFunctions.h"
#include "NavDataFile.h"
#include "RefusedLines.h"
#include "TextFunctions.h"

namespace {
constexpr int kLongestHex = 18;

// NaN stays out of every box.
double Shift(double value, double by, double top) { return std::isnan(value) ? -1.0 : Limit(0.0, value + by, top); }
}  // namespace

TrafficAnalyser::TrafficAnalyser() {
    std::memset(table_, 0, sizeof table_);
    SetPosition(50.0, 0.0);
}

void TrafficAnalyser::SetPosition(double latitude, double longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    const double c = Shift(latitude, 90.0, 180.0);
    const double e = Shift(longitude, 180.0, 360.0);
    // The box is cut off at the edges, not wrapped. At longitude 179.7 the shifted value is 359.7
    // and the box runs from 359.1 to 360, so an aircraft at -179.9, shifted to 0.1, is outside.
    top_ = Limit(0.0, c + kHalfBox, 180.0);
    bottom_ = Limit(0.0, c - kHalfBox, 180.0);
    left_ = Limit(0.0, e - kHalfBox, 360.0);
    right_ = Limit(0.0, e + kHalfBox, 360.0);
}

void TrafficAnalyser::GetViewBox(double& top, double& left, double& bottom, double& right) const {
    top = top_, left = left_, bottom = bottom_, right = right_;
}

bool TrafficAnalyser::IsInViewBox(double latitude, double longitude) const {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return false;
    const double c = Shift(latitude, 90.0, 180.0);
    const double e = Shift(longitude, 180.0, 360.0);
    // Aircraft exactly on an edge are inside.
    return bottom_ <= c && c <= top_ && left_ <= e && e <= right_;
}

std::int64_t TrafficAnalyser::HexTextToNumber(const char* text) {
    if (!text) return 0;
    // Only a lower-case "0x" is skipped, wherever it stands; the X of "0X" gives -1. For "0x1F"
    // the digits add up from the right as 15 + 1 x 16 = 31.
    if (const char* prefix = std::strstr(text, "0x")) text = prefix + 2;
    const std::size_t n = std::strlen(text);
    if (n > kLongestHex) return -1;
    std::int64_t value = 0, weight = 1;
    for (std::size_t i = n; i-- > 0; weight *= 16) {
        const char ch = text[i];
        int digit;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else return -1;
        // Sixteen digits fill the 64 bits; the seventeenth and eighteenth
        // carry nothing more (as unsigned, without overflow).
        value = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) +
                                          static_cast<std::uint64_t>(digit) * static_cast<std::uint64_t>(weight));
        // After the sixteenth digit from the right the weight is 16 to the power 15, and another
        // multiplication would overflow. Zero stays zero, yet the remaining characters are still
        // checked.
        if (i + 16 <= n) weight = 0;
    }
    return value;
}

void TrafficAnalyser::ParseRecord(char* const* f, TrafficRecord& r) const {
    std::memset(&r, 0, sizeof r);
    CopyText(r.callSign, f[0], TrafficRecord::kCallSignLength + 1);
    // The quotes must go first, as they would make the result -1. An unreadable id does not refuse
    // the line: -1 is stored as 4294967295.
    r.id = static_cast<std::uint32_t>(HexTextToNumber(RemoveChar(f[1], '"')));
    r.updateCounter = static_cast<std::int32_t>(std::atoi(f[2]));
    r.latitude = std::atof(f[3]);
    r.longitude = std::atof(f[4]);
    // Refusal does not test fields 5 and 7, so text without a number is read as 0 in these two.
    r.altitudeCopy = std::atof(f[5]);
    r.altitude = std::atof(f[6]);
    r.spare56 = std::atof(f[7]);
    r.speed = std::atof(f[8]);
    r.verticalSpeed = std::atof(f[9]);
}

const char* TrafficAnalyser::Refusal(char* const* f) {
    double latitude = 0.0, longitude = 0.0, value = 0.0;
    if (!NavDataFile::Coordinate(f[3], 90.0, &latitude) || !NavDataFile::Coordinate(f[4], 180.0, &longitude))
        return RefusedLines::kNoPosition;
    // The counter as a whole number of the record's 32 bits; atoi reads the rest.
    if (!NavDataFile::Coordinate(f[2], 2147483647.0, &value)) return kNoNumber;
    for (int i : {6, 8, 9})
        if (!NavDataFile::Coordinate(f[i], kValueLimit, &value)) return kNoNumber;
    return nullptr;
}

int TrafficAnalyser::AddRecord(char* line) {
    // Set before the early returns, so a null or short line reports this reason.
    refusal_ = kTooFewFields;
    if (!line) return count_;
    char* fields[kMaxFields + 1] = {};
    const int n = SplitAtChar(line, "|", fields, kMaxFields - 1);
    // A line without all ten fields gives no record.
    if (n < kRecordFields) return count_;
    // Nor one whose numbers are not numbers: atof would read them as 0.
    refusal_ = Refusal(fields);
    if (refusal_) return count_;
    // refusal_ is already null here: a good line outside the box is left out without counting as
    // refused.
    if (!IsInViewBox(std::atof(fields[3]), std::atof(fields[4]))) return count_;
    ParseRecord(fields, table_[count_]);
    // The count stops at 49, so every further aircraft in the box is written to table_[49], the
    // last element, and never past the end.
    if (count_ < kMaxCounted) ++count_;
    return count_;
}

void TrafficAnalyser::ClearTable() {
    std::memset(table_, 0, sizeof table_);
    count_ = 0;
}

int TrafficAnalyser::GetAircraftInView(int max, TrafficRecord* out) {
    const int n = max < count_ ? max : count_;
    if (out && n > 0) std::memcpy(out, table_, sizeof(TrafficRecord) * static_cast<std::size_t>(n));
    // Empties the table even when max was smaller than the count, so the aircraft beyond max are
    // dropped, not kept for the next call.
    ClearTable();
    // A negative max copies nothing and returns 0.
    return n < 0 ? 0 : n;
}
