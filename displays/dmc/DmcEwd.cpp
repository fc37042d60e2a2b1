// The E/WD formatter: engine signals, fuel on board, thrust limits, options,
// levers, slats and flaps, for the wide and the narrow body.
#include "DmcEwd.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcSignal.h"
#include "FadecBusLabels.h"
#include "FuelQuantityBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// The slat/flap computers' output records.
constexpr std::size_t kSfccRecord = SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0]);
constexpr std::size_t kSfccBusPowered = kSfccRecord + offsetof(SfccOutputRecord, busPowered);
enum Signal : int {
    kN1 = fadec_bus::kN1, kN2 = fadec_bus::kN2, kEgt = fadec_bus::kEgt, kFuelFlow = fadec_bus::kFuelFlow,
    kN1Predict = fadec_bus::kN1Predicted, kSignal71 = fadec_bus::kEprPredicted, kSignal72 = fadec_bus::kEpr,
    kSignal73 = fadec_bus::kN3,
    kTotalFuel = fuel_quantity_bus::kTotalQuantity,
};
// Bus units by engine and by fuel computer; the fuel pair is tried in this order.
constexpr int kEngineLri[2] = {54, 55};
constexpr int kFuelLri[2] = {41, 42};
// Fields of a FADEC output area, from its start.
constexpr std::size_t kThrustValid = offsetof(FadecOutputArea, powered);
// These offsets count from the start of an area, so the same constant serves either one when added
// to its base.
constexpr std::size_t kThrustWord = offsetof(FadecOutputArea, operatingMode);
constexpr std::size_t kThrustDouble80 = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, limitValue);
constexpr std::size_t kThrustDouble88 = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, togaValue);
constexpr std::size_t kThrustText = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, name);
constexpr std::size_t kThrustFlexByte = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, flex);
constexpr std::size_t kThrustDouble112 = offsetof(FadecOutputArea, limit) + offsetof(LimitDisplayRecord, flexTemperature);
constexpr std::size_t kThrustWord36 = offsetof(FadecOutputArea, displayState);
}  // namespace

DmcEwd::DmcEwd(void* block, DisplaySystemData* data)
    : BaseDmc(data),
      block_(block),
      bus3_(std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3))),
      thrustLimitArea_(kThrustLimitArea1) {}

DmcEwd::~DmcEwd() = default;

DmcSignal DmcEwd::Engine(int signal, int e) { return DmcSignal::Read(*bus3_, kEngineLri[e], signal, e); }

void DmcEwd::Iterate(double dt) {
    // The output record has to be bound before the first step; until then nothing is written. With
    // a wiring that is neither of the two below, only the units are updated.
    if (!block_ || !data_ || !ewd_) return;
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    if (data_->wiring == dmc::kZ26Wiring)
        IterateWideBody();
    else if (data_->wiring == dmc::kZ15Wiring)
        IterateNarrowBody();
    ewd_->units = Flag(block_, kUnitsOption) ? 0 : 1;
}

void DmcEwd::WriteFuelOnBoard(bool valid, double value, int status) {
    EwdDuRecord& r = *ewd_;
    // LowLimitStatus gives 1 for a NaN, because both of its comparisons fail, so the non-finite
    // case is turned into 0 with status 2 here.
    if (!valid || !std::isfinite(value)) {
        value = 0.0;
        status = 2;
    }
    // Cut down to whole tens: 12347 becomes 1234 and then 12340. The SD receives this cut value
    // and its status, so both displays agree.
    r.fuelOnBoard.value = static_cast<float>(Trunc(value / 10.0) * 10);
    r.fuelOnBoard.status = status;
    data_->ewdToSd[0] = Trunc(r.fuelOnBoard.value);
    data_->ewdToSd[1] = status;
}

// The order matters: the engine flags and the thrust limit area are chosen first, and WriteLevers
// reads the fuel flows that the engine loop has just stored.
void DmcEwd::IterateWideBody() {
    EwdDuRecord& r = *ewd_;
    const std::int32_t type = Int(block_, kEngineType);
    r.engineType = type;
    // Engine types 1 and 3 set the flag for both engines; for other types each engine follows its
    // own option byte. The flag later chooses between the N1 and EPR figures.
    special_ = type == 3 || type == 1;
    engineFlag_[0] = special_ || Flag(block_, kSpecialEngine1);
    engineFlag_[1] = special_ || Flag(block_, kSpecialEngine2);
    // The second area is taken without a check of its own; if it is unpowered too, areaValid below
    // becomes false and the limit ends at 0.
    thrustLimitArea_ = Flag(block_, kThrustLimitArea1 + kThrustValid) ? kThrustLimitArea1 : kThrustLimitArea2;

    for (int e = 0; e < 2; ++e) {
        const DmcSignal n1 = Engine(kN1, e);
        r.n1[e].value = static_cast<float>(n1.value);
        // A signal that is not valid gets status 0 here, unlike N2, which gets 2.
        r.n1[e].status = n1.valid ? SsmToStatus(n1.ssm) : 0;
        const DmcSignal n2 = Engine(kN2, e);
        r.n2[e].value = static_cast<float>(n2.value);
        // A valid N2 below 2.0 counts as no reading and gets 4; above that, 110 gives 5 and 116
        // gives 3.
        r.n2[e].status = !n2.valid ? 2 : (n2.value < 2.0 ? 4 : HighLimitStatus(115, 108, n2.value));
        const DmcSignal s73 = Engine(kSignal73, e);
        r.signal73[e].value = static_cast<float>(s73.value);
        r.signal73[e].status = s73.valid ? SsmToStatus(s73.ssm) : 0;
        const DmcSignal s72 = Engine(kSignal72, e);
        r.signal72[e].value = static_cast<float>(s72.value);
        r.signal72[e].status = s72.valid ? SsmToStatus(s72.ssm) : 0;
        const DmcSignal ff = Engine(kFuelFlow, e);
        // Negative flow is shown as 0, which also keeps it from passing the idle test in
        // WriteLevers.
        r.fuelFlow[e].value = static_cast<float>(ff.value < 0.0 ? 0.0 : ff.value);
        r.fuelFlow[e].status = ff.valid ? SsmToStatus(ff.ssm) : 0;
        const DmcSignal egt = Engine(kEgt, e);
        r.egt[e].value = static_cast<float>(egt.value);
        r.egt[e].status = egt.valid ? SsmToStatus(egt.ssm) : 0;
        // The limits are copied as 32-bit words, without any conversion of their value.
        r.egtAmberLimit[e].i = Int(block_, kEgtAmberLimit + 4 * static_cast<std::size_t>(e));
        r.egtRedLimit[e].i = Int(block_, kEgtRedLimit + 4 * static_cast<std::size_t>(e));
    }

    bool fuelValid = false;
    double fuel = 0.0;
    for (int lri : kFuelLri) {
        // The unit only decides whether the total may be read; ReadMean is not given its number.
        // The first powered unit ends the search even if the total it allows is not valid, and
        // with neither powered the fuel stays invalid.
        if (!bus3_->IsLriPowered(lri)) continue;
        const DmcSignal total = DmcSignal::ReadMean(*bus3_, kTotalFuel);
        fuelValid = total.valid;
        fuel = total.value;
        break;
    }
    // 1500 gives 5 and 900 gives 3; exactly 2000 is still normal.
    WriteFuelOnBoard(fuelValid, fuel, fuelValid ? LowLimitStatus(1000, 2000, fuel) : 2);

    const bool areaValid = Flag(block_, thrustLimitArea_ + kThrustValid);
    // overrideByte_ still holds the result of the previous step, as it is set further down, so the
    // text goes blank one step after the limit changes to 150.
    if (overrideByte_)
        FormatText(r.thrustLimitMode, sizeof r.thrustLimitMode, "%s", " ");
    else
        std::memcpy(r.thrustLimitMode, static_cast<const unsigned char*>(block_) + thrustLimitArea_ + kThrustText,
                    sizeof r.thrustLimitMode);
    r.thrustLimitModeStatus = areaValid ? 1 : 2;

    r.thrustLimitAreaValue = static_cast<float>(Double(block_, thrustLimitArea_ + kThrustDouble112));
    r.thrustLimitAreaByte = Byte(block_, thrustLimitArea_ + kThrustFlexByte);
    r.thrustLimit = static_cast<float>(Double(block_, thrustLimitArea_ + kThrustDouble80));
    r.n1RedLine = static_cast<float>(Double(block_, thrustLimitArea_ + kThrustDouble88));
    const std::int32_t a = Int(block_, kThrustLimitArea1 + kThrustWord);
    const std::int32_t b = Int(block_, kThrustLimitArea2 + kThrustWord);
    r.thrustMode = a != 0 && a != 3 && b != 0 ? 1 : 0;
    // The replacements run from weakest to strongest: 500 on the ground, then 150 for an override,
    // then 0 for an area that is not valid. Reordering them would change which one wins.
    if (data_->ground && (a == 2 || b == 2)) r.thrustLimit = 500.0f;
    overrideByte_ = Flag(block_, kOverride1) || Flag(block_, kOverride2);
    if (overrideByte_) r.thrustLimit = 150.0f;
    if (!areaValid) r.thrustLimit = 0.0f;
    std::memcpy(r.thrustLimitBlock, static_cast<const unsigned char*>(block_) + kEngineBlocks, sizeof r.thrustLimitBlock);

    // Needs engineFlag_ from the start of this step.
    for (int e = 0; e < 2; ++e) WritePredict(e);
    r.extraSlatFlapItem = Byte(block_, kExtraSlatFlapItem);
    WriteOptionValues();
    WriteLevers();
    WriteWideSlatsFlaps();

    if (Flag(block_, kAutothrustBlockValid)) {
        std::memcpy(r.autothrustBlockA, static_cast<const unsigned char*>(block_) + kWideAutothrustBlock, 24);
    } else {
        // The first byte is still carried over after the clearing, so it stays current when the
        // rest of the block is not valid.
        std::memset(r.autothrustBlockA, 0, 24);
        r.autothrustBlockA[0] = Byte(block_, kWideAutothrustBlock);
        r.autothrust = Byte(block_, kAutothrustByte);
    }
    // One word from each area, whichever of the two was selected above.
    for (int e = 0; e < 2; ++e)
        r.thrustLimitWord[e] = Int(block_, kThrustLimitArea1 + kThrustWord36 + kThrustLimitAreaSize * static_cast<std::size_t>(e));
}

void DmcEwd::WritePredict(int e) {
    EwdDuRecord& r = *ewd_;
    const DmcSignal s71 = Engine(kSignal71, e);
    // An unflagged engine uses signal 71 while it is valid, and N1 otherwise. The thresholds suit
    // the two scales: 1.25 on signal 71 gets status 1, while an N1 prediction of 12 stays below 15
    // and gets 2.
    if (!engineFlag_[e] && s71.valid) {
        r.n1Predict[e].value = static_cast<float>(s71.value);
        r.n1Predict[e].status = s71.value >= 1.0 ? 1 : 2;
        return;
    }
    const DmcSignal predict = Engine(kN1Predict, e);
    // The value is stored even when the status is 2, so the status has to be read with it.
    r.n1Predict[e].value = static_cast<float>(predict.value);
    r.n1Predict[e].status = predict.valid && predict.value >= 15.0 ? 1 : 2;
}

void DmcEwd::WriteOptionValues() {
    EwdDuRecord& r = *ewd_;
    for (int e = 0; e < 2; ++e) {
        const std::size_t a = kOptionValues + 8 * static_cast<std::size_t>(e);       // the N1 deltas
        const std::size_t b = kOptionValues + 16 + 8 * static_cast<std::size_t>(e);  // the EPR deltas
        // The block holds four doubles, the N1 pair at 0 and 8 and the EPR pair at 16 and 24. Each
        // engine fills one of the two outputs and zeroes the other, so no old figure remains when
        // its flag changes.
        r.optionA[e] = engineFlag_[e] ? static_cast<float>(Double(block_, a)) : 0.0f;
        r.optionB[e] = engineFlag_[e] ? 0.0f : static_cast<float>(Double(block_, b));
    }
}

void DmcEwd::WriteLevers() {
    EwdDuRecord& r = *ewd_;
    r.thrustLeverAngle[0] = static_cast<float>(Double(block_, kThrustLever1));
    r.thrustLeverAngle[1] = static_cast<float>(Double(block_, kThrustLever2));
    // Shown only in flight, with both levers below 3 and both flows above 10; one engine outside
    // these limits is enough to hide it.
    r.idleShown = r.thrustLeverAngle[0] < 3.0f && r.thrustLeverAngle[1] < 3.0f && r.fuelFlow[0].value > 10.0f &&
                          r.fuelFlow[1].value > 10.0f && !data_->ground
                      ? 1
                      : 0;
}

void DmcEwd::WriteWideSlatsFlaps() {
    EwdDuRecord& r = *ewd_;
    const bool c1 = Flag(block_, kSfccBusPowered);
    const bool c2 = Flag(block_, kSfccBusPowered + kSfccSize);
    // One powered computer is enough for both slats and flaps to count as available.
    r.slatFlapAvailable[0] = r.slatFlapAvailable[1] = c1 || c2 ? 1 : 0;
    const bool hydraulics = Flag(block_, kHydraulic1) || Flag(block_, kHydraulic2);
    r.flapAngle = static_cast<float>(Double(block_, kFlapAngle));
    // The angle itself is written in any case; its valid flag also needs at least one of the two
    // hydraulic flags.
    r.flapAngleValid = Flag(block_, kFlapAngleValid) && hydraulics ? 1 : 0;
    r.slatAngle = static_cast<float>(Double(block_, kSlatAngle));
    r.slatAngleValid = Flag(block_, kSlatAngleValid) && hydraulics ? 1 : 0;
    if (c1 || c2) {
        // The first computer is preferred and the second used only when the first has no power.
        // Its configuration and its output record lie in separate areas, so both offsets must move
        // together.
        const std::size_t c = c1 ? kSfcc1 : kSfcc1 + kSfccSize;
        const std::size_t computer = kSfccRecord + (c1 ? 0 : kSfccSize);
        r.flapSlatConfig = static_cast<std::uint8_t>(Int(block_, c));
        r.slatFlapComputer[0] = Byte(block_, computer + offsetof(SfccOutputRecord, flapInPosition));
        r.slatFlapComputer[1] = Byte(block_, computer + offsetof(SfccOutputRecord, slatInPosition));
        r.slatFlapFlag1 = Byte(block_, computer + offsetof(SfccOutputRecord, statusBits));
        r.slatFlapFlag2 = Byte(block_, computer + offsetof(SfccOutputRecord, requestedIsCommanded));
    } else {
        // Cleared so that the state of a computer that has lost power does not stay on the
        // display.
        r.flapSlatConfig = 0;
        r.slatFlapComputer[0] = r.slatFlapComputer[1] = 0;
        r.slatFlapFlag1 = r.slatFlapFlag2 = 0;
    }
    // Copied whether or not a computer is powered, unlike the fields above.
    r.slatFlapWord1 = Int(block_, kSlatFlapWord1);
    r.slatFlapWord2 = Int(block_, kSlatFlapWord2);
}
