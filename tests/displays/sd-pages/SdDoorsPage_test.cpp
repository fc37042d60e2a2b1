// The DOOR/OXY page: the oxygen readout's states, the builders on the DMCs'
// real block (the door table, the oxygen levels and their flag, the ground
// box), the page's vertical speed and door symbols at scale 1 from the
// record, and the picture of the doors and oxygen models parked.
#include <cmath>
#include <cstring>

#include "../../systems/electrical/UtilityRig.h"
#include "COxygen.h"
#include "DisplayDoors.h"
#include "DmcInputs.h"
#include "Doors.h"
#include "DoorsArea.h"
#include "FuelAirInputs.h"
#include "OxygenOut.h"
#include "SdDoorsFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"
#include "UndercarriageOut.h"

using namespace DisplayColour;
namespace dr = sdpage::doors;

namespace {
// Fixture for painting the DOOR/OXY page from a record that the test writes itself: Area stores a
// value at its place in the record, Paint draws the page, and the checks then look at the pixels
// in big. The constructor stores a valid oxygen entry, so tests about doors or vertical speed
// start with a defined readout.
struct DoorsPageTest : SdPageFixture {
    DisplayDoors* page = nullptr;
    DoorsPageTest() {
        Place();
        page = &unit.GetDoorsPage();
        Area<OxygenData>(dr::kOxygen, OxygenData{13789514.0f, 1});
    }
    // Takes the box from the value's anchor instead of its own rectangle: an anchor at (100, 50)
    // gives 96 to 170 across and 48 to 74 down. The same box serves the oxygen value and the
    // vertical speed.
    draw::Rect Around(DisplaySdValue& v) {
        const draw::Point a = v.GetAnchor();
        return draw::Rect{a.x - 4, a.y - 2, a.x + 70, a.y + 24};
    }
    bool TextAt(const draw::Point& p, const char* text, draw::Colour c, int font) {
        return ShowsText(p, text, c, font);
    }
};

TEST_F(DoorsPageTest, TheOxygenReadoutByItsState) {
    DisplayOxygen& o = page->GetOxygen();
    // States 1 and 5 look alike here, state 4 turns the caption amber, state 3 adds the warning,
    // and states 2 and 0 keep the caption and unit but drop the value.
    struct Case {
        std::int32_t state;
        bool value;
        draw::Colour caption;
        bool warning;
    } cases[] = {{1, true, White, false}, {3, true, White, true}, {4, true, Amber, false},
                 {5, true, White, false}, {2, false, White, false}, {0, false, White, false}};
    for (const Case& c : cases) {
        Area<OxygenData>(dr::kOxygen, OxygenData{13789514.0f, c.state});
        Paint(sdpage::kDoors);
        EXPECT_TRUE(TextAt(o.GetCaption().GetAnchor(), "CKPT OXY", c.caption, DisplayFont::Main)) << c.state;
        if (c.value) {
            // The stored 13789514 Pa divided by 6894.757 gives 2000 psi, the number the page's own
            // value field is asked to draw for the comparison.
            EXPECT_TRUE(Shows(Around(o.GetValue()), [&] { o.GetValue().DrawAmber(2000.0f, 1, false); })) << c.state;
        } else {
            // NotOf with colour 0 counts the pixels that differ from the background, so a count of
            // 0 means nothing was drawn there.
            EXPECT_EQ(probe::NotOf(big, 0, Around(o.GetValue())).count, 0) << "no value " << c.state;
        }
        // A warning whose rectangle has no positive right edge is looked for in an empty
        // rectangle. Otherwise the search covers 150 by 22 pixels from its anchor.
        EXPECT_EQ(OfBig(Amber, o.GetWarning().GetRect().right > 0
                                   ? draw::Rect{o.GetWarning().GetAnchor().x, o.GetWarning().GetAnchor().y,
                                                o.GetWarning().GetAnchor().x + 150, o.GetWarning().GetAnchor().y + 22}
                                   : draw::Rect{})
                          .count > 0,
                  c.warning)
            << c.state;
        EXPECT_TRUE(TextAt(o.GetUnit().GetAnchor(), "PSI", Cyan, DisplayFont::Small)) << c.state;
    }
}

TEST_F(DoorsPageTest, VerticalSpeedColoursAndTheGroundHidesIt) {
    // The size of the rate sets the colour, whatever its sign: -4.0 is green, while -6.0 and 5.1
    // are amber. The fourth row repeats 5.1 with the ground byte set, so the ground alone accounts
    // for the blank.
    struct Case {
        double rate;
        std::uint8_t ground;
        draw::Colour colour;  // 0: nothing
    } cases[] = {{-6.0, 0, Amber}, {-4.0, 0, Green}, {5.1, 0, Amber}, {5.1, 1, 0}, {NAN, 0, 0}};
    for (const Case& c : cases) {
        Area<double>(dr::kVerticalSpeed, c.rate);
        Area<std::uint8_t>(dr::kOnGround, c.ground);
        Paint(sdpage::kDoors);
        const draw::Rect r = Around(page->GetVerticalSpeed());
        if (c.colour)
            EXPECT_GT(OfBig(c.colour, r).count, 0) << c.rate;
        else
            EXPECT_EQ(probe::NotOf(big, 0, r).count, 0) << c.rate;
        const draw::Rect caption = page->GetVsCaption().GetRect();
        // The caption depends on the ground byte and not on the rate: with NAN in the air the
        // number is blank but the caption stays.
        EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{caption.left, caption.top, caption.right, caption.top + 20}).count > 0,
                  !c.ground)
            << c.rate;
    }
}

TEST_F(DoorsPageTest, OpenAndArmedDoors) {
    // kOpen and kSlide each start a run of one byte per door, indexed by door number. Door 10 gets
    // a slide byte on purpose, to show that the page ignores it for a cargo door.
    Area<std::uint8_t>(dr::kOpen + 6, 1);
    Area<std::uint8_t>(dr::kSlide + 0, 1);
    Area<std::uint8_t>(dr::kSlide + 10, 1);
    Paint(sdpage::kDoors);
    big.SavePng(testsupport::PictureDir() + "/sd-door-oxy-record.png");
    DisplayDoors::Door& cargo = page->GetDoor(6);
    // More than half of the symbol must be amber, which an amber outline alone would not reach; a
    // 10 by 20 symbol needs over 100 pixels.
    EXPECT_GT(OfBig(Amber, cargo.rect).count, (cargo.rect.right - cargo.rect.left) * (cargo.rect.bottom - cargo.rect.top) / 2)
        << "filled amber";
    EXPECT_TRUE(TextAt(cargo.label, "- - - -  CARGO", Amber, DisplayFont::Small));
    EXPECT_TRUE(TextAt(page->GetDoor(0).slide, "SLIDE", White, DisplayFont::Small));
    // An armed slide leaves the door symbol green; the open byte is what turns it amber.
    EXPECT_GT(OfBig(Green, page->GetDoor(0).rect).count, 0);
    EXPECT_EQ(OfBig(White, draw::Rect{page->GetDoor(10).slide.x + 16, page->GetDoor(10).slide.y,
                                       page->GetDoor(10).slide.x + 60, page->GetDoor(10).slide.y + 20})
                  .count,
              0)
        << "a cargo door has no SLIDE";
    // The first argument picks the side of the dashes: false puts them after the name, true before
    // it.
    EXPECT_STREQ(DisplayDoors::OpenText(false, false), "CABIN - - - -");
    EXPECT_STREQ(DisplayDoors::OpenText(true, false), "- - - -  CABIN");
}

// Runs the DMCs themselves instead of writing the record. SetUp presses the DOOR page key and
// steps past the key delay, so a test starts with the page called up and can change the block,
// step, and read the result through Sd().
struct DoorsBuilderTest : SdRig {
    void SetUp() override {
        SdRig::SetUp();
        Phase(1);
        Step();
        Press(DmcSd::kDoorsPage);
        Step(DmcSd::kKeyDelay + 2);
    }
    // Writes the four pressure levels the builder compares with. The first three split the range
    // into states; the fourth belongs to the box drawn on the ground.
    void Levels(double t1, double t2, double t3, double t4) {
        Set<double>(OxygenArea::kOffset + offsetof(OxygenArea, green), t1);
        Set<double>(OxygenArea::kOffset + offsetof(OxygenArea, amber), t2);
        Set<double>(OxygenArea::kOffset + offsetof(OxygenArea, critical), t3);
        Set<double>(OxygenArea::kOffset + offsetof(OxygenArea, underline), t4);
    }
};

TEST_F(DoorsBuilderTest, OxygenStatesAtTheLevelsTheFlagAndTheBox) {
    ASSERT_EQ(Code(), sdpage::kDoors);
    Levels(9.0e6, 6.0e6, 3.0e6, 2.0e6);
    // With levels 9, 6 and 3 million, a pressure equal to the green level still counts as above it
    // (state 1), while one equal to the amber or critical level falls into the lower band (5 and
    // 3). The flag turns 9.5e6 into state 4 but leaves 6.0e6 at state 5, so the low pressure wins.
    // NAN ends in the lowest band.
    struct Case {
        double p;
        std::uint8_t flag;
        std::int32_t state;
    } cases[] = {{9.0e6, 0, 1}, {7.0e6, 0, 8}, {6.0e6, 0, 5}, {3.0e6, 0, 3}, {9.5e6, 1, 4}, {6.0e6, 1, 5}, {NAN, 0, 3}};
    for (const Case& c : cases) {
        Set<double>(OxygenArea::kOffset, c.p);
        Bytes()[97370] = c.flag;
        Step(2);
        EXPECT_EQ(sdpage::Get<OxygenData>(Sd(), dr::kOxygen).state, c.state) << c.p << " " << int(c.flag);
    }
    // The box needs the ground and a pressure strictly below the underline level of 2.0e6: 1.0e6
    // is boxed, 2.0e6 is not, and 1.0e6 in the air is not.
    struct Box {
        double p;
        bool ground;
        std::uint8_t boxed;
    } boxes[] = {{1.0e6, true, 1}, {2.0e6, true, 0}, {1.0e6, false, 0}};
    for (const Box& b : boxes) {
        Set<double>(OxygenArea::kOffset, b.p);
        SdPageData r;
        // Called directly, because the last argument then sets ground or air for each row without
        // moving the aircraft's state in the block.
        ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kDoorsPage, sdpage::kDoors, r, b.ground));
        EXPECT_EQ(sdpage::Bytes(r)[dr::kBoxed], b.boxed) << b.p << " " << b.ground;
        EXPECT_EQ(sdpage::Bytes(r)[dr::kOnGround], b.ground ? 1 : 0);
    }
    EndCallUp();
    // The block keeps two bytes per door, open at 2 * i and slide at 2 * i + 1, while the page
    // record keeps two separate runs. Door 6 open and door 0 armed show that the builder sorts
    // them apart.
    for (int i = 0; i < 12; ++i) Bytes()[DoorsArea::kOffset + 2 * i] = static_cast<unsigned char>(i == 6);
    Bytes()[DoorsArea::kOffset + 1] = 1;
    Step(2);
    EXPECT_EQ(sdpage::Bytes(Sd())[dr::kOpen + 6], 1);
    EXPECT_EQ(sdpage::Bytes(Sd())[dr::kSlide + 0], 1);
    // Door 0's slide byte must not end up in its open byte.
    EXPECT_EQ(sdpage::Bytes(Sd())[dr::kOpen + 0], 0);
}

// The doors model parked 45 s with the engines stopped, and the oxygen model;
// the page built for the ground, as the DMCs build it for a parked aircraft.
struct DoorsModelPicture : UtilityRig {
    DoorsModelPicture() : UtilityRig("sddoors") {}
    // The drawing fixture is used here as a plain local object. GoogleTest's Test class leaves
    // TestBody pure virtual, so the empty override is needed before one can be created.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
    void SetUp() override {
        UtilityRig::SetUp();
        for (std::size_t b : {undercarriage_fields::kOnGroundSaved, undercarriage_fields::kOnGround, std::size_t{49110}}) Bytes()[b] = 1;
        Set<double>(47992, 150.0);  // blue hydraulic pressure
        doors_ = std::make_unique<Doors>(block_);
        oxygen_ = std::make_unique<COxygen>(block_);
        oxygen_->Initialise();
        oxygen_->SetAircraftFit(8);
        Bytes()[fuelair_inputs::BusPowered(fuelair_inputs::kDc2)] = 1;
    }
    void TearDown() override {
        // Both models were built on the rig's block, so they are released before the rig's own
        // teardown runs.
        doors_.reset();
        oxygen_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override {
        doors_->Iterate(kGroupStep);
        oxygen_->Iterate(kGroupStep);
    }
    std::unique_ptr<Doors> doors_;
    std::unique_ptr<COxygen> oxygen_;
};

TEST_F(DoorsModelPicture, ParkedDoorsOpenInTheirSequence) {
    // The doors start closed and run 5 s with the park brake byte not yet set by this test; the 45
    // s that count for the sequence follow once it is set.
    doors_->CloseAll();
    Run(5.0);
    Bytes()[97744] = 1;  // park brake
    Run(45.0);
    SdPageData record;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kDoorsPage, sdpage::kDoors, record, true));
    Unit f;
    f.Place();
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kDoors);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-door-oxy.png"));
    DisplayDoors& page = f.unit.GetDoorsPage();
    const DoorsArea& doors = *GenericBlock::AreaAt<DoorsArea>(block_);
    // The model's own state is checked before the pixels, so a failure shows whether the sequence
    // or the drawing changed. After 45 s door 0 is open and door 3 still closed, which gives the
    // picture one door of each colour.
    EXPECT_EQ(doors.door[0].open, 1);
    EXPECT_EQ(doors.door[3].open, 0);
    EXPECT_GT(f.OfBig(Amber, page.GetDoor(0).rect).count, 0) << "door 0 open";
    EXPECT_GT(f.OfBig(Green, page.GetDoor(3).rect).count, 0) << "door 3 closed";
    DisplayOxygen& o = page.GetOxygen();
    EXPECT_TRUE(f.ShowsText(o.GetCaption().GetAnchor(), "CKPT OXY", White, DisplayFont::Main));
    // The same box as DoorsPageTest::Around, written out because this test derives from the model
    // rig and not from that fixture.
    const draw::Point a = o.GetValue().GetAnchor();
    EXPECT_GT(f.OfBig(Green, draw::Rect{a.x - 4, a.y - 2, a.x + 70, a.y + 24}).count, 0) << "oxygen value";
    // On the ground the page shows no vertical speed.
    const draw::Rect caption = page.GetVsCaption().GetRect();
    EXPECT_EQ(probe::NotOf(f.big, 0, draw::Rect{caption.left, caption.top, caption.right, caption.top + 20}).count, 0);
    const draw::Point vs = page.GetVerticalSpeed().GetAnchor();
    EXPECT_EQ(probe::NotOf(f.big, 0, draw::Rect{vs.x - 4, vs.y - 2, vs.x + 70, vs.y + 24}).count, 0);
}
}  // namespace
