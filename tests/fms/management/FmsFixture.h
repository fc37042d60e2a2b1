#pragma once
// A real generic block with its buses for the flight-management tests: the
// sensors' signals written as their LRIs would (IRSs 4 to 6 and air data on
// bus 1; engines 54 and 55, the clock 60 and the weight and CG on bus 3), the
// MCDU and FMGC supplies, and the flight-management object stepped as the
// scheduler does (2/60 s a call).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FmsInputBlock.h"
#include "FmsNdBlock.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "MainIniFields.h"
#include "McduScreenBlock.h"
#include "PhaseOfFlightOut.h"
#include "TextFunctions.h"

namespace fmsfixture {

constexpr double kDt = 2.0 / 60.0;

// A bus as the sensor LRIs source it.
class BusWriter {
public:
    BusWriter(void* block, int bus) : bus_(bus, ArincBusArea::InBlock(block, bus)) {}
    void Double(int signal, int lri, int slot, double value, bool valid = true) {
        bus_.SetLriPowered(true, lri);
        ASSERT_TRUE(bus_.SetSource(signal, slot, lri));
        bus_.WriteSignal(signal, value, ArincBus::kDouble, lri, slot, valid);
    }
    void Word(int signal, int lri, int slot, std::uint32_t value) {
        bus_.SetLriPowered(true, lri);
        ASSERT_TRUE(bus_.SetSource(signal, slot, lri));
        bus_.WriteSignal(signal, value, ArincBus::kWord, lri, slot, true);
    }
    void Bit(int signal, int lri, int slot, int position, bool on) {
        bus_.SetLriPowered(true, lri);
        ASSERT_TRUE(bus_.SetSource(signal, slot, lri));
        bus_.SetValid(signal, slot, lri, true);
        bus_.SetDiscreteBit(signal, position, on ? 1 : 0, lri, slot);
    }
    void Powered(int lri, bool on) { bus_.SetLriPowered(on, lri); }
    bool Read(int signal, double& value) { return bus_.ReadSignal(signal, value, ArincBus::kDouble); }
    KTP0001_02_ArincBus& Bus() { return bus_; }

private:
    KTP0001_02_ArincBus bus_;
};

class FmsTest : public testsupport::GenericSimBlockTest {
protected:
    FmsTest() : GenericSimBlockTest("fms") {}

    FmsInputBlock& Input() { return *reinterpret_cast<FmsInputBlock*>(Bytes() + FmsInputBlock::kOffset); }
    FmsTargetBlock& Target() { return *GenericBlock::AreaAt<FmsTargetBlock>(block_); }
    FmsNdBlock& Nd() { return *GenericBlock::AreaAt<FmsNdBlock>(block_); }
    FmsOutputArea& Output() { return *GenericBlock::AreaAt<FmsOutputArea>(block_); }
    McduScreenArea& Screens() { return *GenericBlock::AreaAt<McduScreenArea>(block_); }
    std::uint32_t Word(std::size_t offset) { return GetField<std::uint32_t>(block_, offset); }

    // The navigation database of the build tree in the main ini's path slots.
    void UseSampleNavData() {
#ifdef NAVDATA_SAMPLE_DIR
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, navData), NAVDATA_SAMPLE_DIR, GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, fixData), (std::string(NAVDATA_SAMPLE_DIR) + "/FixesList.dat").c_str(),
                 GenericBlock::kPathSlotSize);
#endif
    }

    // The MCDU supply bytes of the FMS input block.
    void Mcdus(bool left, bool right) {
        Input().mcdu1Active = left ? 1 : 0;
        Input().mcdu2Active = right ? 1 : 0;
    }
    void MakeFmc() { fmc_ = std::make_unique<CDualFmc>(block_, 0); }
    // The FMC over the sample navigation database, powered when asked.
    void StartFmc(bool powered) {
        UseSampleNavData();
        MakeFmc();
        if (powered) PowerUp();
    }
    // The first powered step and everything before it.
    void PowerUp() {
        Mcdus(true, true);
        for (int i = 0; i < 100 && !fmc_->IsPowered(); ++i) fmc_->Update(kDt);
        ASSERT_TRUE(fmc_->IsPowered());
    }
    // Steps until the rotation has run the slot.
    void RunSlot(int slot) {
        for (int i = 0; i < CDualFmc::kTaskSlots; ++i) {
            fmc_->Update(kDt);
            if (fmc_->GetTaskSlot() == slot) return;
        }
        FAIL() << "slot " << slot << " never ran";
    }
    FmcSharedData& Data() { return fmc_->Active().data; }
    CRouteManager& Route() { return fmc_->Active().route; }

    // n standard waypoints eastward along 52 N from 1 E, 0.2 degrees apart,
    // their legs computed; the aircraft at the first.
    void BuildLine(int n) {
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof e.ident, "W%02d", i);
            e.latitude = 52.0;
            e.longitude = 1.0 + 0.2 * i;
            ASSERT_GE(Route().InsertLatLongWayPoint(i, e), 0);
            Route().GetWayPoint(i)->SetType(6);
        }
        // The aircraft first: the first leg is measured from it.
        Place({1.0, 52.0});
        Data().FmsInput.latitude = 52.0;
        Data().FmsInput.longitude = 1.0;
        Route().SetToFromWayPoints();
        Route().UpdateAllLegs();
    }
    void Place(const LonLat& p) {
        Input().latitude = p.latitude;
        Input().longitude = p.longitude;
    }
    // The phase word of the block and of the FMS input.
    void Phase(std::uint32_t phase) {
        SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, phase);
        Input().fmgsPhase = phase;
    }
    // The IRS gives the track from -180 to 180 degrees.
    void Track(double degrees) {
        Input().irs[0].trackValid = 1;
        Input().irs[0].track = static_cast<float>(degrees > 180.0 ? degrees - 360.0 : degrees);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) fmc_->Update(kDt);
    }

    std::unique_ptr<CDualFmc> fmc_;
};

}  // namespace fmsfixture
