// The F/CTL page drawn from the flight controls' own state through the real
// builder: standing on the runway with the hydraulics up.
#include <cstring>

#include "../../systems/flightcontrols/FlightControlsFixture.h"
#include "DisplayFltCtls.h"
#include "SdPageFixture.h"

using namespace DisplayColour;

namespace {
// Runs the flight controls model on the runway, builds the wide F/CTL record from its block, draws
// it and counts coloured pixels. The probed rectangles come from the page's own items, so a
// changed layout moves the checks with it.
struct FltCtlsModelPicture : fctest::FlightControlsTest {};


TEST_F(FltCtlsModelPicture, OnTheGroundEverySpoilerAndComputerIsAvailable) {
    StandOnRunway();
    Rig().Run(1.0);
    const SdPageData built = BuildWidePage(block_, DmcSd::kFltCtlsPage, DisplaySystemData{});
    // Fatal, because the sections read below have a meaning on the F/CTL page alone.
    ASSERT_EQ(built.header.page, sdpage::kFltCtls);
    SdModelUnit u(built);
    ASSERT_TRUE(u.big.SavePng(probe::PictureFolder() + "/sd-fctl.png"));
    DisplayFltCtls& page = u.unit.GetFltCtlsPage();
    const DisplaySpoilers& row = page.GetSpoilers(false).GetRow();
    for (int i = 0; i < 12; ++i) {
        const SpoilerPanelGeometry& g = row.GetPanel(i).GetGeometry();
        // The area starts 30 px above the panel height, to take in what is drawn over the panel,
        // and ends 2 px under g.y to include the base line.
        const draw::Rect r{g.x, g.y - g.height - 30, g.x + g.width, g.y + 2};
        EXPECT_GT(u.OfBig(Green, r).count, 0) << "spoiler " << i;
        EXPECT_EQ(u.OfBig(Amber, r).count, 0) << "spoiler " << i;
    }
    for (int i : {DisplayFltCtls::kSpoilerLetterItem, DisplayFltCtls::kRudderLetterItem, DisplayFltCtls::kLeftElevator}) {
        const draw::Rect r = page.GetLetters(i).GetRect();
        EXPECT_GT(u.OfBig(Green, {r.left - 10, r.top, r.left + 40, r.bottom + 4}).count, 0) << i;
        EXPECT_EQ(u.OfBig(Amber, {r.left - 10, r.top, r.left + 40, r.bottom + 4}).count, 0) << i;
    }
    for (int b : {DisplayFltCtls::kPrim1, DisplayFltCtls::kPrim2, DisplayFltCtls::kPrim3, DisplayFltCtls::kSec1,
                  DisplayFltCtls::kSec2}) {
        const draw::Rect r = page.GetBox(b).GetRect();
        // White is looked for in the strip along the lower edge, amber in the whole box.
        EXPECT_GT(u.OfBig(White, {r.left, r.bottom - 1, r.right, r.bottom + 2}).count, 0) << "box " << b;
        EXPECT_EQ(u.OfBig(Amber, r).count, 0) << "box " << b;
    }
    const draw::Point n = page.GetRudder().GetNormalCtlPoint();
    EXPECT_EQ(u.OfBig(Amber, {n.x - 60, n.y, n.x + 60, n.y + 18}).count, 0) << "no NORMAL CTL";
}
}  // namespace
