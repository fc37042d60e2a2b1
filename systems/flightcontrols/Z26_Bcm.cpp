/*
 * Runs the backup rudder path as a chain of gates: no rudder servo engaged by PRIM 1 or SEC 1,
 * pressure in at least one of two hydraulic systems, then no servo engaged by PRIM 2 or 3. A gate
 * that fails switches both servo cards off and ends the step; past the gates one card alone is
 * blended towards the command. Inputs come from the block and the shared record, and the results
 * go back into the record's bcm area, where the cards' servo records also live.
 */
#include "Z26_Bcm.h"

#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "LimitFunctions.h"
#include "Z26_FltCtlsOut.h"

namespace {
constexpr double kAvailablePressure = 70.0;
constexpr double kYawDamperGain = 5.0;
constexpr double kYawDamperLimit = 15.0;  // degrees
constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace

Z26_Bcm::Z26_Bcm(void* block, Z26_FltCtlsOut* record) : BaseModel(block), record_(record) {
    // Without a record the cards stay unattached, which holds only because Iterate returns early
    // in the same case.
    if (!record_) return;
    cards_[0].AttachServo(&record_->bcm.servos[0]);
    cards_[1].AttachServo(&record_->bcm.servos[1]);
}

Z26_Bcm::~Z26_Bcm() = default;

ServoRecord* Z26_Bcm::ConfigureServo(char hydraulic, int index) {
    index = LimitInt(0, index, 1);
    cards_[index].ConfigureServo(index, 0, 0, static_cast<std::uint8_t>(hydraulic));
    return cards_[index].GetServoRecord();
}

void Z26_Bcm::Iterate(double dt) {
    if (!record_ || !block_) return;
    ++stepCounter_;
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    const ComputerRecord* c = record_->computers;
    BcmArea& a = record_->bcm;
    const bool computersInControl = c[kRecordPrim1].rudderServoEngaged || c[kRecordSec1].rudderServoEngaged;
    blueAvailable_ = GetFiniteField(block_, fcc_fields::kBluePressure) > kAvailablePressure;
    yellowAvailable_ = GetFiniteField(block_, fcc_fields::kYellowPressure) > kAvailablePressure;
    a.blueAvailable = blueAvailable_;
    a.yellowAvailable = yellowAvailable_;
    a.computersInControl = computersInControl;
    active_ = !computersInControl && (blueAvailable_ || yellowAvailable_);
    if (!active_) {
        cards_[0].SetActive(false);
        cards_[1].SetActive(false);
        return;
    }
    a.heldByOther = c[kRecordPrim2].rudderServoEngaged || c[kRecordPrim3].rudderServoEngaged;
    if (a.heldByOther) {
        cards_[0].SetActive(false);
        cards_[1].SetActive(false);
        return;
    }
    const double yawRate =
        GetBoundedField(block_, FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.r), -10.0, 10.0);
    // The gain of 5 acts on the rate in degrees: 0.02 rad/s gives 5.73 degrees, while 0.1 rad/s
    // would give 28.6 and is held at 15.
    yawDamper_ = Limit(-kYawDamperLimit, kYawDamperGain * yawRate * kDegreesPerRadian, kYawDamperLimit);
    const double pedal = FiniteOr(record_->cockpit.pedal, 0.0);
    const double command = pedal + yawDamper_;
    a.blueInUse = a.yellowInUse = 0;
    a.yawDamper = yawDamper_;
    a.pedalTerm = pedal;
    a.command = command;
    // With both systems pressurised card 1 works alone; the other card is switched off before the
    // blend so that the two never drive together.
    if (yellowAvailable_) {
        a.yellowInUse = 1;
        cards_[0].SetActive(false);
        cards_[1].SetActive(true);
        cards_[1].Blend(dt_, command);
    } else if (blueAvailable_) {
        a.blueInUse = 1;
        cards_[0].SetActive(true);
        cards_[1].SetActive(false);
        cards_[0].Blend(dt_, command);
    } else {
        cards_[0].SetActive(false);
        cards_[1].SetActive(false);
    }
}
