/*
 * Iterate reads the two supplies of the fitted aircraft type and runs either the powered or the
 * unpowered update. The powered one takes the buttons and the time of day, sends UTC on the bus,
 * advances the chronometer and the elapsed time and then writes the texts and outputs from them.
 * The unpowered one blanks the texts and marks the outputs invalid. With the hot battery alone the
 * counters hold their values without counting; they are cleared when both supplies are gone.
 * SetAircraftFit chooses the panel and text areas that all of this works on.
 */
#include "Z26_Clock.h"

#include <cmath>
#include <ctime>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "ElexBusTable.h"
#include "FiniteField.h"
#include "GenericBlockMap.h"
#include "NarrowBusTable.h"
#include "TextFunctions.h"
#include "Z26_ClockOut.h"

namespace {
// Narrow-body supplies of DC ESS and HOT BAT 1.
constexpr std::size_t kNarrowEssSupply = NarrowBusPowered(kNarrowBusDc2);
constexpr std::size_t kNarrowHotBatSupply = NarrowBusPowered(kNarrowBusHotBat);
// 90 minutes.
constexpr double kChronometerLimit = 5400.0;  // s
constexpr double kElapsedLimit = 356400.0;    // s, 99 hours

// Gives a button a known released state before its first use in Rose.
void Prime(KT_Remember& r) {
    r.SetBool(false);
    r.Acknowledge();
}
bool Rose(KT_Remember& r, bool value) {
    r.SetBool(value);
    return r.Rising();
}
}  // namespace

Z26_Clock::Z26_Clock(void* block) : BaseModel(block) {
    bus_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    bus_->SetSource(kUtcSignal, 0, kLri);
    lri_ = kLri;
    Prime(startStopButton_);
    Prime(resetButton_);
    Prime(dateButton_);
    elapsed_.limit = kElapsedLimit;
    chrono_.limit = kChronometerLimit;
    // Wide-body areas from the start, so that the clock is never without them.
    SetAircraftFit(8);
    // Clears the elapsed time in the block as well as in elapsed_.
    ResetElapsed();
    chrono_.Clear();
    warmUpCount_ = 0;
    showDate_ = false;
    chronoState_ = kAtRest;
}

Z26_Clock::~Z26_Clock() = default;

// An unknown fit keeps the areas already chosen. Without a block the pointers are never set, which
// is why Iterate leaves first in that case.
void Z26_Clock::SetAircraftFit(int fit) {
    if (!block_) return;
    auto* bytes = static_cast<unsigned char*>(block_);
    if (fit == 8) {
        panel_ = reinterpret_cast<const ClockPanelArea*>(bytes + ClockPanelArea::kWideBody);
        text_ = reinterpret_cast<ClockTextArea*>(bytes + ClockTextArea::kWideBody);
        narrowBody_ = false;
    } else if (fit == 10 || fit == 12 || fit == 13 || fit == 14) {
        panel_ = reinterpret_cast<const ClockPanelArea*>(bytes + ClockPanelArea::kNarrowBody);
        text_ = reinterpret_cast<ClockTextArea*>(bytes + ClockTextArea::kNarrowBody);
        narrowBody_ = true;
    }
}

bool Z26_Clock::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Clock",
                        {"%Z% KT-P-0032 KT-P-0032-CLOCK Z26_Clock $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-CLOCK Z26_Clock $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-CLOCK Z26_ClockOut $Revision: 1.1 $ "});
    return block_ != nullptr;
}

// The elapsed time is held both in elapsed_ and in the block, and UpdateElapsed counts on from the
// block, so the two are cleared together.
void Z26_Clock::ResetElapsed() {
    elapsed_.Clear();
    if (block_) GenericBlock::AreaAt<ClockOutputArea>(block_)->elapsedTime = 0.0;
}

void Z26_Clock::Iterate(double dt) {
    if (!block_) return;
    dt_ = dt;
    if (GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    if (narrowBody_) {
        essPowered_ = GetField<std::uint8_t>(block_, kNarrowEssSupply) != 0;
        hotBatPowered_ = GetField<std::uint8_t>(block_, kNarrowHotBatSupply) != 0;
    } else {
        const ElexBusRecord* bus = GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus;
        essPowered_ = bus[kBusDcEss].powered != 0;
        hotBatPowered_ = bus[kBusHotBat1].powered != 0;
    }
    // Losing only one supply does not come here, so the counted times survive on either of them.
    if (!essPowered_ && !hotBatPowered_) {
        chrono_.Clear();
        ResetElapsed();
        for (std::int32_t& t : heldTime_) t = 0;
    }
    if (essPowered_)
        PoweredUpdate();
    else
        UnpoweredUpdate();
}

void Z26_Clock::PoweredUpdate() {
    // The warm-up affects only the texts and the valid flag; the buttons and both counters already
    // work during it.
    warmingUp_ = warmUpCount_ < kWarmUpIterations;
    if (warmingUp_) ++warmUpCount_;
    internalSelected_ = (panel_->utcSelector & 2) != 0;
    if (Rose(dateButton_, panel_->date != 0)) showDate_ = !showDate_;
    // Comes after the toggle, so this selector position shows the time even in a step where the
    // date button is pressed.
    if (panel_->utcSelector & 4) showDate_ = false;
    ReadTimeOfDay();

    const std::uint32_t utc = GetField<std::uint32_t>(block_, GenericBlock::kSimUtcTime);
    bus_->WriteValue(kUtcSignal, static_cast<double>(utc), ArincBus::kWord, lri_, 0);
    bus_->SetValid(kUtcSignal, 0, lri_, true);
    bus_->SetLriPowered(true, lri_);

    // Speed factors that are not numbers count nothing.
    const double counted = dt_ * GetFiniteField<double>(block_, GenericBlock::kSpeedFactor);
    // Both counters run in simulated time: a step of 0.1 s at speed factor 4 counts 0.4 s.
    UpdateChronometer(counted);
    UpdateElapsed(counted);
    WriteTexts();
    WriteOutputs(!warmingUp_);
}

void Z26_Clock::UnpoweredUpdate() {
    // Every loss of the essential supply brings a full warm-up afterwards, even if the hot battery
    // stays.
    warmUpCount_ = 0;
    bus_->SetValid(kUtcSignal, 0, lri_, false);
    bus_->SetLriPowered(false, lri_);
    FormatText(text_->utc, sizeof text_->utc, "      ");
    FormatText(text_->chronometer, sizeof text_->chronometer, "     ");
    FormatText(text_->elapsed, sizeof text_->elapsed, "     ");
    WriteOutputs(false);
}

void Z26_Clock::ReadTimeOfDay() {
    // Copied before the refresh, so heldTime_ is the reading of the step before. WriteTexts shows
    // it in the internal position and WriteOutputs publishes it.
    for (int i = 0; i < 6; ++i) heldTime_[i] = currentTime_[i];
    const std::time_t utc = static_cast<std::time_t>(GetField<std::uint32_t>(block_, GenericBlock::kSimUtcTime));
    std::tm calendar{};
    // A time that cannot be broken down keeps the last one.
    if (!gmtime_r(&utc, &calendar)) return;
    currentTime_[0] = calendar.tm_hour;
    currentTime_[1] = calendar.tm_min;
    currentTime_[2] = calendar.tm_sec;
    currentTime_[3] = calendar.tm_mday;
    // The calendar's months count from 0 and its years from 1900, so March 2024 arrives as 2 and
    // 124 and becomes 3 and 24.
    currentTime_[4] = calendar.tm_mon + 1;
    currentTime_[5] = calendar.tm_year - 100;
}

void Z26_Clock::UpdateChronometer(double counted) {
    // Both buttons are sampled in every powered step, whatever the state, so a press that the
    // present state ignores is used up and does not act later.
    const bool startStop = Rose(startStopButton_, panel_->chronoStartStop != 0);
    const bool reset = Rose(resetButton_, panel_->chronoReset != 0);
    switch (chronoState_) {
        case kRunning:
            // A counted time stays a number however large the speed factor.
            chrono_.time = FiniteOr(chrono_.time + counted, chrono_.time);
            chrono_.ConvertChronometer();
            chrono_.blankCount = 0;
            if (startStop) chronoState_ = kStopped;
            // Tested last, so reset wins when both buttons are pressed in one step. The time of
            // that step has already been counted.
            if (reset) chronoState_ = kResetting;
            break;
        case kStopped:
            if (startStop) chronoState_ = kRunning;
            if (reset) chronoState_ = kResetting;
            break;
        // Lasts a single step, and a press during it has no effect.
        case kResetting:
            chrono_.Clear();
            chronoState_ = kAtRest;
            break;
        default:
            // Only this state counts towards blanking; a stopped chronometer keeps its reading on
            // display.
            chrono_.CountRest();
            if (startStop) chronoState_ = kRunning;
            break;
    }
}

void Z26_Clock::UpdateElapsed(double counted) {
    const std::uint8_t selector = panel_->elapsedSelector;
    double& accumulator = GenericBlock::AreaAt<ClockOutputArea>(block_)->elapsedTime;
    if (selector & 1) {
        // A restored accumulator that is not a number starts again from 0.
        const double before = GetFiniteField<double>(block_, clock_out::kFlightTime);
        accumulator = FiniteOr(before + counted, before);
        elapsed_.time = accumulator;
        elapsed_.ConvertElapsed();
        elapsed_.blankCount = 0;
    }
    // The selector bits are tested one by one, and the reset follows the counting, so with both
    // bits set the time ends at 0.
    if (selector & 4) ResetElapsed();
    if (selector & 2) elapsed_.CountRest();
}

void Z26_Clock::WriteTexts() {
    // The lamp test comes before the warm-up and replaces its dashes too.
    if (GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag)) {
        FormatText(text_->utc, sizeof text_->utc, "888888");
        FormatText(text_->chronometer, sizeof text_->chronometer, "88:88");
        FormatText(text_->elapsed, sizeof text_->elapsed, "88:88");
        return;
    }
    if (warmingUp_) {
        FormatText(text_->utc, sizeof text_->utc, "0000--");
        FormatText(text_->chronometer, sizeof text_->chronometer, "--:--");
        FormatText(text_->elapsed, sizeof text_->elapsed, "--:--");
        return;
    }
    // Elements 0 to 2 are hour, minute and second, 3 to 5 day, month and year: 09:05:07 gives
    // "090507", and 14 March 2024 gives "140324".
    const std::int32_t* t = internalSelected_ ? heldTime_ : currentTime_;
    if (showDate_)
        FormatText(text_->utc, sizeof text_->utc, "%02d%02d%02d", t[3], t[4], t[5]);
    else
        FormatText(text_->utc, sizeof text_->utc, "%02d%02d%02d", t[0], t[1], t[2]);
    if (chrono_.Blank())
        FormatText(text_->chronometer, sizeof text_->chronometer, "     ");
    else
        FormatText(text_->chronometer, sizeof text_->chronometer, "%02d:%02d", chrono_.minutes, chrono_.seconds);
    if (elapsed_.Blank())
        FormatText(text_->elapsed, sizeof text_->elapsed, "     ");
    else
        FormatText(text_->elapsed, sizeof text_->elapsed, "%02d:%02d", elapsed_.hours, elapsed_.minutes);
}

// Also called while unpowered or warming up, with valid false; the held time is still written
// then, as zeros once both supplies have been lost.
void Z26_Clock::WriteOutputs(bool valid) {
    ClockOutputArea& out = *GenericBlock::AreaAt<ClockOutputArea>(block_);
    for (int i = 0; i < 6; ++i) out.heldTime[i] = heldTime_[i];
    out.valid = valid;
}
