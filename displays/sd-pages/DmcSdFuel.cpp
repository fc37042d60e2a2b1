// The FUEL page builders: the wide body reads the fuel system's bus words
// and state area, the narrow body converts the narrow-body fuel data area.
#include <cmath>
#include <cstring>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "FiniteField.h"
#include "FuelQuantityBusLabels.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "NarrowBodyFields.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"
#include "SdFuelFields.h"
#include "Z26_EnginesOut.h"

using namespace sdpage;
using namespace sdpage::fuel;

namespace {
constexpr int kFuelLri = 41;
constexpr int kStatusSignal = fuel_quantity_bus::kStatusWord, kTransferSignal = fuel_quantity_bus::kValveWord;
// In the order of the page's tank slots, which is not the order of the signal numbers: slot 3
// reads signal 98, slot 6 signal 95. Reordering this list moves quantities to other tanks.
constexpr int kTankSignals[kTankSlots] = {92, 93, 94, 98, 99, 100, 95, 97};
constexpr std::size_t FuelField(std::size_t member) { return FuelQuantityArea::kOffset + member; }
// left outer, left inner, right inner
constexpr std::size_t kTemperatureSources[3] = {FuelField(offsetof(FuelQuantityArea, tankTemperature[0])),
                                                FuelField(offsetof(FuelQuantityArea, tankTemperature[2])),
                                                FuelField(offsetof(FuelQuantityArea, tankTemperature[5]))};
constexpr std::size_t kMasterSwitch[2] = {EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[0]),
                                          EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[1])};
constexpr std::size_t kJettisonSource[2] = {FuelField(offsetof(FuelQuantityArea, jettison[0])),
                                            FuelField(offsetof(FuelQuantityArea, jettison[2]))};
// Word numbers valid on both sides, in the fuel system area and in the page's pump words. Words 3
// to 5 are not taken from the area.
constexpr int kCopiedPumps[] = {0, 1, 2, 6, 7, 8, 9, 10};
constexpr int kEngineLri = 54, kFuelUsedSignal = 64;
// The narrow-body fuel data area: 12-byte entries {status, spare, value}.
constexpr std::size_t kNarrowArea = narrow_body_fields::kFuelData, kNarrowEntry = 12;
constexpr std::size_t kNarrowOption = OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg);
constexpr std::size_t kNarrowOption2 = OptionFieldArea::kOffset + offsetof(OptionFieldArea, z15FuelSd2);

// A bus double that is a number; anything else is no reading.
bool Reading(const ArincSourceRecord& e, double& value) {
    if (!e.valid) return false;
    // Written before the check for a finite number, so after a false return the caller must not
    // use it.
    value = e.GetDouble();
    return std::isfinite(value);
}

// 10 x (v / 10) truncated, as a float; v must be finite.
float TruncatedTen(double v) { return DmcSd::ToFloat(10.0 * std::trunc(v / 10.0)); }

// One entry of the narrow-body area in all its readings. An entry carries either a number or a
// flag, and the caller has to know which from its entry number.
struct NarrowEntry {
    std::int32_t status;
    float value;
    // The first byte of the same four bytes that value is read from, not a field of its own.
    std::uint8_t flag;
};

// Entry 7, for example, starts 84 bytes into the area, with its status there and its value at 92.
// The number is not checked against the size of the area. The copies by memcpy put no alignment
// demand on the block.
NarrowEntry Entry(const void* block, int k) {
    const auto* p = static_cast<const unsigned char*>(block) + kNarrowArea + kNarrowEntry * static_cast<std::size_t>(k);
    NarrowEntry e;
    std::memcpy(&e.status, p, sizeof e.status);
    std::memcpy(&e.value, p + 8, sizeof e.value);
    e.flag = p[8];
    return e;
}

// The pump state arrives as a whole number in the float, so exact comparison works. Codes 2 and 6
// give 11, codes 3 and 8 give 1, and 7 gives 4; a bad status, a value that is no number and any
// other code fall to 5.
std::int32_t NarrowPumpCode(const NarrowEntry& e) {
    if (e.status != 1) return 5;
    const double v = e.value;
    if (!std::isfinite(v)) return 5;
    if (v == 2.0 || v == 6.0) return 11;
    if (v == 3.0 || v == 8.0) return 1;
    if (v == 7.0) return 4;
    return 5;
}

// Three outcomes, so that a lost entry (3) stays distinct from a flag that is off (4) or on (1).
std::int32_t NarrowFlagWord(const NarrowEntry& e) { return e.status != 1 ? 3 : (e.flag ? 1 : 4); }
}  // namespace

void DmcSd::BuildFuelPage() {
    BeginPage(kFuel);
    SdPageData& r = *sd_;
    unsigned char* page = Bytes(r);
    KTP0001_02_ArincBus& bus = *bus3_;
    for (int slot = 0; slot < kTankSlots; ++slot) {
        double v = 0.0;
        if (Reading(bus.GetSourceEntry(kFuelLri, kTankSignals[slot], 0), v)) {
            Set<float>(r, ValueAt(kTanks, slot), TruncatedTen(v));
            Set<std::int32_t>(r, StatusAt(kTanks, slot), 1);
        } else {
            // Only the status changes; the slot's quantity is not written without a reading.
            Set<std::int32_t>(r, StatusAt(kTanks, slot), 2);
        }
    }
    for (int t = 0; t < 3; ++t) {
        // Temperatures come from the fuel system's area and not from the bus, and are stored with
        // status 1 without a validity test.
        Set<float>(r, ValueAt(kTemperatures, t), ToFloat(GetField<double>(block_, kTemperatureSources[t])));
        Set<std::int32_t>(r, StatusAt(kTemperatures, t), 1);
    }
    Set<float>(r, kFob, ToFloat(10.0 * (data_->ewdToSd[0] / 10)));
    Set<std::int32_t>(r, kFob + 4, data_->ewdToSd[1]);

    // Read once, so the pump words and the transfer words of one page agree on whether the fuel
    // LRI has power.
    const bool powered = bus.IsLriPowered(kFuelLri);
    if (powered) {
        for (int n : kCopiedPumps)
            Set<std::int32_t>(r, kPumps + 4 * n,
                              GetField<std::int32_t>(block_, GenericBlock::kFuelSystemArea + 4 * static_cast<std::size_t>(n)));
    } else {
        // Without power all the pump words are set to 5, including those the powered branch leaves
        // out.
        for (int n = 0; n < kPumpWords; ++n) Set<std::int32_t>(r, kPumps + 4 * n, 5);
    }

    // The total counts only this step's valid engines and is valid only when both are.
    float total = 0.0f;
    bool bothValid = true;
    for (int n = 0; n < 2; ++n) {
        double raw = 0.0;
        if (Reading(bus.GetSourceEntry(kEngineLri + n, kFuelUsedSignal, n), raw)) {
            const float v = TruncatedTen(raw);
            Set<float>(r, ValueAt(kFuelUsed, n), v);
            // Tested on the untruncated reading: 9 stores 0 with status 2. Such an engine still
            // counts as valid for the total, to which it adds 0.
            Set<std::int32_t>(r, StatusAt(kFuelUsed, n), raw >= 10.0 ? 1 : 2);
            // Adds the truncated values, so the total equals the sum of the two figures stored:
            // 1237 and 2469 give 1230 + 2460 = 3690, not 3700.
            total += v;
        } else {
            Set<std::int32_t>(r, StatusAt(kFuelUsed, n), 2);
            bothValid = false;
        }
    }
    Set<float>(r, kFuelUsedTotal, total);
    Set<std::int32_t>(r, kFuelUsedTotal + 4, bothValid ? 1 : 2);

    // Reduces any non-zero switch byte to 1.
    for (int n = 0; n < 2; ++n) page[kMasterOn + n] = GetField<std::uint8_t>(block_, kMasterSwitch[n]) ? 1 : 0;
    // Fixes the LRI and the last argument for the status and valve words, so each use names only
    // the word and the bit position.
    auto discrete = [&bus](int signal, int position) -> std::int32_t {
        return bus.GetDiscreteBit(signal, position, kFuelLri, 0);
    };
    Set<std::int32_t>(r, kCrossfeed, discrete(kStatusSignal, 4));
    if (powered) {
        Set<std::int32_t>(r, kTailToWings, discrete(kStatusSignal, 5));
        Set<std::int32_t>(r, kTailToTail, discrete(kStatusSignal, 6));
        Set<std::int32_t>(r, kOuterToInner, discrete(kTransferSignal, 5));
        Set<std::int32_t>(r, kOuterToInner + 4, discrete(kTransferSignal, 6));
        Set<std::int32_t>(r, kCentreToWing, discrete(kTransferSignal, 7));
    } else {
        // Without power these words get 3, a fixed code in place of a bit read from the bus.
        for (std::size_t at : {kTailToWings, kTailToTail, kOuterToInner, kOuterToInner + 4})
            Set<std::int32_t>(r, at, 3);
    }
    page[kTailValveShut] = static_cast<unsigned char>(discrete(kTransferSignal, 4));
    page[kApuFeed] = static_cast<unsigned char>(discrete(kTransferSignal, 3));
    // Each read takes two bytes, starting at elements 0 and 2 of the jettison array.
    for (int n = 0; n < 2; ++n) Set<std::uint16_t>(r, kJettison + 2 * n, GetField<std::uint16_t>(block_, kJettisonSource[n]));
    page[kEngineRunning] = GetField<std::uint8_t>(block_, engines_out::kEngine1Running);
    page[kEngineRunning + 1] = GetField<std::uint8_t>(block_, engines_out::kEngine2Running);
}

// The fuel used of engine n as the narrow-body pages show it: state 4 below
// 10 kg, 1 when the SSM is not 1, else 5; 0 when the signal is invalid (the
// value is then kept).
void DmcSd::ReadNarrowFuelUsed(int n, std::size_t at) {
    SdPageData& r = *sd_;
    const ArincSourceRecord& e = bus3_->GetSourceEntry(kEngineLri + n, kFuelUsedSignal, n);
    double raw = 0.0;
    if (!Reading(e, raw)) {
        Set<std::int32_t>(r, at + 4, 0);
        return;
    }
    Set<float>(r, at, TruncatedTen(raw));
    // The low limit comes before the SSM: a reading of 9 stores 0 with state 4 even when the SSM
    // is 1.
    Set<std::int32_t>(r, at + 4, raw < 10.0 ? 4 : (e.ssm != 1 ? 1 : 5));
}

void DmcSd::BuildNarrowFuelPage() {
    namespace nf = sdpage::fuel::narrow;
    BeginPage(kNarrowFuel);
    SdPageData& r = *sd_;
    unsigned char* page = Bytes(r);
    const float factor = static_cast<float>(FiniteOr(data_->weightUnitFactor));
    // Multiplies in double and narrows once at the end through ToFloat.
    auto value = [](float v, double f) { return ToFloat(static_cast<double>(v) * f); };
    for (int q = 0; q < nf::kQuantityCount; ++q) {
        // Entries 7 onwards are quantities and are scaled by the weight unit factor. The entries
        // from 12 on, read in the next loop, are stored unscaled and have their status mapped by
        // another function.
        const NarrowEntry e = Entry(block_, 7 + q);
        Set<float>(r, ValueAt(nf::kQuantities, q), value(e.value, factor));
        Set<std::int32_t>(r, StatusAt(nf::kQuantities, q), BaseDmc::CheckStatus(e.status));
    }
    for (int q = 0; q < nf::kQuantityCount; ++q) {
        const NarrowEntry e = Entry(block_, 12 + q);
        Set<float>(r, ValueAt(nf::kValues, q), e.value);
        Set<std::int32_t>(r, StatusAt(nf::kValues, q), MapStateCode(e.status));
    }
    Set<float>(r, nf::kFob, ToFloat(10.0 * (data_->ewdToSd[0] / 10)));
    Set<std::int32_t>(r, nf::kFob + 4, data_->ewdToSd[1]);
    // First filling of the fuel used pairs, from entries 5 and 6; ReadNarrowFuelUsed further down
    // works on the same two places.
    for (int n = 0; n < 2; ++n) {
        const NarrowEntry e = Entry(block_, 5 + n);
        Set<float>(r, ValueAt(nf::kFuelUsed, n), value(e.value, factor));
        Set<std::int32_t>(r, StatusAt(nf::kFuelUsed, n), BaseDmc::CheckStatus(e.status));
    }
    for (int p = 0; p < nf::kPumpCodes; ++p) Set<std::int32_t>(r, nf::kPumps + 4 * p, NarrowPumpCode(Entry(block_, 24 + p)));
    for (int n = 0; n < 2; ++n) {
        const NarrowEntry e = Entry(block_, 21 + n);
        // Code 0 needs both a status of 1 and a set flag; a lost entry therefore reads the same as
        // a cleared flag, 4.
        Set<std::int32_t>(r, nf::kLpValve + 4 * n, e.status == 1 && e.flag ? 0 : 4);
    }
    // Inverted, a set flag giving 0; the entry's status is not consulted here.
    Set<std::int32_t>(r, nf::kFlag, Entry(block_, 23).flag ? 0 : 1);
    // Reads back the words stored two statements above, so it has to stay behind that loop. Code 0
    // becomes 1, code 4 becomes 0.
    for (int n = 0; n < 2; ++n) page[nf::kLpValveOpen + n] = Get<std::int32_t>(r, nf::kLpValve + 4 * n) == 0 ? 1 : 0;
    const NarrowEntry crossfeed = Entry(block_, 18);
    // A lost entry has a code of its own here, 10, apart from 3 for a set flag and 4 for a cleared
    // one.
    Set<std::int32_t>(r, nf::kCrossfeed, crossfeed.status != 1 ? 10 : (crossfeed.flag ? 3 : 4));
    Set<std::int32_t>(r, nf::kWord17, NarrowFlagWord(Entry(block_, 17)));
    Set<std::int32_t>(r, nf::kWord19, NarrowFlagWord(Entry(block_, 19)));
    page[nf::kEngineRunning] = GetField<std::uint8_t>(block_, engines_out::kEngine1Running);
    page[nf::kEngineRunning + 1] = GetField<std::uint8_t>(block_, engines_out::kEngine2Running);
    // Must come after the filling from entries 5 and 6. A valid bus reading replaces value and
    // status; an invalid one sets the status to 0 and leaves the value from the entry in place.
    // The weight unit factor is not applied to the bus reading.
    for (int n = 0; n < 2; ++n) ReadNarrowFuelUsed(n, ValueAt(nf::kFuelUsed, n));
    const NarrowEntry flow = Entry(block_, 31);
    // Scaled by 60 as well as by the unit factor: an entry of 12.5 with a factor of 1 is stored as
    // 750.
    Set<float>(r, nf::kFlow, value(flow.value, 60.0 * factor));
    Set<std::int32_t>(r, nf::kFlow + 4, flow.status == 1 ? 1 : 6);
    page[nf::kOption] = GetField<std::uint8_t>(block_, kNarrowOption2);
    page[nf::kKilograms] = GetField<std::uint8_t>(block_, kNarrowOption);
}
