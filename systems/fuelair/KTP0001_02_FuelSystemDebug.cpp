// The fuel system's debug pages (page 10): quantities on the first, feed
// factors and availability on the second.
#include "DebugPageArea.h"
#include "KTP0001_02_FuelSystem.h"

void KTP0001_02_FuelSystem::WriteDebugPages() {
    DebugPageArea& area = *GenericBlock::AreaAt<DebugPageArea>(block_);
    if (area.selectedPage != kDebugPageId) return;
    if (area.selectedSubPage < 0 || area.selectedSubPage > 2) area.selectedSubPage = 0;
    const int sub = area.selectedSubPage;
    DebugPage& d = debug_;
    if (sub == 0) {
        d.WriteText(0, "   FUEL SYSTEM 1");
        d.WriteDouble(1, "Total ... %8.1f", total_);
        d.WriteDouble(3, "LO ... %8.1f", mass_[kTankLeftOuter]);
        d.WriteDouble(4, "LM ... %8.1f", mass_[kTankLeftMid]);
        d.WriteDouble(5, "LI ... %8.1f", mass_[kTankLeftInner]);
        d.WriteDouble(7, "Tail ... %8.1f", mass_[kTankTail]);
        d.WriteDouble(8, "Cntr ... %8.1f", mass_[kTankCentre]);
        d.WriteDouble(10, "RI ... %8.1f", mass_[kTankRightInner]);
        d.WriteDouble(11, "RM ... %8.1f", mass_[kTankRightMid]);
        d.WriteDouble(12, "RO ... %8.1f", mass_[kTankRightOuter]);
    } else if (sub == 1) {
        d.WriteText(0, "   FUEL SYSTEM 2");
        d.WriteDouble(1, "Total ... %8.1f", total_);
        d.WriteDouble(3, "Max Rate L ... %8.1f", feedFactorOut_[0]);
        d.WriteDouble(4, "Max Rate R ... %8.1f", feedFactorOut_[1]);
        d.WriteDouble(5, "Max Rate  C ... %8.1f", 1.0);
        d.WriteChar(7, "Fuel Avail L ... %c", DebugPage::BoolChar(fuelAvailable_[0]));
        d.WriteChar(8, "Fuel Avail R ... %c", DebugPage::BoolChar(fuelAvailable_[1]));
        d.WriteChar(9, "Fuel Avail C ... %c", DebugPage::BoolChar(fuelAvailable_[2]));
    }
    area.subPageCount = 2;
}
