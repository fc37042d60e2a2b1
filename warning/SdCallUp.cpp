// The warning logic's SD page requests, the call-up of warning pages and the
// advisory monitors.
#include <cstring>

#include "BlockField.h"
#include "EcamInterfaceData.h"
#include "FlightWarningLogic.h"
#include "ElecPageRecords.h"
#include "GenericBlockMap.h"
#include "NarrowBodyFields.h"
#include "OptionFields.h"
#include "OxygenOut.h"
#include "PneumaticSystemOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

namespace {
// Marks "no page" in the advisory word, and as a page request it gets the short timeout in
// UpdateSdRequestTimeout.
constexpr std::int32_t kDefaultPage = 127;
constexpr std::int32_t kStatusPage = 17;
constexpr std::int32_t kNextStatus = 100;
constexpr std::size_t kAircraftFitWord = OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft);
// The values index advisoryFlags_, so each advisory needs its own value within that array.
enum Advisory { kDoor = 0, kEngine = 1, kPress = 2, kApu = 4, kElac = 7, kFuel = 10 };
// Turns oil pressure in bar into psi: the 80 and 60 psi limits lie near 5.52 and 4.14 bar.
constexpr double kPsiPerBar = 14.50399562340815;
// Oxygen: supply pressure and its green and amber levels (doubles, Pa).
constexpr std::size_t kOxygenPressure = OxygenArea::kOffset + offsetof(OxygenArea, pressure);
constexpr std::size_t kOxygenGreen = OxygenArea::kOffset + offsetof(OxygenArea, green);
constexpr std::size_t kOxygenAmber = OxygenArea::kOffset + offsetof(OxygenArea, amber);
// The IDG temperature cells' flag 1: within 147..185 degrees C.
constexpr std::size_t kIdgTemperatureInRange[2] = {
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, idg[0].temperature.flag1),
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, idg[1].temperature.flag1)};
// Cabin pressure: the controllers healthy and the indications' status words.
constexpr std::size_t CabPressField(std::size_t member) {
    return PneumaticArea::kOffset + offsetof(PneumaticArea, display) + member;
}
constexpr std::size_t kCabPrControllerOk[2] = {CabPressField(offsetof(CabPressDisplay, controller1Ok)),
                                               CabPressField(offsetof(CabPressDisplay, controller2Ok))};
constexpr std::size_t kCabPrStatus[3] = {CabPressField(offsetof(CabPressDisplay, cabinAltitudeStatus)),
                                         CabPressField(offsetof(CabPressDisplay, differentialPressureStatus)),
                                         CabPressField(offsetof(CabPressDisplay, verticalSpeedStatus))};
}  // namespace

// Posts a request in shared memory, starts its hold count and notes page and reason in data_.
// Reason 1, used for advisories, is dropped without a trace while the engine holds a page; other
// reasons go through.
void FlightWarningLogic::RequestSdPage(std::int32_t page, std::uint8_t flag, std::int32_t reason) {
    if (reason == 1 && engine_->IsSdPageHeld()) return;
    // Page 90 goes out as 4, while RequestedSdPage keeps 90.
    SetField<std::int32_t>(shm_, kSdPageRequest, page == 90 ? 4 : page);
    shm_[kSdPageRequestFlag] = flag;
    pageRequestHold_ = 20;
    data_->PageRequestReason = reason;
    data_->RequestedSdPage = page;
}

void FlightWarningLogic::ClearSdRequest() {
    pageRequestHold_ = 0;
    shm_[kSdPageRequestFlag] = 0;
}

// Drops an open request once its page is displayed or its time is up. From 20, the count turns
// negative on the 21st call, which ends requests for pages 127 and 100; others last until the
// 2021st call, at -2001. The floor of -100000 prevents overflow and lies far enough below -2000 to
// keep that test true.
void FlightWarningLogic::UpdateSdRequestTimeout() {
    if (pageRequestHold_ > -100000) --pageRequestHold_;
    if (!shm_[kSdPageRequestFlag]) return;
    const std::int32_t page = Word(kSdPageRequest);
    if (((page == kDefaultPage || page == kNextStatus) && pageRequestHold_ < 0) || pageRequestHold_ < -2000 ||
        data_->DisplayedSdPage == data_->RequestedSdPage)
        shm_[kSdPageRequestFlag] = 0;
}

// Requests a held page once instead of on each call. Display on 5, page 2 held: 2 is requested and
// remembered, and later calls stay quiet. If 2 appears and another page is then chosen, the
// remembered 2 prevents a second call-up. Without a hold the memory follows the display.
void FlightWarningLogic::UpdateSdCallUp() {
    const bool held = engine_->IsSdPageHeld();
    const std::int32_t page = engine_->GetSdPageRequest();
    if (!held) {
        lastRequestedPage_ = data_->DisplayedSdPage;
    } else if (page != data_->DisplayedSdPage) {
        if (page != lastRequestedPage_) RequestSdPage(page, 1, 9);
        lastRequestedPage_ = page;
    } else {
        lastRequestedPage_ = data_->DisplayedSdPage;
    }
}

bool FlightWarningLogic::HasNextStatusPage() const {
    if (!data_ || data_->DisplayedSdPage != kStatusPage) return false;
    std::uint16_t shown, count;
    // Copied bytewise, so the two 16-bit values need no alignment. Shown 1 of 2 means another page
    // follows; 2 of 2 does not.
    std::memcpy(&shown, sdStatus_ + 6, 2);
    std::memcpy(&count, sdStatus_ + 8, 2);
    return count != 0 && shown < count;
}

bool FlightWarningLogic::HasAdvisory() const {
    // An active fault hides the advisories without clearing their flags.
    if (!data_ || data_->FaultActive) return false;
    for (bool f : advisoryFlags_)
        if (f) return true;
    return false;
}

void FlightWarningLogic::SetAdvisoryPage(bool condition, std::int32_t page) {
    if (!condition) {
        // Clears the word only if it still holds this page, so an advisory that ends does not wipe
        // out another one's entry.
        if (Word(kSdAdvisoryPage) == page) SetField<std::int32_t>(shm_, kSdAdvisoryPage, kDefaultPage);
        return;
    }
    SetField<std::int32_t>(shm_, kSdAdvisoryPage, data_->DisplayedSdPage == page ? kDefaultPage : page);
}

void FlightWarningLogic::RequestAdvisoryPage(std::int32_t page) { RequestSdPage(page, 1, 1); }

// The flag is set only when the page is seen on display, so the request repeats on each run until
// then. After that the page may be left without being called again, until the condition ends and
// returns.
void FlightWarningLogic::RunAdvisory(bool condition, std::int32_t page, int flag) {
    SetAdvisoryPage(condition, page);
    if (!condition) {
        advisoryFlags_[flag] = false;
    } else if (!advisoryFlags_[flag]) {
        RequestAdvisoryPage(page);
        advisoryFlags_[flag] = data_->DisplayedSdPage == page;
    }
}

bool FlightWarningLogic::EngineAdvisory() const {
    if (!narrowBody_) return false;
    bool low80 = false, low60 = false;
    const std::size_t oil[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, oilPressure)),
                                engines_out::OutputField(1, offsetof(EngineOutputArea, oilPressure))};
    const std::size_t running[2] = {engines_out::kEngine1Running, engines_out::kEngine2Running};
    for (int e = 0; e < 2; ++e) {
        // An engine that is not running has no meaningful oil pressure and would otherwise trip
        // both limits.
        if (!Flag(running[e])) continue;
        const double psi = Double(oil[e]) * kPsiPerBar;
        if (psi < 80.0) low80 = true;
        if (psi < 60.0) low60 = true;
    }
    const std::int32_t phase = data_->EcamFlightPhase;
    // Here a admits the oil temperature and b the oil pressure. Phases 4, 5 and 8 admit neither, 6
    // both, 7 pressure only, and the rest temperature only.
    bool a = true, b = false;
    if (phase == 4 || phase == 5 || phase == 8) a = false;
    else if (phase == 6) b = true;
    else if (phase == 7) a = false, b = true;
    const bool oilTemp = Flag(narrow_body_fields::kOilTemperaturePulse) || Flag(narrow_body_fields::kOilTemperaturePulse + 1);
    // The pressure band is judged over both engines: 5.0 bar is 72.5 psi and qualifies, but a
    // second engine at 4.0 bar, 58 psi, sets low60 and suppresses it.
    return (low80 && !low60 && b) || (oilTemp && a);
}

bool FlightWarningLogic::FuelAdvisory() const {
    const std::int32_t fit = Word(kAircraftFitWord);
    if (fit != 10 && fit != 12 && fit != 13 && fit != 14) return false;
    const std::int32_t phase = data_->EcamFlightPhase;
    if (phase != 1 && phase != 6) return false;
    for (int i = 0; i < narrow_body_fields::kFuelStatusCount; ++i) {
        const std::int32_t v =
            Word(narrow_body_fields::kFuelStatusWords + narrow_body_fields::kFuelStatusStride * static_cast<std::size_t>(i));
        if (v == 2 || v == 5) return true;
    }
    return false;
}

// Handles one advisory per call, chosen by step. During a fault nothing runs, so flags and the
// advisory word keep their last state.
void FlightWarningLogic::RunAdvisories(int step) {
    if (data_->FaultActive || step >= 6) return;
    switch (step) {
        case 0: {
            const double value = Double(kOxygenPressure);
            // Both limits are exclusive: at or below amber the advisory ends, as it does at green.
            RunAdvisory(value < Double(kOxygenGreen) && value > Double(kOxygenAmber), 11, kDoor);
            break;
        }
        case 1: {
            bool condition;
            if (narrowBody_) {
                const double a = Double(narrow_body_fields::kIdgs),
                             b = Double(narrow_body_fields::kIdgs + narrow_body_fields::kIdgRecordStride);
                // One generator inside the band is enough; exactly 147 or 185 is outside.
                condition = (a > 147.0 && a < 185.0) || (b > 147.0 && b < 185.0);
            } else {
                condition = Flag(kIdgTemperatureInRange[0]) || Flag(kIdgTemperatureInRange[1]);
            }
            RunAdvisory(condition, 5, kElac);
            break;
        }
        case 2: RunAdvisory(EngineAdvisory(), 2, kEngine); break;
        case 3: RunAdvisory(FuelAdvisory(), 14, kFuel); break;
        case 4:
            RunAdvisory(Double(apu_out::kIndicatedEgt) > Double(apu_out::kEgtLimit) - 33.0 || Double(apu_out::kSpeed) > 102.0,
                        9, kApu);
            break;
        case 5: {
            const bool mode = Flag(kCabPrControllerOk[0]) || Flag(kCabPrControllerOk[1]);
            const bool word = Word(kCabPrStatus[0]) == 8 || Word(kCabPrStatus[1]) == 8 || Word(kCabPrStatus[2]) == 8;
            RunAdvisory(mode && word, 4, kPress);
            break;
        }
        default: break;
    }
}

// Calls the pressurisation page for a single controller failure, once per failure. A fault or the
// status page reloads the countdown, so 2000 undisturbed calls must pass first. The latch is
// released only when the failure clears.
void FlightWarningLogic::RunCabPressAdvisory(int step) {
    if (data_->FaultActive || data_->DisplayedSdPage == kStatusPage) {
        advisoryCountdown_ = 2000;
        return;
    }
    if (advisoryCountdown_ > 0) --advisoryCountdown_;
    if (advisoryCountdown_ > 0) return;
    if (step != 0) return;
    if (!data_->CabPrOneSystemFault) {
        // Restarted while there is no failure, so the delay measures how long the failure has
        // lasted.
        cabPressDelay_.Restart();
        advisoryLatches_[2] = false;
    } else if (cabPressDelay_.Elapsed(60) && !advisoryLatches_[2]) {
        RequestSdPage(4, 1, 0);
        advisoryLatches_[2] = true;
    }
}
