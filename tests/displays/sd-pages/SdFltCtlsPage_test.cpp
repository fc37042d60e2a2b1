// The F/CTL page and its items at scale 1: surface scales, rudder, letters,
// computer boxes, spoiler rows and the tail outline; both pictures from
// their sections; both builders on the DMCs' real block, with and without a
// valid data concentrator.
#include <cmath>
#include <cstring>

#include "DisplayFltCtls.h"
#include "FcdcPageRecord.h"
#include "FltCtlsRudder.h"
#include "FltCtlsSysId.h"
#include "SdFccBox.h"
#include "SdFltCtlsFields.h"
#include "SdOutLine.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "SdSurfaceLine.h"
#include "Spoilers.h"

using namespace DisplayColour;
using namespace sdpage::fctl;

namespace {
using FltCtlsItemTest = SdPageFixture;

TEST_F(FltCtlsItemTest, SurfaceScalesPlaceIndicesAndReferenceBoxes) {
    SdSurfaceLine elevator;
    At(elevator, 200, 200, 32, 120);  // centre y 260, half height 60
    // Positive values go up the screen: 260 - 0.5 * 60 = 230, while -1.0 gives 260 + 60 = 320. A
    // value that is no number lands on the centre, 260.
    EXPECT_EQ(elevator.PositionY(0.5), 230);
    EXPECT_EQ(elevator.PositionY(-1.0), 320);
    EXPECT_EQ(elevator.PositionY(NAN), 260);
    const int cx = elevator.GetCentreLineX();
    // The reference 0.05 lies 0.05 * 60 = 3 px from the centre. This scale draws its box even that
    // close, whereas the aileron scale below drops a box within 7 px.
    Drawn([&] { elevator.Draw(true, 0.5f, true, 0.05); });
    EXPECT_GT(OfBig(Green, {cx - 3, 229, cx + 1, 232}).count, 0) << "the apex 30 px above the centre";
    EXPECT_EQ(OfBig(Green, {cx + 3, 200, cx + 40, 330}).count, 0) << "style true: the index on the left";
    EXPECT_GT(OfBig(White, {cx + 1, 252, cx + 9, 254}).count, 0) << "the reference box at offset 3 still drawn";

    SdSurfaceLine aileron;
    aileron.SetAileron();
    At(aileron, 400, 200, 32, 120);
    aileron.SetValue(0.0);
    const int ax = aileron.GetCentreLineX();
    SurfaceIndexPair p;
    // 0.05 * 60 = 3 px, inside the 7 px limit, so neither side of the centre line may show white
    // where the box would be.
    p.droop = 0.05;
    Drawn([&] { aileron.Draw(p); });
    EXPECT_EQ(OfBig(White, {ax - 6, 250, ax - 1, 256}).count + OfBig(White, {ax + 2, 250, ax + 7, 256}).count, 0)
        << "a droop box within 7 px is suppressed";
    // -0.25 * 60 = -15, so the box moves down to about y 275, past the 7 px limit, and the strip
    // from 279 to 281 catches its lower part.
    p.droop = -0.25;
    Drawn([&] { aileron.Draw(p); });
    EXPECT_GT(OfBig(White, {ax - 6, 279, ax + 7, 281}).count, 0) << "the droop box 15 px below the centre";
    p.showInner = p.showOuter = true;
    // The outer index gets no green flag and so comes out amber. The two colours let the checks
    // tell which index stands on which side of the line.
    p.innerGreen = true;
    p.leftSide = true;
    Drawn([&] { aileron.Draw(p); });
    EXPECT_GT(OfBig(Green, {ax + 1, 240, ax + 22, 280}).count, 0) << "left wing: inner index right of the line";
    EXPECT_GT(OfBig(Amber, {ax - 22, 240, ax, 280}).count, 0) << "and the amber outer index left of it";
}

TEST_F(FltCtlsItemTest, TheRudderClampsItsAnglesAndShowsNormalCtlOnlyWhenLost) {
    FltCtlsRudder rudder;
    At(rudder, 280, 536, 240, 120);
    // The rudder reads its state from the raw section bytes. All flags start at zero, so the three
    // angle cases run with the rudder, its limiter and its trim marked lost.
    unsigned char s[kSectionSize] = {};
    // memcpy writes the float at a byte offset without relying on the alignment or the type of the
    // buffer.
    auto set = [&s](std::size_t at, float v) { std::memcpy(s + at, &v, sizeof v); };
    struct Case {
        float position, limiter;
        double angle, limiterAngle;
    } cases[] = {{1.2f, -0.5f, 60.0, 0.0}, {-0.5f, 0.5f, -27.5, 27.5}, {NAN, INFINITY, 0.0, 0.0}};
    // The cases fit 55 degrees per unit: -0.5 gives -27.5, and 1.2 would give 66 but stops at 60.
    // The limiter has a floor of zero, so -0.5 gives 0 there. NaN and infinity both give 0, and
    // the angles are worked out even though the flags say lost.
    for (const Case& c : cases) {
        set(offsetof(FcdcPageRecord, rudder), c.position);
        set(offsetof(FcdcPageRecord, rudderTravelLimit), c.limiter);
        Drawn([&] { rudder.SetState(s, false); });
        EXPECT_DOUBLE_EQ(rudder.GetPositionAngle(), c.angle) << c.position;
        EXPECT_DOUBLE_EQ(rudder.GetLimiterAngle(), c.limiterAngle) << c.limiter;
    }
    // The picture still holds the last case of the loop, drawn with zero flags, so the amber
    // checks that follow need no new drawing.
    const draw::Point n = rudder.GetNormalCtlPoint();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fctl-rudder-lost.png"));
    EXPECT_GT(OfBig(Amber, {n.x - 45, n.y, n.x + 45, n.y + 16}).count, 50) << "NORMAL CTL";
    EXPECT_GT(OfBig(Amber, {0, n.y + 20, 800, 800}).count, 0) << "position, limiter and trim lost";
    s[offsetof(FcdcPageRecord, masterPrimOrSec1)] = 1;
    s[kRudderValid] = 1;
    Drawn([&] { rudder.SetState(s, false); });
    // The amber check stays within the NORMAL CTL strip, because the trim's valid flag is still
    // zero and trim amber elsewhere is no error here.
    EXPECT_EQ(OfBig(Amber, {n.x - 80, n.y, n.x + 80, n.y + 20}).count, 0);
    EXPECT_GT(OfBig(Green).count, 0) << "the rudder symbol";
    // The narrow body without its trim: "XX" and no trim line.
    s[offsetof(FcdcPageRecord, masterPrimOrSec1)] = 0;
    // The flag is back at zero, the value that brought up NORMAL CTL before. Its absence now can
    // come from the second argument alone, which selects the narrow body.
    Drawn([&] { rudder.SetState(s, true); });
    const draw::Point xx = rudder.GetXxPoint();
    EXPECT_GT(OfBig(Amber, {xx.x - 12, xx.y + 2, xx.x + 12, xx.y + 14}).count, 20) << "XX";
    EXPECT_EQ(OfBig(Amber, {xx.x - 30, xx.y - 20, xx.x + 30, xx.y}).count, 0) << "no trim line";
    EXPECT_EQ(OfBig(Amber, {n.x - 80, n.y, n.x + 80, n.y + 20}).count, 0) << "never NORMAL CTL";
}

TEST_F(FltCtlsItemTest, LettersBoxesAndTheOutline) {
    FltCtlsSysId id;
    At(id, 400, 400, 48, 24);
    const int cw = id.GetCharWidth();
    // A capital is green under pressure and amber without it, and a small letter is amber even
    // under pressure. An empty slot is a grey O without pressure but an amber X with it, and an
    // unknown letter gives the amber X too.
    struct Case {
        char stored;
        bool pressurised;
        const char* shown;
        draw::Colour colour;
    } cases[] = {{'Y', true, "Y", Green}, {'Y', false, "Y", Amber}, {'y', true, "Y", Amber},
                 {0, false, "O", Grey}, {0, true, "X", Amber}, {'Q', true, "X", Amber}};
    for (const Case& c : cases) {
        id.SetId(c.stored);
        Drawn([&] { id.DrawSingle(c.pressurised); });
        EXPECT_TRUE(ShowsText({400, 400}, c.shown, c.colour, DisplayFont::Main, true)) << int(c.stored) << c.pressurised;
    }
    // The two flags belong to the letters in order: false puts the amber failure box behind the
    // first, true leaves the second without one. The letter colours are independent of them, so
    // the G stays green and the small y turns amber.
    Drawn([&] { id.DrawTwo('G', 'y', false, true); });
    EXPECT_GT(OfBig(Amber, id.GetFailureBox(0)).count, 0);
    // The second letter is centred one character width to the right of the first, at 400 + cw.
    EXPECT_GT(OfBig(Amber, {400 + cw - 3, 402, 400 + cw + 4, 418}).count, 0) << "an amber Y";
    EXPECT_GT(OfBig(Green, {400 - 5, 402, 400 + 5, 418}).count, 0) << "a green G";
    const draw::Rect second = id.GetFailureBox(1);
    // The probe starts at row 425, under the 24 px high letters, since the amber Y itself would
    // otherwise count as part of a box.
    EXPECT_EQ(OfBig(Amber, {second.left, 425, second.right, second.bottom}).count, 0) << "no box behind the second";

    SdFccBox box;
    At(box, 160, 200, 120, 40);
    EXPECT_EQ(box.GetLine(2).left - box.GetLine(2).right, 12);
    // The right edge is 160 + 120 = 280, and the number stands 18 px inside it.
    EXPECT_EQ(box.GetNumberPoint().x, 280 - 18);
    EXPECT_EQ(box.GetNumberPoint().y, 208);
    EXPECT_EQ(box.GetNamePoint().y, 208);
    // With false the edges and the number turn amber, but the name stays white.
    Drawn([&] { box.DrawBoxWithText("PRIM", '1', false); });
    // The lower edge lies at y 200 + 40 = 240 and is 120 px wide, so more than 100 amber pixels
    // means nearly the full edge.
    EXPECT_GT(OfBig(Amber, {160, 239, 281, 241}).count, 100) << "amber edges";
    EXPECT_TRUE(ShowsText({262, 208}, "1", Amber, DisplayFont::Main));
    EXPECT_TRUE(ShowsText({160, 208}, "PRIM", White, DisplayFont::Main));

    SdOutLine outline;
    At(outline, 200, 400, 280, 64);
    // The item spans x 200 to 480, centre 340. The ends 270 and 410 lie 70 px either side of it, a
    // quarter of the width, and 293 and 387 lie 47 px either side, so the tail is symmetrical.
    EXPECT_EQ(outline.GetLine(1).right, 270);
    EXPECT_EQ(outline.GetLine(2).right, 410);
    EXPECT_EQ(outline.GetLine(4).right, 293);
    EXPECT_EQ(outline.GetLine(5).right, 387);
    EXPECT_EQ(outline.GetLine(4).bottom, 456);
    EXPECT_EQ(outline.GetLabelPoint().y, 448);
    Drawn([&] { outline.Draw(); });
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fctl-outline.png"));
    EXPECT_GT(OfBig(White, {325, 448, 355, 455}).count, 10) << "RUD";
}

TEST_F(FltCtlsItemTest, SpoilerRowGeometryAndStates) {
    Spoilers row;
    At(row, 40, 200, 720, 120);
    const DisplaySpoilers& r = row.GetRow();
    EXPECT_EQ(r.GetHalfCount(), 6);
    // Twelve panels share the width, 720 / 12 = 60 px each. The heights follow from 120 px: six
    // panels stepping by 12 take 72, which leaves the 48 of one panel.
    EXPECT_EQ(r.GetXStep(), 60);
    EXPECT_EQ(r.GetPanelHeight(), 48);
    EXPECT_EQ(r.GetYStep(), 12);
    EXPECT_EQ(r.GetPenWidth(), 3);
    for (int i = 0; i < 12; ++i) {
        const SpoilerPanelGeometry& g = r.GetPanel(i).GetGeometry();
        EXPECT_EQ(g.width, 42);
        // The right half is shifted 35 px further than the left. Panel 5 ends at 345 + 42 = 387
        // and panel 6 starts at 440, a gap of 53 px in the middle against 18 between neighbours.
        EXPECT_EQ(g.x, 40 + 60 * i + (i < 6 ? 5 : 40)) << i;
        // The row rises towards the middle: the left half goes from 320 up to 260, and the right
        // half goes from 260 back down to 320.
        EXPECT_EQ(g.y, i < 6 ? 320 - 12 * i : 260 + 12 * (i - 6)) << i;
        // Numbers count outwards from the middle, so index 0 is number 6, indices 5 and 6 are both
        // number 1, and index 11 is number 6 again.
        EXPECT_EQ(g.number, i < 6 ? 6 - i : i - 5);
    }
    struct Count {
        int set, count, left;
    } counts[] = {{1, 2, 1}, {30, 20, 10}, {11, 11, 5}};
    // The count is held between 2 and 20, so 1 becomes 2 and 30 becomes 20. An odd count gives its
    // extra panel to the right half: 11 splits into 5 and 6. The count is set before the row is
    // placed.
    for (const Count& c : counts) {
        Spoilers other;
        other.SetCount(c.set);
        At(other, 40, 200, 720, 120);
        EXPECT_EQ(other.GetRow().GetCount(), c.count);
        EXPECT_EQ(other.GetRow().GetHalfCount(), c.left);
    }
    // States 0 and 1 are checked for green, 2 and 3 for amber. The values -1 and 7 are no known
    // state and must give the amber X, not a plausible position.
    int states[12] = {0, 1, 2, 3, -1, 7, 1, 1, 1, 1, 1, 1};
    Drawn([&] { row.DrawPanels(states); });
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-spoiler-row.png"));
    auto panel = [&r](int i) {
        const SpoilerPanelGeometry& g = r.GetPanel(i).GetGeometry();
        return draw::Rect{g.x, g.y - 80, g.x + g.width, g.y + 2};
    };
    EXPECT_GT(OfBig(Green, panel(0)).count, 0);
    EXPECT_GT(OfBig(Green, panel(1)).count, 0);
    EXPECT_GT(OfBig(Amber, panel(2)).count, 0);
    const SpoilerPanel& fourth = r.GetPanel(3);
    // Index 3 is spoiler number 6 - 3 = 3, centred at half the panel width, 42 / 2 = 21.
    EXPECT_TRUE(ShowsText({fourth.GetGeometry().x + 21, fourth.GetNumberY()}, "3", Amber, DisplayFont::Main, true));
    EXPECT_GT(OfBig(Amber, {fourth.GetGeometry().x + 2, fourth.GetBaseLineY() - 1, fourth.GetGeometry().x + 40,
                            fourth.GetBaseLineY() + 2})
                  .count,
              30);
    for (int i : {4, 5})
        EXPECT_TRUE(ShowsText({r.GetPanel(i).GetGeometry().x, r.GetPanel(i).GetCrossY()}, "X", Amber, DisplayFont::Main))
            << i;
}

// Draws the whole page from a record the test fills by hand. A test starts from Healthy(), changes
// single fields through S() and paints again with Draw().
struct FltCtlsPageTest : SdPageFixture {
    FltCtlsPageTest() { Place(); }
    DisplayFltCtls& Page() { return unit.GetFltCtlsPage(); }
    // Offsets count from the start of the F/CTL section. Adding kSection here lets the tests pass
    // the field constants as they are.
    template <class T>
    void S(std::size_t at, const T& v) { Area(kSection + at, v); }
    void Draw(std::int32_t code) {
        // Without the clearing, pixels of an earlier drawing in the same test would still be
        // counted.
        big.Fill(0);
        Paint(code);
    }
    // Sets up a section with valid surfaces, computers, rudder and trim, so that amber in a
    // checked area comes from the field a test has changed.
    void Healthy() {
        for (int n = 0; n < FcdcPageRecord::kIndicationCount; ++n) {
            SurfaceIndication s{};
            s.letters[0] = 'G';
            s.letters[1] = 'B';
            s.jack1Active = s.jack2Active = 1;
            s.status = 1;
            S(Surface(n), s);
        }
        // The type is spelled out because a bare 1 would be deduced as int, four bytes wide, for a
        // field of one byte.
        for (std::size_t i = 0; i < 5; ++i) S<std::uint8_t>(kComputers + i, 1);
        S<std::uint8_t>(offsetof(FcdcPageRecord, masterPrimOrSec1), 1);
        S<std::uint8_t>(kRudderValid, 1);
        S<std::uint8_t>(kTrimValid, 1);
        for (std::size_t i = 0; i < 3; ++i) S<char>(kSpoilerLetters + i, "GBY"[i]);
        for (std::size_t i = 0; i < 3; ++i) S<char>(kRudderLetters + i, "GBY"[i]);
        S<char>(kTrimLetters, 'B');
        S<char>(kTrimLetters + 1, 'Y');
        S<std::int32_t>(kTrimStatus, 1);
        for (std::size_t i = 0; i < 12; ++i) S<std::uint8_t>(kSpoilers + i, 2);
    }
    draw::Rect PanelRect(bool symmetric, int i) {
        const SpoilerPanelGeometry& g = Page().GetSpoilers(symmetric).GetRow().GetPanel(i).GetGeometry();
        return draw::Rect{g.x, g.y - g.height - 30, g.x + g.width, g.y + 2};
    }
};

TEST_F(FltCtlsPageTest, WideSpoilerCodesAndPitchTrim) {
    Healthy();
    // Codes 1 and 2 are normal positions in green, while 3, 4 and 0 bring up amber. Panel 5 keeps
    // the 2 from Healthy() and shows that amber does not spread to a neighbour.
    const std::uint8_t codes[5] = {1, 2, 3, 4, 0};
    for (std::size_t i = 0; i < 5; ++i) S<std::uint8_t>(kSpoilers + i, codes[i]);
    S<float>(kTrim, 2.4f);
    Draw(sdpage::kFltCtls);
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fctl-codes.png"));
    EXPECT_GT(OfBig(Green, PanelRect(false, 0)).count, 0);
    EXPECT_EQ(OfBig(Amber, PanelRect(false, 0)).count, 0);
    EXPECT_GT(OfBig(Green, PanelRect(false, 1)).count, 0);
    EXPECT_GT(OfBig(Amber, PanelRect(false, 2)).count, 0);
    EXPECT_GT(OfBig(Amber, PanelRect(false, 3)).count, 0);
    EXPECT_GT(OfBig(Amber, PanelRect(false, 4)).count, 0);
    EXPECT_EQ(OfBig(Amber, PanelRect(false, 5)).count, 0);
    EXPECT_TRUE(ShowsText(Page().GetTrimDirectionPoint(), "^DN", Green, DisplayFont::Small) ||
                OfBig(Green, {Page().GetTrimDirectionPoint().x - 4, Page().GetTrimDirectionPoint().y,
                              Page().GetTrimDirectionPoint().x + 40, Page().GetTrimDirectionPoint().y + 14})
                        .count > 0);
    const draw::Point v = Page().GetTrimValuePoint();
    EXPECT_GT(OfBig(Green, {v.x, v.y, v.x + 50, v.y + 24}).count, 0) << "the green 2.4";
    EXPECT_EQ(OfBig(Amber, {v.x, v.y, v.x + 50, v.y + 24}).count, 0);
    EXPECT_EQ(OfBig(Amber, Page().GetRudder().GetRect()).count, 0);
    for (int i : {DisplayFltCtls::kSpoilerLetterItem, DisplayFltCtls::kTrimLetterItem, DisplayFltCtls::kRudderLetterItem,
                  DisplayFltCtls::kLeftOuterAileron, DisplayFltCtls::kRightElevator}) {
        const draw::Rect r = Page().GetLetters(i).GetRect();
        EXPECT_GT(OfBig(Green, {r.left - 10, r.top, r.left + 40, r.bottom + 4}).count, 0) << i;
        EXPECT_EQ(OfBig(Amber, {r.left - 10, r.top, r.left + 40, r.bottom + 4}).count, 0) << i;
    }
    // The value is still a good 2.4 here, so the status alone must turn it into XX. The next step
    // does the reverse: a good status with a value that is no number.
    S<std::int32_t>(kTrimStatus, 2);
    Draw(sdpage::kFltCtls);
    EXPECT_TRUE(ShowsText(v, "XX", Amber, DisplayFont::Main));
    S<float>(kTrim, NAN);
    S<std::int32_t>(kTrimStatus, 1);
    Draw(sdpage::kFltCtls);
    EXPECT_TRUE(ShowsText(v, "XX", Amber, DisplayFont::Main)) << "no number: no value";
}

TEST_F(FltCtlsPageTest, NarrowSpoilerPairsAndTheZeroSection) {
    Healthy();
    // The narrow row reads two bytes for a panel: bytes 0 and 1 belong to panel 0, bytes 18 and 19
    // to panel 9. With ten panels, index 9 is number 5 on the right.
    S<std::uint8_t>(kSpoilers, 1);
    S<std::uint8_t>(kSpoilers + 1, 1);
    S<std::uint8_t>(kSpoilers + 18, 0);
    S<std::uint8_t>(kSpoilers + 19, 0);
    Draw(sdpage::kNarrowFltCtls);
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fctl-narrow.png"));
    const SpoilerPanel& first = Page().GetSpoilers(true).GetRow().GetPanel(0);
    // The probe is a narrow column in the middle of the panel, kept inside its top and base line,
    // so a green base line cannot pass for the arrow.
    EXPECT_GT(OfBig(Green, {first.GetGeometry().x + first.GetGeometry().width / 2 - 1, first.GetTop() + 1,
                            first.GetGeometry().x + first.GetGeometry().width / 2 + 2, first.GetBaseLineY() - 2})
                  .count,
              0)
        << "the green arrow";
    const SpoilerPanel& tenth = Page().GetSpoilers(true).GetRow().GetPanel(9);
    EXPECT_TRUE(ShowsText({tenth.GetGeometry().x + tenth.GetGeometry().width / 2, tenth.GetNumberY()}, "5", Amber,
                          DisplayFont::Main, true));

    // Nothing copied yet: every letter, index, box and the normal control amber.
    record = SdDuRecord{};
    Draw(sdpage::kFltCtls);
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fctl-zero.png"));
    for (int i : {DisplayFltCtls::kLeftOuterAileron, DisplayFltCtls::kSpoilerLetterItem, DisplayFltCtls::kRudderLetterItem}) {
        const draw::Rect r = Page().GetLetters(i).GetRect();
        EXPECT_GT(OfBig(Amber, {r.left - 10, r.top, r.left + 10, r.bottom}).count, 0) << i;
        EXPECT_EQ(OfBig(Green, {r.left - 10, r.top, r.left + 40, r.bottom}).count, 0) << i;
    }
    for (int i = 0; i < DisplayFltCtls::kScales; ++i) {
        const draw::Rect r = Page().GetScale(i).GetRect();
        EXPECT_GT(OfBig(Amber, {r.left - 30, r.top, r.right + 30, r.bottom}).count, 0) << i;
        EXPECT_EQ(OfBig(Green, {r.left - 30, r.top, r.right + 30, r.bottom}).count, 0) << i;
    }
    const draw::Rect box = Page().GetBox(DisplayFltCtls::kPrim1).GetRect();
    EXPECT_GT(OfBig(Amber, {box.left, box.bottom - 1, box.right, box.bottom + 2}).count, 0);
    EXPECT_TRUE(ShowsText(Page().GetRudder().GetNormalCtlPoint(), "NORMAL CTL", Amber, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText(Page().GetTrimValuePoint(), "XX", Amber, DisplayFont::Main));
}

struct FltCtlsBuilderTest : SdRig {
    SdPageData Record() { return Sd(); }
};

TEST_F(FltCtlsBuilderTest, WideBodyCopiesWhileAConcentratorIsValidAndMarksTheKeptCopyLost) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 9);
    Phase(1);
    FcdcPageRecord area{};
    // The surfaces start with the valid status 1, so a 2 read back later can only have been
    // written by the builder.
    for (int n = 0; n < FcdcPageRecord::kIndicationCount; ++n) area.surfaces[n].status = 1;
    area.thsStatus = 1;
    area.thsAngle = 2.4f;
    area.anyPressure = area.trimMotorAvailable = area.travelLimitValid = area.thsByPrim = 1;
    area.masterPrimOrSec1 = 1;
    std::memset(area.elevatorsValid, 1, 4);
    Set(FcdcPageRecord::kOffset, area);
    // One operative flag is enough to have the area copied, and clearing this same byte further
    // down stops the copying.
    Bytes()[fcdc_fields::kFcdc1Operative + 1] = 1;
    Step();
    Press(DmcSd::kFltCtlsPage);
    Step(DmcSd::kKeyDelay + 2);
    ASSERT_EQ(Code(), sdpage::kFltCtls);
    SdPageData r = Sd();
    EXPECT_EQ(sdpage::Get<float>(r, kSection + kTrim), 2.4f);
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, kSection + kTrimValid), 1);

    Bytes()[fcdc_fields::kFcdc1Operative + 1] = 0;
    // The source changes in the same step in which the flag drops. If the builder still copied,
    // the page would show -1.0 in place of 2.4.
    area.thsAngle = -1.0f;
    Set(FcdcPageRecord::kOffset, area);
    Step(2);
    r = Sd();
    EXPECT_EQ(sdpage::Get<float>(r, kSection + kTrim), 2.4f) << "the last copy stays";
    // Losing the concentrator keeps the numbers but withdraws their validity: bytes 213 to 219 and
    // 221 go to 0, and the six status words from 68 to 148, 16 bytes apart, go to 2.
    for (std::size_t at = 213; at <= 219; ++at) EXPECT_EQ(sdpage::Get<std::uint8_t>(r, at), 0) << at;
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, 221), 0);
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, 220), 1) << "the normal-control flag is kept";
    for (std::size_t at = 68; at <= 148; at += 16) EXPECT_EQ(sdpage::Get<std::int32_t>(r, at), 2) << at;
}

TEST_F(FltCtlsBuilderTest, NarrowBodyMarksItsSurfacesLostWithoutAConcentrator) {
    FcdcPageRecord area{};
    for (int n = 0; n < FcdcPageRecord::kIndicationCount; ++n) area.surfaces[n].status = 1;
    area.rudderStatus = 1;
    Set(kNarrowArea, area);
    Bytes()[kNarrowConcentratorValid] = 1;
    NarrowPage(12);  // F/CTL
    ASSERT_EQ(Code(), sdpage::kNarrowFltCtls);
    EXPECT_EQ(sdpage::Get<std::int32_t>(Sd(), 68), 1);
    Bytes()[kNarrowConcentratorValid] = 0;
    Step(2);
    const SdPageData r = Sd();
    // Not all words are marked: those at 116 and 148 keep the copied 1, while the others listed go
    // to 2. The wide body marks both of these as well.
    struct Case {
        std::size_t at;
        std::int32_t status;
    } cases[] = {{68, 2}, {84, 2}, {100, 2}, {116, 1}, {132, 2}, {148, 1}, {180, 2}};
    for (const Case& c : cases) EXPECT_EQ(sdpage::Get<std::int32_t>(r, c.at), c.status) << c.at;
}
}  // namespace
