// A cockpit frozen at the gate draws nothing: the sample installation in the
// headless main dialog at 60 Hz with the sample's main picture, the whole
// picture in view, on the standard day, started as the program starts (START,
// which freezes the simulator), and once more after running on the ground
// cart until the glass displays show the aircraft, with the standby horizon
// erected. Once the first full paint is over, 600 frozen frames copy no
// control, draw no display unit, mark no damage and ask the window for no
// repaint, while the flashers, the step count, the flight management's update
// count and the display computers' filters run on.
#include <filesystem>
#include <string>
#include <vector>

#include "CockpitManager.h"
#include "BasePanel.h"
#include "DisplayManager.h"
#include "EnvironmentModel.h"
#include "Weather.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "ShellFixture.h"
#include "SimManagerOwner.h"
#include "StandbyRecord.h"

namespace {

constexpr int kClockPanelSlot = 25;
constexpr const char* kUnitNames[DisplayManager::kLayoutCount] = {
    "PFD L", "PFD R", "ND L", "ND R", "lower ECAM", "upper ECAM", "-", "-", "data screen",
    "standby attitude", "standby airspeed", "standby altimeter", "DDRMI"};

// A window whose client area shows the whole cockpit picture.
class WholeCockpitView : public RecordingView {
public:
    void GetClientSize(int& width, int& height) override {
        width = 4000;
        height = 4000;
    }
};

class FrozenCockpit : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        SetIniValue("Options.ini", "IterationRate", "60");
        std::filesystem::copy_file(testsupport::BinaryDir() + "/data/SmallMainPicture.bmp",
                                   dir_.File("SmallMainPicture.bmp"),
                                   std::filesystem::copy_options::overwrite_existing);
        ++StartsInProcess();
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetView(&wholeView_);
        dialog_->SetProgramFolder(dir_.Path());
        dialog_->OnInitDialog();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = static_cast<unsigned char*>(dialog_->GetBlock());
        // The standard day: the sea level's pressure and temperature, which
        // otherwise settle on the day's values over minutes, frozen or not,
        // and move the air data's pressure altitude, stand still.
        dialog_->GetEnvironment().GetWeather()->SetStandardAtmosphere();
        // START, as the program presses it, without the loop: its first step freezes.
        dialog_->GetSimManager()->ChangeState(2);
        dialog_->IterateFrame();
    }
    void TearDown() override {
        dialog_.reset();
        ShellTest::TearDown();
    }

    bool Frozen() const { return block_[GenericBlock::kTotalFreeze] != 0; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateFrame();
    }
    draw::Rect Unit(int id) const {
        const DisplayManager::DisplayLayoutRecord& r = dialog_->GetDisplayManager().GetLayout(id);
        return {r.left, r.top, r.right, r.bottom};
    }

    // Whether nothing was written into the picture since the stamp but in
    // the given units (by the 8-pixel tiles of the 64-pixel blocks written).
    bool UnwrittenBut(std::uint64_t since, const std::vector<int>& units) const {
        const draw::Picture& picture = *dialog_->GetPicture();
        auto inUnit = [&](const draw::Rect& tile) {
            for (int id : units) {
                const draw::Rect u = Unit(id);
                if (tile.left < u.right && tile.right > u.left && tile.top < u.bottom && tile.bottom > u.top) return true;
            }
            return false;
        };
        for (int y = 0; y < picture.Height(); y += 64)
            for (int x = 0; x < picture.Width(); x += 64) {
                if (picture.UnwrittenSince(since, {x, y, x + 64, y + 64})) continue;
                for (int ty = y; ty < y + 64; ty += 8)
                    for (int tx = x; tx < x + 64; tx += 8) {
                        const draw::Rect tile{tx, ty, tx + 8, ty + 8};
                        if (!picture.UnwrittenSince(since, tile) && !inUnit(tile)) return false;
                    }
            }
        return true;
    }
    // What was written since the stamp: the units, and the panel slot under
    // each block of 64 pixels.
    std::string Written(std::uint64_t since) const {
        const draw::Picture& picture = *dialog_->GetPicture();
        std::string text = "units:";
        for (int id = 0; id < DisplayManager::kLayoutCount; ++id)
            if (id != 6 && id != 7 && !picture.UnwrittenSince(since, Unit(id))) text += std::string(" ") + kUnitNames[id];
        text += "; blocks:";
        const CockpitManager& cockpit = dialog_->GetCockpitManager();
        for (int y = 0; y < picture.Height(); y += 64)
            for (int x = 0; x < picture.Width(); x += 64)
                if (!picture.UnwrittenSince(since, {x, y, x + 64, y + 64}))
                    text += " slot " + std::to_string(cockpit.HitTest(x + 32, y + 32)) + " at " + std::to_string(x) +
                            "," + std::to_string(y);
        return text;
    }

    // 600 frozen frames after the paints that settle the cockpit (every
    // unit in view reached a few times): nothing written into the picture,
    // no damage, no repaint asked for, while the step count and the flashers
    // run on. Units whose own models move them while frozen may be drawn,
    // and nothing else.
    void ExpectNothingDrawn(const char* when, const std::vector<int>& moving = {}) {
        ASSERT_TRUE(Frozen()) << when;
        Frames(60 * 13);
        const std::uint32_t steps = Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter);
        const std::uint8_t flashers[2] = {block_[GenericBlock::kHalfSecondFlasher],
                                          block_[GenericBlock::kOneSecondFlasher]};
        bool flashed[2] = {false, false};
        wholeView_.invalidated.clear();
        const long damage = dialog_->GetDamageCount();
        const std::uint64_t frozen = draw::Picture::Stamp();
        for (int frame = 0; frame < 600; ++frame) {
            dialog_->IterateFrame();
            flashed[0] |= block_[GenericBlock::kHalfSecondFlasher] != flashers[0];
            flashed[1] |= block_[GenericBlock::kOneSecondFlasher] != flashers[1];
            ASSERT_TRUE(UnwrittenBut(frozen, moving))
                << when << ": frame " << frame << " wrote into the picture; " << Written(frozen);
        }
        if (moving.empty()) {
            EXPECT_EQ(dialog_->GetDamageCount(), damage) << when;
        }
        // Repaints within the moving units only (the window's rectangles lie
        // at the picture's origin, from the view's corner).
        const int dx = dialog_->GetPictureOriginX() - dialog_->GetViewX();
        const int dy = dialog_->GetPictureOriginY() - dialog_->GetViewY();
        for (const draw::Rect& r : wholeView_.invalidated) {
            bool within = false;
            for (int id : moving) {
                const draw::Rect u = Unit(id);
                within |= r.left >= u.left + dx && r.right <= u.right + dx && r.top >= u.top + dy && r.bottom <= u.bottom + dy;
            }
            EXPECT_TRUE(within) << when << ": a repaint of " << r.left << "," << r.top << " to " << r.right << ","
                                << r.bottom;
        }
        EXPECT_TRUE(Frozen()) << when;
        EXPECT_EQ(Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter), steps + 600) << when;
        EXPECT_TRUE(flashed[0] && flashed[1]) << when << ": the flashers stood still";
    }
    WholeCockpitView wholeView_;
    unsigned char* block_ = nullptr;
};

}  // namespace

TEST_F(FrozenCockpit, AtTheGateItDrawsNothingAsStartedAndOnceTheDisplaysShowTheAircraft) {
    // As started the cockpit has no power; frozen or not, its standby
    // horizon, never erected, drifts away at a growing rate and is drawn as
    // it moves: nothing else is.
    const StandbyRecord started = Field<StandbyRecord>(block_, StandbyRecord::kOffset);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawn("as started", {9}));
    const StandbyRecord frozen = Field<StandbyRecord>(block_, StandbyRecord::kOffset);
    EXPECT_NE(frozen.pitch, started.pitch) << "the standby horizon stood still";
    // RUN on the ground cart until both PFDs show the aircraft, then FREEZE.
    dialog_->OnStateButton();
    ASSERT_FALSE(Frozen());
    const auto shows = [this](int side) {
        const PfdDuRecord r = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side));
        return r.header.dataValid != 0 && r.pitch.status == 1 && r.altitude.status == 1;
    };
    for (int i = 0; i < 60 * 120 && !(shows(0) && shows(1)); ++i) dialog_->IterateFrame();
    ASSERT_TRUE(shows(0) && shows(1)) << "the PFDs never showed the aircraft";
    // The standby horizon erected, with power on, by the clock panel's cage
    // byte as the panel's defaults set it (slot 25).
    dialog_->GetCockpitManager().GetPanel(kClockPanelSlot)->SetDefaultState();
    Frames(60 * 10);
    ASSERT_EQ(Field<StandbyRecord>(block_, StandbyRecord::kOffset).horizonErected, 1);
    dialog_->OnStateButton();
    ExpectNothingDrawn("frozen after running");
}
