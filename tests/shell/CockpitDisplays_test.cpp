// The glass displays end to end in the headless shell core with the flight
// model: a warm start on the ground (the cockpit presets, the ground cart on
// line) powers the buses, the air-data and inertial units fill bus 1, the
// display computers fill the records and the display manager draws both
// PFDs, the standby instruments and the data screen into the cockpit picture.
#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "Canvas.h"
#include "CockpitManager.h"
#include "DisplayManager.h"
#include "DuRecord.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "ShellFixture.h"
#include "StandbyRecord.h"

namespace {

class CockpitDisplaysTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        // The sample's generated main picture in place of the small one.
        std::filesystem::copy_file(testsupport::BinaryDir() + "/data/SmallMainPicture.bmp",
                                   dir_.File("SmallMainPicture.bmp"),
                                   std::filesystem::copy_options::overwrite_existing);
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = static_cast<std::uint8_t*>(dialog_->GetBlock());
    }

    // One model step, unfrozen; the aircraft stands on its gear at the start runway.
    void Step() {
        dialog_->IterateStep(dialog_->GetStepTime());
        block_[GenericBlock::kTotalFreeze] = 0;
    }
    // A frame's draw of the cockpit picture, then the window's paint.
    void Paint() {
        dialog_->RedrawFrame();
        draw::Picture window(1167, 742);
        cairo_t* cr = cairo_create(window.Surface());
        dialog_->PaintCockpit(cr);
        cairo_destroy(cr);
    }
    PfdDuRecord Pfd(int side) const { return DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side)); }
    bool ShowsFlight(int side) const {
        const PfdDuRecord r = Pfd(side);
        const std::uint8_t bit = side == 0 ? DuRecord::kPfdLBit : DuRecord::kPfdRBit;
        return r.header.powered == bit && r.header.dataValid == bit && r.header.switchedOn == bit &&
               r.pitch.status == 1 && r.altitude.status == 1 && r.airspeed.status == 1;
    }

    std::uint8_t* block_ = nullptr;
};

int CountNear(const draw::Picture& p, draw::Rect r, draw::Colour c, int tolerance = 40) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const draw::Colour v = p.GetPixel(x, y);
            if (std::abs(draw::RedOf(v) - draw::RedOf(c)) < tolerance &&
                std::abs(draw::GreenOf(v) - draw::GreenOf(c)) < tolerance &&
                std::abs(draw::BlueOf(v) - draw::BlueOf(c)) < tolerance)
                ++n;
        }
    return n;
}
}  // namespace

TEST_F(CockpitDisplaysTest, AWarmStartOnTheGroundShowsFlightDataOnBothPfds) {
    Step();  // the start: the warm presets
    EXPECT_TRUE(dialog_->GetCockpitManager().IsExtAPressArmed());
    // Both sides drawn every paint, the standby instruments with them; the
    // view over the lower main panel.
    block_[99048] = 1;
    dialog_->SetViewOrigin(0, 1750);
    bool shown = false;
    for (int i = 0; i < 60 * 60 && !shown; ++i) {
        Step();
        if (i % 4 == 0) Paint();
        shown = ShowsFlight(0) && ShowsFlight(1);
    }
    ASSERT_TRUE(shown) << "PFD L status " << Pfd(0).pitch.status << Pfd(0).altitude.status
                       << Pfd(0).airspeed.status << " PFD R " << Pfd(1).pitch.status << Pfd(1).altitude.status
                       << Pfd(1).airspeed.status;
    // The ground cart is on line and the press is over.
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    for (int bus : {kBusAc1, kBusAc2, kBusAcEssShed, kBusAcStatInv, kBusDcEss}) EXPECT_TRUE(buses->bus[bus].powered) << bus;
    EXPECT_EQ(block_[GenericBlock::kGroundPowerConnected], 1);
    EXPECT_FALSE(dialog_->GetCockpitManager().IsExtAPressArmed());
    // The standby record follows the air data.
    const StandbyRecord standby = Field<StandbyRecord>(block_, StandbyRecord::kOffset);
    EXPECT_NEAR(standby.altitude, Field<double>(block_, 42424), 3.0);

    // Past the self tests of a long loss of power: a few cycles of paints.
    for (int i = 0; i < 400; ++i) {
        Step();
        Paint();
    }
    const draw::Picture& cockpit = *dialog_->GetPicture();
    // Sky and ground in both PFD rectangles (the ball's centre band).
    for (int side = 0; side < 2; ++side) {
        const DisplayManager::DisplayLayoutRecord& r = dialog_->GetDisplayManager().GetLayout(side);
        const draw::Rect ball{r.left + 100, r.top + 100, r.left + 250, r.top + 250};
        EXPECT_GT(CountNear(cockpit, ball, draw::Rgb(0x36, 0x76, 0xC9), 8), 2000) << "sky on PFD " << side;
        EXPECT_GT(CountNear(cockpit, ball, draw::Rgb(0x82, 0x3F, 0x08), 8), 2000) << "ground on PFD " << side;
    }
    // The standby horizon's ball.
    const DisplayManager::DisplayLayoutRecord& horizon = dialog_->GetDisplayManager().GetLayout(9);
    EXPECT_GT(CountNear(cockpit, {horizon.left, horizon.top, horizon.right, horizon.bottom}, draw::Rgb(0x36, 0x76, 0xC9),
                        8),
              200);
    // Green text on the data screen.
    const DisplayManager::DisplayLayoutRecord& screen = dialog_->GetDisplayManager().GetLayout(8);
    EXPECT_GT(CountNear(cockpit, {screen.left, screen.top, screen.right, screen.bottom}, draw::Rgb(0, 255, 0), 60), 50);

    draw::Picture rows(cockpit.Width(), 800);
    draw::Canvas(&rows).BitBlt(0, 0, cockpit.Width(), 800, cockpit, 0, 1800);
    ASSERT_TRUE(rows.SavePng(testsupport::PictureDir() + "/cockpit-displays.png"));
}

// The upper ECAM after a quick engine start: the engines model runs both
// engines, the display computers fill the E/WD record and the display manager
// draws the engine page into the cockpit picture.
TEST_F(CockpitDisplaysTest, AQuickEngineStartShowsBothEnginesRunningOnTheUpperEcam) {
    Step();
    block_[99048] = 1;
    dialog_->SetViewOrigin(700, 1700);  // the view over the upper ECAM
    block_[GenericBlock::kQuickEngineStart] = 1;
    for (int i = 0; i < 30; ++i) Step();
    block_[GenericBlock::kQuickEngineStart] = 0;
    const DisplayManager::DisplayLayoutRecord& r = dialog_->GetDisplayManager().GetLayout(5);
    const draw::Rect unit{r.left, r.top, r.right, r.bottom};
    EXPECT_EQ(unit.left, 1107);
    EXPECT_EQ(unit.top, 1807);
    EXPECT_EQ(unit.right - unit.left, 370);
    auto running = [&] {
        const EwdDuRecord e = DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd);
        return e.n1[0].status == 1 && e.n1[1].status == 1 && e.n1[0].value > 15.0f && e.n1[1].value > 15.0f;
    };
    bool shown = false;
    for (int i = 0; i < 60 * 90 && !shown; ++i) {
        Step();
        if (i % 4 == 0) Paint();
        shown = running();
    }
    const EwdDuRecord e = DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd);
    ASSERT_TRUE(shown) << "N1 " << e.n1[0].value << "/" << e.n1[0].status << " " << e.n1[1].value << "/"
                       << e.n1[1].status << " type " << e.engineType;
    for (int i = 0; i < 400; ++i) {
        Step();
        Paint();
    }
    const draw::Picture& cockpit = *dialog_->GetPicture();
    draw::Picture shot(370, 370);
    draw::Canvas(&shot).BitBlt(0, 0, 370, 370, cockpit, unit.left, unit.top);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/cockpit-ewd.png"));
    // Green needles and digits on both engines' halves of the engine part.
    for (int side = 0; side < 2; ++side) {
        const draw::Rect half{unit.left + side * 185, unit.top, unit.left + 185 + side * 185, unit.top + 255};
        EXPECT_GT(CountNear(cockpit, half, draw::Rgb(0, 255, 0), 10), 150) << "engine " << side + 1;
    }
}
