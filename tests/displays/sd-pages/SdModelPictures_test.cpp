// The HYD and WHEEL pages drawn from their models' own states through the
// real builders: the hydraulic systems a minute after both engines started,
// the landing gear at rest on the ground.
#include <cstring>

#include "../../systems/hydraulics/GearRig.h"
#include "../../systems/hydraulics/HydRig.h"
#include "DisplayHydraulics.h"
#include "DisplayWheels.h"
#include "SdPageFixture.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;

namespace {
// Joins the model to the display with no DMC in between: the rig runs the systems, the page
// builder reads their block, and a display unit draws the built page.
struct HydModelPicture : hydtest::HydTest {};
struct GearModelPicture : geartest::GearTest {};


TEST_F(HydModelPicture, TheHydPageOfAMinuteAfterBothEnginesStarted) {
    Settle(60.0);
    const SdPageData built = BuildWidePage(block_, DmcSd::kHydPage, DisplaySystemData{});
    ASSERT_EQ(built.header.page, sdpage::kHyd);
    // The unit has painted the page by the time it is constructed, so the canvas can be saved and
    // read at once.
    SdModelUnit u(built);
    ASSERT_TRUE(u.big.SavePng(probe::PictureFolder() + "/sd-hyd.png"));
    DisplayHydraulics& page = u.unit.GetHydPage();
    for (int n = 0; n < 3; ++n) {
        // The model's own pressure is checked before the drawn text, so a failure shows whether
        // the model or the drawing is off.
        EXPECT_EQ(DisplayHydraulics::PressurePsi(Sd(n).pressure), 3000) << n;
        const draw::Point at = sdplace::Top(page.GetPressure(n));
        EXPECT_TRUE(u.ShowsText(at, "3000", Green, DisplayFont::Main, true)) << n;
        EXPECT_GT(u.OfBig(Green, page.GetColumn(n).GetPumpBox().GetRect()).count, 0) << "pump box " << n;
        // The low-pressure and off forms of the pump box both have an amber frame, so no amber
        // rules out both.
        EXPECT_EQ(u.OfBig(Amber, page.GetColumn(n).GetPumpBox().GetRect()).count, 0) << n;
    }
    const char* labels[4] = {"GREEN", "BLUE", "YELLOW", "GREEN"};
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(u.ShowsText(page.GetLabelAnchor(n), labels[n], White, DisplayFont::Main, true)) << n;
}

TEST_F(GearModelPicture, TheWheelPageOfTheGearAtRest) {
    Hold(5.0);
    Run(5.0);
    // Written after the model has run and before the page is built, so the builder reads these
    // twelve bytes; the green spoiler check at the end depends on them.
    for (std::size_t n = 0; n < 12; ++n) Set<std::uint8_t>(61366 + n, 2);  // the spoilers retracted
    const SdPageData built = BuildWidePage(block_, DmcSd::kWheelPage, DisplaySystemData{});
    ASSERT_EQ(built.header.page, sdpage::kWheel);
    SdModelUnit u(built);
    ASSERT_TRUE(u.big.SavePng(probe::PictureFolder() + "/sd-wheel.png"));
    DisplayWheels& page = u.unit.GetWheelsPage();
    for (int leg = 0; leg < DisplayWheels::kLegItems; ++leg)
        EXPECT_GT(u.OfBig(Green, page.GetLeg(leg).GetRect()).count, 0) << "leg " << leg;
    for (int w = 0; w < DisplayWheels::kWheelItems; ++w) {
        const draw::Rect r = page.GetWheel(w).GetRect();
        // The rectangle is cut to the wheel's lower half, so green in the upper half cannot pass
        // for the tyre pressure. With top 100 and bottom 180 it starts at 100 + 90 - 50 = 140.
        EXPECT_GT(u.OfBig(Green, {r.left, r.top + r.bottom / 2 - r.top / 2, r.right, r.bottom}).count, 0)
            << "tyre pressure " << w;
        EXPECT_EQ(u.OfBig(Amber, r).count, 0) << w;
    }
    EXPECT_GT(u.OfBig(Green, page.GetSpoilers().GetRect()).count, 0);
}
}  // namespace
