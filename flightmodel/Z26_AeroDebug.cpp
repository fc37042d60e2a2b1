// The engineering pages of the Z26 aerodynamic model (model 3 of the debug area).
#include <cstdint>

#include "AeroInputFields.h"
#include "AeroOutputArea.h"
#include "AeroStall.h"
#include "BlockField.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "Z26_Aero.h"

using namespace GenericBlock;
using namespace flight_control_surfaces;

namespace {
constexpr std::int16_t kModelSelector = 3;
constexpr int kLastPage = 5;
constexpr double kKnots = 1.94384;
constexpr double kRadToDeg = 57.29577951308232;

// The entries must stay in the order of the Term enum, because the pages index the labels and the
// term arrays with the same number.
const char* const kTermLabels[Z26_Aero::kTermCount] = {
    "DUE TO AILERON...%8.5f",   "DUE TO SPOILER...%8.5f", "DUE TO RUDDER...%8.5f", "DUE TO PHI DOT...%8.5f",
    "DUE TO THETA DOT...%8.5f", "DUE TO YAW DOT...%8.5f", "DUE TO ALPHA...%8.5f",  "DUE TO BETA...%8.5f",
};

// Writes straight into the debug lines of the block. Construction blanks every line first, so rows
// of the page shown before cannot remain in the gaps of the new one.
class Lines {
public:
    explicit Lines(void* block) : block_(static_cast<char*>(block)) {
        for (int i = 0; i < kDebugLineCount; ++i) CopyText(Line(i), "", kDebugLineSize);
    }
    void Text(int line, const char* text) { CopyText(Line(line), text, kDebugLineSize); }
    void Value(int line, const char* format, double value) { FormatText(Line(line), kDebugLineSize, format, value); }

private:
    char* Line(int line) { return block_ + DebugLineOffset(line); }
    char* block_;
};
}  // namespace

// Called at the end of Iterate, after WriteOutputs, because page 0 reads the published
// coefficients back from the block. Does nothing while another model is selected, which leaves the
// lines to that model.
void Z26_Aero::WriteDebugPage() {
    if (GetField<std::int16_t>(block_, kDebugSelectedPage) != kModelSelector) return;
    std::int16_t page = GetField<std::int16_t>(block_, kDebugSelectedSubPage);
    // The page number wraps at both ends, -1 to 5 and 6 to 0, and is written back so that the next
    // step up or down starts from a valid page.
    if (page < 0) page = kLastPage;
    else if (page > kLastPage) page = 0;
    SetField<std::int16_t>(block_, kDebugSelectedSubPage, page);

    const AeroOutputArea& out = *AreaAt<AeroOutputArea>(block_);
    Lines d(block_);
    switch (page) {
        case 0: {
            // Evaluates the stall model again, in addition to the call made in ComputeCL.
            const double factor = GetStallFactor();
            d.Text(0, "    AERO MODEL  ");
            d.Value(2, "CL...%+7.4f", out.CL);
            d.Value(3, "CD... %+7.4f", out.CD);
            d.Value(4, "CY...%+7.4f", out.CY);
            d.Value(5, "Cl...%+7.4f", out.Cl);
            d.Value(6, "Cm...%+7.4f", out.Cm);
            d.Value(7, "Cn...%+7.4f", out.Cn);
            // Half of the lost lift factor, in percent: a factor of 1 shows 0, 0.5 shows 25 and 0
            // shows 50. Without a stall model the factor is 0, so 50 appears.
            d.Value(9, "Stall %% ...%+7.4f", (1.0 - factor) / 2.0 * 100.0);
            d.Value(10, "Stall Spd Knts...%+7.4f", GetField<double>(block_, AeroOutputArea::kStallSpeed) * kKnots);
            d.Value(11, "Stall Margin Knts...%+7.4f", (stall_ ? stall_->GetStallMargin() : 0.0) * kKnots);
            d.Value(12, "Above Ground...%+7.4fm", GetField<double>(block_, terrain_out::kHeightAboveTerrain));
            break;
        }
        case 1:
            // Cd includes the drag gain, but the wing, tail and body rows below do not, so they
            // add up to it only when the gain is 1.
            d.Value(2, "Cd...%+8.5f", CD_);
            d.Value(3, "Cd Wing...%+8.5f", CdWing_);
            d.Value(4, "Cd Tail...%+8.5f", CdTail_);
            d.Value(5, "Cd Body...%+8.5f", CdBody_);
            d.Value(7, "Cl Tail...%+8.5f", ClTail_);
            d.Value(8, "Alpha...%+8.5f", in_.alphaF);
            d.Value(14, "Flap Pos...%+8.5f", in_.flapPosition);
            d.Value(15, "Rudder Pos...%+8.5f", in_.rudder);
            d.Value(16, "Gear Pos...%+8.5f", in_.gearPosition);
            // Shows the gain as it stands in the block, even where ComputeCD has replaced a
            // non-finite value by 1.
            d.Value(17, "Gain...%+8.5f", GetField<double>(block_, aero_fields::kDragGain));
            d.Value(18, "Stab Pos...%+8.5f", in_.stabiliser);
            break;
        case 2:
            d.Text(1, "AERO...WING AREA");
            d.Value(3, "WING CLEAN...%8.5f", cleanWingArea_);
            d.Value(4, "WING FLAP...%8.5f", flapArea_);
            d.Value(5, "WING AREA...%8.5f", wingArea_);
            d.Value(6, "AERO S...%8.5f", S_);
            d.Value(8, "AvgFlap...%8.5f", in_.meanFlap);
            d.Value(9, "Alpha...%+8.5f", in_.alphaF);
            d.Value(11, "Clo...%+8.5f", Clo_);
            d.Value(12, "Cla...%+8.5f", Cla_);
            d.Value(14, "Clw...%+8.5f", Clw_);
            d.Value(15, "Cl Tail...%+8.5f", ClTail_);
            d.Value(16, "Clf...%+8.5f", Clf_);
            // ClTail_ is multiplied by tailLiftMultiplier_ inside CL_, so the three parts above
            // add up to this row only when that multiplier is 1.
            d.Value(17, "CL...%+8.5f", CL_);
            break;
        case 3:
            d.Text(1, "AERO Rolling Mmnt...Cl");
            d.Value(3, "AILERON...%8.5f", in_.aileron);
            d.Value(4, "SPOILER...%8.5f", in_.rollSpoiler);
            d.Value(5, "ALPHA...%8.5f", in_.alphaF);
            // The eight terms fill rows 6 to 13, directly above the total in row 14. A further
            // term would run into that row.
            for (int i = 0; i < kTermCount; ++i) d.Value(6 + i, kTermLabels[i], clTerms_[i]);
            d.Value(14, "TOTAL...%8.5f", clTotal_);
            d.Value(17, "ROLL RATE...%8.5f", in_.rollRateDebug * kRadToDeg);
            break;
        case 4:
            d.Text(1, "AERO Yaw Mmnt...Cl");
            d.Value(2, "RUDDER FLTCTLS...%8.5f", GetField<double>(block_, kRudderPosition));
            d.Value(3, "RUDDER SIZING...%8.5f", rudderGain_);
            d.Value(4, "RUDDER...%8.5f", in_.rudder);
            d.Text(5, " ");
            // During a reposition Iterate clears cnTotal_ but not the separate terms, so these
            // rows can show values above a total of zero.
            for (int i = 0; i < kTermCount; ++i) d.Value(6 + i, kTermLabels[i], cnTerms_[i]);
            d.Value(14, "TOTAL...%8.5f", cnTotal_);
            d.Value(16, "WingSpan...%8.5f", b_);
            d.Value(17, "WingChord...%8.5f", c_);
            break;
        // This is page 5, as the wrap above admits only 0 to 5. A new page needs its own case and
        // a higher kLastPage.
        default:
            d.Value(1, "BETA DEG...%8.5f", in_.betaDeg);
            d.Value(2, "CY...%8.5f", cyTotal_);
            d.Value(3, "Cn...%8.5f", cnTotal_);
            d.Value(4, "RDR DEG...%8.5f", in_.rudder);
            d.Value(5, "CY RDR...%8.5f", cyTerms_[kRudder]);
            break;
    }
}
