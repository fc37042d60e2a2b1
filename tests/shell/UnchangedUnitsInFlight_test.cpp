// The display units of the sample flight, as the real models fly it: a
// cockpit picture whose display manager leaves units that would show what
// they show as they are equals, frame by frame, the picture of one that draws
// every unit each paint, over a scripted flight from the runway: the ND range
// turned on the take-off roll, the take-off and lift-off, a turn on the selected
// heading, a VOR typed into the MCDU's scratch pad and put on RAD NAV, a
// minute of climbing turn with the terrain picture on both NDs, the captain's
// in ARC and ROSE NAV, and idents typed into the scratch pad, a freeze and
// running again. In flight the inputs of nearly every unit move at
// every frame: the units left as they are here are the standby horizon and the
// DDRMI, and the captain's PFD once its air data have settled in the freeze.
// The rules for single fields are tested on records of their own
// (UnchangedUnits_test).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AfcsFields.h"
#include "BaseDisplay.h"
#include "CNavPanel.h"
#include "ClockPanelArea.h"
#include "Canvas.h"
#include "DisplayManager.h"
#include "DuRecord.h"
#include "FcuPanelOutputs.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "LandingGearPanelArea.h"
#include "Picture.h"
#include "ShellFields.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace {

// Under the sanitizers the flight is frozen after the range change and the
// lift-off; the plain build flies the turn and the MCDU entry before.
constexpr bool kShortFlight = testsupport::kUnderSanitizers;

constexpr const char* kUnitNames[DisplayManager::kLayoutCount] = {
    "PFD L", "PFD R", "ND L", "ND R", "lower ECAM", "upper ECAM", "-", "-", "data screen",
    "standby attitude", "standby airspeed", "standby altimeter", "DDRMI"};
// The units the display manager may leave as they are.
constexpr int kSkippable[] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 12};

// A cockpit picture of the display units alone, with a display manager set
// up as the dialog sets up its own, over the dialog's block.
struct Deck {
    draw::Picture picture{2600, 2600};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    DisplayManager manager;

    Deck(CVeltraneDlg& dialog, bool skip) {
        void* block = dialog.GetBlock();
        const DisplayManager& own = dialog.GetDisplayManager();
        display.SetDCAndBlock(&canvas, block);
        manager.SetAircraftFit(own.GetAircraftFit());
        EXPECT_TRUE(manager.Initialise(dialog.GetTerrainBlock(), block, &display));
        manager.SetNavDisplayTargets(own.GetNavDisplayTarget(0), own.GetNavDisplayTarget(1));
        manager.SetPfdOption(own.GetPfdOption(0), own.GetPfdOption(1));
        int ids[DisplayManager::kNavBitmapCount];
        for (int i = 0; i < DisplayManager::kNavBitmapCount; ++i) ids[i] = own.GetNavDisplayBitmapId(i);
        manager.SetNavDisplayBitmapIds(ids);
        manager.SetDataScreenSource(own.GetDataScreenSource());
        manager.SetAircraftFit(own.GetAircraftFit());
        manager.SetSkipUnchanged(skip);
    }
    // Every unit in view.
    void Paint() {
        manager.Update(0, 0, 100000, 10000, &canvas);
        canvas.Damage().Clear();
    }
    draw::Rect Unit(int id) const {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        return {r.left, r.top, r.right, r.bottom};
    }
    bool Unwritten(int id, std::uint64_t since) const { return picture.UnwrittenSince(since, Unit(id)); }
};

// The first pixel in the area where the pictures differ; false when none.
// The pictures have no alpha: the byte above red, which Cairo sets and the
// drawing caches' runs leave clear, is left out.
bool FirstDifference(const draw::Picture& a, const draw::Picture& b, const draw::Rect& area, int& x, int& y) {
    const std::size_t width = static_cast<std::size_t>(area.right - area.left);
    for (y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* p = a.Row(y) + area.left;
        const std::uint32_t* q = b.Row(y) + area.left;
        if (std::memcmp(p, q, width * 4) == 0) continue;
        for (std::size_t i = 0; i < width; ++i)
            if (((p[i] ^ q[i]) & 0xFFFFFFu) != 0) {
                x = area.left + static_cast<int>(i);
                return true;
            }
    }
    return false;
}

class UnchangedUnitsInFlight : public HeadlessFlightTest {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    void TearDown() override {
        skipping_.reset();
        drawing_.reset();
        HeadlessFlightTest::TearDown();
    }

    // From now on every frame's block is painted by both cockpits and their
    // pictures compared.
    void StartComparing() {
        skipping_ = std::make_unique<Deck>(*dialog_, true);
        drawing_ = std::make_unique<Deck>(*dialog_, false);
        frame_ = 0;
    }

    void Frame() override {
        IterateFrame();
        if (skipping_ && difference_.empty()) Compare();
    }
    // Both cockpits paint the block as the frame left it (the data screen
    // writes into it as it draws: each paints from the same bytes, and the
    // block is left as it was), the one that leaves units as they are first.
    // The pictures are compared where either was written, the whole pictures
    // every 60 frames.
    void Compare() {
        auto* bytes = static_cast<unsigned char*>(block_);
        std::memcpy(frameBlock_.data(), bytes, frameBlock_.size());
        const std::uint64_t before = draw::Picture::Stamp();
        skipping_->Paint();
        std::memcpy(bytes, frameBlock_.data(), frameBlock_.size());
        drawing_->Paint();
        std::memcpy(bytes, frameBlock_.data(), frameBlock_.size());
        for (int id : kSkippable) {
            if (drawing_->Unwritten(id, before)) continue;
            ++drawn_;
            if (skipping_->Unwritten(id, before)) ++saved_, ++savedBy_[id];
        }
        int x = 0, y = 0;
        for (int id = 0; id < DisplayManager::kLayoutCount; ++id) {
            const draw::Rect unit = skipping_->Unit(id);
            if (unit.left >= unit.right || (skipping_->Unwritten(id, before) && drawing_->Unwritten(id, before)))
                continue;
            if (FirstDifference(skipping_->picture, drawing_->picture, unit, x, y)) {
                Differs(kUnitNames[id], x, y);
                return;
            }
        }
        if (frame_ % 60 == 59 &&
            FirstDifference(skipping_->picture, drawing_->picture,
                            {0, 0, skipping_->picture.Width(), skipping_->picture.Height()}, x, y)) {
            Differs("the picture", x, y);
            return;
        }
        ++frame_;
    }
    void Differs(const char* unit, int x, int y) {
        char text[200];
        std::snprintf(text, sizeof text, "frame %d (t=%.2f s): %s differs first at (%d, %d): %06x left as it was, %06x drawn",
                      frame_, Time(), unit, x, y, static_cast<unsigned>(skipping_->picture.Row(y)[x] & 0xFFFFFF),
                      static_cast<unsigned>(drawing_->picture.Row(y)[x] & 0xFFFFFF));
        difference_ = text;
    }
    bool Same() const { return difference_.empty(); }

    NavPanelOutputs& NavPanel() { return LinkPanel<NavPanelOutputs>(); }
    std::uint16_t NdRange() const {
        return Field<std::uint16_t>(block_, DuRecord::NdOffset(0) + offsetof(NdDuRecord, body) + offsetof(NdMapBody, range));
    }

    FlightDialogs dialogs_;
    std::unique_ptr<Deck> skipping_, drawing_;
    std::vector<unsigned char> frameBlock_ = std::vector<unsigned char>(GenericBlock::kSize);
    int frame_ = 0;
    long drawn_ = 0, saved_ = 0;
    long savedBy_[DisplayManager::kLayoutCount] = {};
    std::string difference_;
};

}  // namespace

TEST_F(UnchangedUnitsInFlight, SkippingShowsThePicturesOfDrawingEveryUnitThroughTheTakeOffATurnAndAnMcduEntry) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    // The take-off roll, compared from 100 kt on; the captain's ND range one step up on it.
    ReleaseParkBrake();
    dialog_->OnAutoTakeoff();
    Release();
    ASSERT_TRUE(FlyUntil(120.0, [&] { return CasKt() > 100.0; })) << "no take-off roll";
    StartComparing();
    Frames(20);
    const std::uint16_t range = NdRange();
    NavPanel().range += 1;
    ASSERT_TRUE(FlyUntil(120.0, [&] {
        return !Same() || (!B(undercarriage_fields::kOnGround) && D(terrain_out::kHeightAboveTerrain) > 50.0 * kFoot);
    })) << "no lift-off";
    ASSERT_TRUE(Same()) << difference_;
    EXPECT_GT(NdRange(), range) << "the captain's ND range";
    if (!kShortFlight) {
        // AP 1, then 40 degrees right on the selected heading.
        PressFcu(&FcuPanelOutputs::ap1Button);
        const double heading = D(flight_model_out::kHeadingDeg);
        Fcu().selectedHeading = static_cast<std::uint16_t>((static_cast<int>(heading) + 40) % 360);
        Frames(10);
        PressFcu(&FcuPanelOutputs::hdgKnobAction, FcuPanelOutputs::kPulled);
        Frames(160);
        ASSERT_TRUE(Same()) << difference_;
        EXPECT_GT(std::fabs(std::remainder(D(flight_model_out::kHeadingDeg) - heading, 360.0)), 10.0) << "no turn";
        // RAD NAV by its key, a VOR typed into the scratch pad and put on its VOR 1 line.
        McduFunctionKey(kRadNavKey);
        TypeOnMcdu("BPK");
        McduKey(1);
        ClearScratchPad();
        Frames(20);
        ASSERT_TRUE(Same()) << difference_;
        EXPECT_EQ(FindRow("BPK", 0), 0) << "BPK not on the VOR 1 line";
        // A minute of climbing turn with the terrain picture on both NDs: the
        // heading selected 120 degrees further right, the captain's ND in ARC,
        // then ROSE NAV, then ARC again, with idents typed into the scratch
        // pad and cleared as the turn goes on.
        LinkPanel<ClockPanelOutputs>().greenDot = 1;  // the captain's TERR ON ND
        LinkPanel<LndGearOutputs>().keys[6] = 1;      // the F/O's
        const double climbFrom = AltitudeFt(), turnFrom = D(flight_model_out::kHeadingDeg);
        Fcu().selectedHeading = static_cast<std::uint16_t>((static_cast<int>(turnFrom) + 120) % 360);
        NavPanel().mode = 1;  // ARC
        const int start = frame_;
        int terrainFrames = 0;
        for (int part = 0; part < 3 && Same(); ++part) {
            NavPanel().mode = part == 1 ? 0 : 1;  // ROSE NAV in the middle part
            TypeOnMcdu(part == 1 ? "LAM" : "EGLL27R");
            Frames(720);
            for (int i = 0; i < 40 && Same(); ++i) {
                Frames(10);
                if (B(DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, terrainShown))) ++terrainFrames;
            }
            ClearScratchPad();
            Frames(10);
        }
        ASSERT_TRUE(Same()) << difference_;
        EXPECT_GE(frame_ - start, 3600) << "not a minute compared";
        EXPECT_GT(AltitudeFt(), climbFrom + 500.0) << "no climb";
        EXPECT_GT(std::fabs(std::remainder(D(flight_model_out::kHeadingDeg) - turnFrom, 360.0)), 45.0) << "no turn";
        EXPECT_GT(terrainFrames, 100) << "the terrain picture not on the captain's ND";
    }
    // Frozen for 280 frames (the captain's PFD, whose air data settle in
    // about 200, is left as it is from then on), then running again.
    const double frozenAt = AltitudeFt();
    dialog_->OnStateButton();
    Frames(280);
    EXPECT_EQ(AltitudeFt(), frozenAt) << "not frozen";
    dialog_->OnStateButton();
    Frames(40);
    EXPECT_TRUE(Same()) << difference_;
    std::string by;
    for (int id : kSkippable)
        if (savedBy_[id]) by += std::string(by.empty() ? "" : ", ") + kUnitNames[id] + " " + std::to_string(savedBy_[id]);
    std::printf("%d frames compared; skipping left %ld of the %ld unit draws as they were (%s)\n", frame_, saved_,
                drawn_, by.c_str());
    EXPECT_GT(saved_, 0);
}
