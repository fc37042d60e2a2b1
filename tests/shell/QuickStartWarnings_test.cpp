// A quick start on the ground gives no warning the aircraft it leaves does
// not have: the headless main dialog started as the installation starts it,
// on the ground cart, and Quick Start chosen through its dialog's choices. The
// choice resets the systems and starts the engines over the following model
// steps (the hydraulics are held in their reset for a while after the engines
// run), and the warning computers check one share of their list per step of
// their 16-step cycle: each preset is therefore chosen at every step of that
// cycle. While it sets the systems up neither MASTER WARN lights nor the
// master warning sounds, and no line comes on the E/WD, nor MASTER CAUT with
// its single chime, that is gone once the preset has done. Each preset is
// watched until the phase of flight has counted the engines it started as on
// (10 s after they run), where a caution of engines just started gives way.
#include <set>
#include <string>

#include "EwdLineArea.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "HeadlessFlightFixture.h"

namespace {
constexpr std::int32_t kMasterWarningAural = 4;  // the aural code of a red warning
constexpr std::int32_t kSingleChimeAural = 1;    // the aural code of an amber caution
constexpr int kCycleSteps = 16;                   // the warning computers' cycle, in model steps

class QuickStartWarningsTest : public HeadlessFlightTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(RunOnTheGroundCart());
        Frames(200);
    }

    std::set<std::string> EwdLines() const {
        const auto* area = reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) +
                                                                EwdLineArea::kWarningOffset);
        std::set<std::string> lines;
        for (const EcamLineRecord& line : area->lines)
            if (line.text[0] && (line.colour == EcamLineRecord::kRed || line.colour == EcamLineRecord::kAmber))
                lines.insert(std::string(line.text, strnlen(line.text, sizeof line.text)));
        return lines;
    }
    bool Lit(glareshield::Key key) const {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (B(glareshield::LampOffset(side, key, lamp))) return true;
        return false;
    }

    // The preset chosen, then the seconds it takes to set the aircraft up:
    // what lit, sounded or came on the E/WD for a while only; "" when nothing.
    std::string Choose(int choice, double seconds) {
        const std::set<std::string> before = EwdLines();
        const bool cautionBefore = Lit(glareshield::kMasterCaut);
        dialogs_.quickStart = choice;
        dialog_->OnQuickStart();
        std::string lit, caution;
        std::set<std::string> shown;
        const double start = Time();
        while (Time() - start < seconds) {
            Frame();
            const std::string at = " at " + std::to_string(Time() - start) + " s";
            if (lit.empty() && Lit(glareshield::kMasterWarn)) lit = "MASTER WARN lit" + at;
            if (lit.empty() && I(fwc_fields::kEcamAuralCode) == kMasterWarningAural)
                lit = "the master warning sounded" + at;
            if (caution.empty() && !cautionBefore && Lit(glareshield::kMasterCaut)) caution = " MASTER CAUT lit" + at;
            if (caution.empty() && I(fwc_fields::kEcamAuralCode) == kSingleChimeAural)
                caution = " the single chime sounded" + at;
            for (const std::string& line : EwdLines()) shown.insert(line);
        }
        const std::set<std::string> after = EwdLines();
        if (!caution.empty() && !Lit(glareshield::kMasterCaut))
            lit += (lit.empty() ? "" : ";") + caution + " and no caution stands";
        std::string passing;
        for (const std::string& line : shown)
            if (!before.count(line) && !after.count(line)) passing += " '" + line + "'";
        if (!passing.empty()) lit += (lit.empty() ? "" : ";") + std::string(" shown for a while:") + passing;
        return lit;
    }

    FlightDialogs dialogs_;
};
}  // namespace

// The test's parameter: the frames (three model steps each) waited before
// the first choice, which puts it at every step of the warning cycle in turn.
// ALL from the installation's start (the engines stopped, the ground cart on
// line), At Gate, ALL from the gate, and Cockpit Flt with the engines running.
TEST_P(QuickStartWarningsTest, APresetGivesNoPassingWarning) {
    constexpr double kSetUp = 15.0;  // s
    Frames(GetParam());
    EXPECT_EQ(Choose(QuickStartData::kAll, kSetUp), "") << "ALL on the ground cart";
    ASSERT_TRUE(B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running)) << "ALL left the engines off";
    EXPECT_EQ(Choose(QuickStartData::kAtGate, kSetUp), "") << "At Gate";
    EXPECT_EQ(Choose(QuickStartData::kAll, kSetUp), "") << "ALL from the gate";
    EXPECT_EQ(Choose(QuickStartData::kCockpitFlight, kSetUp), "") << "Cockpit Flt with the engines running";
}

INSTANTIATE_TEST_SUITE_P(EveryStepOfTheWarningCycle, QuickStartWarningsTest, ::testing::Range(0, kCycleSteps));
