// The display manager's start-up: it needs the block and the drawing base,
// makes the fonts from the block's font sizes and lists the display units
// that lie in the visible part of the canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayBaseHsi.h"
#include "DisplayColours.h"
#include "Ddrmi.h"
#include "DisplayManager.h"
#include "DuRecord.h"
#include "StandbyRecord.h"
#include "Picture.h"
#include "BlockField.h"
#include "GenericBlockMap.h"

TEST(DisplayManager, InitialiseNeedsTheBlockAndMakesTheFontsOfItsSizes) {
    DisplayManager manager;
    BaseDisplay display;
    EXPECT_FALSE(manager.Initialise(nullptr, nullptr, &display));
    EXPECT_FALSE(display.FontsMade());

    std::vector<double> block(GenericBlock::kSize / 8 + 1, 0.0);
    const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
    std::memcpy(reinterpret_cast<char*>(block.data()) + GenericBlock::kFontSizes, sizes, sizeof(sizes));
    ASSERT_TRUE(manager.Initialise(nullptr, block.data(), &display));
    EXPECT_TRUE(display.FontsMade());
    EXPECT_DOUBLE_EQ(manager.GetScale(), 370.0 / 800.0);
    EXPECT_EQ(manager.GetLayout(1).right, 2160 + 370);

    manager.SetAircraftFit(9);
    EXPECT_FALSE(manager.IsNarrowBody());
    manager.SetAircraftFit(12);
    EXPECT_TRUE(manager.IsNarrowBody());
}

// The terrain block view given at start-up reaches the map pages, else the
// ND terrain picture has no grid to read.
TEST(DisplayManager, TheTerrainViewReachesTheNavigationDisplays) {
    DisplayManager manager;
    BaseDisplay display;
    std::vector<double> block(GenericBlock::kSize / 8 + 1, 0.0);
    std::vector<unsigned char> terrain(64, 0);
    ASSERT_TRUE(manager.Initialise(terrain.data(), block.data(), &display));
    EXPECT_EQ(DisplayBaseHsi::GetTerrainBlock(), terrain.data());
    DisplayBaseHsi::SetTerrainBlock(nullptr);
}

TEST(DisplayManager, VisibleListHoldsTheUnitsInTheViewRectangle) {
    DisplayManager manager;
    BaseDisplay display;
    std::vector<double> block(GenericBlock::kSize / 8 + 1, 0.0);
    ASSERT_TRUE(manager.Initialise(nullptr, block.data(), &display));
    manager.Update(0, 0, 100000, 10000, nullptr);
    EXPECT_EQ(manager.GetVisibleCount(), 13);  // records 6 and 7 at the origin included
    for (int i = 1; i < 13; ++i) manager.Update(0, 0, 100000, 10000, nullptr);
    manager.Update(1100, 2200, 1200, 2300, nullptr);  // a new cycle: inside the lower ECAM
    EXPECT_EQ(manager.GetVisibleCount(), 1);
    manager.Update(0, 3000, 400, 3200, nullptr);  // the next cycle: below every unit
    EXPECT_EQ(manager.GetVisibleCount(), 0);
    manager.Update(0, 0, 100000, 10000, nullptr);  // an empty list keeps the cycle at its start
    EXPECT_EQ(manager.GetVisibleCount(), 13);
}

namespace {
// A manager on the whole cockpit canvas with a block whose display-unit
// headers, panel areas and options the test writes.
struct ManagerFixture : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture canvasPicture{2600, 2600};
    draw::Canvas canvas{&canvasPicture};
    BaseDisplay display;
    DisplayManager manager;

    static constexpr std::size_t kHeader[6] = {DuRecord::PfdOffset(0), DuRecord::PfdOffset(1), DuRecord::NdOffset(0),
                                               DuRecord::NdOffset(1),  DuRecord::kEwd,         DuRecord::kSd};

    ManagerFixture() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        display.SetDCAndBlock(&canvas, block.data());
        EXPECT_TRUE(manager.Initialise(nullptr, block.data(), &display));
        manager.SetAircraftFit(9);
        SetField<std::int32_t>(block.data(), 98808, 9);
    }
    // Unit du powered, valid and switched on as given.
    void Unit(int du, bool powered, bool valid = true, bool on = true) {
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << du);
        block[kHeader[du] + 13] = powered ? bit : 0;
        block[kHeader[du] + 14] = valid ? bit : 0;
        block[kHeader[du] + 15] = on ? bit : 0;
    }
    void AllUnits() {
        for (int du = 0; du < 6; ++du) Unit(du, true);
    }
    void Paint(int n = 1, int l = 0, int t = 0, int r = 100000, int b = 10000) {
        for (int i = 0; i < n; ++i) manager.Update(l, t, r, b, &canvas);
    }
};
}  // namespace

TEST_F(ManagerFixture, TheWholeCanvasIsACycleOfThirteenPaintsOverThePilotsSide) {
    AllUnits();
    Paint(13);
    EXPECT_EQ(manager.GetRoundRobinIndex(), 0);
    EXPECT_EQ(manager.GetDrawCount(0), 13);  // the captain's PFD and ND every paint
    EXPECT_EQ(manager.GetDrawCount(2), 13);
    for (int id : {1, 3, 4, 5, 8, 9, 10, 11, 12}) EXPECT_EQ(manager.GetDrawCount(id), 1) << id;

    // A view that meets no unit draws the pilot's side only, and stays at the start of its cycle.
    SetField<std::int32_t>(block.data(), 98812, 1);  // the first officer flies
    Paint(5, 3000, 3000, 3100, 3100);
    EXPECT_EQ(manager.GetVisibleCount(), 0);
    EXPECT_EQ(manager.GetRoundRobinIndex(), 0);
    EXPECT_EQ(manager.GetDrawCount(1), 6);
    EXPECT_EQ(manager.GetDrawCount(3), 6);
    EXPECT_EQ(manager.GetDrawCount(0), 13);
    EXPECT_EQ(manager.GetDrawCount(9), 1);
}

TEST_F(ManagerFixture, FullUpdateAndStandbySmoothDrawMoreEachPaint) {
    AllUnits();
    block[99048] = 1;  // FULL_UPDATE
    Paint(1, 3000, 3000, 3100, 3100);
    for (int id : {0, 1, 2, 3, 9, 10, 11, 12}) EXPECT_EQ(manager.GetDrawCount(id), 1) << id;
    block[99048] = 0;
    block[99049] = 1;  // STNDBY_SMOOTH
    Paint(2, 3000, 3000, 3100, 3100);
    for (int id : {9, 10, 11, 12}) EXPECT_EQ(manager.GetDrawCount(id), 3) << id;
    EXPECT_EQ(manager.GetDrawCount(1), 1);
}

TEST_F(ManagerFixture, OutsideFitEightTheManagerComputesTheFormats) {
    struct Case {
        const char* what;
        int unpowered;          // a unit without power, -1 none
        int off;                // a unit switched off, -1 none
        std::uint8_t captainTransfer, firstOfficerTransfer, clockSelector;
        std::uint16_t hold;
        std::uint8_t formats[6];
    };
    const Case cases[] = {
        {"normal", -1, -1, 0, 0, 0, 0, {0, 1, 2, 3, 5, 4}},
        {"PFD L lost", 0, -1, 0, 0, 0, 0, {0, 1, 0, 3, 5, 4}},
        {"first-officer transfer", -1, -1, 0, 1, 0, 0, {0, 3, 2, 1, 5, 4}},
        {"ECAM on the captain's ND", -1, -1, 0, 0, 7, 0, {0, 1, 4, 3, 5, 4}},
        {"upper ECAM lost", 4, -1, 0, 0, 0, 0, {0, 1, 2, 3, 5, 5}},
        {"upper ECAM lost, a long key hold", 4, -1, 0, 0, 0, 11, {0, 1, 2, 3, 5, 4}},
        {"lower ECAM off, a long key hold", -1, 5, 0, 0, 0, 11, {0, 1, 2, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        AllUnits();
        if (c.unpowered >= 0) Unit(c.unpowered, false);
        if (c.off >= 0) Unit(c.off, true, true, false);
        block[97695] = c.captainTransfer;
        block[97703] = c.firstOfficerTransfer;
        block[97677] = c.clockSelector;
        SetField<std::uint16_t>(block.data(), 97798, c.hold);
        Paint();
        for (int du = 0; du < 6; ++du) {
            EXPECT_EQ(manager.GetFormat(du), c.formats[du]) << c.what << " unit " << du;
            EXPECT_EQ(block[kHeader[du] + 12], c.formats[du]) << c.what << " unit " << du;
        }
    }
    // Both ECAM units lost: the captain's ND takes the E/WD unless a key is held long.
    AllUnits();
    Unit(4, false);
    Unit(5, false);
    block[97677] = 7;
    SetField<std::uint16_t>(block.data(), 97798, 10);
    Paint();
    EXPECT_EQ(manager.GetFormat(2), 5);
    SetField<std::uint16_t>(block.data(), 97798, 11);
    Paint();
    EXPECT_EQ(manager.GetFormat(2), 4);

    // At fit 8 the formats stay as the display computers wrote them.
    SetField<std::int32_t>(block.data(), 98808, 8);
    block[kHeader[2] + 12] = 3;
    Paint();
    EXPECT_EQ(block[kHeader[2] + 12], 3);
    EXPECT_EQ(manager.GetFormat(2), 3);
}

TEST_F(ManagerFixture, AUnitWithoutDataShowsTheDiagonalAndAnUnpoweredOneIsBlank) {
    AllUnits();
    Unit(0, true, false);
    canvasPicture.Fill(draw::Rgb(50, 50, 50));
    Paint();
    const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(0);
    EXPECT_EQ(canvasPicture.GetPixel(r.left + 185, r.top + 185), DisplayColour::Green);  // on the diagonal
    EXPECT_EQ(canvasPicture.GetPixel(r.left + 100, r.top + 50), DisplayColour::Black);
    Unit(0, false);
    Paint();
    EXPECT_EQ(canvasPicture.GetPixel(r.left + 185, r.top + 185), DisplayColour::Black);
}

namespace {
// Copies the damaged rectangles of now onto shown, as the window repaints
// them; then the rows of the display units where shown still differs: pixels
// of a unit the window would show stale. (Outside the units nothing of the
// manager's is marked: an ECAM page that draws a pixel past its unit's edge
// is not repainted there.)
int UndamagedChanges(const DisplayManager& manager, const draw::Picture& now, draw::Picture& shown,
                     const draw::DamageList& damage) {
    for (int i = 0; i < damage.Count(); ++i) {
        const draw::Rect& d = damage[i];
        for (int y = d.top; y < d.bottom; ++y)
            std::memcpy(shown.Row(y) + d.left, now.Row(y) + d.left, static_cast<std::size_t>(d.Width()) * 4);
    }
    int stale = 0;
    for (int id = 0; id < DisplayManager::kLayoutCount; ++id) {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        for (int y = r.top; y < r.bottom; ++y)
            if (std::memcmp(now.Row(y) + r.left, shown.Row(y) + r.left, static_cast<std::size_t>(r.width) * 4) != 0)
                ++stale;
    }
    return stale;
}

bool Damaged(const draw::DamageList& damage, const DisplayManager::DisplayLayoutRecord& r) {
    for (int i = 0; i < damage.Count(); ++i) {
        const draw::Rect& d = damage[i];
        if (d.left < r.right && d.right > r.left && d.top < r.bottom && d.bottom > r.top) return true;
    }
    return false;
}
}  // namespace

// A window that repaints only what each paint marks as changed shows the
// whole picture, over ND mode changes, a unit losing and regaining power and
// the ECAM transfer; a unit left as it was is not marked at all.
TEST_F(ManagerFixture, TheDamageHoldsEveryChangedPixelAndNoUnchangedUnit) {
    AllUnits();
    const std::size_t page = DuRecord::NdOffset(0) + offsetof(NdDuRecord, header) + 8;
    block[page] = 3;
    block[DuRecord::NdOffset(1) + offsetof(NdDuRecord, header) + 8] = 1;
    Paint(13);
    draw::Picture shown(canvasPicture.Width(), canvasPicture.Height());
    draw::Canvas(&shown).BitBlt(0, 0, shown.Width(), shown.Height(), canvasPicture, 0, 0);
    canvas.Damage().Clear();
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"captain's ND to ROSE NAV", [&] { block[page] = 4; }},
        {"captain's ND to ROSE VOR", [&] { block[page] = 1; }},
        {"captain's ND without power", [&] { Unit(2, false); }},
        {"captain's ND powered again", [&] { Unit(2, true); }},
        {"the E/WD on the captain's ND", [&] { block[97677] = 7; }},
        {"the E/WD back", [&] { block[97677] = 0; }},
        {"the first officer flies", [&] { SetField<std::int32_t>(block.data(), 98812, 1); }},
    };
    for (const Step& s : steps) {
        s.change();
        for (int i = 0; i < 13; ++i) {
            Paint();
            EXPECT_EQ(UndamagedChanges(manager, canvasPicture, shown, canvas.Damage()), 0) << s.what << " paint " << i;
            canvas.Damage().Clear();
        }
    }
    // Nothing changes: neither ND is marked.
    SetField<std::int32_t>(block.data(), 98812, 0);
    Paint(26);
    canvas.Damage().Clear();
    for (int i = 0; i < 13; ++i) {
        Paint();
        EXPECT_FALSE(Damaged(canvas.Damage(), manager.GetLayout(2))) << "paint " << i;
        EXPECT_FALSE(Damaged(canvas.Damage(), manager.GetLayout(3))) << "paint " << i;
        EXPECT_EQ(UndamagedChanges(manager, canvasPicture, shown, canvas.Damage()), 0) << "paint " << i;
        canvas.Damage().Clear();
    }
}

// Units without power show their blank picture: once it is painted, later
// paints leave it as it is, writing and marking nothing, until a unit gets
// power, or something else writes over a blank unit, which is painted blank
// again.
TEST_F(ManagerFixture, ABlankUnitAlreadyShownIsNotPaintedAgain) {
    for (int du = 0; du < 6; ++du) Unit(du, false);
    Paint(13);
    canvas.Damage().Clear();
    const std::uint64_t painted = draw::Picture::Stamp();
    Paint(26);
    // The display units (the standby instruments have no power of theirs
    // here; the standby attitude, drawn over a corner of the upper ECAM,
    // has that unit painted blank again at its turn, as before).
    for (int id = 0; id < 5; ++id) {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        EXPECT_TRUE(canvasPicture.UnwrittenSince(painted, {r.left, r.top, r.right, r.bottom})) << "unit " << id;
        EXPECT_FALSE(Damaged(canvas.Damage(), r)) << "unit " << id;
    }

    const DisplayManager::DisplayLayoutRecord& nd = manager.GetLayout(2);
    canvas.FillSolidRect({nd.left + 10, nd.top + 10, nd.left + 20, nd.top + 20}, DisplayColour::Green);
    canvas.Damage().Clear();
    Paint(13);
    EXPECT_EQ(canvasPicture.GetPixel(nd.left + 15, nd.top + 15), DisplayColour::Black) << "painted blank again";
    EXPECT_TRUE(Damaged(canvas.Damage(), nd));

    Unit(2, true);
    canvas.Damage().Clear();
    Paint(13);
    EXPECT_TRUE(Damaged(canvas.Damage(), nd)) << "the ND with power is drawn";
    Unit(2, false);
    Paint(13);
    EXPECT_EQ(canvasPicture.GetPixel(nd.left + nd.width / 2, nd.top + nd.height / 2), DisplayColour::Black);
    canvas.Damage().Clear();
    Paint(13);
    EXPECT_FALSE(Damaged(canvas.Damage(), nd));
}

// The standby instruments and the DDRMI are drawn again only when what they
// draw from changes: their record (the airspeed here) or the DDRMI's heading.
// (The standby attitude, under a corner of the upper ECAM, is drawn again
// after that unit's turn.)
TEST_F(ManagerFixture, StandbyInstrumentsAreDrawnAgainOnlyWhenTheirInputsChange) {
    AllUnits();
    Paint(26);
    auto unwritten = [&](int id, std::uint64_t since) {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        return canvasPicture.UnwrittenSince(since, {r.left, r.top, r.right, r.bottom});
    };
    std::uint64_t since = draw::Picture::Stamp();
    Paint(26);
    for (int id : {10, 11, 12}) EXPECT_TRUE(unwritten(id, since)) << "unit " << id;
    const int drawn = manager.GetDrawCount(10);
    EXPECT_GT(drawn, 0);

    SetField<double>(block.data(), StandbyRecord::kOffset + offsetof(StandbyRecord, airspeed), 120.0);
    SetField<float>(block.data(), Ddrmi::kHeading, 45.0f);
    since = draw::Picture::Stamp();
    Paint(13);
    EXPECT_FALSE(unwritten(10, since)) << "the airspeed indicator";
    EXPECT_FALSE(unwritten(12, since)) << "the DDRMI";
    since = draw::Picture::Stamp();
    Paint(26);
    for (int id : {10, 11, 12}) EXPECT_TRUE(unwritten(id, since)) << "unit " << id << " after the change";
}
