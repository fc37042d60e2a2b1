// The upper E/WD in five situations, written under pictures/ for a person to
// look at: idle on the ground, take-off thrust, an EGT overlimit, an engine
// fire procedure and the take-off memo. Each picture is the second frame,
// with both flashers clear, and its key marks are checked by pixel.
#include "EwdFixture.h"

using namespace DisplayColour;

namespace {
// Each test starts from the idle record with both flashers at 0, overwrites the fields of its own
// situation, draws, saves and then probes pixels. The constructor sets the flashers after the
// record, and a test that calls no record builder works on the idle one.
struct PictureFixture : EwdFixture {
    PictureFixture() {
        IdleRecord();
        SetSlowFlasher(0);
        SetFastFlasher(0);
    }
    // Built on the idle record, so any field not named here keeps its idle value. SetBoth gives
    // both engines the same value and status; the tests then change one engine where the two have
    // to differ.
    void TakeOffRecord() {
        IdleRecord();
        SetBoth(20, 1.570f, 1);
        SetBoth(108, 86.0f, 1);
        SetBoth(60, 95.0f, 1);
        SetBoth(76, 700.0f, 1);
        SetBoth(92, 7000.0f, 1);
        SetLimitText("TOGA");
        Set<float>(244, 1.570f);
        Set<std::uint8_t>(312, 16);
        Set<float>(264, 8.0f);
        Set<float>(268, 16.0f);
        Set<std::uint8_t>(331, 0);
    }
    // One pixel of the colour near the point on the ray is enough, so the check fixes the needle's
    // angle and not its thickness.
    bool NeedleAt(draw::Colour c, int cx, int cy, int radius, double degrees) const {
        return ColourNear(c, cx, cy, radius, degrees, 1) > 0;
    }
    int RowColour(int side, int row, draw::Colour c) {
        return Of(c, ewd.GetLineDisplay().GetLine(side * 8 + row).GetBounds()).count;
    }
};
}  // namespace

TEST_F(PictureFixture, IdleOnTheGround) {
    DrawTwice();
    Save("ewd-idle.png");
    for (int cx : {111, 259}) {
        // The scale loses 2.2778 degrees per percent from -65 at 20 %: 24 % gives -74.1, and the
        // fraction is dropped.
        EXPECT_TRUE(NeedleAt(Green, cx, 185, 30, -74)) << cx;  // N1 24 %
        EXPECT_TRUE(NeedleAt(Green, cx, 55, 32, -90)) << cx;   // EPR 1.000
        EXPECT_TRUE(NeedleAt(Green, cx, 133, 35, -156)) << cx;  // EGT 440
    }
    EXPECT_GT(Of(Green, draw::Rect{165, 14, 206, 32}).count, 20);  // "IDLE"
    EXPECT_EQ(picture.GetPixel(100, 259), White);
    EXPECT_EQ(picture.GetPixel(240, 320), White);
    EXPECT_GT(Of(Cyan, draw::Rect{320, 10, 370, 30}).count, 10);   // "CLB"
    EXPECT_GT(Of(Green, draw::Rect{320, 30, 370, 45}).count, 10);  // 1.350
}

TEST_F(PictureFixture, TakeOffThrust) {
    TakeOffRecord();
    DrawTwice();
    Save("ewd-takeoff.png");
    // 86 % gives -65 - 66 * 2.2778 = -215.3, which is 144.7 after adding a full turn, cut to 144.
    for (int cx : {111, 259}) EXPECT_TRUE(NeedleAt(Green, cx, 185, 30, 144)) << cx;
    FlapSlatDisplay& fs = ewd.GetEngineDisplay().GetFlapSlat();
    const draw::Point text = fs.GetConfigAnchor();
    EXPECT_GT(Of(Green, draw::Rect{text.x, text.y, text.x + 30, text.y + 14}).count, 10);  // "1+F"
    // Flap 8 and slat 16 both map to 40 in the travel tables, so both pointers are looked for at
    // travel 40.
    for (const draw::Point& p : {fs.SlatPoint(40), fs.FlapPoint(40)})
        EXPECT_FALSE(Of(Green, draw::Rect{p.x - 3, p.y - 3, p.x + 4, p.y + 4}).Empty()) << p.x;
    EXPECT_TRUE(Of(Cyan, draw::Rect{177, 214, 370, 259}).Empty());
    EXPECT_TRUE(Of(Amber, draw::Rect{177, 214, 370, 259}).Empty());
}

TEST_F(PictureFixture, EgtOverLimitOnEngineOne) {
    TakeOffRecord();
    // Engine one alone goes to 950; engine two keeps 700 from the take-off record and shows that
    // the red stays on its own dial.
    SetValue(76, 0, 950.0f, 1);
    DrawTwice();
    Save("ewd-egt-overlimit.png");
    // The wide-body scale turns 0.15 degrees per degree of EGT: -90 - 950 * 0.15 = -232.5, the
    // same ray as 127.5.
    EXPECT_TRUE(NeedleAt(Red, 111, 133, 31, 127.5));
    EXPECT_FALSE(NeedleAt(Green, 111, 133, 31, 127.5));
    const draw::Point readout = ewd.GetEngineDisplay().GetEgtDialB(0).GetValueAnchor();
    EXPECT_GT(Of(Red, draw::Rect{readout.x - 18, readout.y, readout.x + 18, readout.y + 14}).count, 10);  // "950"
    EXPECT_TRUE(NeedleAt(Green, 259, 133, 31, EgtDial::WideEgtToAngle(700)));
    // 148 is the distance between the two dial centres, 259 - 111, so this is the same box on
    // engine two.
    EXPECT_TRUE(Of(Red, draw::Rect{readout.x + 148 - 18, readout.y, readout.x + 148 + 18, readout.y + 14}).Empty());
}

TEST_F(PictureFixture, EngineFireProcedure) {
    // The first number after the text is the colour code, as the checks below show: 1 red, 3 cyan,
    // 5 white.
    SetLine(warnings, 0, "ENG_1 FIRE", 1, 2);
    SetLine(warnings, 1, "THR LEVER 1...IDLE", 3, 1);
    SetLine(warnings, 2, "ENG MASTER 1...OFF", 3, 1);
    SetLine(warnings, 3, "AGENT 1 AFT 8S... DSCH", 3, 1);
    SetLine(warnings, 4, "ATC...NOTIFY", 3, 1);
    SetLine(warnings, 5, "IF FIRE AFTER 30S:", 5);
    SetLine(memos, 0, "LAND ASAP", 1);
    DrawTwice();
    Save("ewd-warning.png");
    EXPECT_GT(RowColour(0, 0, Red), 30);
    for (int row = 1; row <= 4; ++row) EXPECT_GT(RowColour(0, row, Cyan), 30) << row;
    EXPECT_GT(RowColour(0, 5, White), 30);
    EXPECT_GT(RowColour(1, 0, Red), 30);
    // The count is per side: the six warnings are counted, the memo on side 1 is not.
    EXPECT_EQ(ewd.GetLineDisplay().GetDrawnCount(0), 6);
}

TEST_F(PictureFixture, TakeOffMemo) {
    SetLine(warnings, 0, "T.O : SIGNS ON", 4, 2);
    SetLine(warnings, 1, "      SPLRS ... ARM", 4);
    SetLine(warnings, 2, "      FLAPS TO", 4);
    SetLine(warnings, 3, "      CABIN READY", 4);
    SetLine(warnings, 4, "      AUTO BRK MAX", 4);
    SetLine(warnings, 5, "      T.O.CONFIG...TEST", 4);
    SetLine(memos, 0, "PARK BRK", 4);
    SetLine(memos, 1, "TAKE OFF INHIBIT", 6);
    DrawTwice();
    Save("ewd-memos.png");
    // Row 1 is checked for green here and for cyan below, because a dotted memo in colour 4 is
    // drawn in two colours.
    for (int row = 0; row < 6; ++row) EXPECT_GT(RowColour(0, row, Green), 20) << row;
    EXPECT_GT(RowColour(0, 1, Cyan), 10);  // the right part and dots of a dotted memo
    EXPECT_GT(RowColour(1, 0, Green), 20);
    EXPECT_GT(RowColour(1, 1, Magenta), 20);
}
