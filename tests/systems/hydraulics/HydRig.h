/*
 * Drives the hydraulic model through byte offsets in a simulation block and reads its results back
 * from the same block. SetUp fills the block first and only then builds and initialises the model,
 * so a test starts from a complete healthy state. From there a test changes inputs with the
 * setters, lets time pass with Step, Run or SecondsUntil, and reads copies of the published
 * records. A setter has no effect on the outputs until the next step, and a record read earlier
 * does not follow later steps.
 */
#pragma once
// The hydraulic systems on a real generic block, stepped in their slot
// (4 dt): every bus, supply point and annunciator supply powered, the pump
// push buttons in, both engines at N2 60 % and running, standing on both
// main gears. Tests take away what their case needs.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "AnnunciatorSupplyArea.h"
#include "CSystemFaultReporter.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "GenericSimBlockFixture.h"
#include "HydDistributionRecord.h"
#include "HydPanelArea.h"
#include "HydSdRecord.h"
#include "HydWarningRecord.h"
#include "MalfunctionRecord.h"
#include "SystemFaultArea.h"
#include "Z26_Hyd.h"

namespace hydtest {

constexpr double kStep = 4.0 / 60.0;  // the model's slot
// Three slots make one turn of the model's phases 0 to 2: 3 * 4/60 = 0.2 s.
constexpr double kCircuitStep = 3.0 * kStep;
constexpr std::size_t kN2[2] = {47328, 47552};
constexpr std::size_t kRunning[2] = {47418, 47642};
constexpr std::size_t kConsumer[3] = {47944, 47992, 47968};  // green, blue, yellow
constexpr std::size_t kMainGear[2] = {49109, 49110};
constexpr std::size_t kOnGround = 49108;
constexpr std::size_t kCas = 42352, kStaticPressure = 42328;
constexpr std::size_t kDcEssSupply = 56929, kHotBat1Supply = 56939;
constexpr std::size_t kBleed = 49416;

class HydTest : public testsupport::GenericSimBlockTest {
protected:
    HydTest() : GenericSimBlockTest("hyd") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        for (ElexBusRecord& b : GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus) b.powered = 1;
        for (std::uint8_t& c : GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied) c = 1;
        auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
        supplies->bankSys1 = supplies->bankSys2 = supplies->bankStInv = supplies->bankEss = AnnunciatorSupplyArea::kDim;
        for (std::uint8_t& u : supplies->unit) u = AnnunciatorSupplyArea::kDim;
        // Both ends are included, so seven bytes are set. Tests release a pump by writing 0 to one
        // of them, such as 97181 for blue's engine pump.
        for (std::size_t b = 97178; b <= 97184; ++b) Set<std::uint8_t>(b, 1);
        Engines(true, true);
        OnGround(true);
        Set<double>(kStaticPressure, 101325.0);
        Set<double>(kBleed, 300000.0);  // bleed air on the reservoirs
        hyd_ = std::make_unique<Z26_Hyd>(block_);
        ASSERT_TRUE(hyd_->Initialise());
    }
    // The model was built on block_, so it goes before the base class tears its fixture down.
    void TearDown() override {
        hyd_.reset();
        GenericSimBlockTest::TearDown();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) hyd_->Iterate(kStep);
    }
    // Rounds to whole steps: 1 s is 15 steps. Without the added 0.5 a quotient just under 15 would
    // be cut to 14.
    void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
    // Steps until the condition holds, at most the seconds given; the seconds taken, or -1.
    template <class Condition>
    double SecondsUntil(Condition condition, double seconds) {
        // Steps before it checks, so a condition that already holds still takes one step and gives
        // 0.067, not 0. Callers can therefore test for success with a result above 0.
        for (int i = 1; i <= static_cast<int>(seconds / kStep + 0.5); ++i) {
            Step();
            if (condition()) return i * kStep;
        }
        return -1.0;
    }
    // Past the reset iterations that follow construction.
    void Settle(double seconds = 60.0) { Run(seconds); }

    // A stopped engine loses both its N2 and its running byte; a test that needs them to disagree
    // writes one of them directly.
    void Engines(bool one, bool two, double n2 = 60.0) {
        Set<double>(kN2[0], one ? n2 : 0.0);
        Set<double>(kN2[1], two ? n2 : 0.0);
        Set<std::uint8_t>(kRunning[0], one);
        Set<std::uint8_t>(kRunning[1], two);
    }
    void OnGround(bool on) {
        for (std::size_t g : {kOnGround, kMainGear[0], kMainGear[1]}) Set<std::uint8_t>(g, on);
    }
    void Bus(int id, bool powered) { GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[id].powered = powered; }
    void Malfunction(int record, bool on) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = on; }
    // The button is down for one step and up for the next, so the model sees both edges. The call
    // costs two steps of simulated time.
    void Press(std::size_t button) {
        Set<std::uint8_t>(button, 1);
        Step();
        Set<std::uint8_t>(button, 0);
        Step();
    }

    HydDistributionRecord Distribution(int system) const {
        return GetField<HydDistributionRecord>(block_, HydDistributionArea::kOffset + 80 * system);
    }
    HydSdRecord Sd(int column) const { return GetField<HydSdRecord>(block_, HydSdArea::kOffset + 76 * column); }
    HydWarningRecord Warning(int system) const {
        return GetField<HydWarningRecord>(block_, HydWarningArea::kOffset + 40 * system);
    }
    std::uint8_t Lamp(int lamp) const { return Byte(HydPanelLights::kOffset + lamp); }
    // Gives the name of the first entry with this id, or an empty string when no list holds it.
    // The length is bounded because a name may fill its field with no terminator.
    std::string Fault(std::int32_t id) {
        const SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
        for (const FaultList& list : area->faultLists)
            for (const FaultEntry& e : list.entries)
                if (e.id == id) return std::string(e.name, strnlen(e.name, sizeof e.name));
        return "";
    }
    const HydSysOut& Out() const { return hyd_->GetOut(); }

    std::unique_ptr<Z26_Hyd> hyd_;
};

}  // namespace hydtest
