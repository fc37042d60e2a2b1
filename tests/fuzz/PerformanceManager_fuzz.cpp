// The performance manager of one plan on what the crew and the other programs
// hand it: the input fills the FMS input copy (the block another program's
// models wrote), the crew entries, wind levels, speed-limit entries, steps,
// the fuel-planning words and the iterate records; then the entry setters
// take doubles of the input (NaN, infinities, negatives, huge values) and the
// manager runs two rotations in a phase of the input's choice. Nothing may
// read outside a table or turn a NaN into an integer. Links fmsmanagement.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

namespace {

// Reads the input front to back; zeros once it is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    void Fill(void* out, std::size_t n) {
        auto* bytes = static_cast<std::uint8_t*>(out);
        for (std::size_t i = 0; i < n; ++i) bytes[i] = at_ < size_ ? data_[at_++] : 0;
    }
    double Double() {
        double v = 0.0;
        Fill(&v, sizeof v);
        return v;
    }
    std::uint8_t Byte() {
        std::uint8_t v = 0;
        Fill(&v, 1);
        return v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Plan {
    FmcSharedData fmc{};
    RoutePerfData perf{};
    CRouteManager route;
    CPerformanceManager manager;
    Plan() {
        route.InitialiseRouteManagement({&fmc, &perf});
        route.SetPerformanceManagerPtr(&manager);
    }
    void Build() {
        std::memset(&fmc, 0, sizeof fmc);
        std::memset(&perf, 0, sizeof perf);
        route.InitialiseRouteManagement({&fmc, &perf});
        manager.Initialise({&route, &perf, &fmc});
        manager.DefaultFuelPlan();
        for (int i = 0; i < 8; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof e.ident, "F%d", i);
            e.latitude = 50.0 + 0.3 * i;
            e.longitude = 2.0;
            route.InsertLatLongWayPoint(i, e);
        }
        route.SetToFromWayPoints();
        route.UpdateAllLegs();
        route.SetRouteUpdateDone(true);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Plan* plan = new Plan;
    plan->Build();
    Reader in(data, size);
    FmcSharedData& d = plan->fmc;
    if (in.Byte() & 1) plan->manager.SetNarrowBodyModel();

    // What the other programs and the crew wrote.
    in.Fill(&d.FmsInput, sizeof d.FmsInput);
    in.Fill(&d.CostIndex, sizeof d.CostIndex);
    in.Fill(&d.Winds, sizeof d.Winds);
    in.Fill(&d.SpeedLimitEntries, sizeof d.SpeedLimitEntries);
    in.Fill(&d.Steps, sizeof d.Steps);
    in.Fill(&d.FuelPlanningWords, sizeof d.FuelPlanningWords);
    in.Fill(&d.Hold.Circuit, sizeof d.Hold.Circuit);
    in.Fill(&d.V2, sizeof d.V2);
    d.CruiseAltitude = in.Double();
    d.ThrRedAlt = in.Double();
    d.AccAlt = in.Double();
    d.OriginElevation = in.Double();
    d.LandingWindDirection = in.Double();
    d.LandingWindSpeed = in.Double();
    d.FromTo.Valid = d.CruiseFlightLevelText.Valid = d.Zfw.Valid = in.Byte() & 1;
    d.BlockFuel.Valid = in.Byte() & 1;
    d.WindRequest = in.Byte();
    for (int i = 0; i < 8; ++i)
        if (CWayPoint* w = plan->route.GetWayPoint(i)) {
            w->SetPhase(in.Byte() % 12);
            w->SetPredictedAlt(in.Double());
            w->SetTgtVtas(in.Double());
        }

    CPerformanceManager& m = plan->manager;
    m.SetZeroFuelWeight(in.Double());
    m.SetZeroFuelWeightCg(in.Double());
    m.SetBlockFuel(in.Double());
    m.SetGrossWeight(in.Double());
    m.SetGrossWeightCg(in.Double());
    m.SetTaxiFuel(in.Double());
    m.SetRouteReserve(in.Double(), in.Byte() & 1);
    m.SetFinalFuel(in.Double(), in.Byte() & 1);
    m.SetApproachSpeed(in.Double());
    m.SetMinimumSpeed(in.Double());
    m.EstimateAlternateFuel(in.Double());
    m.UpdateFuelBurn(in.Double(), in.Double());
    m.UpdateGrossWeightBurn(in.Double(), in.Double());
    m.FuelToTime(in.Double(), in.Byte() & 1);
    m.FuelFlowModel({static_cast<int>(in.Byte()) - 100, in.Double(), in.Double(), in.Double(), in.Double()});

    const std::uint32_t phase = in.Byte() % 12;
    const CPerformanceManager::IterateRecord record{phase, in.Double(), in.Double(), in.Double()};
    for (int i = 0; i < 2 * CPerformanceManager::kRotationSlots; ++i) m.Iterate(record);
    m.ComputeHoldExitTime();
    m.ComputeApproachSpeed();
    m.ComputeOptimumLevels();
    char text[23];
    int colour = 0;
    m.TakeScratchPadMessage(text, sizeof text, &colour);
    return 0;
}
