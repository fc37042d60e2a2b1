// The WHEEL page builders: brake temperatures with their limits and the
// hottest brake, tyre pressures, gear, door and brake indications, from the
// landing-gear model's areas (wide body) or the narrow-body areas.
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "FcdcPageRecord.h"
#include "NarrowBodyFields.h"
#include "SdWheelFields.h"
#include "UndercarriageOut.h"

using sdpage::Bytes;
using sdpage::kWheel;
using sdpage::kNarrowWheel;
using namespace sdpage::wheel;

namespace {
constexpr std::size_t kWheelBlock = WheelBlockArea::kOffset;  // tyre pressure, then brake temperature: 24 bytes a wheel
constexpr std::size_t kGearOut = LandingGearOutputArea::kOffset;
// Turns a member's offset within LandingGearOutputArea into its offset in the whole block.
constexpr std::size_t At(std::size_t member) { return kGearOut + member; }
// The concentrators' spoiler codes and the 12 bytes after them.
constexpr std::size_t kSpoilerBlock = FcdcPageRecord::kOffset + offsetof(FcdcPageRecord, spoilerCodes);
namespace nf = narrow_body_fields;
namespace uc = undercarriage_fields;

// Both limits are strict: 300 gives 1, 301 and 400 give 5, and 401 gives 3.
std::int32_t TemperatureStatus(float t) { return t > 400.0f ? 3 : (t > 300.0f ? 5 : 1); }

// Copies the bytes because the block is a plain byte array, so the double needs no particular
// alignment.
double BlockDouble(const unsigned char* g, std::size_t at) {
    double v;
    std::memcpy(&v, g + at, sizeof v);
    return v;
}

// The hottest brake above 100 degrees; the first of equal temperatures.
void MarkHottest(unsigned char* page, const float* t, int n) {
    // Starting at zero with a strict comparison keeps the first of equals: 250, 310, 310 marks
    // index 1. A maximum of exactly 100 marks none. The function only sets a flag, so callers must
    // clear the flags of all wheels first.
    float hottest = 0.0f;
    int at = -1;
    for (int k = 0; k < n; ++k)
        if (t[k] > hottest) {
            hottest = t[k];
            at = k;
        }
    if (at >= 0 && hottest > 100.0f) page[WheelAt(at) + offsetof(WheelData, hottest)] = 1;
}
}  // namespace

// Most fields are copied as they are from the gear model's output; only the brake temperatures are
// converted and judged here. The copies must come before the temperature loop, which reads a
// validity byte back from the page.
void DmcSd::BuildWheelPage() {
    BeginPage(kWheel);
    const auto* g = static_cast<const unsigned char*>(block_);
    unsigned char* page = Bytes(*sd_);
    for (std::size_t n = 0; n < 3; ++n) {
        std::memcpy(page + kDoors + 4 * n, g + At(offsetof(LandingGearOutputArea, doorIndication)) + 4 * n, 4);
        std::memcpy(page + kLegs + 8 * n, g + At(offsetof(LandingGearOutputArea, gearIndication)) + 8 * n, 8);
        page[kUpLock + n] = g[At(offsetof(LandingGearOutputArea, upLock)) + n];
    }
    std::memcpy(page + kGearBytes, g + At(offsetof(LandingGearOutputArea, zero59864)), 3);
    const std::size_t tyres = At(offsetof(LandingGearOutputArea, wheel));
    for (int k = 0; k < kWideWheels; ++k) {
        const std::size_t from = tyres + sizeof(LandingGearOutputArea::WheelRecord) * static_cast<std::size_t>(k);
        // In a source record byte 0 is the release byte, and the 8 bytes from offset 4 fill
        // tyrePressure and the 4 bytes after it.
        std::memcpy(page + WheelAt(k) + offsetof(WheelData, tyrePressure), g + from + 4, 8);
        page[WheelAt(k) + offsetof(WheelData, release)] = g[from];
    }
    std::memcpy(page + kBrakes, g + At(offsetof(LandingGearOutputArea, autoBrakeSelected)), 16);
    float t[kWideWheels];
    for (int k = 0; k < kWideWheels; ++k) {
        // The added 8 skips the tyre pressure, the first double of the wheel's block record.
        t[k] = ToFloat(BlockDouble(g, kWheelBlock + sizeof(WheelBlockRecord) * static_cast<std::size_t>(k) + 8));
        // Without valid brake data the status is 6, but the temperature is still written and still
        // takes part in MarkHottest.
        const std::int32_t status = page[kBrakeDataValid] ? TemperatureStatus(t[k]) : 6;
        std::memcpy(page + WheelAt(k), &t[k], sizeof t[k]);
        std::memcpy(page + WheelAt(k) + offsetof(WheelData, brakeStatus), &status, sizeof status);
        page[WheelAt(k) + offsetof(WheelData, hottest)] = 0;
    }
    MarkHottest(page, t, kWideWheels);
    std::memcpy(page + kSpoilers, g + kSpoilerBlock, 24);
}

// Works out tyre and brake states itself instead of copying them, and keeps gearMemory_ from one
// call to the next to tell which way a gear in transit is moving.
void DmcSd::BuildNarrowWheelPage() {
    BeginPage(kNarrowWheel);
    const auto* g = static_cast<const unsigned char*>(block_);
    unsigned char* page = Bytes(*sd_);
    // One of the two brake data sources is enough.
    const bool available = g[nf::kBrakeData1] || g[nf::kBrakeData2];
    // Subtracted from the model's temperature so that the wheels of one gear differ.
    constexpr float kOffset[narrow::kWheels] = {5.0f, 12.0f, 1.0f, 8.2f, 9.3f, 10.3f};
    float t[narrow::kWheels];
    for (int k = 0; k < narrow::kWheels; ++k) {
        const std::size_t w = kWheelBlock + sizeof(WheelBlockRecord) * static_cast<std::size_t>(k);
        WheelData d{};
        d.tyrePressure = ToFloat(BlockDouble(g, w));
        // Both limits count as normal; only values beyond them give 5.
        d.tyreStatus = d.tyrePressure > 2026500.0f || d.tyrePressure < 303975.0f ? 5 : 1;
        // The status is judged after the subtraction: a model temperature of 310 gives 298 and
        // status 1 at index 1, but 309 and status 5 at index 2.
        d.brakeTemperature = ToFloat(BlockDouble(g, w + offsetof(WheelBlockRecord, brakeTemperature)) - kOffset[k]);
        d.brakeStatus = TemperatureStatus(d.brakeTemperature);
        d.release = g[nf::kReleaseCodes + static_cast<std::size_t>(k)];
        // The zeros also keep MarkHottest from marking a wheel without data. The release code is
        // kept.
        if (!available) {
            d.tyrePressure = d.brakeTemperature = 0.0f;
            d.tyreStatus = d.brakeStatus = 2;
        }
        t[k] = d.brakeTemperature;
        // Only the first 16 bytes of d are copied in one piece; the hottest and release bytes are
        // stored separately below.
        std::memcpy(page + WheelAt(k), &d, 16);
        page[WheelAt(k) + offsetof(WheelData, hottest)] = 0;
        page[WheelAt(k) + offsetof(WheelData, release)] = d.release;
    }
    MarkHottest(page, t, narrow::kWheels);
    for (std::size_t n = 0; n < 3; ++n) {
        const std::int32_t p = GetField<std::int32_t>(block_, GearPositionCodeAt(n));
        std::int32_t door = 0, indicator = 0;
        // Code 2 depends on the last end position seen. After code 0 the memory is 1 and both
        // indications become 1; after code 1 it is 0 and both become 3. So 0, 2, 1, 2 gives
        // indicators 0, 1, 2, 3. Any other code shows 0 and leaves the memory alone.
        switch (p) {
            // One doors flag serves all three gears, so each gear at code 0 shows door 3 while it
            // is set.
            case 0: door = g[uc::kGearDoorsNotClosed] ? 3 : 0; gearMemory_[n] = 1; break;
            case 1: door = indicator = 2; gearMemory_[n] = 0; break;
            case 2: door = indicator = gearMemory_[n] ? 1 : 3; break;
            default: break;
        }
        std::memcpy(page + narrow::kDoors + 4 * n, &door, 4);
        std::memcpy(page + narrow::kIndicators + 4 * n, &indicator, 4);
    }
    std::memcpy(page + narrow::kSpoilers, g + nf::kSpoilers, 24);
    const std::int32_t word = GetField<std::int32_t>(block_, uc::kBscuAutoBrakeMode);
    // Words 0 to 2 pass unchanged and 3 becomes 4. For any other word the mode field is not
    // written here.
    if (word >= 0 && word <= 3) {
        const std::int32_t mode = word == 3 ? 4 : word;
        std::memcpy(page + narrow::kAutoBrakeMode, &mode, 4);
    }
    std::memcpy(page + narrow::kDecel, g + uc::kBscuAutoBrakeState, 4);
    page[narrow::kAutoBrakeCommand] = g[uc::kBscuAutoBrakeCommand];
    // Needs word 4, the ground state and a clear auto-brake flag together; without data_ the
    // result is 0.
    page[narrow::kAutoBrakeOnGround] = word == 4 && data_ && data_->ground && !g[uc::kBscuAutoBrakeFlag] ? 1 : 0;
    page[narrow::kLgCtlFault] = g[nf::kGearControlFault1] || g[nf::kGearControlFault2] ? 1 : 0;
    page[narrow::kSource1] = g[nf::kBrakeData1];
    page[narrow::kSource2] = g[nf::kBrakeData2];
    page[narrow::kAccuLow] = g[nf::kWheelBytes + 12];
    page[narrow::kBrakeB] = g[uc::kBscuAutoBrakeFlag] == 0 ? 1 : 0;
    page[narrow::kAltnSelected] = g[nf::kWheelBytes + 8];
    page[narrow::kAntiSkid] = g[nf::kWheelBytes + 3];
    // A set byte blanks the channel's digit, and a zero byte shows it.
    page[narrow::kChannel1] = g[nf::kWheelBytes + 4] ? ' ' : '1';
    page[narrow::kChannel2] = g[nf::kWheelBytes + 5] ? ' ' : '2';
    page[narrow::kBrakeA] = g[nf::kWheelBytes + 2];
    // Hydraulic system 0 goes with the letter G, and system 2 below with the letter Y.
    page[narrow::kBrakeC] = g[nf::HydraulicPressurised(0)];
    page[narrow::kGreenLetter] = 'G';
    page[narrow::kAltnAvailable] = g[nf::kWheelBytes + 6];
    page[narrow::kAltnPressurised] = g[nf::HydraulicPressurised(2)];
    page[narrow::kYellowLetter] = 'Y';
    page[narrow::kSteering1] = g[nf::kWheelBytes];
    page[narrow::kSteering2] = g[nf::kWheelBytes + 1];
}
