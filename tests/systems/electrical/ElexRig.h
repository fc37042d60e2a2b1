/*
 * Gives tests a complete electrical set-up in which they play the part of the surrounding systems.
 * Helpers write inputs into the shared block, Update() or Run() lets both models act on them, and
 * the accessors read buses, lights and page records back from the same block. A helper that only
 * writes has no effect until the next update. The accessors return references into live memory, so
 * a value to be compared across an update must be copied first. Restart() has to run before any
 * update, since it creates the models.
 */
#pragma once
// The electrical and lights models on a real generic block, stepped as the
// scheduler steps them (electrical, then lights a step later, every fourth
// step), with the ELEC and EMER ELEC panels, the engines, the APU and the
// gear written as their models would.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "ElexStateCopyArea.h"
#include "FaultListText.h"
#include "GenericSimBlockFixture.h"
#include "MalfunctionRecord.h"
#include "Z26_Elex.h"
#include "Z26_EnginesOut.h"
#include "Z26_Lights.h"

class ElexRig : public testsupport::GenericSimBlockTest {
public:
    static constexpr double kGroupStep = 4.0 / 60.0;
    using BusMap = std::map<int, int>;  // bus id -> source id of the powered buses

    ElexRig() : GenericSimBlockTest("elex") {}

    // The base class comes first, because Restart() clears and writes the block.
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        Restart();
    }
    void TearDown() override {
        // Both models were built on the block, so they are released before the base class tears it
        // down.
        lights_.reset();
        elex_.reset();
        GenericSimBlockTest::TearDown();
    }

    // A cleared block and new models: on the ground, push-buttons normal.
    void Restart() {
        // The old models go before the memory they work on is cleared, and the new ones are built
        // on zeroed areas.
        lights_.reset();
        elex_.reset();
        std::memset(Bytes() + GenericBlock::kAircraftArea, 0, GenericBlock::kAircraftAreaEnd - GenericBlock::kAircraftArea);
        std::memset(Bytes() + GenericBlock::kCockpitArea, 0, GenericBlock::kCockpitAreaEnd - GenericBlock::kCockpitArea);
        std::memset(Bytes() + GenericBlock::kMalfunctionArea, 0,
                    GenericBlock::kMalfunctionAreaEnd - GenericBlock::kMalfunctionArea);
        Bytes()[GenericBlock::kLampTestFlag] = 0;
        Bytes()[GenericBlock::kGroundPowerConnected] = 0;
        elex_ = std::make_unique<Z26_Elex>(block_);
        lights_ = std::make_unique<Z26_Lights>(block_);
        // A failed ASSERT leaves only Restart(), not the calling test, so the temperature, gear
        // and panel below would then stay at zero.
        ASSERT_TRUE(elex_->Initialise());
        ASSERT_TRUE(lights_->Initialise());
        // Written after both Initialise calls, so the models start on the cleared areas and meet
        // these values at the first Update().
        Set<double>(elex_fields::kOutsideAirTemperature, 15.0);
        OnGround(true);
        NormalPanel();
    }

    // Every push-button in its normal position; EXT A and B released.
    void NormalPanel() {
        ElecPanelSwitches& s = Switches();
        for (std::uint8_t* b : {&s.bat1, &s.bat2, &s.apuBat, &s.galley, &s.commercial, &s.acEssFeed, &s.busTie,
                                &s.idg1, &s.idg2, &s.gen1, &s.gen2, &s.apuGen})
            *b = 1;
        s.extA = s.extB = 0;
    }
    // Clears the ELEC panel only, EXT A and B included; the EMER ELEC switches, engines, APU and
    // gear keep their values.
    void ColdAndDark() { std::memset(&Switches(), 0, sizeof(ElecPanelSwitches)); }
    void OnGround(bool ground) {
        Set<std::uint8_t>(elex_fields::kGearLeftOnGround, ground);
        Set<std::uint8_t>(elex_fields::kGearRightOnGround, ground);
    }
    // The engine number is 0 or 1; each output lies one stride further on for the second engine.
    void Engine(int e, double n1, double n2) {
        Set<double>(engines_out::kEngine1N1 + EngineOutputArea::kStride * e, n1);
        Set<double>(elex_fields::kEngine1N2 + EngineOutputArea::kStride * e, n2);
    }
    void EnginesRunning() {
        Engine(0, 60.0, 80.0);
        Engine(1, 60.0, 80.0);
    }
    // Leaves the APU GEN push-button alone: after ColdAndDark() it is still out.
    void ApuRunning() {
        Set<double>(elex_fields::kApuSpeed, 95.0);
        Set<std::uint8_t>(elex_fields::kApuMasterSwitch, 1);
        Set<std::uint8_t>(elex_fields::kApuAvailable, 1);
    }
    void Malfunction(int record, bool active) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = active; }

    void Update() {
        // The lights come second, so they see what the electrical model wrote in this same update.
        elex_->Iterate(kGroupStep);
        lights_->Iterate(kGroupStep);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step: 1.0 s is 15 updates, where plain truncation could
        // give 14 if the quotient fell just short.
        const int n = static_cast<int>(seconds / kGroupStep + 0.5);
        for (int i = 0; i < n; ++i) Update();
    }
    // A momentary push-button: pressed for one update, then released.
    void Press(std::uint8_t ElecPanelSwitches::*button) {
        Switches().*button = 1;
        Update();
        Switches().*button = 0;
        Update();
    }
    void ExternalPowerA() {
        // The ground supply must be connected before the button is pressed. With the two updates
        // of Press(), 17 updates pass in all.
        Bytes()[GenericBlock::kGroundPowerConnected] = 1;
        Press(&ElecPanelSwitches::extA);
        Run(1.0);
    }

    ElecPanelSwitches& Switches() { return *GenericBlock::AreaAt<ElecPanelSwitches>(block_); }
    EmerElecPanelSwitches& EmerSwitches() { return *GenericBlock::AreaAt<EmerElecPanelSwitches>(block_); }
    const ElecPanelLights& Lights() { return *GenericBlock::AreaAt<ElecPanelLights>(block_); }
    const EmerElecPanelLights& EmerLights() { return *GenericBlock::AreaAt<EmerElecPanelLights>(block_); }
    // The id is not checked; it must lie in 0 to kBusCount - 1.
    const ElexBusRecord& Bus(int id) { return GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[id]; }
    const ElexStateCopyArea& State() { return *GenericBlock::AreaAt<ElexStateCopyArea>(block_); }
    const ElecAcPageRecord& AcPage() { return *GenericBlock::AreaAt<ElecAcPageRecord>(block_); }
    const ElecDcPageRecord& DcPage() { return *GenericBlock::AreaAt<ElecDcPageRecord>(block_); }
    const AnnunciatorSupplyArea& Supplies() { return *GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_); }
    const std::uint8_t* Consumers() { return GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied; }
    int Source(int bus) { return Bus(bus).powered ? Bus(bus).sourceId : -1; }

    BusMap PoweredBuses() {
        BusMap m;
        for (int id = 0; id < kBusCount; ++id) {
            const ElexBusRecord& r = Bus(id);
            // Each call also checks that a bus has a source exactly when it is powered. EXPECT is
            // needed, as ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(r.powered != 0, r.sourceId != -1) << id;
            if (r.powered) m[id] = r.sourceId;
        }
        return m;
    }
    // The inoperative-system text listed under the id, empty when none.
    std::string Inop(int id) { return testsupport::InopText(block_, id); }

    std::unique_ptr<Z26_Elex> elex_;
    std::unique_ptr<Z26_Lights> lights_;
};
