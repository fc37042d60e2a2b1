// The SD formatter's step, its set-up and reset, the permanent data and the
// helpers its page builders share.
#include "DmcSd.h"

#include <cmath>
#include <cstring>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "ConfigControl.h"
#include "DisplaySystemData.h"
#include "KTP0001_02_ArincBus.h"
#include "SdInputs.h"

using namespace sdinputs;

namespace {
// The three bus objects share this code; the block area given with it, 3, 1 or 4, tells them
// apart.
constexpr int kBusCode = 3;
bool identsRegistered = false;

}  // namespace

// The bound lies just under the largest float, about 3.4e38, because converting a double beyond
// that range is undefined.
float DmcSd::ToFloat(double v) { return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f; }

// The side is clamped to 0..2 because it later indexes the per-DMC arrays: -1 becomes 0 and 7
// becomes 2. Without a block the buses and the fault reporter stay null, which stops Iterate at
// its first test.
DmcSd::DmcSd(int side, void* block, DisplaySystemData* data)
    : BaseDmc(data), side_(side < 0 ? 0 : (side > 2 ? 2 : side)), block_(block) {
    if (block_) {
        bus3_ = std::make_unique<KTP0001_02_ArincBus>(kBusCode, ArincBusArea::InBlock(block_, 3));
        bus1_ = std::make_unique<KTP0001_02_ArincBus>(kBusCode, ArincBusArea::InBlock(block_, 1));
        bus4_ = std::make_unique<KTP0001_02_ArincBus>(kBusCode, ArincBusArea::InBlock(block_, 4));
        faults_ = std::make_unique<CSystemFaultReporter>(block_);
    }
    SetDmcNumber(side_);
    SetDmcChannel(side_);
}

DmcSd::DmcSd(void* block) : BaseDmc(nullptr), block_(block) {}

DmcSd::~DmcSd() = default;

void DmcSd::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DmcSd",
                        {"%Z% DmcSd KT-P-0001-03-2002 DmcSd.cpp 1.6", "%Z% DmcSd KT-P-0001-03-2002 DmcSd.h 1.3",
                         "%Z% DmcSd KT-P-0001-03-2002 Inop.cpp 1.2", "%Z% DmcSd KT-P-0001-03-2003 SdAuto.cpp 1.5",
                         "%Z% DmcSd KT-P-0001-03-2005 SdStatus.cpp 1.3",
                         "%Z% DmcSd KT-P-0001-03-2004 EcamPnlIf.cpp 1.3", "%Z% DmcSd KT-P-0001-03-2002 SdZ26.cpp 1.4",
                         "%Z% DmcSd KT-P-0001-03-2002 SdZ15.cpp 1.2", "%Z% DmcSd KT-P-0001-03-2007 SdCb.cpp 1.1"});
}

// Needs a record from SetDisplayRecord first. The key and start selector are read before the page
// logic, and the lights are updated after it so that they follow the page just settled.
void DmcSd::Iterate(int selection1, int selection2, double dt) {
    if (!block_ || !data_ || !sd_ || !faults_) return;
    // A new aircraft type starts the selection again.
    if (!initialised_ || typeCode_ != data_->wiring) InitialiseLogic();
    ReadEcpKey();
    TrackStartSelector();
    SetDmcNumber(selection2);
    SetDmcChannel(selection1);
    if (ComputesInopList()) UpdateStatusList();
    // A negative, infinite or NaN step counts as no elapsed time.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    switch (data_->wiring) {
        case dmc::kZ26Wiring:
            IterateWideBody();
            UpdateEcpLightsWide(currentPage_.GetInt());
            break;
        case dmc::kZ15Wiring:
            IterateNarrowBody();
            UpdateEcpLightsNarrow(narrowSdCode_);
            break;
        default: break;  // no page for a type without one
    }
    ReadPermanentData();
    CountStatusFaults();
    // Each side fills its own slot, but only the one driving the SD writes the shared acknowledged
    // page; otherwise the formatters would overwrite each other.
    data_->ecamPanel.record[side_] = lights_;
    if (data_->duDmc[dmc::kSd] == side_) data_->ecamPanel.acknowledged = lights_.shownPage;
}

void DmcSd::InitialiseLogic() {
    hold_ = 0;
    currentPage_.SetInt(0).Acknowledge();
    lastResult_.SetInt(0).Acknowledge();
    panelKey_.SetInt(-1).Acknowledge();
    Reset();
    apuTimer_ = 0.0;
    lastLitPage_ = 128;
    lastKey_ = 128;
    keyDelay_ = 0;
    statusIndex_ = 0;
    statusFrames_ = 0;
    ConfigureAutoPages(data_->wiring);
    selectorNormalEdge_ = 0;
    selectorWasNormal_ = 1;
    initialised_ = 1;
}

// Leaves the current page, panel key, APU timer and status index alone; InitialiseLogic resets
// those as well. Since initialised_ also stays set, the next Iterate carries on from the same page
// unless the wiring has changed.
void DmcSd::Reset() {
    callUpActive_ = 0;
    for (KT_Remember* edge : {&apuMasterEdge_, &startSelectorEdge_, &gearEdge_, &flightControlCheckEdge_,
                              &apuAvailableEdge_, &engineReturnEdge_, &engines30Edge_, &flightControlReturnEdge_,
                              &cruiseEdge_, &statusReminderEdge_, &phase1CallEdge_}) {
        edge->SetBool(false);
        edge->Acknowledge();
    }
    approachArm_ = 0;
    engineTimer_ = 0.0;
    enginesTimer_ = 0.0;
    flightControlTimer_ = 0.0;
}

bool DmcSd::ComputesInopList() const { return data_->firstValidDmc == side_; }

// A reason from a side that does not drive the SD is dropped, so the shared field describes the
// page on view.
void DmcSd::SetReason(std::int32_t reason) {
    if (data_->duDmc[dmc::kSd] == side_) data_->sdCallUpReason = reason;
}

// ---- Builders ----

void DmcSd::BeginPage(std::int32_t code) {
    // A page starts on a clear area: the last page's bytes would read as
    // this page's fields. Within a page, what a builder leaves stays.
    if (sd_->header.page != code) std::memset(sd_->page, 0, sizeof sd_->page);
    // Stored only after the comparison above; set earlier, it would hide the page change and the
    // old bytes would stay.
    sd_->header.page = code;
}

// ---- Permanent data ----

void DmcSd::ReadPermanentData() {
    SdPermanentData& p = sd_->permanent;
    const DmcState& state = data_->dmc[side_];
    const double sat = state.outsideAirTemperature.GetDouble();
    const double tat = state.totalAirTemperature.GetDouble();
    // A temperature needs both its valid flag and a finite number. Failing either, it goes out as
    // 0 with status 6, unlike the bus values below, which use 2.
    const bool satValid = state.outsideAirTemperature.valid && std::isfinite(sat);
    const bool tatValid = state.totalAirTemperature.valid && std::isfinite(tat);
    p.sat = satValid ? ToFloat(sat) : 0.0f;
    p.satStatus = satValid ? 1 : 6;
    p.tat = tatValid ? ToFloat(tat) : 0.0f;
    p.tatStatus = tatValid ? 1 : 6;

    DuValue weight{0.0f, 2};
    if (data_->narrowBody)
        ReadNarrowGrossWeight(weight);
    else
        ReadBusDouble(kGrossWeightSignal, weight, bus3_.get());
    // Cuts the weight down to whole tens without rounding: 61238 becomes 61230, and so does 61231.
    p.grossWeight = ToFloat(10.0 * std::trunc(static_cast<double>(weight.value) / 10.0));
    p.grossWeightStatus = weight.status;
    DuValue cg{0.0f, 2};
    ReadBusDouble(kCgSignal, cg, bus3_.get());
    p.cg = cg.value;
    p.cgStatus = cg.status;
    ReadClock();
}

void DmcSd::ReadNarrowGrossWeight(DuValue& weight) {
    ReadBusDouble(kGrossWeightSignal, weight, bus3_.get());
    // These tests override only the status and keep the value read. Lost power (4) outranks a
    // computer that is not ready (2); if both tests pass, the status of the bus read stands. The
    // bus pointer is not null here, since it is created together with faults_, which Iterate
    // checks.
    if (!bus3_->IsLriPowered(kNarrowWeightLri))
        weight.status = 4;
    else if (!(GetField<std::uint8_t>(block_, kNarrowWeightComputer) &&
               GetField<std::int32_t>(block_, kNarrowWeightState) == 1))
        weight.status = 2;
}

void DmcSd::ReadClock() {
    SdPermanentData& p = sd_->permanent;
    p.hours = static_cast<std::uint8_t>(GetField<std::int32_t>(block_, kClockHours));
    p.minutes = static_cast<std::uint8_t>(GetField<std::int32_t>(block_, kClockMinutes));
    p.seconds = static_cast<std::uint8_t>(GetField<std::int32_t>(block_, kClockSeconds));
    // Hour 25 and minute 61 cannot occur in a real time, so an invalid clock is distinct from
    // midnight. The seconds keep what was read.
    if (!GetField<std::uint8_t>(block_, kClockValid)) {
        p.hours = 25;
        p.minutes = 61;
    }
}

// ---- Helpers ----

void DmcSd::ReadBusDouble(int signal, DuValue& out, KTP0001_02_ArincBus* bus) {
    double value = 0.0;
    // The null test must come first, as it guards the call. Both fields of out are written on
    // every path, so no earlier value survives a failed read.
    const bool valid = bus && bus->ReadSignal(signal, value, ArincBus::kDouble) && std::isfinite(value);
    out.value = valid ? ToFloat(value) : 0.0f;
    out.status = valid ? 1 : 2;
}

void DmcSd::SetAcParameters(double frequency, double load, double voltage, unsigned char* out) {
    if (!out) return;
    // Writes a validity byte at the offset and the float four bytes on. An out-of-range number is
    // still stored, only marked invalid: a frequency of 412 gives byte 16 = 0 and 412 at byte 20.
    auto field = [out](std::size_t at, double v, double low, double high) {
        const bool valid = std::isfinite(v) && v >= low && v <= high;
        const float f = ToFloat(v);
        out[at] = valid ? 1 : 0;
        std::memcpy(out + at + 4, &f, sizeof f);
        return valid;
    };
    // The three calls stay separate from the test below because && would skip the later writes
    // after the first invalid value. The arguments arrive as frequency, load, voltage but are
    // stored in reverse order.
    const bool v = field(0, voltage, 110.0, 120.0);
    const bool l = field(8, load, 0.0, 100.5);
    const bool f = field(16, frequency, 390.0, 410.0);
    out[29] = v && l && f ? 1 : 0;
}

// Some states share a code, so the result cannot be mapped back: 2 and 5 both give 8. A state
// outside 1..5, such as 0, gives 4.
int DmcSd::MapStateCode(int state) {
    switch (state) {
        case 1: return 1;
        case 2:
        case 5: return 8;
        case 3:
        case 4: return 5;
        default: return 4;
    }
}
