#pragma once
// A real generic block for the APU and utility models: cleared aircraft,
// cockpit and malfunction areas, with the bus table, consumer supply bytes
// and annunciator supplies written as the electrical and lights models would,
// and the models stepped every fourth step (4/60 s) as the scheduler does.
#include <cstring>
#include <functional>
#include <string>

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FaultListText.h"
#include "GenericSimBlockFixture.h"
#include "MalfunctionRecord.h"

class UtilityRig : public testsupport::GenericSimBlockTest {
public:
    static constexpr double kGroupStep = 4.0 / 60.0;

    explicit UtilityRig(const char* stem) : GenericSimBlockTest(stem) {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        ClearBlock();
    }
    void ClearBlock() {
        for (auto [begin, end] : {std::pair{GenericBlock::kAircraftArea, GenericBlock::kAircraftAreaEnd},
                                  std::pair{GenericBlock::kArincBusArea, GenericBlock::kArincBusAreaEnd},
                                  std::pair{GenericBlock::kCockpitArea, GenericBlock::kCockpitAreaEnd},
                                  std::pair{GenericBlock::kMalfunctionArea, GenericBlock::kMalfunctionAreaEnd},
                                  std::pair{GenericBlock::kNarrowBodyArea, GenericBlock::kNarrowBodyAreaEnd}})
            std::memset(Bytes() + begin, 0, end - begin);
        for (std::size_t b : {GenericBlock::kLampTestFlag, GenericBlock::kTotalFreeze, GenericBlock::kQuickApuStart,
                              GenericBlock::kQuickEngineStart, GenericBlock::kRepositionInProgress})
            Bytes()[b] = 0;
        Set<double>(GenericBlock::kSpeedFactor, 1.0);
    }

    // The bus table as the electrical model publishes it.
    void Power(int bus, bool on) { GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[bus].powered = on; }
    void PowerAll(bool on) {
        for (int id = 0; id < kBusCount; ++id) Power(id, on);
        for (std::uint8_t& s : GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied) s = on;
    }
    void Consumer(ElecConsumerPower::Byte b, bool on) { Bytes()[ElecConsumerPower::At(b)] = on; }
    // Every lighting-transformer bank and annunciator unit supplied, or none.
    void Annunciators(bool on) {
        auto* a = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
        a->bankSys1 = a->bankSys2 = a->bankStInv = a->bankEss = on ? AnnunciatorSupplyArea::kDim : 0;
        for (std::uint8_t& u : a->unit) u = on;
    }
    void Malfunction(int record, bool active) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = active; }
    std::string Inop(int id, int* level = nullptr) { return testsupport::InopText(block_, id, level); }
    void SelectDebugPage(int page, int subPage) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedPage, static_cast<std::int16_t>(page));
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, static_cast<std::int16_t>(subPage));
    }
    std::string Text(std::size_t offset, std::size_t width) const {
        char out[64];
        return GetTextField(block_, offset, width, out);
    }

    // Steps of 4/60 s in about the given time.
    static int Steps(double seconds) { return static_cast<int>(seconds / kGroupStep + 0.5); }

    // One step of the fixture's model, as the scheduler calls it.
    virtual void StepModel() = 0;
    void Step() {
        StepModel();
        time_ += kGroupStep;
    }
    void Repeat(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Run(double seconds) { Repeat(Steps(seconds)); }
    // The time at which the condition first holds after a step, within the limit; -1 when it never does.
    double RunUntil(const std::function<bool()>& condition, double limit) {
        const double end = time_ + limit;
        while (time_ < end) {
            Step();
            if (condition()) return time_;
        }
        return -1.0;
    }

    double time_ = 0.0;  // s of steps so far
};
