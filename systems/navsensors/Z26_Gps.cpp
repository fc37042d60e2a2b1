/*
 * Times how long one power bus has been on for each of two receivers, makes a receiver ready once
 * its own delay has passed, and publishes the receivers' records in the GPS area of the block.
 * Iterate sets the order: readiness first, then each receiver's update and the fetch of its
 * record, then WriteOutputs, which works from those fetched records, and last UpdateInops, which
 * passes the readiness on. Without a block, Iterate stores dt and does nothing else.
 */
#include "Z26_Gps.h"

#include <cstring>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "ConfigControl.h"
#include "NavSensorInputs.h"

Z26_Gps::Z26_Gps(void* block) : BaseModel(block), receivers_{Gps(block), Gps(block)} {}

void Z26_Gps::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Gps",
                        {"%Z% KT-P-0033 KT-P-0033 Z26_Gps $Revision: 1.3 $ ",
                         "%Z% KT-P-0033 KT-P-0033 Z26_Gps $Revision: 1.2 $ ",
                         "%Z% KT-P-0033 KT-P-0033 Gps $Revision: 1.2 $ "});
}

void Z26_Gps::Iterate(double dt) {
    dt_ = dt;
    if (!block_) return;
    const bool powered = GetField<std::uint8_t>(block_, navinputs::kAcStatInvBus) != 0;
    for (int g = 0; g < 2; ++g) {
        // One step without bus power sets the time back to zero, so after an interruption a
        // receiver serves its whole delay again.
        poweredTime_[g] = powered ? poweredTime_[g] + dt : 0.0;
        // The comparison is strict: with dt 0.5 the first receiver has exactly 5.0 after ten
        // powered steps and becomes ready on the eleventh.
        ready_[g] = poweredTime_[g] > kDelay[g];
        receivers_[g].Update(ready_[g], dt);
        receivers_[g].GetOutput(&records_[g]);
    }
    WriteOutputs();
    UpdateInops();
}

void Z26_Gps::WriteOutputs() {
    GpsArea area;
    // The area is read, changed and written back whole, so that any field not set here keeps its
    // value.
    std::memcpy(&area, static_cast<unsigned char*>(block_) + GpsArea::kOffset, sizeof area);
    for (int g = 0; g < 2; ++g) area.valid[g] = records_[g].valid && !records_[g].fail;
    // Three pairs: (GPS 1, GPS 2), (GPS 2, GPS 1), (GPS 1, GPS 2).
    constexpr int kReceiverOf[GpsArea::kRecordCount] = {0, 1, 1, 0, 0, 1};
    // Records 0, 3 and 4 come from the first receiver, records 1, 2 and 5 from the second.
    for (int i = 0; i < GpsArea::kRecordCount; ++i) area.records[i] = records_[kReceiverOf[i]];
    std::memcpy(static_cast<unsigned char*>(block_) + GpsArea::kOffset, &area, sizeof area);
}

void Z26_Gps::UpdateInops() {
    if (faultReporter_) faultReporter_->PostDualUnitFault(ready_[0], ready_[1], "GPS", kFaultBase);
}
