// Engine fire: the ENG 1 and ENG 2 FIRE warnings with their procedures on
// the ground before V1 and in flight, the fire latches, the agent discharge
// countdown and the red LAND ASAP request.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FireSystemArea.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "LightSwitchPanelArea.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "TextFunctions.h"

using namespace check_line_style;

namespace {
// Index 0 is engine 1 and index 1 is engine 2, whose flag is the very next byte. The other
// two-entry offset tables and the per-engine members use the same index.
constexpr std::size_t kFireDetected[2] = {FireSystemArea::kEngine1FireWarning, FireSystemArea::kEngine1FireWarning + 1};
// u8[4]: agent 1, 2, 1, 2
constexpr std::size_t FireButton(int k) {
    // k runs from 0 to 3 and is not range-checked; 0 and 2 belong to agent 1, 1 and 3 to agent 2.
    return EngFireOutputs::kOffset + offsetof(EngFireOutputs, button) + static_cast<std::size_t>(k);
}
constexpr std::size_t kFirePbPushed[2] = {engine_panel_fields::kFirePushButton, engine_panel_fields::kFirePushButton + 1};
constexpr std::size_t kMasterOn[2] = {EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[0]),
                                      EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[1])};
constexpr std::size_t kUtcSeconds = GenericBlock::kSimUtcTime;  // u32, whole seconds
// f64, m/s
constexpr std::size_t kAircraftSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.trueAirspeed);
// f64, m/s; not above 10 while none is entered
constexpr std::size_t kV1Speed = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v1);
// A V1 of 10 m/s or less counts as not entered, so a field still at zero is not mistaken for a V1
// the aircraft has already passed.
constexpr double kNoV1 = 10.0;
constexpr std::size_t kParkBrakeLever = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
constexpr std::size_t kApuMasterSwOn = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, button[0]);
constexpr std::size_t kEngBleedPbOn[2] = {AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[3]),
                                          AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[7])};
constexpr std::size_t kApuBleedPbOn = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[5]);
// i32, 1 asks to close
constexpr std::size_t kCrossBleedSelector = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, selector[5]);
constexpr std::int64_t kAgentDelay = 10;  // s
// Position of the AGENT 1 line in ENG_FIRE_IN_FLIGHT, counted from 0. If lines are added or moved
// there, this must follow, or the countdown text overwrites another action.
constexpr int kAgentLine = 6;
// Position of the APU MASTER SW line in the on-ground table, counted from 0; it has no meaning for
// the in-flight one.
constexpr int kApuMasterLine = 13;

// The on-ground procedure of engine e, the other engine second.
#define ENG_FIRE_ON_GROUND(TITLE, E, O)                                                                            \
    {TITLE, kTitle, kRed, ecam::kRedConst, ecam::kPageEngine,                                                      \
     {{"THR LEVERS... IDLE", kIndent, kCyan},         {" .WHEN A/C IS STOPPED:", kIndent, kWhite},                  \
      {"PARKING BRK...ON", kIndent, kCyan},           {"ATC...NOTIFY", kIndent, kCyan},                              \
      {"CABIN CREW...ALERT", kIndent, kCyan},         {"ENG MASTER " E "...OFF", kIndent, kCyan},                    \
      {"ENG " E " FIRE P/B...PUSH", kIndent, kCyan},  {"AGENT 1+2... DSCH", kIndent, kCyan},                         \
      {"DELTA P... ZERO", kIndent, kCyan},            {"ENG MASTER " O "... OFF", kIndent, kCyan},                   \
      {"ENG " O " FIRE P/B...PUSH", kIndent, kCyan},  {" .IF EVAC REQD:", kIndent, kWhite},                          \
      {"EVACUATION...INITIATE", kIndent, kCyan},      {"APU MASTER SW...OFF", kIndent, kCyan},                       \
      {" .IF EVAC NOT REQD:", kIndent, kWhite},       {"CABIN CREW + PAX...NOTIFY", kIndent, kCyan}}}

// E has to be a string literal, because neighbouring literals are joined at compile time: "1"
// gives "ENG MASTER 1...OFF". The order of the ten lines is the index order of LineVisible in
// CheckEngFireInFlight, so change both together.
#define ENG_FIRE_IN_FLIGHT(TITLE, E)                                                                               \
    {TITLE, kTitle, kRed, ecam::kRedConst, ecam::kPageEngine,                                                      \
     {{"THR LEVER " E "...IDLE", kIndent, kCyan},     {"ENG MASTER " E "...OFF", kIndent, kCyan},                    \
      {"ENG " E " FIRE P/B...PUSH", kIndent, kCyan},  {"ENG BLEED " E "...OFF", kIndent, kCyan},                     \
      {"APU BLEED...OFF", kIndent, kCyan},            {"X BLEED...CLOSE", kIndent, kCyan},                           \
      {"AGENT 1 AFT 10S...DSCH", kIndent, kCyan},     {"ATC...NOTIFY", kIndent, kCyan},                              \
      {"IF FIRE AFTER 30S:", kIndent, kWhite},        {"AGENT 2...DSCH", kIndent, kCyan}}}
}  // namespace

// Takes one snapshot of the fire, lever, push-button and master switch inputs, then sets or
// releases the latches from it. The engine failure and overlimit checks read the same members, so
// they see the values of the latest call. data_ must be set, as it is used here without a test.
void CEcamWarningEngine::UpdateEngineFireState() {
    for (int e = 0; e < 2; ++e) {
        engFireDetected_[e] = Flag(kFireDetected[e]);
        thrLeverIdle_[e] = ThrLeverAtIdle(e);
        firePbPushed_[e] = Flag(kFirePbPushed[e]);
        masterOn_[e] = Flag(kMasterOn[e]);
        // Detection can set the latch but not clear it; clearing is left to ReleaseEngineFireLatch
        // and to the end of CheckEngFireOnGround.
        if (engFireDetected_[e]) engFireLatch_[e] = true;
    }
    agentOneDischarged_ = Flag(FireButton(0)) || Flag(FireButton(2));
    agentTwoDischarged_ = Flag(FireButton(1)) || Flag(FireButton(3));
    // These releases do not force anything: an engine whose fire is detected in this pass keeps
    // its latch, which is why detection has to be refreshed first.
    if (data_->OnGround && data_->EcamFlightPhase == 1) {
        ReleaseEngineFireLatch(false, 0);
        ReleaseEngineFireLatch(false, 1);
    }
    if (!data_->FaultActive) {
        ReleaseEngineFireLatch(false, 0);
        ReleaseEngineFireLatch(false, 1);
    }
}

// A latch outlives the fire while the engine still runs.
void CEcamWarningEngine::ReleaseEngineFireLatch(bool reset, int e) {
    // With no data_ the engine counts as stopped, so a reset can run before any interface data is
    // attached.
    const bool running = data_ && (e == 0 ? data_->Engine1Running : data_->Engine2Running);
    if (!engFireDetected_[e] && !running) engFireLatch_[e] = false;
    if (reset) engFireLatch_[e] = false;
}

void CEcamWarningEngine::ResetEngineFireLatches() {
    ReleaseEngineFireLatch(true, 0);
    ReleaseEngineFireLatch(true, 1);
}

// Refreshes the shared state first, then offers each engine's latch to both procedures. A single
// onGroundBeforeV1 value goes to all four checks, so an engine cannot have its ground and flight
// procedures active together.
void CEcamWarningEngine::RunEngineFireChecks() {
    UpdateEngineFireState();
    // NaN speeds fail both comparisons: no V1 counts as entered then.
    const double v1 = GetField<double>(shm_, kV1Speed);
    const double speed = GetField<double>(shm_, kAircraftSpeed);
    // With a V1 of 70 m/s, 60 m/s on the ground gives true and 75 gives false. With V1 at 0 the
    // second test makes it true at whatever speed, so the ground procedure applies.
    const bool onGroundBeforeV1 = data_->OnGround && (speed < v1 || !(v1 > kNoV1));
    CheckEngFireOnGround(0, onGroundBeforeV1);
    CheckEngFireOnGround(1, onGroundBeforeV1);
    CheckEngFireInFlight(0, onGroundBeforeV1);
    CheckEngFireInFlight(1, onGroundBeforeV1);
}

void CEcamWarningEngine::CheckEngFireOnGround(int e, bool onGroundBeforeV1) {
    static constexpr CheckSpec kSpecs[2] = {ENG_FIRE_ON_GROUND("ENG_1 FIRE", "1", "2"),
                                            ENG_FIRE_ON_GROUND("ENG_2 FIRE", "2", "1")};
    CEcamWarningRecord& record = engFireGroundRecord_[e];
    const int o = 1 - e;
    BeginCheck(record, kSpecs[e]);
    // PastV1OnTakeoff holds back this procedure and the in-flight one alike. The latch is left
    // alone, so a warning held back this way can still come up once the flag drops.
    input_.Active = engFireLatch_[e] && onGroundBeforeV1 && !data_->PastV1OnTakeoff;
    bool* visible = input_.LineVisible;
    visible[0] = !(thrLeverIdle_[0] && thrLeverIdle_[1]);
    visible[1] = true;
    visible[2] = !Flag(kParkBrakeLever);
    visible[3] = true;
    visible[4] = true;
    visible[5] = masterOn_[e];
    visible[6] = !firePbPushed_[e];
    visible[7] = !agentOneDischarged_;
    visible[8] = true;
    visible[9] = masterOn_[o];
    visible[10] = !firePbPushed_[o];
    visible[11] = true;
    visible[12] = true;
    visible[kApuMasterLine] = Flag(kApuMasterSwOn);
    visible[14] = true;
    visible[15] = true;
    EndCheck(record);
    // Runs after EndCheck, so the record has already been handled with the latch as it stood. A
    // fire that is still detected keeps its latch.
    if (!data_->OneEngineRunning && !Flag(kFireDetected[e]) && input_.LineVisible[kApuMasterLine])
        engFireLatch_[e] = false;
}

void CEcamWarningEngine::CheckEngFireInFlight(int e, bool onGroundBeforeV1) {
    static constexpr CheckSpec kSpecs[2] = {ENG_FIRE_IN_FLIGHT("ENG_1 FIRE", "1"), ENG_FIRE_IN_FLIGHT("ENG_2 FIRE", "2")};
    CEcamWarningRecord& record = engFireFlightRecord_[e];
    BeginCheck(record, kSpecs[e]);
    input_.Active = engFireLatch_[e] && !onGroundBeforeV1 && !data_->PastV1OnTakeoff;
    bool* visible = input_.LineVisible;
    visible[0] = !thrLeverIdle_[e];
    visible[1] = masterOn_[e];
    visible[2] = !firePbPushed_[e];
    visible[3] = Flag(kEngBleedPbOn[e]);
    // Engine 2's procedure keeps its APU BLEED line hidden.
    visible[4] = e == 0 && Flag(kApuBleedPbOn);
    visible[5] = GetField<std::int32_t>(shm_, kCrossBleedSelector) == 1;
    // Called whether or not the warning is active, because the idle calls keep the start time
    // level with the clock. Skipping them would leave an old start, and the count could begin at 0
    // instead of 10.
    UpdateAgentCountdown(e, record);
    visible[kAgentLine] = !agentOneDischarged_;
    visible[7] = true;
    visible[8] = true;
    visible[9] = !agentTwoDischarged_;
    EndCheck(record);
    LandAsapWhilePresented(record, 1);
}

// The countdown runs from 10 s once the fire push-button is pushed with the
// master switch off.
void CEcamWarningEngine::UpdateAgentCountdown(int e, CEcamWarningRecord& record) {
    const bool counting = firePbPushed_[e] && !masterOn_[e];
    // Must come before the early return: when not counting, this call moves the start time up to
    // the present second.
    const int remaining = AgentSecondsLeft(agentTimerStart_[e], counting);
    if (!counting) return;  // the line keeps its text
    if (remaining >= 1) {
        // The longest text, "AGENT 1 AFT 10S... DSCH", has 23 characters and fills the buffer
        // exactly with its terminator. This relies on the count staying within two digits.
        char text[24];
        FormatText(text, sizeof text, "AGENT 1 AFT %dS... DSCH", remaining);
        record.SetActionLine(kAgentLine, text);
    } else {
        record.SetActionLine(kAgentLine, "AGENT 1... DSCH");
    }
}

// The clock words are compared as signed seconds, so a clock past 2^31 or
// one that jumps keeps the count within 0..10.
int CEcamWarningEngine::AgentSecondsLeft(std::uint32_t& start, bool counting) const {
    const std::uint32_t now = GetField<std::uint32_t>(shm_, kUtcSeconds);
    // A clock that steps back behind the start begins a fresh 10 s count rather than giving a
    // negative elapsed time.
    if (!counting || now < start) start = now;
    // With a start of 100, a clock of 104 leaves 6 and one of 110 leaves 0, at which point the
    // line drops its seconds.
    std::int64_t left = kAgentDelay - (static_cast<std::int64_t>(now) - static_cast<std::int64_t>(start));
    if (left < 0) left = 0;
    if (left > kAgentDelay) left = kAgentDelay;
    return static_cast<int>(left);
}
