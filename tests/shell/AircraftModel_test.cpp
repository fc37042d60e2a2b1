// The scheduler's slot table, the trim pass, the flashers and the container's
// results, over a plain in-process copy of the generic block.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "AircraftModel.h"
#include "BannerLink.h"
#include "CNavRadioSystem.h"
#include "DdrmiRecord.h"
#include "Doors.h"
#include "RadioPanelDataArea.h"
#include "TerrainOut.h"
#include "Z26_ClockOut.h"
#include "COxygen.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Wbc.h"
#include "ShellFields.h"
#include "StartupPause.h"
#include "StartupStatusArea.h"

namespace {
using S = AircraftModel::Slot;

// Records what the model reports of itself: calls and step times by slot, the order across all
// slots, and one reset state per step. Looking up a slot that was not called gives a count of 0 or
// an empty list, so tests can ask for any slot without checking first.
struct Counter : AircraftModel::CallObserver {
    void OnModelCall(int slot, double dt) override {
        ++calls[slot];
        steps[slot].push_back(dt);
        order.push_back(slot);
    }
    void OnFlightControlReset(bool on) override { resets.push_back(on); }
    std::map<int, int> calls;
    std::map<int, std::vector<double>> steps;
    std::vector<int> order;
    std::vector<bool> resets;
};

// Each test gets a zeroed block and a model that is not yet created, so it must call Create
// itself. The observer is already attached by then, so no call of a model goes uncounted.
class AircraftModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Start-up pauses are replaced by a function that returns at once, so that Create does not
        // wait.
        SetStartupPause(NoPause);
        // The extra element covers a size that is not a multiple of eight: 20 bytes would need 20
        // / 8 + 1 = 3 doubles.
        block_.assign(GenericBlock::kSize / 8 + 1, 0.0);
        model_.SetCallObserver(&counter_);
    }
    // The pause function is not part of the model and would stay set after the fixture is gone.
    void TearDown() override { SetStartupPause(nullptr); }
    static void NoPause(int) {}
    void* Block() { return block_.data(); }
    unsigned char Byte(std::size_t offset) { return static_cast<unsigned char*>(Block())[offset]; }

    std::vector<double> block_;  // 8-byte aligned
    AircraftModel model_;
    Counter counter_;
};

// Sixty steps make one second.
constexpr double kDt = 1.0 / 60.0;
}  // namespace

// Sixteen steps are eight rounds of the half groups and four of the quarter groups, so the counts
// come out whole wherever in its round a model runs.
TEST_F(AircraftModelTest, SlotTableRunsEachModelAtItsStepMultipleOver16Steps) {
    ASSERT_TRUE(model_.Create(Block(), nullptr));
    ASSERT_TRUE(model_.Initialise());
    for (int i = 0; i < 16; ++i) model_.Iterate(kDt);

    struct Row {
        S slot;
        int calls;
        double multiple;  // of dt; 0: no step time
    };
    // Where a step time is passed, calls times multiple gives 16 in each row: 32 * 0.5, 16 * 1, 8
    // * 2 and 4 * 4. Every such model is thus given the whole elapsed time, however seldom it
    // runs. A new row that breaks this would run its model too fast or too slow.
    const Row rows[] = {
        {S::kAtmosphere, 16, 0.0},   {S::kFcu, 16, 1.0},          {S::kAutopilot, 16, 1.0},
        {S::kFlightControls, 16, 1.0}, {S::kDisplaySystem, 16, 1.0}, {S::kRadioAltimeter, 16, 1.0},
        {S::kAdirs, 16, 1.0},        {S::kEcam, 16, 1.0},          {S::kLandingGear, 32, 0.5},
        {S::kEquationsOfMotion, 32, 0.5},
        {S::kFmc, 8, 2.0},           {S::kAutoThrust, 8, 2.0},     {S::kAerodynamics, 8, 2.0},
        {S::kTcas, 8, 2.0},          {S::kFmsInterface, 8, 2.0},   {S::kEngines, 8, 2.0},
        {S::kGps, 8, 2.0},
        {S::kElectrical, 4, 4.0},    {S::kFuel, 4, 4.0},           {S::kPneumatics, 4, 4.0},
        {S::kFire, 4, 4.0},          {S::kComms, 4, 0.0},          {S::kIceRain, 4, 4.0},
        {S::kApu, 4, 4.0},           {S::kLights, 4, 4.0},         {S::kPhaseOfFlight, 4, 4.0},
        {S::kOxygen, 4, 4.0},        {S::kGpws, 4, 4.0},           {S::kDdrmi, 4, 4.0},
        {S::kHydraulics, 4, 4.0},    {S::kDoors, 4, 4.0},          {S::kNavRadio, 4, 4.0},
        {S::kStandby, 4, 4.0},       {S::kFlaps, 4, 4.0},          {S::kClock, 4, 4.0},
        {S::kMassCg, 4, 4.0},        {S::kThrustLevers, 4, 4.0},
    };
    int scheduled = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(AircraftModel::CreationText(row.slot));
        EXPECT_EQ(counter_.calls[row.slot], row.calls);
        for (double dt : counter_.steps[row.slot]) EXPECT_DOUBLE_EQ(dt, row.multiple * kDt);
        ++scheduled;
    }
    // Guards the table itself: a row that is dropped by mistake would otherwise go unnoticed.
    EXPECT_EQ(scheduled, 37);
    EXPECT_EQ(counter_.calls[S::kUnused7], 0);
    // No trim: the flight-control reset is cleared on every step.
    EXPECT_EQ(counter_.resets, std::vector<bool>(16, false));
}

// Fixes the phase of the schedule, which the counts over 16 steps cannot show. After one call the
// counter is 1, so the half group and the quarter group for 1 have run once and the others not at
// all.
TEST_F(AircraftModelTest, FirstCallRunsTheOddHalfGroupAndQuarterGroupOne) {
    ASSERT_TRUE(model_.Create(Block(), nullptr));
    model_.Iterate(kDt);
    EXPECT_EQ(model_.GetCycleCounter(), 1);
    for (S odd : {S::kFmsInterface, S::kEngines, S::kGps, S::kApu, S::kLights, S::kPhaseOfFlight, S::kOxygen,
                  S::kGpws, S::kDdrmi})
        EXPECT_EQ(counter_.calls[odd], 1) << AircraftModel::CreationText(odd);
    for (S even : {S::kFmc, S::kAutoThrust, S::kAerodynamics, S::kTcas, S::kElectrical, S::kHydraulics, S::kFlaps})
        EXPECT_EQ(counter_.calls[even], 0) << AircraftModel::CreationText(even);
    // The every-step group keeps its order: gear and flight model interleaved.
    std::vector<int> gearAndEqm;
    // Only these two slots are kept from the order. Both run twice a step, and they must alternate
    // instead of running as two pairs.
    for (int slot : counter_.order)
        if (slot == S::kLandingGear || slot == S::kEquationsOfMotion) gearAndEqm.push_back(slot);
    EXPECT_EQ(gearAndEqm, (std::vector<int>{S::kLandingGear, S::kEquationsOfMotion, S::kLandingGear,
                                            S::kEquationsOfMotion}));
}

// While the state word is 3, a step begins with an additional pass through models, which is given
// the step time of the call before. The scheduled calls of the same step follow with the current
// one. The two Iterate calls use different step times so that the two can be told apart.
TEST_F(AircraftModelTest, TrimPassRunsFirstWithThePreviousStepTime) {
    ASSERT_TRUE(model_.Create(Block(), nullptr));
    // The flight model writes its own state word; the test sets it before each call.
    auto trimming = [this] { ShellField::Put<std::int32_t>(Block(), ShellField::kEqmStateWord, 3); };
    trimming();
    model_.Iterate(kDt);  // odd step
    // Flight model: trim pass with the step of the previous call (none yet), then two half steps.
    EXPECT_EQ(counter_.steps[S::kEquationsOfMotion], (std::vector<double>{0.0, kDt / 2, kDt / 2}));
    // The engines are in the odd half group, so the first call gives them the trim pass with 0 and
    // then their scheduled double step.
    EXPECT_EQ(counter_.steps[S::kEngines], (std::vector<double>{0.0, 2 * kDt}));
    EXPECT_EQ(counter_.order.front(), S::kAtmosphere);
    trimming();
    model_.Iterate(0.01);  // even step, another step time
    // Entries 0 to 2 belong to the first call, so entry 3 is the trim pass of the second. It has
    // the earlier 1/60 and not the 0.01 just passed in.
    EXPECT_DOUBLE_EQ(counter_.steps[S::kEquationsOfMotion][3], kDt);
    // Aerodynamics runs on even steps: the first call gives it the trim pass alone, the second a
    // trim pass with 1/60 and then 2 * 0.01.
    EXPECT_EQ(counter_.steps[S::kAerodynamics], (std::vector<double>{0.0, kDt, 0.02}));
    EXPECT_EQ(counter_.resets, (std::vector<bool>{true, true}));

    // Both values share their lowest bit with 3, so a test of that bit alone would start a trim
    // pass here. The two calls expected are the ordinary half steps.
    for (std::int32_t word : {1, 5}) {
        ShellField::Put<std::int32_t>(Block(), ShellField::kEqmStateWord, word);
        // Only the counts are cleared, so that each word is judged by its own step.
        counter_.calls.clear();
        model_.Iterate(kDt);
        EXPECT_EQ(counter_.calls[S::kEquationsOfMotion], 2);
        EXPECT_FALSE(counter_.resets.back());
    }
}

// The slow byte is on for 60 calls and off for 61, the fast one on for 30 and off for 31, which
// makes cycles of 121 and 61 calls. Both are still off after the first call, so the first lit
// phase begins at call 2 and the next at 123 and 63.
TEST_F(AircraftModelTest, FlashersFollowTheirCounters) {
    ASSERT_TRUE(model_.Create(Block(), nullptr));
    std::vector<int> slow;
    std::vector<int> fast;
    // 130 calls reach into the second lit phase of the slow flasher, which begins at call 123, but
    // not to its end.
    for (int call = 1; call <= 130; ++call) {
        model_.Iterate(kDt);
        slow.push_back(Byte(GenericBlock::kOneSecondFlasher));
        fast.push_back(Byte(GenericBlock::kHalfSecondFlasher));
    }
    auto expect = [](const std::vector<int>& bytes, int firstOn, int lastOn, int nextOn, const char* name) {
        for (int call = 1; call <= static_cast<int>(bytes.size()); ++call) {
            // The second lit phase is left open at its end, so this check holds only for lists
            // that stop before the byte goes off again.
            const bool on = (call >= firstOn && call <= lastOn) || call >= nextOn;
            EXPECT_EQ(bytes[call - 1], on ? 1 : 0) << name << " call " << call;
        }
    };
    expect(slow, 2, 61, 123, "slow");
    // The fast flasher: on 30, off 31, on again from call 63 (and off from 93).
    for (int call = 1; call <= 92; ++call) {
        const bool on = (call >= 2 && call <= 31) || call >= 63;
        EXPECT_EQ(fast[call - 1], on ? 1 : 0) << "fast call " << call;
    }
}

TEST_F(AircraftModelTest, CreateAndInitialiseAnswerTheirRealResult) {
    AircraftModel lonely;
    // Initialise refuses both before any Create and after a Create that failed, so a caller cannot
    // go on with a model that has no block.
    EXPECT_FALSE(lonely.Initialise());
    EXPECT_FALSE(lonely.Create(nullptr, nullptr));
    EXPECT_NE(std::strstr(lonely.GetErrorText(), "SharedMemory ptr not set"), nullptr);
    EXPECT_FALSE(lonely.Initialise());

    ASSERT_TRUE(model_.Create(Block(), nullptr));
    EXPECT_TRUE(model_.Initialise());
    EXPECT_DOUBLE_EQ(ShellField::Get<double>(Block(), terrain_out::kTerrainAltitude), 93.75);
    // These slots must hold a model after Create. Landing gear, ECAM, TCAS and GPWS are not asked
    // about here.
    for (S present : {S::kAtmosphere, S::kAerodynamics, S::kEquationsOfMotion, S::kDisplaySystem, S::kPhaseOfFlight,
                      S::kStandby, S::kAutoThrust, S::kAutopilot, S::kFcu, S::kFlightControls, S::kFlaps,
                      S::kElectrical, S::kLights, S::kEngines, S::kThrustLevers, S::kRadioAltimeter,
                      S::kNavRadio, S::kAdirs, S::kGps, S::kApu, S::kIceRain, S::kFire, S::kComms, S::kDoors,
                      S::kClock, S::kDdrmi, S::kFuel, S::kPneumatics, S::kOxygen, S::kMassCg,
                      S::kHydraulics, S::kFmsInterface, S::kFmc})
        EXPECT_TRUE(model_.HasModel(present)) << AircraftModel::CreationText(present);
    // The fit reached the oxygen model and the weight and balance computer.
    EXPECT_TRUE(model_.GetOxygen()->IsFitValid());
    EXPECT_EQ(model_.GetMassCg()->GetFamily(), KTP0001_02_Wbc::Family::kZ26);
    EXPECT_FALSE(model_.HasModel(S::kUnused7));
    // The model reset and the at-gate reset both reach the FADECs (their confirmed N1 output).
    constexpr std::size_t kN1Output = 98712;
    // A value other than zero is planted first, so that the zero read afterwards must come from
    // the reset. It is planted again below because the first reset has already cleared it.
    ShellField::Put<float>(Block(), kN1Output, 5.0f);
    model_.ResetEngines();
    EXPECT_EQ(ShellField::Get<float>(Block(), kN1Output), 0.0f);
    ShellField::Put<float>(Block(), kN1Output, 5.0f);
    model_.ResetSystems();
    EXPECT_EQ(ShellField::Get<float>(Block(), kN1Output), 0.0f);
    // The reset reaches the fire protection, which clears its warnings.
    static_cast<unsigned char*>(Block())[52274] = 1;
    model_.ResetSystems();
    EXPECT_EQ(Byte(52274), 0);
    // The Ground Services' "Close All Doors".
    ASSERT_NE(model_.GetDoors(), nullptr);
    model_.GetDoors()->RequestCloseAll();
    EXPECT_TRUE(model_.GetDoors()->IsClosing());
    // The radios take the fit, and the intercept request reaches them: no ILS yet.
    EXPECT_FALSE(model_.GetNavRadios()->IsNarrowFit());
    IlsInterceptPosition intercept{};
    // The answer is false both for a complete model without an ILS and for one that was not
    // created, so callers have to check the result before they use the position.
    EXPECT_FALSE(model_.GetIlsInterceptPosition(&intercept));
    EXPECT_FALSE(lonely.GetIlsInterceptPosition(&intercept));
}

namespace {
// The banner texts that Create reports, in the order it makes the models
// (some models pause in their own start-up too: a text counts once).
std::vector<std::string> g_reported;
void* g_bannerBlock = nullptr;
// The pause function is given just a number, so the block and the list are passed through globals.
// At each pause it reads the text the banner shows at that moment.
void NoteBannerText(int) {
    const std::string text = GenericBlock::AreaAt<StartupStatusArea>(g_bannerBlock)->detailText;
    // Compares with the last text alone: repeats in a row collapse into one, but a text that comes
    // back later is added again and makes the order test fail.
    if (g_reported.empty() || g_reported.back() != text) g_reported.push_back(text);
}
}  // namespace

TEST_F(AircraftModelTest, ModelsAreMadeInTheirCreationOrder) {
    BannerLink banner(Block());
    // The list is global and may hold texts from an earlier run.
    g_reported.clear();
    g_bannerBlock = Block();
    // Takes the place of NoPause during Create only. The globals must be set by now, because the
    // first pause already reads the block.
    SetStartupPause(NoteBannerText);
    ASSERT_TRUE(model_.Create(Block(), &banner));
    SetStartupPause(NoPause);
    // This is the order of making, which is separate from the order of the calls in a step. A
    // model that is moved in Create has to be moved here too.
    const S order[] = {
        S::kElectrical, S::kAtmosphere, S::kAerodynamics, S::kEquationsOfMotion, S::kApu, S::kEngines,
        S::kThrustLevers, S::kHydraulics, S::kFuel, S::kLights, S::kPneumatics, S::kDisplaySystem, S::kEcam,
        S::kRadioAltimeter, S::kFcu, S::kDoors, S::kFmsInterface, S::kClock, S::kAutoThrust, S::kAutopilot,
        S::kMassCg, S::kNavRadio, S::kPhaseOfFlight, S::kFire, S::kOxygen, S::kComms, S::kGpws, S::kFmc,
        S::kTcas, S::kAdirs, S::kGps, S::kIceRain, S::kStandby, S::kDdrmi, S::kLandingGear,
        S::kFlightControls, S::kFlaps,
    };
    std::vector<std::string> expected;
    for (S slot : order) expected.emplace_back(AircraftModel::CreationText(slot));
    // Compares the length as well, so a model that is missing or additional fails the test like
    // one out of place.
    EXPECT_EQ(g_reported, expected);
}

TEST_F(AircraftModelTest, RadioCommunicationsAndTheDdrmiRunOnWhileFrozen) {
    ASSERT_TRUE(model_.Create(Block(), nullptr));
    ASSERT_TRUE(model_.Initialise());
    static_cast<unsigned char*>(Block())[GenericBlock::kTotalFreeze] = 1;
    // Sixteen steps hold four turns of the quarter groups, so each of the models looked at below
    // would have had its turn.
    for (int i = 0; i < 16; ++i) model_.Iterate(kDt);
    const auto* radio = GenericBlock::AreaAt<RadioPanelDataArea>(Block());
    EXPECT_EQ(radio->channel[RadioPanelDataArea::kVhf1].frequency, 121500u);
    // Unpowered, the DDRMI flags its pointers.
    EXPECT_EQ(Byte(DdrmiRecord::kWideBody + 10), 1);
    EXPECT_EQ(Byte(DdrmiRecord::kNarrowBody + 12), 1);
    // The clock, like every other model, waits.
    EXPECT_EQ(Byte(ClockTextArea::kWideBody), 0);
    static_cast<unsigned char*>(Block())[GenericBlock::kTotalFreeze] = 0;
    for (int i = 0; i < 16; ++i) model_.Iterate(kDt);
    // The counterpart of the zero above: the same number of steps without the freeze does fill the
    // clock's text, so it was the freeze that held it back.
    EXPECT_NE(Byte(ClockTextArea::kWideBody), 0);
}

// The number of waypoints alone decides. One waypoint at 0, 0 is a valid place, while good
// coordinates with no waypoints give no runway, so zero must not be read as "not set".
TEST(AircraftModelDepartureRunway, FirstWaypointAnywhereCountsAndNoRouteDoesNot) {
    struct Case {
        int waypoints;
        double latitude, longitude;
        bool found;
    } cases[] = {
        {3, 53.35, -2.27, true},
        {3, 0.0, 32.5, true},    // on the equator
        {3, 51.47, 0.0, true},   // on the prime meridian
        {1, 0.0, 0.0, true},
        {0, 53.35, -2.27, false},
    };
    for (const Case& c : cases) {
        // Starts at -1, a value that is in none of the cases, to show that a refused request
        // leaves the output as it was.
        double out[3] = {-1.0, -1.0, -1.0};
        EXPECT_EQ(AircraftModel::DepartureRunwayFrom(c.waypoints, c.latitude, c.longitude, 270.0, out), c.found)
            << c.latitude << " " << c.longitude;
        if (c.found) {
            EXPECT_EQ(out[0], c.latitude);
            EXPECT_EQ(out[1], c.longitude);
            EXPECT_EQ(out[2], 270.0);
        } else {
            EXPECT_EQ(out[0], -1.0);
        }
    }
    // Without Create there is no route to ask, and the answer must be false.
    AircraftModel model;
    double out[3] = {};
    EXPECT_FALSE(model.GetDepartureRunway(out, 1));
}
