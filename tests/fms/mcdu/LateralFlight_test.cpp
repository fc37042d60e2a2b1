// A scripted flight on the captain's MCDU through the lateral pages: DIR TO
// BPK from an empty plan, two airways with the TO from the intercept file,
// INSERT, a computed hold and a pending offset. Each step's screen is saved
// as build/pictures/mcdu-<step>.txt and checked cell by cell where it matters.
#include <cstring>

#include "FlightPlanRig.h"

namespace {
using fplantest::FlightPlanRig;

class LateralFlight : public FlightPlanRig {};

TEST_F(LateralFlight, DirToAirwaysHoldAndOffsetOnTheCaptainsScreen) {
    ASSERT_TRUE(Plan().IsFlightPlanEmpty());
    DirectTo("BPK");
    SaveScreen("fpln-dir");
    ASSERT_EQ(PageId(), 26);
    EXPECT_NE(Title().find("FROM"), std::string::npos) << Title();
    EXPECT_EQ(Data(0).substr(0, 4), "PPOS");
    EXPECT_EQ(Data(1).substr(0, 3), "BPK");
    EXPECT_EQ(DataColours(1).substr(0, 3), "www");

    Key(2);  // BPK's lateral revision
    ASSERT_EQ(PageId(), 35);
    Key(11);  // AIRWAYS
    ASSERT_EQ(PageId(), 43);
    Key(1, "M185");
    Key(2, "UL620");
    Key(8, "REDFA");
    SaveScreen("airways");
    EXPECT_EQ(Title().substr(4, 12), "AIRWAYS FROM");
    EXPECT_EQ(Title().substr(18, 3), "BPK");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(18, 3), "ggg");
    EXPECT_EQ(Data(0).substr(0, 4), "M185");
    EXPECT_EQ(DataColours(0).substr(0, 4), "gggg");
    EXPECT_EQ(Data(1).substr(0, 5), "UL620");
    EXPECT_EQ(DataColours(1).substr(0, 5), "ggggg");
    EXPECT_EQ(Data(0).substr(17, 3), "CLN") << "the intercept file joins M185 and UL620 at CLN";
    EXPECT_EQ(DataColours(0).substr(17, 3), "ccc");
    EXPECT_EQ(Data(1).substr(17, 5), "REDFA");
    EXPECT_EQ(DataColours(1).substr(17, 5), "ccccc");
    EXPECT_EQ(Data(5), "<-ERASE          INSERT*");
    EXPECT_EQ(DataColours(5), "aaaaaaa          aaaaaaa");
    const char* expected[] = {"BPK", "TOTRI", "MATCH", "BRAIN", "DAGGA", "CLN", "ARTOV", "REDFA"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Ident(1 + i), expected[i]) << "slot " << 1 + i;
        if (i > 0) {
            EXPECT_EQ(TypeOf(1 + i), 9) << expected[i] << " is temporary";
        }
    }

    Key(12);  // INSERT
    SaveScreen("fpln-awy");
    ASSERT_EQ(PageId(), 26);
    EXPECT_EQ(Title().find("TEMPY"), std::string::npos) << Title();
    const char* rows[] = {"PPOS", "BPK", "TOTRI", "MATCH", "BRAIN"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Data(r).substr(0, std::strlen(rows[r])), rows[r]) << r;
    EXPECT_EQ(DataColours(1).substr(0, 3), "www");
    EXPECT_EQ(DataColours(2).substr(0, 5), "ggggg");
    EXPECT_EQ(DataColours(4).substr(0, 5), "ggggg");
    bool airwayLabel = false;
    for (int r = 0; r < 6; ++r) airwayLabel = airwayLabel || Label(r).substr(0, 4) == "M185";
    EXPECT_TRUE(airwayLabel);

    Key(3);  // TOTRI's lateral revision
    ASSERT_EQ(PageId(), 35);
    Key(3);  // HOLD
    SaveScreen("hold");
    ASSERT_EQ(PageId(), 67);
    EXPECT_NE(Title().find("COMPUTED HOLD AT"), std::string::npos) << Title();
    EXPECT_EQ(Label(0).substr(0, 7), "INB CRS");
    EXPECT_EQ(Data(1).substr(0, 1), "R");
    EXPECT_EQ(Data(2).substr(1, 4), "1.0/");
    EXPECT_EQ(Data(5), "<-ERASE          INSERT*");
    EXPECT_EQ(DataColours(5).substr(0, 7), "aaaaaaa");

    Key(6);  // ERASE: back to F-PLN without the hold
    ASSERT_EQ(PageId(), 26);
    Key(1);  // the FROM line: the lateral revision from PPOS
    ASSERT_EQ(PageId(), 44);
    Key(2, "L10");
    SaveScreen("offset");
    EXPECT_EQ(Data(1).substr(1, 4), " L10");
    EXPECT_EQ(DataColours(1).substr(2, 3), "yyy");
    EXPECT_EQ(Title().substr(18, 4), "PPOS");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(18, 4), "gggg");
    EXPECT_EQ(Data(5), "<-ERASE          INSERT*");
    EXPECT_EQ(DataColours(5).substr(0, 7), "aaaaaaa");
}

}  // namespace
