// The printing of the panels in the main picture: every control of a printed
// panel has its name in the legend table, a name too long for its band
// shrinks or wraps and never leaves the band, and the sample installation's
// main picture carries the titles and names (cut out for a person to look at).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CApuFirePanel.h"
#include "CEcamCntlPanel.h"
#include "CEfisSwPanel.h"
#include "CEngFirePanel.h"
#include "CEngStartPanel.h"
#include "CEvacPanel.h"
#include "CFltCtlPanelL.h"
#include "CFlapPanelPanel.h"
#include "CFltCtlPanelR.h"
#include "CFcuPanel.h"
#include "CGlareSheildLeft.h"
#include "CGpwsPanel.h"
#include "CHydPanelPanel.h"
#include "CNavPanel.h"
#include "CParkBrakePanel.h"
#include "CSpdBrkPanelPanel.h"
#include "CZ26_RudderTrim.h"
#include "CZ26_AdiruPanel.h"
#include "CZ26_AirPanel.h"
#include "CZ26_ElectricalPanel.h"
#include "CZ26_FuelPanel.h"
#include "CockpitManager.h"
#include "CockpitRig.h"
#include "PanelLegends.h"
#include "Picture.h"

namespace {
using namespace cockpit_artwork;

// Used by the tests that initialise panels and need Folder(). The tests that only print or read
// the finished picture do without it.
class PanelLegendsTest : public cockpit_rig::CockpitTest {};

// The legend of the control at a point of a panel, null when it has none.
const ControlLegend* LegendAt(int panel, int x, int y) {
    // The match is exact, and x and y count from the panel's own corner, not from the corner of
    // the cockpit. A legend that is one pixel off its control is therefore not found.
    for (int i = 0; i < kLegendCount; ++i)
        if (kLegends[i].panel == panel && kLegends[i].x == x && kLegends[i].y == y) return &kLegends[i];
    return nullptr;
}

// The slots of the panels in layout order, empty where no panel is.
std::vector<draw::Rect> PanelSlots(const CockpitManager& layout) {
    // The index in this list is the panel id, which TitleBand and the loops below rely on. Ids
    // without a startup text must therefore still add an empty rectangle; skipping them would
    // shift all the later panels.
    std::vector<draw::Rect> slots;
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(id);
        // Right and bottom are exclusive, so the added 1 takes in the column at x + width and the
        // row at y + height. A record at x 20 with width 100 gives right 121, and its last column
        // is 120.
        slots.push_back(CockpitManager::GetStartupText(id) ? draw::Rect{r.x, r.y, r.x + r.width + 1, r.y + r.height + 1}
                                                           : draw::Rect{});
    }
    return slots;
}

// Red and green lie well above the 160 that CountPrinting asks for, so text in this colour is
// counted.
constexpr draw::Colour kPrinting = draw::Rgb(236, 236, 228);

// Counts the bright pixels in the rectangle; blue is not looked at. A background of 96, 106, 118
// does not count, while an edge pixel blended halfway to the printing colour, about 166, 171,
// does. The callers therefore compare with a small minimum and not with an exact number.
int CountPrinting(const draw::Picture& p, const draw::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const draw::Colour c = p.GetPixel(x, y);
            n += draw::RedOf(c) > 160 && draw::GreenOf(c) > 160;
        }
    return n;
}
}  // namespace

// Each control of the printed panels, as the panel places it, has a legend
// at that point, as wide as the control.
TEST_F(PanelLegendsTest, EveryControlOfThePrintedPanelsHasItsName) {
    // Only the layout records are read here, and the manager has them without Initialise.
    const CockpitManager layout;
    std::vector<std::string> missing;
    // Looks up one control. Its position is in cockpit coordinates, so the panel's corner is taken
    // off first: a control at x 640 on a panel at x 600 is searched for at 40. Controls without a
    // name are collected instead of failing at once, so that one run counts them all.
    auto expect = [&](int panel, const CBaseCockpitControl& c, const char* what) {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(panel);
        const ControlLegend* legend = LegendAt(panel, c.GetX() - r.x, c.GetY() - r.y);
        // A legend that is found must also begin with a visible character; an empty text fails
        // because its terminator is below the space.
        if (!legend) missing.push_back(std::to_string(panel) + " " + what + " at " + std::to_string(c.GetX() - r.x) +
                                       ", " + std::to_string(c.GetY() - r.y));
        else EXPECT_GT(legend->text[0], ' ') << what;
        // The width can be compared only where the control has a picture in slot 0. For the others
        // the place alone is checked.
        if (legend && c.GetSlotPicture(0)) {
            EXPECT_EQ(legend->width, c.GetSlotPicture(0)->Width()) << legend->text;
        }
    };
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(0);
        CZ26_ElectricalPanel elec;
        // Initialise takes the row before the column, here and for the panels below. The origin
        // must be the one in the layout record, because expect takes that same record off again.
        ASSERT_TRUE(elec.Initialise(Folder(), r.y, r.x)) << elec.GetErrorText();
        for (int i = 0; i < CZ26_ElectricalPanel::kButtonCount; ++i) expect(0, elec.GetButton(i), "push button");
        expect(0, elec.GetSelector(), "selector");
        // This one is looked up directly at a point on the panel, without going through expect and
        // its width check.
        EXPECT_NE(LegendAt(0, 111, 32), nullptr) << "the battery readout at its four cells";
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(12);
        CZ26_FuelPanel fuel;
        ASSERT_TRUE(fuel.Initialise(Folder(), r.y, r.x)) << fuel.GetErrorText();
        for (int i = 0; i < CZ26_FuelPanel::kButtonCount; ++i) expect(12, fuel.GetButton(i), "push button");
        expect(12, fuel.GetSelector(), "selector");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(14);
        CHydPanelPanel hyd;
        ASSERT_TRUE(hyd.Initialise(Folder(), r.y, r.x)) << hyd.GetErrorText();
        for (int i = 0; i < CHydPanelPanel::kButtonCount; ++i) expect(14, hyd.GetButton(i), "push button");
        expect(14, hyd.GetCall(), "RAT key");
    }
    {
        // The engine and APU fire panels are separate panels with their own records, so each is
        // initialised at its own corner.
        const CockpitManager::PanelLayoutRecord& e = layout.GetLayout(15);
        CEngFirePanel engines;
        ASSERT_TRUE(engines.Initialise(Folder(), e.y, e.x)) << engines.GetErrorText();
        for (int i = 0; i < engines.GetKeyCount(); ++i) expect(15, engines.GetKey(i), "engine fire key");
        const CockpitManager::PanelLayoutRecord& a = layout.GetLayout(16);
        CApuFirePanel apu;
        ASSERT_TRUE(apu.Initialise(Folder(), a.y, a.x)) << apu.GetErrorText();
        for (int i = 0; i < apu.GetKeyCount(); ++i) expect(16, apu.GetKey(i), "APU fire key");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(7);
        CZ26_AdiruPanel adiru;
        ASSERT_TRUE(adiru.Initialise(Folder(), r.y, r.x)) << adiru.GetErrorText();
        for (int i = 0; i < CZ26_AdiruPanel::kButtonCount; ++i) expect(7, adiru.GetButton(i), "push button");
        for (int i = 0; i < CZ26_AdiruPanel::kSelectorCount; ++i) expect(7, adiru.GetSelector(i), "mode selector");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(13);
        CZ26_AirPanel air;
        ASSERT_TRUE(air.Initialise(Folder(), r.y, r.x)) << air.GetErrorText();
        for (int i = 0; i < CZ26_AirPanel::kButtonCount; ++i) expect(13, air.GetButton(i), "push button");
        for (int i = 0; i < CZ26_AirPanel::kSelectorCount; ++i) expect(13, air.GetSelector(i), "selector");
        for (int i = 0; i < 2; ++i) expect(13, air.GetSwitch(i), "switch");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(45);
        CGpwsPanel gpws;
        ASSERT_TRUE(gpws.Initialise(Folder(), r.y, r.x)) << gpws.GetErrorText();
        for (int i = 0; i < GpwsPanelOutputs::kKeyCount; ++i) expect(45, gpws.GetKey(i), "push button");
    }
    // Both sides share the base class and its buttons. The id decides which derived panel is
    // built, and the checks go through the base.
    for (int id : {17, 33}) {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(id);
        std::unique_ptr<CFltCtlPanel> panel;
        if (id == 17) panel = std::make_unique<CFltCtlPanelL>();
        else panel = std::make_unique<CFltCtlPanelR>();
        ASSERT_TRUE(panel->Initialise(Folder(), r.y, r.x)) << panel->GetErrorText();
        for (int i = 0; i < CFltCtlPanel::kButtonCount; ++i) expect(id, panel->GetButton(i), "push button");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(49);
        CEvacPanel evac;
        ASSERT_TRUE(evac.Initialise(Folder(), r.y, r.x)) << evac.GetErrorText();
        expect(49, evac.GetCommandKey(), "command key");
        expect(49, evac.GetCallKey(), "call key");
        expect(49, evac.GetSwitch(), "switch");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(20);
        CFcuPanel fcu;
        ASSERT_TRUE(fcu.Initialise(Folder(), r.y, r.x)) << fcu.GetErrorText();
        for (int i = 0; i < CFcuPanel::kButtonCount; ++i) expect(20, fcu.GetButton(i), "push button");
        for (int i = 0; i < CFcuPanel::kKnobCount; ++i) expect(20, fcu.GetKnob(i), "knob");
        expect(20, fcu.GetAlt100Knob(), "100-ft knob");
    }
    // The EFIS control panels: the keys from the panel, the selectors, the
    // bearing switches and the baro knob at their places on each side.
    const struct {
        // Points on the panel, with one row for each side. The sides need their own rows because
        // the places do not differ by a fixed shift: the last one is at x 16 on side 0 and at x
        // 250 on side 1.
        int x, y;
    } kEfisPlaces[2][5] = {{{108, 65}, {230, 65}, {125, 150}, {240, 150}, {16, 85}},
                           {{115, 65}, {10, 65}, {17, 150}, {130, 150}, {250, 85}}};
    for (int side = 0; side < 2; ++side) {
        // Side 0 has layout record 4 and side 1 has record 5. One class serves both, and the last
        // argument of Initialise tells it which side to set up.
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(4 + side);
        CNavPanel efis;
        ASSERT_TRUE(efis.Initialise(Folder(), r.y, r.x, side)) << efis.GetErrorText();
        for (int i = 0; i < CNavPanel::kButtonCount; ++i) expect(4 + side, efis.GetButton(i), "push button");
        for (const auto& place : kEfisPlaces[side])
            EXPECT_NE(LegendAt(4 + side, place.x, place.y), nullptr) << side << " at " << place.x << ", " << place.y;
    }
    for (int side = 0; side < 2; ++side) {
        // The same scheme as for the EFIS panels, with records 21 and 22.
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(21 + side);
        CGlareSheildLeft glare;
        ASSERT_TRUE(glare.Initialise(Folder(), r.y, r.x, side)) << glare.GetErrorText();
        for (int i = 0; i < CGlareSheildLeft::kButtonCount; ++i) expect(21 + side, glare.GetButton(i), "push button");
    }
    // The pedestal's switching selectors that the wide body reads, the engine
    // start panel, the levers, the parking brake and the rudder trim.
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(18);
        CEfisSwPanel switching;
        ASSERT_TRUE(switching.Initialise(Folder(), r.y, r.x)) << switching.GetErrorText();
        for (int i = 0; i < 3; ++i) expect(18, switching.GetSelector(i), "selector");
    }
    {
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(11);
        CEngStartPanel start;
        ASSERT_TRUE(start.Initialise(Folder(), r.y, r.x)) << start.GetErrorText();
        for (int engine = 0; engine < 2; ++engine) {
            expect(11, start.GetMaster(engine), "master lever");
            expect(11, start.GetIndicator(engine), "indicator");
        }
        expect(11, start.GetSelector(), "mode selector");
    }
    {
        // Five panels with few controls share this block. Each keeps its own record, since expect
        // needs the id and the corner of the same panel.
        const CockpitManager::PanelLayoutRecord& f = layout.GetLayout(19);
        CFlapPanelPanel flaps;
        ASSERT_TRUE(flaps.Initialise(Folder(), f.y, f.x)) << flaps.GetErrorText();
        expect(19, flaps.GetLever(), "lever");
        const CockpitManager::PanelLayoutRecord& s = layout.GetLayout(24);
        CSpdBrkPanelPanel speedBrake;
        ASSERT_TRUE(speedBrake.Initialise(Folder(), s.y, s.x)) << speedBrake.GetErrorText();
        expect(24, speedBrake.GetLever(), "lever");
        const CockpitManager::PanelLayoutRecord& p = layout.GetLayout(10);
        CParkBrakePanel parkBrake;
        ASSERT_TRUE(parkBrake.Initialise(Folder(), p.y, p.x)) << parkBrake.GetErrorText();
        expect(10, parkBrake.GetSwitch(0), "switch");
        const CockpitManager::PanelLayoutRecord& t = layout.GetLayout(36);
        CZ26_RudderTrim trim;
        ASSERT_TRUE(trim.Initialise(Folder(), t.y, t.x)) << trim.GetErrorText();
        expect(36, trim.GetKnob(), "knob");
        // A fixed point again; only the existence of a legend there is checked, not its width.
        EXPECT_NE(LegendAt(36, 245, 40), nullptr) << "the rudder trim's reset key";
        const CockpitManager::PanelLayoutRecord& e = layout.GetLayout(3);
        CEcamCntlPanel ecam;
        ASSERT_TRUE(ecam.Initialise(Folder(), e.y, e.x)) << ecam.GetErrorText();
        expect(3, ecam.GetEwdKnob(), "E/WD knob");
        EXPECT_NE(LegendAt(3, 30, 90), nullptr) << "the SD knob";
    }
    // These three panels are not built here. They are expected to have legends at the same two
    // points.
    for (int id = 37; id <= 39; ++id) {
        EXPECT_NE(LegendAt(id, 205, 60), nullptr) << id << " tuning knob";
        EXPECT_NE(LegendAt(id, 255, 95), nullptr) << id << " ON/OFF switch";
    }
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " without a name, first " << missing.front();
    // The names on one panel all differ.
    for (int i = 0; i < kLegendCount; ++i)
        for (int j = i + 1; j < kLegendCount; ++j)
            if (kLegends[i].panel == kLegends[j].panel) {
                // With j starting after i, each pair is compared once and no legend with itself.
                // The same name may still appear on two different panels.
                EXPECT_STRNE(kLegends[i].text, kLegends[j].text);
            }
}

TEST(PanelLegends, TitlesComeFromTheLogNames) {
    // The title is the log name in capitals without the final word "Panel". The spaces before that
    // word go too, so the two in "MCDU L  Panel" leave nothing behind. The spelling is otherwise
    // kept as it is.
    EXPECT_EQ(PanelTitle("Over Head Electrical Panel"), "OVER HEAD ELECTRICAL");
    EXPECT_EQ(PanelTitle("MCDU L  Panel"), "MCDU L");
    EXPECT_EQ(PanelTitle("Fuel Jeterson Panel"), "FUEL JETERSON");
    EXPECT_EQ(PanelTitle("GPWS/EGPWS Panel"), "GPWS/EGPWS");
    // Ids without a panel have no startup text, so a null name must give an empty title.
    EXPECT_EQ(PanelTitle(nullptr), "");
}

// Short names on one line, long ones smaller or on two lines, and whatever
// the length nothing printed outside the band.
TEST(PanelLegends, ALegendTooLongForItsBandShrinksOrWrapsAndStaysInside) {
    // The boxes run from small to very small: 44 by 11 for the first and 10 by 4 for the last. The
    // long single word has no space to break at and gets only 30 by 11, so wrapping between words
    // cannot help it.
    struct Case {
        const char* text;
        draw::Rect box;
    } const kCases[] = {{"BAT 1", {20, 20, 64, 31}},
                        {"COMMERCIAL", {20, 20, 64, 31}},
                        {"AC ESS FEED", {20, 20, 44, 42}},
                        {"ENGINE FIRE PUSH BUTTON TEST", {20, 20, 64, 31}},
                        {"SUPERCALIFRAGILISTICEXPIALIDOCIOUS", {20, 20, 50, 31}},
                        {"A|B|C", {20, 20, 30, 24}}};
    for (const Case& c : kCases) {
        // The picture leaves at least 20 pixels of background on each side of every box. Text that
        // runs over would show there and not be cut off by the picture's edge.
        draw::Picture p(100, 70);
        p.Fill(draw::Rgb(96, 106, 118));
        PrintLegend(p, c.box, c.text, kPrinting);
        // Without this minimum, a legend that printed nothing at all would pass the check on the
        // outside.
        EXPECT_GT(CountPrinting(p, c.box), 3) << c.text;
        // Counts any change from the background, however faint, and not just bright pixels. A
        // blended edge one pixel outside the box is enough to fail.
        int outside = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (x < c.box.left || x >= c.box.right || y < c.box.top || y >= c.box.bottom)
                    outside += p.GetPixel(x, y) != draw::Rgb(96, 106, 118);
        EXPECT_EQ(outside, 0) << c.text;
    }
}

// The sample's main picture: a title in every panel's slot, the ELEC
// panel's names in their bands; the overhead cut out.
TEST(PanelLegends, TheMainPictureCarriesTheTitlesAndNames) {
    draw::Picture main;
    // Reads the finished picture from the build directory, so the picture has to be generated
    // before this test runs. The assertion stops here if it cannot be loaded.
    ASSERT_TRUE(main.Load(testsupport::BinaryDir() + "/data/SmallMainPicture.bmp"));
    const CockpitManager layout;
    const std::vector<draw::Rect> slots = PanelSlots(layout);
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        if (!CockpitManager::GetStartupText(id)) continue;
        // The band depends on all the slots, not just on the panel's own, because panels with
        // higher ids are drawn over those with lower ones.
        const draw::Rect band = TitleBand(slots, id);
        // A band without width means that no place was found for the title.
        if (band.Width() <= 0) {
            // Only a slot that another panel's slot holds but for a strip narrower than a
            // title (the thrust levers on the stab wheel's) goes without.
            bool held = false;
            for (int other = id + 1; other < CockpitManager::kPanelCount; ++other) {
                // The other slot must cover this one on the left, right and top, and may stop at
                // most 15 rows short of its bottom. If this slot ends at 300, the other must reach
                // at least 285.
                const draw::Rect& o = slots[other];
                held = held || (o.left <= slots[id].left && o.right >= slots[id].right && o.top <= slots[id].top &&
                                o.bottom >= slots[id].bottom - 15);
            }
            EXPECT_TRUE(held) << id << " has no room for its title";
            continue;
        }
        // The band is already in coordinates of the main picture, unlike the legend bands further
        // down.
        EXPECT_GT(CountPrinting(main, band), 10) << id;
        // Within its own slot, clear of the slots drawn over it.
        EXPECT_GE(band.top, slots[id].top);
        EXPECT_LE(band.bottom, slots[id].bottom);
        for (int other = id + 1; other < CockpitManager::kPanelCount; ++other) {
            const draw::Rect& o = slots[other];
            // All four comparisons are strict because right and bottom are exclusive: a band
            // ending at 120 may touch a slot starting at 120. The width test skips the ids without
            // a panel, whose rectangles are empty.
            EXPECT_FALSE(o.Width() > 0 && o.left < band.right && o.right > band.left && o.top < band.bottom &&
                         o.bottom > band.top)
                << id << " under " << other;
        }
    }
    for (int i = 0; i < kLegendCount; ++i) {
        // LegendBand counts from the panel's corner, so the record's x and y are added to reach
        // the main picture. A band starting at 20 on a panel at x 600 is counted from 620.
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(kLegends[i].panel);
        const draw::Rect b = LegendBand(kLegends[i]);
        EXPECT_GT(CountPrinting(main, {r.x + b.left, r.y + b.top, r.x + b.right, r.y + b.bottom}), 5) << kLegends[i].text;
    }
    draw::Picture overhead(1300, 1270);
    // Copies 1300 by 1270 pixels, starting at x 590 in the top row of the main picture. The result
    // is only for viewing; the test checks no more than that it could be saved.
    draw::Canvas(&overhead).BitBlt(0, 0, 1300, 1270, main, 590, 0);
    EXPECT_TRUE(overhead.SavePng(testsupport::PictureDir() + "/main-picture-overhead.png"));
}
// Drawing the panels' controls over the main picture leaves the printing of
// every title as it was: no control, readout or lamp covers one.
TEST_F(PanelLegendsTest, NoControlCoversATitle) {
    // The same file is loaded twice: the cockpit draws over main, while printed stays untouched as
    // the reference.
    draw::Picture main;
    draw::Picture printed;
    ASSERT_TRUE(main.Load(testsupport::BinaryDir() + "/data/SmallMainPicture.bmp"));
    ASSERT_TRUE(printed.Load(testsupport::BinaryDir() + "/data/SmallMainPicture.bmp"));
    CockpitManager cockpit;
    // The controls must be set up before Draw, and a failure here ends the test, since an
    // incomplete drawing would say nothing about what covers a title.
    ASSERT_TRUE(cockpit.Initialise(Folder(), nullptr)) << cockpit.GetErrorText();
    draw::Canvas dc(&main);
    cockpit.Draw(&dc);
    const std::vector<draw::Rect> slots = PanelSlots(cockpit);
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        const draw::Rect band = TitleBand(slots, id);
        // No title is printed for such a panel, so there is nothing to cover.
        if (band.Width() <= 0) continue;
        int covered = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) {
                const draw::Colour c = printed.GetPixel(x, y);
                // Only pixels that were printing in the reference and now differ are counted. A
                // control may change the background between or around the letters, but a letter
                // pixel going from 236, 236, 228 to any other colour counts as covered.
                covered += draw::RedOf(c) > 160 && draw::GreenOf(c) > 160 && main.GetPixel(x, y) != c;
            }
        EXPECT_EQ(covered, 0) << PanelTitle(CockpitManager::GetStartupText(id));
    }
}
