// The oxygen model's debug page (page 34).
#include "COxygen.h"
#include "DebugPageArea.h"
#include "OxygenOut.h"

namespace {
// Reciprocal of kPascalPerPsi, so levels and pressure print on the same scale: 5,515,721 Pa shows
// as 800.0.
constexpr double kPsiPerPascal = 0.0001450399562340815;
constexpr double kFeetPerMetre = 3.280839895;
}  // namespace

void COxygen::WriteDebugPage(double cabinAltitude) {
    DebugPageArea& area = *GenericBlock::AreaAt<DebugPageArea>(block_);
    if (area.selectedPage != kDebugPageId) return;
    DebugPage& d = debug_;
    d.WriteText(0, "   CABIN OXYGEN ");
    // The correction is written back to the shared area, so an out-of-range sub-page becomes 0
    // there too.
    if (area.selectedSubPage < 0 || area.selectedSubPage > 1) area.selectedSubPage = 0;
    area.subPageCount = 1;
    // The levels come from the record filled by SetUpFit, while pressure comes from the member,
    // because Iterate updates the record's pressure only after this call.
    const OxygenArea& out = *GenericBlock::AreaAt<OxygenArea>(block_);
    d.WriteDouble(2, "Oxy Pressure ... %7.1f", pressure_ / kPascalPerPsi);
    d.WriteChar(3, "O2 Masks deployed ... %c", DebugPage::BoolChar(deployed_));
    d.WriteChar(4, "Oxygen depleated ... %c", DebugPage::BoolChar(depleted_));
    d.WriteDouble(5, "Oxygen in use ... %7.1f", inUseTime_);
    d.WriteDouble(6, "Cabin Alt ... %7.1f", cabinAltitude * kFeetPerMetre);
    // Reset leaves manuallyDeployed_ set, so without deployed_ this line would read true with the
    // masks stowed.
    d.WriteChar(7, "Manually Depolyed ... %c", DebugPage::BoolChar(manuallyDeployed_ && deployed_));
    d.WriteDouble(9, "GREEN AT ... %7.1f", out.green * kPsiPerPascal);
    d.WriteDouble(10, "PULSE ABOVE ... %7.1f", out.amber * kPsiPerPascal);
    d.WriteDouble(11, "AMBER BELOW ... %7.1f", out.amber * kPsiPerPascal);
    d.WriteDouble(12, "CRITICAL BELOW ... %7.1f", out.critical * kPsiPerPascal);
    d.WriteDouble(13, "UNDERLINE ... %7.1f", out.underline * kPsiPerPascal);
}
