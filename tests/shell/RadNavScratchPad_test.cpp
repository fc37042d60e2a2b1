// The RAD NAV page's scratch pad in the sample flight, as the pilot works the
// captain's MCDU: its keys through the key record, CLR and the typed keys
// through the dialog's own scratch pad. CLR on an empty line writes CLR,
// which the next line key puts on its field; keys typed while CLR stands are
// not taken, and a second CLR takes it away for a new entry.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessFlightFixture.h"

namespace {

class RadNavScratchPadTest : public HeadlessFlightTest {
protected:
    void SetUp() override {
        StartFlight(&dialogs_);
        ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
        McduFunctionKey(kRadNavKey);
        ASSERT_NE(McduTitle().find("RADIO NAV"), std::string::npos) << "'" << McduTitle() << "'";
    }
    std::string Shown() const { return McduKeys().scratchPadText; }
    // The ILS line, ident and frequency.
    std::string IlsLine() const { return McduText(McduScreen().dataLines[2]).substr(0, 11); }

    FlightDialogs dialogs_;
};

TEST_F(RadNavScratchPadTest, ClrPutOnTheIlsLineClearsItAndASecondClrMakesWayForANewEntry) {
    EnterOnMcdu("VPB/110.10", 3);
    ASSERT_EQ(IlsLine(), "VPB /110.10") << "VPB not tuned: " << McduScreen().messageText;
    ASSERT_EQ(Shown(), "");

    PressClr();
    EXPECT_EQ(Shown(), "CLR") << "CLR on an empty line";
    TypeOnMcdu("ABC");
    EXPECT_EQ(Shown(), "CLR") << "keys typed while CLR stands are not taken";
    McduKey(3);
    Frames(20);
    EXPECT_EQ(IlsLine(), "--- /---.--") << "CLR on the ILS line clears it";
    EXPECT_EQ(Shown(), "");

    // CLR placed by mistake: a second press takes it away and the keys start an entry.
    PressClr();
    EXPECT_EQ(Shown(), "CLR");
    PressClr();
    EXPECT_EQ(Shown(), "");
    EnterOnMcdu("VPB/110.10", 3);
    Frames(20);
    EXPECT_EQ(IlsLine(), "VPB /110.10");
    EXPECT_EQ(Shown(), "");
}

}  // namespace
