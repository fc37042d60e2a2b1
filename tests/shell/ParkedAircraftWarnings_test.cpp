// A parked aircraft with the autothrust never engaged stays quiet: the
// headless main dialog, faster than real time, started as the installation
// starts it and from a cold and dark cockpit powered up on the ELEC panel
// (batteries, then the ground cart on EXT A), then two simulated minutes
// parked with nobody at the controls. The warning computers and the audio
// have power all the while; no single chime is asked of the sound player, no
// MASTER CAUT lamp lights and neither FMA shows THR LCK.
#include <cstring>
#include <string>

#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "HeadlessFlightFixture.h"
#include "SimManagerOwner.h"
#include "OverheadSwitchAreas.h"
#include "RadioPanelDataArea.h"

namespace {
constexpr std::int32_t kSingleChime = 1;  // the aural code of a caution
constexpr std::size_t kFwc1Powered = fwc_fields::kPowerOutputs + 5;
constexpr std::size_t kFwc2Powered = fwc_fields::kPowerOutputs + 6;

class ParkedAircraftWarningsTest : public HeadlessFlightTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
    }

    // What two simulated minutes parked gave; the first of each, with its time.
    struct Watch {
        double powered = 0.0;  // seconds with a warning computer and the audio powered
        std::string chime, caution, thrustLock;
    };
    Watch TwoMinutes() {
        Watch w;
        const double start = Time();
        auto at = [&](const char* what) { return std::string(what) + " at " + std::to_string(Time() - start) + " s"; };
        while (Time() - start < 120.0) {
            const double before = Time();
            Frame();
            const auto& radio = *GenericBlock::AreaAt<RadioPanelDataArea>(block_);
            if ((B(kFwc1Powered) || B(kFwc2Powered)) && (radio.audioAvailable[0] || radio.audioAvailable[1]))
                w.powered += Time() - before;
            if (w.chime.empty() && I(fwc_fields::kEcamAuralCode) == kSingleChime) w.chime = at("single chime");
            for (int side = 0; side < 2; ++side)
                for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                    if (w.caution.empty() && B(glareshield::LampOffset(side, glareshield::kMasterCaut, lamp)))
                        w.caution = at("MASTER CAUT");
            for (int side = 0; side < 2; ++side) {
                const char* row = static_cast<const char*>(block_) + afcs_fields::kFmaArea +
                                  afcs_fields::kFmaSideStride * side + afcs_fields::kFmaThrust + 32;
                if (w.thrustLock.empty() &&
                    (std::strncmp(row, "THR LCK", 8) == 0 || B(autothrust_fields::kLeverMessage)))
                    w.thrustLock = at("THR LCK");
            }
        }
        return w;
    }
    // Two minutes with everything powered and nothing to hear or see.
    void ExpectQuiet(const Watch& w) {
        EXPECT_GT(w.powered, 110.0) << "the warning computers or the audio without power";
        EXPECT_EQ(w.chime, "");
        EXPECT_EQ(w.caution, "");
        EXPECT_EQ(w.thrustLock, "");
    }

    FlightDialogs dialogs_;
};
}  // namespace

TEST_F(ParkedAircraftWarningsTest, TheInstallationsStartIsQuiet) {
    ASSERT_NO_FATAL_FAILURE(RunOnTheGroundCart());
    ExpectQuiet(TwoMinutes());
}

TEST_F(ParkedAircraftWarningsTest, ColdAndDarkPoweredOnTheElecPanelIsQuiet) {
    // As VELTRANE_COLD_AND_DARK gives it: set before the first step.
    dialog_->GetCockpitManager().SetColdAndDark(true);
    for (int i = 0; i < 60; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
    dialog_->OnStateButton();
    Release();
    Frames(60);
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    ASSERT_FALSE(buses->bus[kBusDcEss].powered) << "cold and dark";
    ElecPanelSwitches& elec = Linked<ElecPanelSwitches>();
    elec.bat1 = elec.bat2 = elec.apuBat = 1;
    ASSERT_TRUE(FlyUntil(10.0, [&] { return buses->bus[kBusDcEss].powered != 0; })) << "on the batteries";
    // The instructor's ground cart, as Ground Services' Ground Power asks for it, then EXT A.
    dialog_->GetSimManager()->ConnectGroundPower();
    const auto& lights = *GenericBlock::AreaAt<ElecPanelLights>(block_);
    ASSERT_TRUE(FlyUntil(10.0, [&] { return lights.extAAvail != 0; })) << "EXT A AVAIL";
    for (std::uint8_t* b : {&elec.galley, &elec.commercial, &elec.acEssFeed, &elec.busTie, &elec.idg1, &elec.idg2,
                            &elec.gen1, &elec.gen2, &elec.apuGen})
        *b = 1;
    Press(elec.extA);
    ASSERT_TRUE(FlyUntil(10.0, [&] { return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered; }))
        << "AC 1 and AC 2 on the ground cart";
    ExpectQuiet(TwoMinutes());
}
