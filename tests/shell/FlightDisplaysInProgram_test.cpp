// The running program flown as a user does from its main window: START, RUN,
// the sample situation loaded, Quick Start ALL, RUN, the parking brake
// released on its link record, Auto TO, and the displays
// read from the block and photographed on the way: the E/WD fuel on board
// against the SD FUEL page, the gross weight of the SD and the data screen,
// the STATUS page on a sound aircraft and the E/WD thrust-limit mode from the
// take-off to the climb; the take-off card's runway and NAV armed on the
// roll and engaged above 50 ft.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "AfcsFields.h"
#include "CockpitShm.h"
#include "DataScreenPanelArea.h"
#include "DuRecord.h"
#include "DisplayStatus.h"
#include "EcamPanelOutputs.h"
#include "FlightInputs.h"
#include "FlightModelOutputArea.h"
#include "FmsTargetBlock.h"
#include "FuelSystemOut.h"
#include "FwcOutputFields.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterArea.h"
#include "SdFuelFields.h"
#include "SdPageData.h"
#include "ShellFields.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

using programtest::kAutoTakeoff;
using programtest::kLoad;
using programtest::kQuickStart;

// The ECAM control panel keys of the two SD pages looked at.
constexpr std::int32_t kFuelKey = 14;
constexpr std::int32_t kStatusKey = 17;
constexpr std::size_t kPageRequest = EcamPanelOutputs::kOffset + offsetof(EcamPanelOutputs, pageRequest);

class FlightDisplaysInProgramTest : public programtest::MainWindowTest {
protected:
    EwdDuRecord Ewd() const { return DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd); }
    SdDuRecord Sd() const { return DuRecord::ReadRecord<SdDuRecord>(block_, DuRecord::kSd); }
    std::int32_t SdPage() const { return Sd().header.page; }
    float F(std::size_t offset) const { return Field<float>(block_, offset); }
    std::int32_t I(std::size_t offset) const { return Field<std::int32_t>(block_, offset); }
    bool BoxGone(const std::string& caption) {
        return WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), caption,
                                                               program_->Pid()) == 0; },
                       10s);
    }
    // The SD page of an ECAM control panel key, pressed from this process as
    // the panel does; let go at once, or held for the caller to let go.
    bool ShowSdPage(std::int32_t key, std::int32_t code, bool letGo = true) {
        inputs_.Set<std::int32_t>(kPageRequest, key);
        const bool shown = WaitFor([&] { return SdPage() == code; }, 10s);
        if (letGo) inputs_.Set<std::int32_t>(kPageRequest, -1);
        return shown;
    }

    std::uint8_t ThrustReduction() const { return block_[FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, thrRedReached)]; }
    std::string ThrustLimitMode() const {
        const EwdDuRecord r = Ewd();
        return std::string(r.thrustLimitMode, strnlen(r.thrustLimitMode, sizeof r.thrustLimitMode));
    }
    float TankSum() const {
        float sum = 0.0f;
        for (int t = 0; t < sdpage::fuel::kTankSlots; ++t)
            sum += F(DuRecord::kSd + sdpage::fuel::ValueAt(sdpage::fuel::kTanks, t));
        return sum;
    }
    std::string DataScreenLine(int line) const {
        char text[GenericBlock::kDebugLineSize + 1];
        return GetTextField(block_, GenericBlock::DebugLineOffset(line), GenericBlock::kDebugLineSize, text);
    }
    // The data screen's page keys, from this process: up to page 1, then down
    // to page 0, the take-off data card.
    bool DataScreenTakeOffCard() {
        const std::pair<std::size_t, std::int16_t> keys[] = {
            {DataScreenPanelArea::kOffset + offsetof(DataScreenPanelArea, pageUp), 1},
            {DataScreenPanelArea::kOffset + offsetof(DataScreenPanelArea, pageDown), 0}};
        for (const auto& entry : keys) {
            const std::size_t key = entry.first;
            const std::int16_t page = entry.second;
            inputs_.Set<std::uint8_t>(key, 1);
            const bool turned = WaitFor([&] { return Field<std::int16_t>(block_, GenericBlock::kDebugSelectedPage) == page; }, 5s);
            inputs_.Set<std::uint8_t>(key, 0);
            if (!turned) return false;
        }
        return WaitFor([&] { return DataScreenLine(0) == "   T/O data : "; }, 5s);
    }

    // The program's cockpit link, for the panels this process works from outside.
    SharedBlock linkBlock_;
    FlightInputs inputs_;
};
}  // namespace

TEST_F(FlightDisplaysInProgramTest, AfterAQuickStartTheDisplaysShowTheFuelWeightStatusAndThrustLimitOfTheFlight) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    auto* link = static_cast<unsigned char*>(Peek(linkBlock_, CockpitShm::kName, CockpitShm::kBlockSize));
    ASSERT_NE(link, nullptr) << "no cockpit link";
    inputs_.Attach(block_, link);
    ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
    // The warm start's panel presets are in the block at once, the overhead
    // fuel panel out of view: every wing and centre pump on, crossfeed shut.
    const auto* pumps = reinterpret_cast<const FuelPanelOutputs*>(block_ + FuelPanelOutputs::kOffset);
    EXPECT_TRUE(WaitFor([&] { return pumps->button[0] != 0; }, 5s));
    for (int b : {0, 1, 2, 3, 4, 5, 9, 11}) EXPECT_EQ(pumps->button[b], 1) << "fuel panel key " << b;
    EXPECT_EQ(pumps->button[6], 0) << "crossfeed";
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    // The flight management powered on the ground cart before the load (its
    // power-up would start from a clean plan): the left MCDU shows a page.
    ASSERT_TRUE(WaitFor([&] { return McduShowsPage(); }, 60s)) << "the MCDU shows no page";

    // The sample situation: the one file of the Log folder, opened from the Load dialog.
    ASSERT_NO_FATAL_FAILURE(LoadFirstFile()) << Output();
    programtest::Place box;

    // Quick Start, ALL: the sixth of the buttons down the dialog's left.
    Press(kQuickStart);
    ASSERT_TRUE(WaitForBox("Quick Start", box)) << "no Quick Start dialog";
    SaveDrawn(box, "FlightDisplays-quick-start.png");
    programtest::Click(display_, box.x + 59, box.y + 24 + 5 * 38);
    ASSERT_TRUE(BoxGone("Quick Start"));
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    ASSERT_TRUE(WaitFor([&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; }, 120s));
    // The view down to the main panel's ECAM units.
    programtest::MoveTo(display_, programtest::PlaceOf(display_, window_).x + 600, programtest::PlaceOf(display_, window_).y + 400);
    XAutoRepeatOff(display_);
    programtest::HoldKey(display_, block_, XK_Down, 38);

    // The fuel on board once the load has ended: the E/WD's value in green,
    // and the SD FUEL page's tanks summing to it (each truncated to 10 kg).
    // The load (the quick start's) may begin late: five seconds on end in
    // which the total moves only as the idling engines burn it (below 5 kg/s).
    double total = D(fuel_system_out::kFuelQuantity);
    int steady = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            std::this_thread::sleep_for(1s);
            const double now = D(fuel_system_out::kFuelQuantity);
            steady = std::fabs(now - total) < 5.0 ? steady + 1 : 0;
            total = now;
            return steady >= 5 && std::fabs(Ewd().fuelOnBoard.value - now) < 20.0;
        },
        180s))
        << "the fuel load did not end: " << D(fuel_system_out::kFuelQuantity) << " kg, E/WD " << Ewd().fuelOnBoard.value;
    // The FUEL page asked for until it shows the flight's values, looked at
    // in one pass: its statuses, then its values within a pass or two of the
    // display computer. On a busy machine an automatic call-up (the quick
    // start's engines) may take the SD over between the request and the look.
    float sdFob = 0.0f, tanks = 0.0f;
    double ewdFob = 0.0;
    std::int32_t ewdStatus = 0;
    bool shown = false;
    for (int ask = 0; ask < 3 && !shown; ++ask) {
        if (!ShowSdPage(kFuelKey, sdpage::kFuel)) continue;
        shown = WaitFor([&] {
            const EwdDuRecord ewd = Ewd();
            sdFob = F(DuRecord::kSd + sdpage::fuel::kFob);
            tanks = TankSum();
            ewdFob = ewd.fuelOnBoard.value;
            ewdStatus = ewd.fuelOnBoard.status;
            return SdPage() == sdpage::kFuel &&
                   I(DuRecord::kSd + sdpage::fuel::StatusAt(sdpage::fuel::kTanks, 0)) == 1 && sdFob == ewdFob &&
                   tanks > 0.0f;
        }, 10s);
    }
    ASSERT_TRUE(shown) << "SD page " << SdPage() << ", SD FOB " << sdFob << ", tanks " << tanks;
    Shot("FlightDisplays-fuel");
    std::printf("FUEL      %.0f kg in the tanks; E/WD FOB %.0f (status %d), SD FUEL tanks %.0f, SD FOB %.0f\n", total,
                ewdFob, ewdStatus, tanks, sdFob);
    EXPECT_EQ(ewdStatus, 1) << "green";
    EXPECT_NEAR(ewdFob, tanks, 8 * 10.0);
    EXPECT_EQ(sdFob, ewdFob);
    EXPECT_GT(Ewd().fuelOnBoard.value, 1000.0);

    // The gross weight: the SD's permanent line and the data screen's take-off card.
    EXPECT_TRUE(DataScreenTakeOffCard()) << "data screen: '" << DataScreenLine(0) << "'";
    const float weight = Sd().permanent.grossWeight;
    char card[32];
    std::snprintf(card, sizeof card, "GROSS WGHT ... %5.1f", weight / 1000.0f);
    std::printf("WEIGHT    %.0f kg; SD GW %.0f (status %d); data screen '%s'\n", D(flight_model_out::kTotalMass), weight,
                Sd().permanent.grossWeightStatus, DataScreenLine(6).c_str());
    EXPECT_EQ(Sd().permanent.grossWeightStatus, 1);
    EXPECT_NEAR(weight, D(flight_model_out::kTotalMass), 20.0);
    EXPECT_EQ(DataScreenLine(6), card);
    // The take-off card's runway: the departure runway of the loaded plan.
    std::printf("T/O CARD  '%s', '%s'\n", DataScreenLine(2).c_str(), DataScreenLine(3).c_str());
    EXPECT_EQ(DataScreenLine(2), "RNWY ... EGLL27R");
    EXPECT_NE(DataScreenLine(3), "LENGTH ... 0m");

    // STATUS on a sound aircraft standing with its engines running: nothing
    // in the INOP column, no information or limitation line, NORMAL.
    ASSERT_TRUE(ShowSdPage(kStatusKey, sdpage::kStatus, false)) << "SD page " << SdPage();
    constexpr std::int32_t kStatusCallUp = 17;  // the warning logic's request for STATUS
    const std::size_t kView = DuRecord::kSd + sdpage::kStatusView, kPayload = DuRecord::kSd + sdpage::kStatusList;
    bool listEmpty = false, statusNormal = false;
    SdStatusListBlock list{};
    StatusPageData status{};
    const std::uint32_t stepsAsked = Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter);
    const auto asked = std::chrono::steady_clock::now();
    // A page the warning logic calls up and holds while its warning lasts
    // (0 for none): it has the SD, whatever key is pressed.
    std::int32_t heldCallUp = 0;
    WaitFor(
        [&] {
            if (block_[fwc_fields::kSdPageRequestFlag] && I(fwc_fields::kSdPageRequest) != kStatusCallUp)
                heldCallUp = I(fwc_fields::kSdPageRequest);
            // The payload is the STATUS page's only while the SD shows it (a
            // system's advisory may call up its own page meanwhile): read
            // between two looks at the page code.
            if (SdPage() != sdpage::kStatus) return false;
            const bool listView = I(kView) == 0;
            const SdStatusListBlock l = Field<SdStatusListBlock>(block_, kPayload);
            const StatusPageData d = Field<StatusPageData>(block_, kPayload);
            if (SdPage() != sdpage::kStatus || (I(kView) == 0) != listView) return listEmpty && statusNormal;
            if (listView) {
                list = l;
                listEmpty = list.lineCount == 0;
            } else {
                status = d;
                statusNormal = status.informationBits == 0 && status.limitationBits == 0 && status.limitation == 1 &&
                               status.procedure == 1 && status.information == 1 && status.cancelled[0][0] == '\0';
            }
            return listEmpty && statusNormal;
        },
        60s);
    // Model seconds (60 steps each) per second of the clock while STATUS was asked for.
    const double pace = (Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter) - stepsAsked) / 60.0 /
                        std::max(1e-3, std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    inputs_.Set<std::int32_t>(kPageRequest, -1);
    // The page photographed once painted past its PLEASE WAIT (the automatic
    // page may have taken the SD back meanwhile: STS again).
    std::string codes;
    for (int tries = 0; tries < 4; ++tries) {
        if (SdPage() != sdpage::kStatus) ShowSdPage(kStatusKey, sdpage::kStatus);
        const auto shown = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - shown < 12s && SdPage() == sdpage::kStatus)
            std::this_thread::sleep_for(100ms);
        codes += " " + std::to_string(SdPage());
        if (SdPage() == sdpage::kStatus) break;
    }
    Shot("FlightDisplays-status");
    // The picture is for a person to look at; the page's data is checked below.
    if (SdPage() != sdpage::kStatus) std::printf("STATUS    not photographed: SD pages after STS:%s\n", codes.c_str());
    std::string inop;
    for (int k = 0; k < list.lineCount && k < SdStatusListBlock::kLines; ++k)
        inop += std::string(" '") + reinterpret_cast<const char*>(list.lines[k]) + "'";
    EXPECT_TRUE(listEmpty) << list.lineCount << " INOP SYS:" << inop;
    // At the sanitizers' pace, and on a machine so busy that the model runs
    // at less than half the clock's pace, an advisory's page call-up (ENGINE)
    // and the held STS key take the SD in turns and the STATUS page seldom
    // gets past its PLEASE WAIT paints: a run at the model's pace holds this
    // check.
    // A warning that came meanwhile holds its page on the SD (the aircraft
    // has stood longer at the gate with its engines running on a slow
    // machine): STATUS is then not the sound aircraft's, nor shown.
    const bool held = heldCallUp && !statusNormal;
    const bool statusChecked = !testsupport::kUnderSanitizers && pace >= 0.5 && !held;
    if (statusChecked) {
        EXPECT_TRUE(statusNormal) << "information bits " << status.informationBits << ", limitation bits "
                                  << status.limitationBits << ", levels " << status.limitation << " "
                                  << status.procedure << " " << status.information << ", cancelled '"
                                  << status.cancelled[0] << "'";
    } else {
        char why[96];
        if (held) std::snprintf(why, sizeof why, "the warning logic held SD page %d", heldCallUp);
        else if (testsupport::kUnderSanitizers) std::snprintf(why, sizeof why, "the sanitizer build");
        else std::snprintf(why, sizeof why, "the model at %.2f of the clock's pace, below half", pace);
        std::printf("STATUS    NORMAL check skipped (%s); the page showed %s, levels %d %d %d\n", why,
                    statusNormal ? "NORMAL" : "no NORMAL", status.limitation, status.procedure, status.information);
    }

    // Auto TO: TOGA (or FLX) on the roll, CLB once the thrust is reduced.
    ParkBrakeOutputs* brake = inputs_.LinkPanel<ParkBrakeOutputs>();
    ASSERT_NE(brake, nullptr);
    brake->parkBrakeOn = 0;
    ASSERT_TRUE(WaitFor([&] { return block_[ShellField::kParkBrake] == 0; }, 5s)) << "the parking brake still set";
    Press(kAutoTakeoff);
    // The take-off position ends frozen: RUN again.
    if (programtest::WaitForProgram(block_, [&] { return State() == 2 || State() == 9; },
                                    5 * programtest::kStepsPerSecond)) {
        ASSERT_TRUE(PressStateFor(3));
    }
    std::string modes;
    auto watch = [&] {
        const std::string mode = ThrustLimitMode();
        if (modes.empty() || modes.compare(modes.rfind(' ') + 1, std::string::npos, mode) != 0) modes += " " + mode;
    };
    std::string onTheRoll;
    // NAV (lateral mode 5): armed on the roll after the quick start that
    // followed the load, engaged once the radio height passes 50 ft.
    constexpr std::int32_t kNav = 5;
    constexpr std::size_t kRadioAltitude = radio_altimeter_out::kRadioHeight;  // double, m
    bool navArmedOnTheRoll = false;
    double navEngagedFt = -1.0;
    ASSERT_TRUE(WaitFor(
        [&] {
            watch();
            if (block_[undercarriage_fields::kOnGround] && I(phase_of_flight::kFmgsPhase) == 2) {
                onTheRoll = ThrustLimitMode();
                if (D(flight_model_out::kPubTrueAirspeed) > 10.0 && I(afcs_fields::kLateralArmedWord) == kNav)
                    navArmedOnTheRoll = true;
            }
            if (navEngagedFt < 0.0 && I(afcs_fields::kLateralModeWord) == kNav)
                navEngagedFt = D(kRadioAltitude) / 0.3048;
            return ThrustReduction() != 0;
        },
        240s))
        << "no thrust reduction; modes" << modes;
    EXPECT_TRUE(onTheRoll == "TOGA" || onTheRoll == "FLX") << onTheRoll;
    std::printf("NAV       %s on the roll, engaged at %.0f ft\n", navArmedOnTheRoll ? "armed" : "NOT armed", navEngagedFt);
    EXPECT_TRUE(navArmedOnTheRoll);
    // Looked at every 20 ms of the wall clock: on a busy machine a look may
    // come some feet late, never early.
    EXPECT_GE(navEngagedFt, 50.0) << "NAV engages above 50 ft";
    EXPECT_LE(navEngagedFt, 60.0) << "NAV engaged above 50 ft, seen by 60 ft";
    EXPECT_TRUE(WaitFor(
        [&] {
            watch();
            return ThrustLimitMode() == "CLB";
        },
        30s));
    std::printf("THRUST    limit modes%s; at %.0f m in phase %d\n", modes.c_str(), D(flight_model_out::kAltitude),
                I(phase_of_flight::kFmgsPhase));
    Shot("FlightDisplays-climb");
}
#endif
