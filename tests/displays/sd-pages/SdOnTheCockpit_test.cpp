// The system display end to end: the three powered DMCs choose and build the
// page, the display system's SD output copies the record into the block, and
// the display manager draws it on the cockpit picture's lower ECAM unit.
#include <cstring>

#include "../../platform/draw/PixelProbe.h"
#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayManager.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdRig.h"

using namespace DisplayColour;

namespace {
constexpr int kLowerEcam = 4;  // layout record of the lower ECAM unit

class SdOnTheCockpitTest : public SdRig {
public:
    void SetUp() override {
        SdRig::SetUp();
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(Bytes() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        display_.SetDCAndBlock(&canvas_, block_);
        ASSERT_TRUE(manager_.Initialise(nullptr, block_, &display_));
        manager_.SetAircraftFit(9);
        const DisplayManager::DisplayLayoutRecord& r = manager_.GetLayout(kLowerEcam);
        unit_ = draw::Rect{r.left, r.top, r.right, r.bottom};
    }
    // A cycle of paints over a view that holds only the lower ECAM unit.
    void Paint() {
        canvas_.GetPicture()->Fill(Grey);
        for (int i = 0; i < DisplayManager::kLayoutCount; ++i)
            manager_.Update(unit_.left + 10, unit_.top + 10, unit_.left + 20, unit_.top + 20, &canvas_);
    }
    probe::Box InUnit(draw::Colour c) const { return probe::Of(picture_, c, unit_); }
    // The unit above its permanent data line (from 88 % of its height).
    probe::Box InPage(draw::Colour c) const {
        return probe::Of(picture_, c, {unit_.left, unit_.top, unit_.right, unit_.top + (unit_.bottom - unit_.top) * 86 / 100});
    }
    void SaveUnit(const std::string& name) const {
        draw::Picture shot(unit_.right - unit_.left, unit_.bottom - unit_.top);
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) shot.SetPixel(x, y, picture_.GetPixel(unit_.left + x, unit_.top + y));
        ASSERT_TRUE(shot.SavePng(probe::PictureFolder() + "/" + name));
    }

    draw::Picture picture_{2600, 2600};
    draw::Canvas canvas_{&picture_};
    BaseDisplay display_;
    DisplayManager manager_;
    draw::Rect unit_;
};
}  // namespace

TEST_F(SdOnTheCockpitTest, ACbCallUpShowsTheBreakersOnTheLowerEcamAfterOneStep) {
    Phase(1);
    Step();
    ASSERT_EQ(Code(), sdpage::kDoors);
    Paint();
    EXPECT_GT(InPage(Green).count, 0) << "the DOOR/OXY page's door frames";
    EXPECT_GT(InUnit(Black).count, (unit_.right - unit_.left) * (unit_.bottom - unit_.top) * 9 / 10)
        << "the unit is drawn, black";

    faults_->AddMaintenanceText("HYD PUMP Y", "123VU", 7);
    faults_->AddMaintenanceText("ELEC AC BUS 2 FEED", "4XP-A", 8);
    Set<std::int32_t>(sdinputs::kCallUpPage, DmcSd::kCbPage);
    Bytes()[sdinputs::kCallUpFlag] = 1;
    Step();
    ASSERT_EQ(Code(), sdpage::kCb);
    Paint();
    SaveUnit("sd-cb-cockpit.png");
    const probe::Box references = InPage(Cyan);
    EXPECT_GT(references.count, 20);
    EXPECT_GT(references.left, unit_.left + (unit_.right - unit_.left) * 3 / 4) << "right of the separator";
    const probe::Box white = InUnit(White);
    EXPECT_LT(white.left, unit_.left + (unit_.right - unit_.left) / 10) << "descriptions from the left edge";
    // The references of two breakers on two lines.
    EXPECT_GT(references.Height(), 20);
}
