/*
 * Runs a collision-avoidance computer step by step from Iterate, exchanging data through a raw
 * block and a shared view. A powered step refreshes the own aircraft's state, updates the intruder
 * list, classifies one slot, derives the advisory, requests sounds and publishes the results; the
 * order counts, because later stages read members that earlier ones set. The radio-height
 * inhibits, the fault and the traffic-lost flag are worked out afterwards, so the stages use the
 * values of the call before. Without a block nothing runs; without a view sound requests reach no
 * one.
 */
#include "CTcasCmptr.h"

#include <cmath>
#include <cstring>

#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "CVisShm.h"
#include "ConfigControl.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "NavSensorInputs.h"
#include "OptionFields.h"
#include "PanelArea.h"
#include "TcasPanelArea.h"
#include "TrafficTable.h"

namespace {
constexpr std::size_t kOwnAltitude = AirDataArea::kPressureAltitude;  // m
// m/s, down positive
constexpr std::size_t kDownVelocity =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown);
constexpr std::size_t kTcasFitted = OptionFieldArea::kOffset + offsetof(OptionFieldArea, tcasFitted);
constexpr std::size_t kOptionToggle = OptionFieldArea::kOffset + offsetof(OptionFieldArea, tcasCallsign);

// Target vertical speed (m/s) by geometry case: own climbing, own level or descending.
constexpr double kTargets[7][2] = {{3.0, -1.0}, {-3.0, -1.0}, {-8.0, -5.0}, {-5.0, -2.0},
                                   {8.0, 5.0},  {3.0, 1.0},   {3.0, 1.0}};
}  // namespace

CTcasCmptr::CTcasCmptr(void* block) : block_(block) {
    trafficHold_ = 0;
    elapsed_ = 0.0;
    if (OpenVisualInterface()) {
        ownLatitude_ = ownLongitude_ = ownAltitude_ = ownVerticalSpeed_ = 0.0;
        clearCounter_ = 0;
        raAnnounced_ = false;
        debug_.SetDescriptor(kDebugPageId, 35, "TCAS CMPTR", block);
        // The narrow-body areas are the default until SetPanelPointers replaces them. While the
        // pointers are null, ReadPanel takes each knob as 0 and PanelLights returns at once.
        if (block_) {
            panelWords_ = PanelAreaAt<TcasPanelOutputs>(block_, TcasPanelOutputs::kNarrowBodyOffset);
            panelLights_ = PanelAreaAt<TcasPanelInputs>(block_, TcasPanelInputs::kNarrowBodyOffset);
        }
    }
    list_.Initialise(view_, block_);
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
    faults_ = std::make_unique<CSystemFaultReporter>(block_);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types.
CTcasCmptr::~CTcasCmptr() = default;

bool CTcasCmptr::OpenVisualInterface() {
    visShm_ = std::make_unique<CVisShm>();
    view_ = visShm_->IsValid() ? visShm_->GetView() : nullptr;
    return view_ != nullptr;
}

void CTcasCmptr::SetPanelPointers() {
    if (!block_) return;
    panelWords_ = PanelAreaAt<TcasPanelOutputs>(block_, TcasPanelOutputs::kOffset);
    panelLights_ = PanelAreaAt<TcasPanelInputs>(block_, TcasPanelInputs::kOffset);
}

void CTcasCmptr::RegisterRevision() {
    static bool registered = false;
    RegisterClassIdents(registered, "CTcasCmptr",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7052 CTcasCmptr $Revision: 1.7 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7052 CTcasCmptr.h $Revision: 1.3 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7052 IntruderList $Revision: 1.5 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7052 TcasIntruder $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7052 TrafficTrack $Revision: 1.2 $ "});
}

bool CTcasCmptr::Bus(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

std::int32_t CTcasCmptr::GetSoundRequest() const {
    return view_ ? GetField<std::int32_t>(view_, VisualBlock::kTcasAuralRequest) : kSilence;
}

// Each request restarts the hold, kSilence included, even without a view; AuralRequests counts it
// down and then withdraws the request.
void CTcasCmptr::SetSoundRequest(std::int32_t code) {
    if (view_) SetField<std::int32_t>(view_, VisualBlock::kTcasAuralRequest, code);
    auralHold_ = kAuralHold;
}

void CTcasCmptr::Iterate(double dt) {
    if (!block_) return;
    dt_ = dt;
    elapsed_ += dt;
    powered_ = Bus(navinputs::kAc1Bus);
    busRecord3_ = Bus(navinputs::kBusRecord3);
    ac2_ = Bus(navinputs::kAc2Bus);
    acEss_ = Bus(navinputs::kAcEssBus);
    adiruPowered_ = bus1_->IsLriPowered(1) || bus1_->IsLriPowered(2) || bus1_->IsLriPowered(3);
    radioAltimeterPowered_ = bus1_->IsLriPowered(58) || bus1_->IsLriPowered(59);
    ir1Powered_ = bus1_->IsLriPowered(4);
    ReadPanel();
    if (powered_) PoweredStep();
    else UnpoweredStep();
    WriteDebugPages();
    // Saved only after the step, since Classification takes its rates from the difference between
    // the new values and these.
    previousLatitude_ = ownLatitude_;
    previousLongitude_ = ownLongitude_;
    previousAltitude_ = ownAltitude_;

    // Traffic loads the hold with 300 and the same call takes it to 299, so trafficLost_ comes
    // with the 300th call in a row without traffic. The count then rests at -1.
    if (list_.HasTraffic()) trafficHold_ = kTrafficHold;
    if (trafficHold_ >= 0) --trafficHold_;
    const bool fitted = GetField<std::uint8_t>(block_, kTcasFitted) != 0;
    trafficLost_ = fitted && trafficHold_ < 0;
    TcasArea* area = GenericBlock::AreaAt<TcasArea>(block_);
    area->trafficPresent = list_.HasTraffic();
    area->optionCopy = GetField<std::uint8_t>(block_, kOptionToggle);
    FaultMonitor();
    list_.CopyTargetNames(sizeof nearestCopy_, nearestCopy_);
}

void CTcasCmptr::PoweredStep() {
    operating_ = mode_ == 0 || mode_ == 1;
    taOnly_ = mode_ == 1;
    if (adiruPowered_) {
        // A value that is not a number leaves the last one.
        ownVerticalSpeed_ = 0.0 - GetFiniteField<double>(block_, kDownVelocity, -ownVerticalSpeed_);
        ownAltitude_ = GetFiniteField<double>(block_, kOwnAltitude, ownAltitude_);
        ownLatitude_ = GetFiniteField<double>(block_, flight_model_out::kLatitude, ownLatitude_);
        ownLongitude_ = GetFiniteField<double>(block_, flight_model_out::kLongitude, ownLongitude_);
    }
    list_.Update(ownAltitude_, dt_, ownLatitude_, ownLongitude_, below1700_);
    GenericBlock::AreaAt<TcasArea>(block_)->trackedCount = list_.GetValidCount();
    Classification();
    // Must precede AuralRequests, which announces this advisory and may raise clearOfTraffic.
    // WriteOutputs has to publish that flag in the same step, because the next ResolutionAdvisory
    // clears it.
    ResolutionAdvisory(true);
    AuralRequests(true);
    PanelLights(true);
    WriteOutputs(true);
    RadioHeightInhibits();
}

void CTcasCmptr::UnpoweredStep() {
    // A counter of 0 goes to -1 on the next counted step without an RA, so returning power gives
    // no clear-of-traffic message.
    clearCounter_ = 0;
    raAnnounced_ = false;
    operating_ = taOnly_ = false;
    AuralRequests(false);
    ResolutionAdvisory(false);
    WriteOutputs(false);
    PanelLights(false);
}

void CTcasCmptr::Classification() {
    // One slot is classified per call. At cursor 0 a new sweep starts: the alerts are cleared and
    // the latches keep their values for that call.
    if (cursor_ != 0) {
        taLatch_.SetBool(list_.HasTa());
        taLatch2_.SetBool(list_.HasTa());
        raLatch_.SetBool(list_.HasRa());
        taOrRa_ = taLatch_.GetBool() || raLatch_.GetBool();
    } else {
        list_.ClearAlerts();
    }
    // TA only: what would be an RA is a TA (the list would otherwise class it RA, and no TA, no TRAFFIC, would come).
    ownState_.inhibitAllRa = inhibitAllRa_ || mode_ == 1;
    ownState_.latitude = ownLatitude_;
    ownState_.longitude = ownLongitude_;
    ownState_.altitude = ownAltitude_;
    // Avoids a division by zero when the step has no length.
    const double step = dt_ > 0.0 ? dt_ : 1.0;
    ownState_.latitudeRate = (ownLatitude_ - previousLatitude_) / step;
    ownState_.longitudeRate = (ownLongitude_ - previousLongitude_) / step;
    ownState_.altitudeRate = (ownAltitude_ - previousAltitude_) / step;
    list_.Classify(cursor_, elapsed_, ownState_);
    if (++cursor_ >= IntruderList::kSlots) cursor_ = 0;
}

void CTcasCmptr::ResolutionAdvisory(bool powered) {
    TcasAdvisory& a = advisory_;
    if (a.clearOfTraffic) a.active = a.clearOfTraffic = 0;
    const bool fitted = GetField<std::uint8_t>(block_, kTcasFitted) != 0;
    // The order of the tests matters: an unfitted option shows neither flag, a failure or lost
    // traffic outranks the mode, and a mode other than TA/RA means no advisory rather than an
    // unavailable one.
    if (!fitted) {
        a.active = a.unavailable = 0;
        return;
    }
    if (trafficLost_ || fault_ || !powered || !ir1Powered_) {
        a.active = 0;
        a.unavailable = 1;
        return;
    }
    if (mode_ != 0) {
        a.active = a.unavailable = 0;
        return;
    }
    a.unavailable = 0;
    const TcasIntruder* intruder = list_.FindFirstRa();
    if (!intruder) {
        a.active = 0;
        return;
    }
    ownClimbing_ = ownVerticalSpeed_ > 1.7;
    ownDescending_ = ownVerticalSpeed_ < -1.7;
    const int r = intruder->GetRelativeAltitude();
    const double w = intruder->GetVerticalSpeed();
    const bool descending = w < -0.1;
    const bool level = w >= -0.1 && w <= 0.1;
    if (r == 0) geometryCase_ = 3;
    else if (r > 0) geometryCase_ = level ? 0 : (descending ? 2 : 1);
    else geometryCase_ = level ? 4 : (descending ? 5 : 6);
    // An intruder with relative altitude -100 and vertical speed 0 is case 4: an own speed of 2.0
    // takes the first column, 8.0 and a climb, while 1.0 takes the second, 5.0.
    const double target = kTargets[geometryCase_][ownClimbing_ ? 0 : 1];
    a.active = 1;
    a.climb = target > 0.0;
    a.targetVerticalSpeed = static_cast<float>(target);
}
