// Time of one step of the equations of motion, alone and as the whole
// equations-of-motion model on a generic block.
#include <benchmark/benchmark.h>

#include <memory>

#include "AeroOutputArea.h"
#include "BlockField.h"
#include "CGeogPos.h"
#include "EquationsOfMotion.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "OptionFields.h"
#include "SimControlArea.h"

namespace {

void BM_EquationsOfMotionStep(benchmark::State& state) {
    EquationsOfMotion eom;
    eom.SetAircraft(8, 0);
    // The aircraft and fuel are set before GetWeight is read below, so the lift equals the weight
    // of this loading. Drag and engine force are both 60000, which leaves the forces roughly in
    // balance over the repeated steps.
    eom.SetFuelMass(40000.0);
    eom.SetState({0.05, 0.1, 1.2, 130.0, 3000.0});
    EqmInputs in{};
    in.lift = eom.GetWeight();
    in.drag = 60000.0;
    in.engineForceX = 60000.0;
    in.aeroPitching = 1000.0;
    in.aeroRolling = 500.0;
    in.cosAlpha = 0.999;
    in.sinAlpha = 0.05;
    for (auto _ : state) {
        // The inputs are handed over again in each iteration, so the time covers SetInputs as well
        // as the step.
        eom.SetInputs(in);
        eom.Iterate(1.0 / 120.0);
        benchmark::DoNotOptimize(eom.GetState().altitude);
    }
}
BENCHMARK(BM_EquationsOfMotionStep);

void BM_EqmModelIterate(benchmark::State& state) {
    // An array of doubles gives the block the alignment its double fields need. The extra element
    // covers a size that is not a multiple of 8, and make_unique zeroes the storage.
    auto block = std::make_unique<double[]>(GenericBlock::kSize / sizeof(double) + 1);
    void* b = block.get();
    GenericBlock::AreaAt<OptionFieldArea>(b)->aircraft = 8;
    SetField<double>(b, GenericBlock::kSpeedFactor, 1.0);
    KTP0001_02_Eqm eqm(b);
    SimControlArea* control = GenericBlock::AreaAt<SimControlArea>(b);
    control->InitialCondition(GenericBlock::kIcAltitude)->value = 3000.0;
    control->InitialCondition(GenericBlock::kIcAltitude)->valid = 1;
    control->InitialCondition(GenericBlock::kIcSpeed)->value = 130.0;
    control->InitialCondition(GenericBlock::kIcSpeed)->valid = 1;
    eqm.Iterate(1.0 / 120.0);
    // One untimed step comes first, so that the mass is read from a model that has run. The loop
    // below leaves this lift as it is.
    GenericBlock::AreaAt<AeroOutputArea>(b)->lift = eqm.GetTotalMass() * 9.8065;
    for (auto _ : state) {
        eqm.Iterate(1.0 / 120.0);
        benchmark::DoNotOptimize(GetField<double>(b, flight_model_out::kLatitude));
    }
}
BENCHMARK(BM_EqmModelIterate);

void BM_GeogPosUpdate(benchmark::State& state) {
    CGeogPos pos(CGeogPos::kWgs84);
    pos.SetPosition(8.5, 47.4);
    for (auto _ : state) benchmark::DoNotOptimize(pos.UpdatePosition({3000.0, 120.0, -60.0, 1.0 / 120.0, 1}));
}
BENCHMARK(BM_GeogPosUpdate);

}  // namespace
