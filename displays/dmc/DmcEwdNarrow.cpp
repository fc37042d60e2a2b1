// The narrow-body E/WD formatter: engine gauges with their own limits, fuel
// from the fuel computer, the thrust mode of the engine in use, slats, flaps
// and the engine-started bytes.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcEwd.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcSignal.h"
#include "FadecBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "PhaseOfFlightOut.h"
#include "SlatFlapBusLabels.h"
#include "TextFunctions.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Labels passed to Engine() and to the bus reads. kSignal72 and kSignal73 are the FADEC bus EPR
// and N3 labels, and their readings go to the record's signal72 and signal73 fields.
enum Signal : int { kN1 = fadec_bus::kN1, kN2 = fadec_bus::kN2, kEgt = fadec_bus::kEgt,
                    kFuelFlow = fadec_bus::kFuelFlow, kSignal72 = fadec_bus::kEpr, kSignal73 = fadec_bus::kN3,
                    kFlapSetting = slat_flap_bus::kFlapSetting };
// Index 0 is engine 0 and index 1 is engine 1. Whether these LRIs are powered decides which engine
// supplies the thrust mode text.
constexpr int kEngineLri[2] = {54, 55};
// Fields of a thrust-limit area, laid out as the FADEC output area.
constexpr std::size_t kThrustValid = offsetof(FadecOutputArea, powered);
// Offset of the flex byte inside an area, so it has to be added to thrustLimitArea_ to give a
// place in the block.
constexpr std::size_t kThrustFlexByte = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, flex);
// Counted in calls, not seconds. See the countdown near the end of IterateNarrowBody.
constexpr int kStartCount = 500;
// Serves both as the status threshold and as the red line written to the record, so the two cannot
// differ.
constexpr double kN1RedLine = 98.0;
}  // namespace

// Fills the bound E/WD record in one pass, so BindArea must have been called with a record first.
// Gauges and fuel are written on each call. Everything from the thrust mode on, including slats,
// flaps, levers and autothrust, depends on at least one engine LRI being powered.
void DmcEwd::IterateNarrowBody() {
    EwdDuRecord& r = *ewd_;
    const std::int32_t type = Int(block_, kEngineType);
    r.engineType = type;
    // Type 5 forces both engine flags on, whatever the two block bytes say.
    special_ = type == 5;
    engineFlag_[0] = special_ || Flag(block_, kNarrowEngineFlag1);
    engineFlag_[1] = special_ || Flag(block_, kNarrowEngineFlag2);
    // Area 2 is the fallback and its own powered byte is not tested. The choice is used below to
    // find the flex byte.
    thrustLimitArea_ =
        Flag(block_, kNarrowThrustLimit1 + kThrustValid) ? kNarrowThrustLimit1 : kNarrowThrustLimit2;
    const bool flasher = Flag(block_, GenericBlock::kHalfSecondFlasher);

    for (int e = 0; e < 2; ++e) {
        const DmcSignal n1 = Engine(kN1, e);
        // The status is judged on the clamped value: a reading of 112 is shown as 110 and falls in
        // the band above 100.
        const double v = Limit(0.0, n1.value, 110.0);
        r.n1[e].value = static_cast<float>(v);
        // The highest band is tested first. With the flasher on and off, 101 alternates between 3
        // and 4, and 99 between 5 and 4; 50 gives 1. A value of 4 or less gets 2, the same status
        // as an invalid signal.
        if (!n1.valid)
            r.n1[e].status = 2;
        else if (v > 100.0)
            r.n1[e].status = flasher ? 3 : 4;
        else if (v > kN1RedLine)
            r.n1[e].status = flasher ? 5 : 4;
        else
            r.n1[e].status = v > 4.0 ? 1 : 2;
        r.n1RedLine = static_cast<float>(kN1RedLine);

        const DmcSignal n2 = Engine(kN2, e);
        r.n2[e].value = static_cast<float>(n2.value);
        // Below 2.0 the reading is treated like an invalid one before the limits are looked at.
        r.n2[e].status = !n2.valid ? 2 : (n2.value < 2.0 ? 2 : HighLimitStatus(115, 108, n2.value));

        const DmcSignal ff = Engine(kFuelFlow, e);
        // The value is clipped at zero but the status looks at the raw reading, so -50 is written
        // as 0 with status 4.
        r.fuelFlow[e].value = static_cast<float>(ff.value < 0.0 ? 0.0 : ff.value);
        r.fuelFlow[e].status = !ff.valid ? 2 : (ff.value < 0.0 ? 4 : (ff.value > 20000.0 ? 3 : 1));

        const DmcSignal egt = Engine(kEgt, e);
        const double temperature = Limit(0.0, egt.value, 1000.0);
        const std::size_t engine = kEngineStride * static_cast<std::size_t>(e);
        const float red = Int(block_, kAircraftFitWord) == 12 ? 635.0f : 650.0f;
        // During a start the amber limit rises from 610 to 635. If the fit word is 12 the red
        // limit is also 635, so the amber band is then empty.
        const float amber = Flag(block_, kEngineStarting + engine) ? 635.0f : 610.0f;
        r.egtRedLimit[e].f = red;
        r.egtAmberLimit[e].f = amber;
        r.egt[e].value = static_cast<float>(temperature);
        // Red is tested before amber because a temperature above red is above amber too.
        if (!egt.valid) {
            r.egt[e].status = 2;
        } else if (temperature > red) {
            r.egt[e].status = 8;
        } else if (temperature > amber) {
            // Between amber and red, a mode text starting with F, M or T keeps the normal status:
            // 620 with amber at 610 gives 1 for M and 8 for another letter. The red band has no
            // such exemption.
            const char letter = static_cast<char>(Byte(block_, kEngineModeText + engine));
            r.egt[e].status = letter == 'F' || letter == 'M' || letter == 'T' ? 1 : 8;
        } else {
            r.egt[e].status = 1;
        }
        const DmcSignal s72 = Engine(kSignal72, e);
        r.signal72[e].value = static_cast<float>(s72.value);
        r.signal72[e].status = s72.valid ? HighLimitStatus(1.95, 1.85, s72.value) : 2;
        const DmcSignal s73 = Engine(kSignal73, e);
        r.signal73[e].value = static_cast<float>(s73.value);
        // Invalid gives 0 here, whereas the other engine signals use 2.
        r.signal73[e].status = s73.valid ? SsmToStatus(s73.ssm) : 0;
    }

    const bool fuelValid =
        Flag(block_, kNarrowFuelValid) && !Flag(block_, kNarrowFuelFault1) && !Flag(block_, kNarrowFuelFault2);
    WriteFuelOnBoard(fuelValid, data_->weightUnitFactor * Double(block_, kNarrowFuel),
                     fuelValid ? CheckStatus(Int(block_, kNarrowFuelWord)) : 2);

    const bool lri1 = bus3_->IsLriPowered(kEngineLri[0]);
    const bool lri2 = bus3_->IsLriPowered(kEngineLri[1]);
    // With neither engine LRI powered the method ends here. The fields below are not written in
    // this step, and the start counters do not run.
    if (!lri1 && !lri2) {
        FormatText(r.thrustLimitMode, sizeof r.thrustLimitMode, "%s", " XX ");
        r.thrustLimitModeStatus = 5;
        return;
    }
    const bool both = Flag(block_, kEngineByte47518) && Flag(block_, kEngineByte47518 + kEngineStride);
    r.thrustMode = both ? 1 : 0;
    // Engine 0 is preferred whenever its LRI is powered; engine 1 is taken only when LRI 55 alone
    // is powered.
    int used = -1;
    if (both) {
        if (Flag(block_, kEngineByte47518) && lri1)
            used = 0;
        else if (Flag(block_, kEngineByte47518 + kEngineStride) && lri2)
            used = 1;
    } else {
        used = lri1 ? 0 : (lri2 ? 1 : -1);
    }
    // A byte offset, 0 or one stride. A negative index is mapped to 0 before the cast so it cannot
    // wrap to a huge offset.
    const std::size_t engine = kEngineStride * static_cast<std::size_t>(used < 0 ? 0 : used);
    const char* text = static_cast<const char*>(block_) + kEngineModeText + engine;
    if (used < 0 || text[0] == 'X') {
        FormatText(r.thrustLimitMode, sizeof r.thrustLimitMode, "%s", " XX ");
        r.thrustLimitModeStatus = 2;
    } else {
        std::memcpy(r.thrustLimitMode, text, sizeof r.thrustLimitMode);
        // The copy fills the whole field, so the last byte is overwritten to guarantee a
        // terminated string.
        r.thrustLimitMode[sizeof r.thrustLimitMode - 1] = '\0';
        r.thrustLimitModeStatus = 1;
    }
    std::memcpy(r.thrustLimitBlock, static_cast<const unsigned char*>(block_) + kEngineBlocks, sizeof r.thrustLimitBlock);
    r.thrustLimit = static_cast<float>(Double(block_, kEngineDouble47504 + engine));
    r.thrustLimit2 = static_cast<float>(Double(block_, kEngineDouble47496 + engine));
    // Without flex both fields are cleared, so a former flex value does not stay in the record.
    if (Flag(block_, thrustLimitArea_ + kThrustFlexByte)) {
        r.thrustLimitAreaValue = static_cast<float>(Double(block_, kNarrowFlexValue));
        r.thrustLimitAreaByte = Byte(block_, kNarrowFlexByte);
    } else {
        r.thrustLimitAreaValue = 0.0f;
        r.thrustLimitAreaByte = 0;
    }

    for (int e = 0; e < 2; ++e) WritePredict(e);
    WriteNarrowSlatsFlaps();
    for (int e = 0; e < 2; ++e) {
        const std::size_t engine2 = kEngineStride * static_cast<std::size_t>(e);
        // Reloaded before the decrement, so a starting step leaves 499. Once the starting byte
        // clears, the count stays above zero for 498 more calls.
        if (Flag(block_, kEngineStarting + engine2)) startCounter_[e] = kStartCount;
        // The count goes on below zero; stopping at the minimum avoids signed overflow.
        if (startCounter_[e] > INT32_MIN) --startCounter_[e];
        r.engineStarted[e] = startCounter_[e] > 0 && Flag(block_, kEngineRecord + engine2) ? 1 : 0;
    }
    r.extraSlatFlapItem = Byte(block_, kExtraSlatFlapItem);
    WriteOptionValues();
    for (int e = 0; e < 2; ++e)
        r.thrustLimitWord[e] = Int(block_, kThrustLimitArea1 + offsetof(FadecOutputArea, displayState) + kThrustLimitAreaSize * static_cast<std::size_t>(e));
    WriteLevers();
    if (Flag(block_, kAutothrustBlockValid))
        std::memcpy(r.autothrustBlockA, static_cast<const unsigned char*>(block_) + kNarrowAutothrustBlock, 24);
    else
        std::memset(r.autothrustBlockA, 0, 24);
}

// Writes the averaged surface angles, the lever configuration code and the slat and flap flags.
// The angles come from the block, the code from bus 3.
void DmcEwd::WriteNarrowSlatsFlaps() {
    EwdDuRecord& r = *ewd_;
    const double flaps = (Double(block_, flight_control_surfaces::kFlapLeftPosition) + Double(block_, flight_control_surfaces::kFlapRightPosition)) / 2.0;
    const double slats = (Double(block_, flight_control_surfaces::kSlatLeftPosition) + Double(block_, flight_control_surfaces::kSlatRightPosition)) / 2.0;
    r.flapAngle = static_cast<float>(flaps);
    r.flapAngleValid = 1;
    r.slatAngle = static_cast<float>(slats);
    r.slatAngleValid = 1;
    // Kept when neither computer's word is valid; it fits the 8-bit field.
    std::uint32_t code = 253;
    // The word of computer 1 (LRI 34, slot 0), else computer 2 (LRI 35, slot 1).
    const ArincSourceRecord& c1 = bus3_->GetSourceEntry(34, kFlapSetting, 0);
    const ArincSourceRecord& c2 = bus3_->GetSourceEntry(35, kFlapSetting, 1);
    if (c1.valid)
        code = c1.GetWord();
    else if (c2.valid)
        code = c2.GetWord();
    // Code 2 is split by the actual flap angle: with an average of 1.5 it becomes 16, with 0.5 it
    // stays 2.
    if (code == 2 && flaps > 1.0) code = 16;
    r.flapSlatConfig = static_cast<std::uint8_t>(code);
    const std::int32_t phase = Int(block_, phase_of_flight::kEcamPhase);
    // The condition covers all three phases: in 1, 10 and 11 the flag is forced to 0, otherwise
    // the block byte is copied.
    r.slatFlapFlag1 = phase == 1 || phase == 10 || phase == 11 ? 0 : Byte(block_, kSlatFlapBits);
    r.slatFlapFlag2 = !Flag(block_, kSlatFlapByte36) && !Flag(block_, kSlatFlapByte35) ? 1 : 0;
    r.slatFlapWord1 = Int(block_, kSlatFlapWord1);
    r.slatFlapWord2 = Int(block_, kSlatFlapWord2);
}
