// The APU page builder of both type families: the wide body copies the APU
// control box's SD area and the APU generator's record of the ELEC AC area,
// the narrow body converts the APU model's outputs and states the colours.
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "AdirsArea.h"
#include "ElecPageRecords.h"
#include "ElecPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "NarrowBodyFields.h"
#include "PneumaticSystemOut.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "Z26_ApuOut.h"

using namespace sdpage;

namespace {
// Wide body: the pneumatic model's APU bleed and two bytes of the bleed
// permission (ADIRU 1's ADR function and transmitting bytes); narrow body: its bleed, generator and start fields.
constexpr std::size_t kBleedDemand = pneumatic_fields::kApuBleedDemand;  // doubles
constexpr std::size_t kBleedPressure = pneumatic_fields::kApuBleedPressure;
// Offset of the apuGen member inside the switch area. The wide builder needs this byte set,
// together with N above 95, before it shows the generator on line.
constexpr std::size_t kApuGenAvailableKey = ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, apuGen);
constexpr std::size_t kBleedValid1 = AdirsArea::kUnitStatus + kStatusAdrFunction,
                      kBleedValid2 = AdirsArea::kUnitStatus + kStatusTransmitting;
constexpr std::size_t kNarrowBleedPressure = narrow_body_fields::kApuBleedPressure;  // float
constexpr std::size_t kNarrowBleedOpen = narrow_body_fields::kApuBleedOpen;
constexpr std::size_t kNarrowBleedInvalid1 = narrow_body_fields::kApuBleedInvalid1,
                      kNarrowBleedInvalid2 = narrow_body_fields::kApuBleedInvalid2,
                      kNarrowBleedValid = narrow_body_fields::kApuBleedValid;
constexpr std::size_t kNarrowGenFrequency = narrow_body_fields::kApuGenFrequency, kNarrowGenLoad = narrow_body_fields::kApuGenLoad,
                      kNarrowGenVoltage = narrow_body_fields::kApuGenVoltage;
constexpr std::size_t kNarrowGenActive =
    LightSwitchOutputs::kNarrowBodyOffset + offsetof(LightSwitchOutputs, button[0]);
constexpr std::size_t kNarrowGenOnLine = narrow_body_fields::kApuGenOnLine;
// the third generator cell
constexpr std::size_t kApuGenRecord =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator) + 2 * sizeof(ElecGeneratorCell);
// Byte 29 of the generator cell in the page record. The narrow builder reads it back as one of its
// signs that the APU is running.
constexpr std::size_t kAcAllValid = apu::kGenerator + 29;
// Pins the block offset of the third cell (index 2). A change to the record header or to the cell
// size stops the build here instead of moving the copy onto other data.
static_assert(kApuGenRecord == 57120);
// Both ranges include their ends: fits 7 to 9 take the wide builder, 10 to 13 the narrow one.
constexpr std::int32_t kWideFits[2] = {7, 9}, kNarrowFits[2] = {10, 13};
}  // namespace

// Starts the page first, then picks the builder from the fit in the block. Fit 8 runs the wide one
// and fit 12 the narrow one; a fit such as 6 matches neither, and nothing more is written here
// after BeginPage.
void DmcSd::BuildApuPage() {
    BeginPage(kApu);
    const std::int32_t fit = GetField<std::int32_t>(block_, sdinputs::kAircraftFit);
    if (fit >= kWideFits[0] && fit <= kWideFits[1])
        BuildWideApuPage();
    else if (fit >= kNarrowFits[0] && fit <= kNarrowFits[1])
        BuildNarrowApuPage();
}

void DmcSd::BuildWideApuPage() {
    SdPageData& r = *sd_;
    const auto* g = static_cast<const unsigned char*>(block_);
    // This copy has to stay first: N and the valid byte are read back from the record below, not
    // from the block, and the flags that follow are written over the copied bytes.
    std::memcpy(Bytes(r) + apu::kD, g + apu_out::kPageEgtLimit, apu::kCopied);
    const float n = Get<float>(r, apu::kN);
    // The comparison is strict, so N of exactly 95.0 still gives 0. The valid byte plays no part
    // in this flag.
    Bytes(r)[apu::kGenOnLine] = g[kApuGenAvailableKey] && n > 95.0f ? 1 : 0;
    // Gates the four flags below and the bleed status. While it is 0 those flags are forced to 0,
    // whatever the block holds.
    const bool valid = Bytes(r)[apu::kValid] != 0;
    Bytes(r)[apu::kFlapOpen] = valid && g[apu_out::kPageFlapOpen] ? 1 : 0;
    Bytes(r)[apu::kFuelLowPressure] = valid && g[apu_out::kPageStarterNoFuel] ? 1 : 0;
    Bytes(r)[apu::kLowOil] = valid && g[apu_out::kPageLowOil] ? 1 : 0;
    Bytes(r)[apu::kAbove95] = valid && g[apu_out::kPageAbove95] ? 1 : 0;
    // The pressure is written on the demand branch alone; without demand this step just clears the
    // open flag and does not touch kBleed.
    if (GetField<double>(block_, kBleedDemand) > 0.0) {
        Bytes(r)[apu::kBleedOpen] = 1;
        Set<float>(r, apu::kBleed, ToFloat(GetField<double>(block_, kBleedPressure)));
    } else {
        Bytes(r)[apu::kBleedOpen] = 0;
    }
    // Status 1 needs both ADIRU bytes and the APU's own valid byte; one missing is enough for 2.
    Set<std::int32_t>(r, apu::kBleedStatus, g[kBleedValid1] && g[kBleedValid2] && valid ? 1 : 2);
    // Copied raw, so the record's generator part must keep the layout of ElecGeneratorCell.
    std::memcpy(Bytes(r) + apu::kGenerator, g + kApuGenRecord, sizeof(ElecGeneratorCell));
    Bytes(r)[apu::kSourceForm] = 1;
}

void DmcSd::BuildNarrowApuPage() {
    SdPageData& r = *sd_;
    const auto* g = static_cast<const unsigned char*>(block_);
    const float n = ToFloat(GetField<double>(block_, apu_out::kSpeed));
    // Reads the record before this build rewrites kGenActive further down, so it sees the value
    // held on entry. Moving the line below that write would change the result. N above 2 is enough
    // on its own.
    const bool running = Bytes(r)[apu::kGenActive] || Bytes(r)[kAcAllValid] || n > 2.0f;
    // The position has to pass 99.9; a flap still travelling, at 80 for example, counts as not
    // open.
    Bytes(r)[apu::kFlapOpen] = GetField<double>(block_, apu_out::kFlapPosition) > 99.9 ? 1 : 0;
    Bytes(r)[apu::kFuelLowPressure] = g[apu_out::kResidualFuel];
    Bytes(r)[apu::kLowOil] = g[apu_out::kLowOil];
    Bytes(r)[apu::kAbove95] = g[apu_out::kAvailableCopy];
    const float limit = ToFloat(GetField<double>(block_, apu_out::kEgtLimit));
    Set<float>(r, apu::kEgtLimit, limit);
    Bytes(r)[apu::kGenActive] = g[kNarrowGenActive];
    Set<float>(r, apu::kN, n);
    // Tested from the highest limit down: 108 gives 3, 107 gives 5, and 102 falls through to 1 or
    // 2, depending on whether the APU is running.
    Set<std::int32_t>(r, apu::kNStatus, n > 107.0f ? 3 : (n > 102.0f ? 5 : (running ? 1 : 2)));
    const float egt = ToFloat(GetField<double>(block_, apu_out::kIndicatedEgt));
    Set<float>(r, apu::kEgt, egt);
    std::int32_t egtStatus = running ? 1 : 2;
    // The limit overrides the running state. With a limit of 700, an EGT of 701 gives 3, 680
    // alternates between 5 and 4 with the flasher, and 667 keeps the 1 or 2 set above, since the
    // band starts above limit minus 33.
    if (egt > limit)
        egtStatus = 3;
    else if (egt > limit - 33.0f)
        egtStatus = g[GenericBlock::kHalfSecondFlasher] ? 5 : 4;
    Set<std::int32_t>(r, apu::kEgtStatus, egtStatus);
    float pressure;
    // The source is a float here, unlike the doubles read above, so it must not be fetched with
    // the double accessor.
    std::memcpy(&pressure, g + kNarrowBleedPressure, sizeof pressure);
    Set<float>(r, apu::kBleed, ToFloat(pressure));
    Bytes(r)[apu::kBleedOpen] = g[kNarrowBleedOpen];
    // One invalid byte set, or the valid byte clear, is enough for 2.
    Set<std::int32_t>(r, apu::kBleedStatus,
                      g[kNarrowBleedInvalid1] || g[kNarrowBleedInvalid2] || !g[kNarrowBleedValid] ? 2 : 1);
    Bytes(r)[apu::kGenOnLine] = g[kNarrowGenOnLine];
    Bytes(r)[apu::kSourceForm] = 0;
    // The three values share one type, so the compiler would not notice a swap: frequency, load,
    // voltage, then the cell to fill.
    SetAcParameters(GetField<double>(block_, kNarrowGenFrequency), GetField<double>(block_, kNarrowGenLoad),
                    GetField<double>(block_, kNarrowGenVoltage), Bytes(r) + apu::kGenerator);
    Bytes(r)[apu::kValid] = 1;
}
