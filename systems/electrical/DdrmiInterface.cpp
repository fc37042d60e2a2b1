/*
 * Drives an instrument with a heading, two bearing pointers and two DME texts from data in the
 * shared block. Iterate reads the supply, builds the record for the current body type and then
 * copies it to the address of the other type. Within Update the heading comes first, because a
 * pointer without a usable bearing parks 90 degrees to the right of it. The pointers keep timers
 * and angles between steps so that they move smoothly between the parked position and the bearing.
 */
#include "DdrmiInterface.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DdrmiRecord.h"
#include "EfisSwitchOutputs.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "IrBusLabels.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "NarrowBusTable.h"
#include "NavRadioArea.h"
#include "TextFunctions.h"

namespace {
// int32, EFIS switching: 7 the third source
constexpr std::size_t kWideHeadingSelector = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector);
constexpr std::size_t kNarrowHeadingSelector =
    EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector);
constexpr std::size_t kNarrowSupply = NarrowBusPowered(kNarrowBusAcEss);
constexpr int kHeadingSignal = ir_bus::kYaw;  // "YAW_SIGNAL"
constexpr double kNmPerMetre = 0.0005400722438832728;
constexpr double kTowardTime = 0.5;  // s from parked to the bearing
constexpr double kParkTime = 1.0;    // s from the last bearing to parked

// From b towards a along the shorter arc, the weight of a rising over T as
// CrossFade's does; the result in 0..360.
double FadeOnShorterArc(double a, double b, double t, double T) {
    // Avoids dividing by zero: a fade without duration is already at its target.
    if (T == 0.0) return a;
    const double f = Limit(0.0, t / T, 1.0);
    // Fading the signed difference and not the angles themselves keeps the movement short across
    // north: from 350 towards 20, half way gives 350 + 15 = 365, shown as 5.
    return Normalise360(b + f * GetSignedAngleDifference(a, b));
}

// A receiver's reading: the value and whether it may be used.
struct Reading {
    double value;
    bool valid;
};
Reading Read(const void* block, std::size_t value, std::size_t valid) {
    const double v = GetField<double>(block, value);
    // A value that is infinite or not a number counts as invalid even when the receiver's flag is
    // set, so it cannot reach the pointer or DME arithmetic.
    return {v, GetField<std::uint8_t>(block, valid) != 0 && std::isfinite(v)};
}
// The second receiver's data lies one status record further on, so the same member offset serves
// both.
constexpr std::size_t Receiver(std::size_t member, int i) {
    return NavRadioArea::kOffset + member + sizeof(ReceiverStatusRecord) * static_cast<std::size_t>(i);
}
constexpr std::size_t kVorBearing = offsetof(NavRadioArea, vorStatus) + offsetof(ReceiverStatusRecord, bearing);
constexpr std::size_t kVorValid = offsetof(NavRadioArea, vorStatus) + offsetof(ReceiverStatusRecord, bearingValid);
constexpr std::size_t kAdfBearing = offsetof(NavRadioArea, adfStatus) + offsetof(ReceiverStatusRecord, bearing);
constexpr std::size_t kAdfValid = offsetof(NavRadioArea, adfStatus) + offsetof(ReceiverStatusRecord, bearingValid);
constexpr std::size_t kDmeDistance = offsetof(NavRadioArea, dmeStatus) + offsetof(ReceiverStatusRecord, distance);
constexpr std::size_t kDmeValid = offsetof(NavRadioArea, dmeStatus) + offsetof(ReceiverStatusRecord, bearingValid);
// These pin the absolute positions in the block, so a layout change stops the build instead of
// moving the reads to other data.
static_assert(Receiver(kVorBearing, 1) == 51768 && Receiver(kVorValid, 0) == 51740);
static_assert(Receiver(kAdfBearing, 0) == 51936 && Receiver(kAdfValid, 1) == 52020);
static_assert(Receiver(kDmeDistance, 0) == 52056 && Receiver(kDmeValid, 0) == 52076);
}  // namespace

DdrmiInterface::DdrmiInterface(void* block) : BaseModel(block) {
    narrowBody_ = false;
    pointers_[0] = pointers_[1] = Pointer{};
    heading_ = 0.0f;
    bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    // Wide-body areas from the start, so that the interface is never without them.
    SetAircraftFit(8);
}

DdrmiInterface::~DdrmiInterface() = default;

void DdrmiInterface::SetAircraftFit(int fit) {
    if (!block_) return;
    auto* bytes = static_cast<unsigned char*>(block_);
    bool narrow;
    if (fit == 8)
        narrow = false;
    else if (fit == 10 || fit == 12 || fit == 13 || fit == 14)
        narrow = true;
    else
        return;
    // This flag also chooses the supply and the target of CopyRecord, so it has to change together
    // with the pointers below. An unknown fit returns before this and keeps the earlier binding.
    narrowBody_ = narrow;
    selector_ = reinterpret_cast<const std::int32_t*>(
        bytes + (narrow ? DdrmiSelectorArea::kNarrowBody : DdrmiSelectorArea::kWideBody));
    record_ = reinterpret_cast<DdrmiRecord*>(bytes + (narrow ? DdrmiRecord::kNarrowBody : DdrmiRecord::kWideBody));
    headingSelector_ =
        reinterpret_cast<const std::int32_t*>(bytes + (narrow ? kNarrowHeadingSelector : kWideHeadingSelector));
}

bool DdrmiInterface::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "DdrmiInterface",
                        {"%Z% KT-P-0001-02 KT-P-0001-DDRMI DdrmiInterface $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-DDRMI Ddrmi $Revision: 1.1 $ "});
    return block_ != nullptr;
}

void DdrmiInterface::Iterate(double dt) {
    if (!block_) return;
    // ComputePointer advances its timers by this value, so it must be stored before Update.
    dt_ = dt;
    ReadSupply();
    Update();
    CopyRecord();
}

void DdrmiInterface::ReadSupply() {
    powered_ = narrowBody_ ? GetField<std::uint8_t>(block_, kNarrowSupply) != 0
                           : GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[kBusAcStatInv].powered != 0;
}

void DdrmiInterface::Update() {
    DdrmiRecord& r = *record_;
    const std::uint8_t flag = powered_ ? 0 : 1;
    // A flag of 1 marks the indication as failed. Both pointers depend on power alone, while the
    // heading flag can also be raised below.
    r.pointerFlag[0] = r.pointerFlag[1] = r.headingFlag = flag;

    const bool third = *headingSelector_ == 7;
    const ArincSourceRecord& source = bus_->GetSourceEntry(third ? 6 : 4, kHeadingSignal, third ? 2 : 0);
    const double value = source.GetDouble();
    // A heading that is no number, or none a float holds, counts as invalid.
    headingValid_ = source.valid != 0 && std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
    // An invalid heading is written as 0, so the parked position becomes 90. Without power but
    // with a valid source, the last heading taken under power stays in the record.
    if (!headingValid_) {
        r.headingFlag = 1;
        r.heading = 0.0f;
    } else {
        if (r.headingFlag == 0) heading_ = static_cast<float>(value);
        r.heading = heading_;
    }

    const bool leftAdf = selector_[0] == DdrmiSelectorArea::kLeftAdf;
    const bool rightAdf = selector_[1] == DdrmiSelectorArea::kRightAdf;
    // Reads the heading back from the record, so it must come after the heading block above.
    r.pointer[0] = static_cast<float>(ComputePointer(0, leftAdf ? kAdf : kVor));
    r.pointer[1] = static_cast<float>(ComputePointer(1, rightAdf ? kAdf : kVor));
    FormatDme(!leftAdf, powered_, 0, r.dme[0]);
    FormatDme(!rightAdf, powered_, 1, r.dme[1]);
}

double DdrmiInterface::ComputePointer(int i, int source) {
    Pointer& p = pointers_[i == 1 ? 1 : 0];
    const int receiver = i == 1 ? 1 : 0;
    // A heading of 300 parks the pointer at 30.
    const double park = Normalise360(static_cast<double>(record_->heading) + 90.0);
    const Reading bearing = source == kAdf ? Read(block_, Receiver(kAdfBearing, receiver), Receiver(kAdfValid, receiver))
                                           : Read(block_, Receiver(kVorBearing, receiver), Receiver(kVorValid, receiver));
    if (bearing.valid && powered_ && IsInRange(0.0, bearing.value, 359.9)) {
        p.parkTimer = 0.0;
        // Counts the time since the bearing became usable. With the pointer parked at 90 and a
        // bearing of 10, it stands at 50 after 0.25 s and on the bearing from 0.5 s.
        p.towardTimer += dt_;
        p.angle = FadeOnShorterArc(bearing.value, park, p.towardTimer, kTowardTime);
        return p.angle;
    }
    // Clearing this timer makes the next usable bearing start its fade from the parked position
    // again.
    p.towardTimer = 0.0;
    p.parkTimer += dt_;
    // The stored angle is not updated here, so the fade keeps a fixed start: from 200 to a parked
    // position of 90 it passes 172.5 after 0.25 s and arrives after 1 s.
    return FadeOnShorterArc(park, p.angle, p.parkTimer, kParkTime);
}

void DdrmiInterface::FormatDme(bool vorSelected, bool powered, int i, char text[5]) {
    const int receiver = i == 1 ? 1 : 0;
    const Reading distance = Read(block_, Receiver(kDmeDistance, receiver), Receiver(kDmeValid, receiver));
    // This test comes before the lamp test, so a side that has no power, no valid distance or ADF
    // selected keeps its dashes during the test.
    if (!(powered && distance.valid && vorSelected)) {
        FormatText(text, 5, "--.-");
        return;
    }
    if (GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag)) {
        FormatText(text, 5, " 888");
        return;
    }
    const double nm = distance.value * kNmPerMetre;
    // Up to 20 NM a decimal is shown, above that whole miles: 18520 m gives "10.0" and 50000 m
    // gives " 27 ". The limit is applied before the conversion because a double too large for an
    // int has no defined result.
    if (nm <= 20.0)
        FormatText(text, 5, "%4.1f", nm);
    else
        FormatText(text, 5, "% 3d ", static_cast<int>(Limit(0.0, nm, 9999.0)));
}

void DdrmiInterface::CopyRecord() {
    auto* bytes = static_cast<unsigned char*>(block_);
    // Picks the address not bound to record_, so that both locations hold the same values after a
    // step.
    unsigned char* other = bytes + (narrowBody_ ? DdrmiRecord::kWideBody : DdrmiRecord::kNarrowBody);
    std::memcpy(other, record_, sizeof(DdrmiRecord));
}
