#pragma once
// The real flight-control and slat/flap models flown in the flight rig (the
// scheduler's order at 1/60 s) over a real generic block: trimmed in flight
// at 10,000 ft and 250 kt with 172.7 t, or standing on the runway after a
// ground reposition, with helpers for the block fields a test reads and
// writes by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "AeroBlock.h"
#include "FcdcPageRecord.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FlightRig.h"
#include "FltCtlSurface.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "SimManager.h"
#include "SlatFlapData.h"
#include "SystemFaultArea.h"
#include "TerrainOut.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

namespace fctest {
using namespace GenericBlock;
using namespace flight_control_surfaces;
constexpr double kKnot = 0.5144456333854638;  // m/s
constexpr double kFoot = 0.3048;
constexpr double kDeg = 57.29577951308232;
constexpr double kDt = FlightRig::kDt;
constexpr double kMidFuel = 50000.0;  // kg on the 122.7 t base: 172.7 t
// Push-button bytes of the F/CTL panels, in computer order.
constexpr std::size_t kPushButtons[kComputerCount] = {97264, 97275, 97276, 97265, 97277};

class FlightControlsTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = std::make_unique<FlightRig>(block_, kMidFuel);
    }
    void TearDown() override {
        rig_.reset();
        AeroBlockTest::TearDown();
    }

    FlightRig& Rig() { return *rig_; }
    Z26_FltCtls& Controls() { return rig_->Controls(); }
    const Z26_FltCtlsOut& Out() { return rig_->Controls().Out(); }
    const FlightModelRecord& Motion() { return rig_->Out().record; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) rig_->Step();
    }
    double Cas() const { return D(42352); }

    // Repositioned in the air and trimmed; false when the trim does not end.
    bool Trim(double altitude, double speed) {
        SimManager manager(block_);
        manager.RepositionInAir({45.7, 0.0, 90.0, altitude, kMidFuel, speed, 2.0, 0.0, 0.0, 0.0});
        for (int i = 0; i < 60 * 300 && Byte(kRepositionInProgress); ++i) rig_->Step();
        Set<std::int32_t>(kSimStateWord, 3);
        return Byte(kRepositionInProgress) == 0;
    }
    // Trimmed with the thrust that holds the speed, then 12 s of running for
    // the elevator fade-in: 10,000 ft and 250 kt unless told.
    void TrimInFlight(double altitudeFt = 10000.0, double speedKt = 250.0) {
        const double h = altitudeFt * kFoot, v = speedKt * kKnot;
        rig_->SetThrust(0.0);
        for (int pass = 0; pass < 3; ++pass) {
            ASSERT_TRUE(Trim(h, v));
            rig_->SetThrust(rig_->GetThrust() - Motion().totalMass * rig_->Out().ax);
        }
        ASSERT_TRUE(Trim(h, v));
        rig_->Run(12.0);
    }
    // On the runway through a ground reposition, as the program's start
    // position puts it there, with the stabiliser at its take-off trim; the
    // simulation running. The fade time starts at the reposition's end.
    void StandOnRunway() {
        rig_->SetGearDown(true);
        Set<std::int32_t>(kSimStateWord, 3);
        rig_->Run(2.0);
        SimManager manager(block_);
        manager.RepositionOnGround({D(flight_model_out::kLatitude), D(flight_model_out::kLongitude), Motion().headingDeg, D(terrain_out::kTerrainAltitude) + 4.0,
                                    kMidFuel, -4.8});
        for (int i = 0; i < 60 * 60 && Byte(kRepositionInProgress); ++i) rig_->Step();
        Set<std::int32_t>(kSimStateWord, 3);
        ASSERT_TRUE(rig_->OnGround());
    }

    void PushButton(int k, bool in) { Set<std::uint8_t>(kPushButtons[k], in); }
    void Lever(int detent) {
        for (int i = 0; i < 5; ++i) Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + i, i == detent);
    }
    // A momentary ADIRS push button: ADR (0) or IR (1) of unit u, pressed for a step.
    void PressAdirs(int part, int u) {
        const std::size_t b = (part == 0 ? 97151 : 97154) + static_cast<std::size_t>(u);
        Set<std::uint8_t>(b, 1);
        Step(4);
        Set<std::uint8_t>(b, 0);
        Step(4);
    }
    void Malfunction(int record, bool active) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = active; }
    // Steps until the condition holds, at most n steps; the steps taken, or -1.
    template <class Condition>
    int StepsUntil(Condition condition, int n) {
        for (int i = 1; i <= n; ++i) {
            Step();
            if (condition()) return i;
        }
        return -1;
    }

    // The posted text under an id and its list, empty when none.
    std::string Fault(std::int32_t id, int* list = nullptr) {
        const SystemFaultArea* area = AreaAt<SystemFaultArea>(block_);
        for (int l = 0; l < SystemFault::kLevelLists; ++l)
            for (const FaultEntry& e : area->faultLists[l].entries)
                if (e.id == id) {
                    if (list) *list = l;
                    return std::string(e.name, strnlen(e.name, sizeof e.name));
                }
        return "";
    }
    const std::int32_t* StatusLevels() { return AreaAt<SystemFaultArea>(block_)->statusLevels; }
    // A line of the debug page area.
    std::string DebugLine(int line) {
        const char* text = reinterpret_cast<const char*>(Bytes() + kDebugLines + kDebugLineSize * line);
        return std::string(text, strnlen(text, kDebugLineSize));
    }
    void SelectDebugPage(int page, int subPage) {
        Set<std::uint16_t>(kDebugSelectedPage, static_cast<std::uint16_t>(page));
        Set<std::int16_t>(kDebugSelectedSubPage, static_cast<std::int16_t>(subPage));
    }

    std::unique_ptr<FlightRig> rig_;
};
}  // namespace fctest
