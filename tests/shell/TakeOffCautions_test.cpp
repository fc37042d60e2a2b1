// The cautions of the sample's take-off and climb-out: the headless main
// dialog, faster than real time, flies the sample from EGLL 27R by Auto T/O,
// the gear up, AP 1, the levers left where the take-off set them until a
// minute after LVR CLB. Every MASTER CAUT lamp and every single chime comes
// with a caution line on the E/WD: a caution that is not shown is not sounded.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "AutoThrustFields.h"
#include "EwdLineArea.h"
#include "FmsSystemFields.h"
#include "FmsTargetBlock.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "HeadlessFlightFixture.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace {
constexpr std::int32_t kSingleChime = 1;  // the aural code of a caution

class TakeOffCautionsTest : public HeadlessFlightTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFlight(&dialogs_)); }

    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(25);
    }
    bool MasterCaution() const {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (B(glareshield::LampOffset(side, glareshield::kMasterCaut, lamp))) return true;
        return false;
    }
    // The E/WD's line areas: the warnings and cautions on the left, the memos on the right.
    const EwdLineArea& Lines(std::size_t area) const {
        return *reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) + area);
    }
    // An amber line on the E/WD.
    bool CautionShown() const {
        for (std::size_t area : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset})
            for (const EcamLineRecord& line : Lines(area).lines)
                if (line.text[0] && line.colour == EcamLineRecord::kAmber) return true;
        return false;
    }
    std::string Shown() const {
        std::string s;
        for (std::size_t area : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset})
            for (const EcamLineRecord& line : Lines(area).lines)
                if (line.text[0]) s += " [" + std::string(line.text, strnlen(line.text, sizeof line.text)) + "]";
        return s;
    }
    double HeightFt() const { return D(terrain_out::kHeightAboveTerrain) / kFoot; }

    FlightDialogs dialogs_;
};
}  // namespace

TEST_F(TakeOffCautionsTest, EveryMasterCautionOfTheClimbOutHasItsLine) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Frames(600);
    ReleaseParkBrake();
    dialog_->OnAutoTakeoff();
    Release();
    int cautions = 0, chimes = 0, unshown = 0;
    bool lamp = false;
    std::string unshownAt;  // the first of them
    double thrustReduction = -1.0;
    auto watch = [&] {
        const bool chime = I(fwc_fields::kEcamAuralCode) == kSingleChime;
        const bool lit = MasterCaution();
        if (lit && !lamp) ++cautions;
        if (chime) ++chimes;
        if ((chime || (lit && !lamp)) && !CautionShown()) {
            ++unshown;
            if (unshown <= 8) {
                char text[256];
                std::snprintf(text, sizeof text, "t=%.1f h=%.0f ft phase %u %s%s, lever message %d, E/WD:%s\n",
                              Time(), HeightFt(), Field<std::uint32_t>(block_, fms_system_fields::kEcamFlightPhase),
                              lit ? "MASTER CAUT" : "", chime ? " single chime" : "",
                              B(autothrust_fields::kLeverMessage), Shown().c_str());
                unshownAt += text;
            }
        }
        lamp = lit;
    };
    auto fly = [&](double seconds, const std::function<bool()>& until) {
        return FlyUntil(seconds, [&] {
            watch();
            return until();
        });
    };
    ASSERT_TRUE(fly(300.0, [&] { return !B(undercarriage_fields::kOnGround) && HeightFt() > 100.0; })) << "no take-off";
    Key('G');
    PressFcu(&FcuPanelOutputs::ap1Button);
    ASSERT_TRUE(fly(300.0, [&] { return B(fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached))) != 0; }))
        << "no LVR CLB";
    thrustReduction = Time();
    fly(60.0, [] { return false; });
    std::printf("CLIMB-OUT %d MASTER CAUT, %d chime frames, %d without a caution line; %.0f ft at the end\n%s",
                cautions, chimes, unshown, HeightFt(), unshownAt.c_str());
    EXPECT_EQ(unshown, 0) << unshownAt;
    EXPECT_GT(Time(), thrustReduction + 59.0);
}
