// Warnings from the real models: the headless main dialog on ground power, its
// flight-control model writing the computers' status words and the
// speed-brake bytes that the warning engine reads; with the engines running,
// the fire model's engine fire, the throttle box's levers and the flaps at
// take-off, and the hydraulic systems' pressures in flight after a reposition
// in the air; the E/WD lines in the block.
#include "FlightModelOutputArea.h"
#include "ShellFixture.h"

#include <string>
#include <vector>

#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "EwdLineArea.h"
#include "FireSystemArea.h"
#include "MalfunctionRecord.h"
#include "SimManagerOwner.h"
#include "EngineRecords.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr std::size_t kSec1PushButton = 97265;  // F/CTL panel switch 2
constexpr std::size_t kSec1Status = 44544;      // i32: 4 operative, 5 off
constexpr std::size_t kSpeedBrakeLever = 97804;  // u32: 0 armed, 1 retracted, 2..5 quarters
constexpr std::size_t kSdPageRequest = 52300;   // i32: 2 the ENGINE page
constexpr std::size_t kAuralWarning = 52296;     // i32, the ECAM aural code: 4 the fire bell
constexpr std::size_t kGearOnGround[2] = {49109, 49110};
constexpr std::size_t kCockpitLever[2] = {88328, 88336};  // f64, the throttle box's lever inputs, degrees
constexpr std::size_t kLeverDetent[2] = {47936, 47940};  // i32, 5 TOGA
constexpr std::size_t kFlapAngle = 44296;  // f64, degrees
constexpr std::size_t kFlapLever = 97749;  // bytes UP, 1, 2, 3, FULL
constexpr std::size_t kParkBrake = 97744;
constexpr std::size_t kSystemPressure[3] = {59336, 59416, 59496};  // f64, bar: green, blue, yellow
constexpr std::size_t kBlueElecPump = 97184, kYellowElecPump = 97183;  // push-buttons, 1 in (AUTO)
constexpr double kPsiPerBar = 14.50377;
constexpr int kEngine1FireRecord = 25;
constexpr int kYellowEngPumpRecord = 9, kBlueEngPumpRecord = 10;

class WarningsFromModelsTest : public ShellTest {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            SetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze, 0);
            SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 3);
            dialog_->IterateStep(dialog_->GetStepTime());
        }
    }
    // The ELEC panel's push-buttons in, ground power connected and EXT A
    // pressed, as the crew does.
    bool ExternalPowerOn() {
        for (std::size_t b = 97091; b <= 97102; ++b) SetField<std::uint8_t>(block_, b, 1);
        SetField<std::uint8_t>(block_, GenericBlock::kGroundPowerConnected, 1);
        const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(block_);
        auto* elec = GenericBlock::AreaAt<ElecPanelSwitches>(block_);
        for (int i = 0; i < 300 && !lights->extAAvail; ++i) Steps(1);
        const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
        elec->extA = 1;
        for (int i = 0; i < 600 && !(buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered); ++i) Steps(1);
        elec->extA = 0;
        return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered;
    }
    // Both engines started by the quick start and run past its hold of the cores.
    bool EnginesRunning() {
        dialog_->GetSimManager()->RequestFastEngineStart();
        Steps(60 * 25);
        return engines_out::StatusArea(block_, 0)->engineState == kRunning &&
               engines_out::StatusArea(block_, 1)->engineState == kRunning;
    }
    void Malfunction(int record, bool on) {
        SetField<std::uint8_t>(block_, MalfunctionRecords::ActiveOffset(record), on ? 1 : 0);
    }
    // The started program on ground power.
    void Powered() {
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
        Steps(30);
        ASSERT_TRUE(ExternalPowerOn());
    }
    // A reposition in the air at the aircraft's position, then steps until the
    // flight model has taken it.
    bool Airborne(double altitude, double speed) {
        SimManager::AirRepositionRecord r{};
        r.latitude = Field<double>(block_, flight_model_out::kLatitude);
        r.longitude = Field<double>(block_, flight_model_out::kLongitude);
        r.heading = Field<double>(block_, flight_model_out::kPubHeading);
        r.altitude = altitude;
        r.speed = speed;
        r.stabiliserTrim = 0.0;
        dialog_->GetSimManager()->RepositionInAir(r);
        for (int i = 0; i < 20 * 60 && Field<std::uint8_t>(block_, GenericBlock::kRepositionInProgress); ++i)
            dialog_->IterateStep(dialog_->GetStepTime());
        Steps(2 * 60);
        return !Field<std::uint8_t>(block_, kGearOnGround[0]) && !Field<std::uint8_t>(block_, kGearOnGround[1]);
    }
    std::string Dump() const {
        std::string all;
        for (const std::string& l : Lines()) all += "[" + l + "]\n";
        return all;
    }
    const EwdLineArea& Area(std::size_t offset) const {
        return *reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) + offset);
    }
    std::vector<std::string> Lines(std::size_t offset = EwdLineArea::kWarningOffset) const {
        std::vector<std::string> lines;
        for (const EcamLineRecord& l : Area(offset).lines)
            if (l.text[0] != '\0') lines.emplace_back(l.text, strnlen(l.text, sizeof l.text));
        return lines;
    }
    bool Shows(const std::string& text) const {
        for (const std::string& l : Lines())
            if (l == text) return true;
        return false;
    }
    void* block_ = nullptr;
};
}  // namespace

// Powered, the five computers report operative, and SEC 1 switched off
// reports so in its status word; no F/CTL warning shows on the healthy
// aircraft. The speed-brake lever out with no hydraulic pressure to move the
// spoilers gives F/CTL SPD BRK DISAGREE after 2 s, gone with the lever in;
// armed, the GND SPLR ARMED memo among the memos.
TEST_F(WarningsFromModelsTest, FlightControlComputersAndSpeedBrakesReachTheWarnings) {
    ASSERT_NO_FATAL_FAILURE(Powered());
    SetField<std::uint8_t>(block_, kSec1PushButton, 1);
    SetField<std::uint8_t>(block_, kSec1PushButton + 12, 1);  // SEC 2
    SetField<std::uint32_t>(block_, kSpeedBrakeLever, 1);
    Steps(20 * 60);  // the FWC and the computers' power-up tests
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Field<std::int32_t>(block_, 44472 + 24 * k), 4) << "computer " << k;
    for (const std::string& line : Lines()) EXPECT_NE(line.rfind("F/CTL", 0), 0u) << line;
    SetField<std::uint8_t>(block_, kSec1PushButton, 0);
    Steps(60);
    EXPECT_EQ(Field<std::int32_t>(block_, kSec1Status), 5);
    SetField<std::uint8_t>(block_, kSec1PushButton, 1);

    SetField<std::uint32_t>(block_, kSpeedBrakeLever, 5);
    Steps(100);  // 1.7 s
    EXPECT_FALSE(Shows("F/CTL SPD BRK DISAGREE"));
    Steps(120);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"F/CTL SPD BRK DISAGREE", "SPD BRK LEVER...RETRACT",
                                                 "SPD BRK...DO NOT USE"}));
    SetField<std::uint32_t>(block_, kSpeedBrakeLever, 0);
    Steps(10 * 60);  // the memos once the caution has gone
    EXPECT_TRUE(Shows("GND SPLR ARMED"));
}

// The ENG 1 FIRE malfunction on the real fire model, the engines running and
// levers at idle: on the ground the title over the ground lines, the red
// MASTER WARN and the fire bell; after a reposition in the air the flight
// procedure.
TEST_F(WarningsFromModelsTest, EngineFireMalfunctionOnTheGroundAndAirborne) {
    ASSERT_NO_FATAL_FAILURE(Powered());
    Steps(10 * 60);  // the FWC's power-up test
    ASSERT_TRUE(EnginesRunning());
    EXPECT_EQ(Field<std::uint8_t>(block_, kGearOnGround[0]), 1);
    EXPECT_EQ(Field<std::uint8_t>(block_, kGearOnGround[1]), 1);
    Malfunction(kEngine1FireRecord, true);
    Steps(3 * 60);
    EXPECT_EQ(Field<std::uint8_t>(block_, FireSystemArea::kEngine1FireWarning), 1);
    // The lever already at idle and the parking brake set: their lines stay hidden.
    ASSERT_EQ(Field<std::uint8_t>(block_, kParkBrake), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ENG_1 FIRE", " .WHEN A/C IS STOPPED:", "ATC...NOTIFY",
                                                 "CABIN CREW...ALERT", "ENG MASTER 1...OFF", "ENG 1 FIRE P/B...PUSH",
                                                 "AGENT 1+2... DSCH", "DELTA P... ZERO"}));
    const EwdLineArea& warnings = Area(EwdLineArea::kWarningOffset);
    EXPECT_EQ(warnings.lines[0].flags, EcamLineRecord::kUnderline);
    EXPECT_EQ(warnings.lines[0].colour, EcamLineRecord::kRed);
    EXPECT_EQ(warnings.lines[1].colour, EcamLineRecord::kWhite);
    EXPECT_EQ(Field<std::int32_t>(block_, kSdPageRequest), 2);
    EXPECT_EQ(Field<std::int32_t>(block_, kAuralWarning), 4);

    // Airborne, the fire still burning: the in-flight procedure in place of the
    // ground lines, the lever already at idle, master 1 on; LAND ASAP in red
    // heads the right-hand lines.
    ASSERT_TRUE(Airborne(3000.0, 140.0));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ENG_1 FIRE", "ENG MASTER 1...OFF", "ENG 1 FIRE P/B...PUSH",
                                                 "ENG BLEED 1...OFF", "APU BLEED...OFF", "AGENT 1 AFT 10S...DSCH",
                                                 "ATC...NOTIFY", "IF FIRE AFTER 30S:"}));
    EXPECT_EQ(Area(EwdLineArea::kWarningOffset).lines[0].colour, EcamLineRecord::kRed);
    const std::vector<std::string> memos = Lines(EwdLineArea::kMemoOffset);
    ASSERT_FALSE(memos.empty());
    EXPECT_EQ(memos[0], "LAND ASAP");
    EXPECT_EQ(Area(EwdLineArea::kMemoOffset).lines[0].colour, EcamLineRecord::kRed);
    EXPECT_EQ(Field<std::int32_t>(block_, kSdPageRequest), 2);
}

// On the ground, engines running, flaps up: both levers pushed to TOGA through
// the throttle box give CONFIG with its flap line, gone once the flaps are at
// 1+F; the parking brake set at TOGA gives PARK BRK.
TEST_F(WarningsFromModelsTest, TakeOffThrustWithFlapsUpAndWithTheParkingBrake) {
    ASSERT_NO_FATAL_FAILURE(Powered());
    Steps(10 * 60);  // the FWC's power-up test
    ASSERT_TRUE(EnginesRunning());
    auto flapLever = [this](int position) {
        for (int i = 0; i < 5; ++i) SetField<std::uint8_t>(block_, kFlapLever + i, i == position ? 1 : 0);
    };
    auto levers = [this](double angle) {
        for (std::size_t f : kCockpitLever) SetField<double>(block_, f, angle);
    };
    flapLever(0);
    SetField<std::uint8_t>(block_, kParkBrake, 0);
    Steps(60);
    EXPECT_FALSE(Shows("CONFIG")) << Dump();
    levers(99.0);
    Steps(60);
    EXPECT_EQ(Field<std::int32_t>(block_, kLeverDetent[0]), 5);
    EXPECT_EQ(Field<std::int32_t>(block_, kLeverDetent[1]), 5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"CONFIG", "SLATS/FLAPS OUT OF CNFG"}));
    EXPECT_EQ(Area(EwdLineArea::kWarningOffset).lines[0].colour, EcamLineRecord::kRed);

    flapLever(1);
    int steps = 0;
    for (; steps < 10 * 60 && Shows("CONFIG"); ++steps) Steps(1);
    EXPECT_FALSE(Shows("CONFIG")) << Dump();
    EXPECT_GE(Field<double>(block_, kFlapAngle), 0.5);
    EXPECT_LT(steps, 3 * 60) << "the slats and flaps moving";
    EXPECT_EQ(Field<std::uint8_t>(block_, kGearOnGround[0]), 1);

    SetField<std::uint8_t>(block_, kParkBrake, 1);
    Steps(60);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"PARK BRK", "THR LEVERS.........IDLE"}));
    EXPECT_EQ(Area(EwdLineArea::kWarningOffset).lines[0].colour, EcamLineRecord::kRed);
    levers(0.0);
    Steps(60);
    EXPECT_FALSE(Shows("PARK BRK")) << Dump();
}

// In flight, the blue and yellow engine pumps failed and both electric pumps
// off: the two systems lose their pressure and HYD B + Y SYS LO PR shows once
// both are below 1450 psi, green still pressurised.
TEST_F(WarningsFromModelsTest, BlueAndYellowPressureLossInFlight) {
    ASSERT_NO_FATAL_FAILURE(Powered());
    Steps(10 * 60);  // the FWC's power-up test
    ASSERT_TRUE(EnginesRunning());
    ASSERT_TRUE(Airborne(3000.0, 140.0));
    Steps(5 * 60);
    auto psi = [this](int system) { return Field<double>(block_, kSystemPressure[system]) * kPsiPerBar; };
    for (int system = 0; system < 3; ++system) EXPECT_GT(psi(system), 2900.0) << "system " << system;
    SetField<std::uint8_t>(block_, kBlueElecPump, 0);
    SetField<std::uint8_t>(block_, kYellowElecPump, 0);
    Malfunction(kBlueEngPumpRecord, true);
    Malfunction(kYellowEngPumpRecord, true);
    int steps = 0, belowAt = -1;
    for (; steps < 90 * 60 && !Shows("HYD B + Y SYS LO PR"); ++steps) {
        Steps(1);
        if (belowAt < 0 && psi(1) < 1450.0 && psi(2) < 1450.0) belowAt = steps;
    }
    ASSERT_GE(belowAt, 0) << "no loss of pressure";
    EXPECT_LE(steps - belowAt, 2 * 60) << "blue " << psi(1) << " psi, yellow " << psi(2) << " psi";
    EXPECT_GT(psi(0), 2900.0) << "green keeps its pressure";
    Steps(60);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 5u) << Dump();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"HYD B + Y SYS LO PR", "AFFECTED PUMPS...OFF", "MANEUVER WITH CARE",
                                        "IF TRIM LOCKED > 8 UP", "MAX SPEED...180KT"}));
    const EcamLineRecord& title = Area(EwdLineArea::kWarningOffset).lines[0];
    EXPECT_EQ(title.colour, EcamLineRecord::kRed);
    EXPECT_EQ(title.flags, EcamLineRecord::kUnderline | EcamLineRecord::kBox);
    const std::vector<std::string> memos = Lines(EwdLineArea::kMemoOffset);
    ASSERT_FALSE(memos.empty());
    EXPECT_EQ(memos[0], "LAND ASAP");
    EXPECT_EQ(Area(EwdLineArea::kMemoOffset).lines[0].colour, EcamLineRecord::kRed);
}
