// Time of one update of the Z26 aerodynamic model, and of one full
// flight-model step: environment, atmosphere, the equations of motion twice
// at dt/2 and the aerodynamics.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "EnvironmentModel.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "OptionFields.h"
#include "RealTimeAtmosphere.h"
#include "SimControlArea.h"
#include "StartupPause.h"
#include "TerrainOut.h"
#include "Weather.h"
#include "WeatherOutputArea.h"
#include "Z26_Aero.h"

namespace {

// One frame. The full step below splits it into two eqm updates of 1/120 s and gives the
// aerodynamics 2/60 s.
constexpr double kDt = 1.0 / 60.0;

struct Block {
    // Doubles give the block the alignment that direct double access needs. The extra element
    // rounds the size up: 20 bytes would get 20 / 8 + 1 = 3 doubles, or 24 bytes.
    Block() : memory(std::make_unique<double[]>(GenericBlock::kSize / sizeof(double) + 1)) {
        std::memset(memory.get(), 0, GenericBlock::kSize);
    }
    void* Get() { return memory.get(); }
    std::unique_ptr<double[]> memory;
};

void BM_AeroStep(benchmark::State& state) {
    Block block;
    void* b = block.Get();
    CAtmosphere atmosphere(0);
    AirDataRecord air;
    // 3048 m is 10,000 ft and 128.6 m/s is about 250 kt, the same point that the full-step
    // benchmark trims at.
    atmosphere.GetAirData(3048.0, 128.6, air);
    std::memcpy(static_cast<unsigned char*>(b) + AirDataArea::kOffset, &air, sizeof air);
    FlightModelOutputArea& out = *GenericBlock::AreaAt<FlightModelOutputArea>(b);
    // Alpha is held both in the record and beside it, so both must get the same value.
    out.record.alpha = out.alpha = 0.047;
    out.record.q = 0.01;
    out.record.p = 0.02;
    out.record.r = 0.005;
    out.record.beta = 0.01;
    SetField<double>(b, flight_model_out::kTotalMass, 172727.0);
    SetField<double>(b, terrain_out::kHeightAboveTerrain, 3000.0);
    SetField<double>(b, flight_control_surfaces::kStabiliserTrim, -2.8);
    Z26_Aero aero(b);
    aero.Initialise();
    for (auto _ : state) {
        aero.Iterate(2.0 * kDt);
        // Reading a result back after each update keeps the compiler from dropping the work as
        // unused.
        benchmark::DoNotOptimize(GetField<double>(b, GenericBlock::kAeroOutputArea));
    }
}
BENCHMARK(BM_AeroStep);

void NoPause(int) {}

void BM_FlightModelStep(benchmark::State& state) {
    Block block;
    void* b = block.Get();
    // The hook is set outside this function's own objects, so it has to be in place before the
    // models are built and is taken out again at the end.
    SetStartupPause(NoPause);
    GenericBlock::AreaAt<OptionFieldArea>(b)->aircraft = 8;
    GenericBlock::AreaAt<FuelQuantityArea>(b)->totalFuel = 50000.0;
    SetField<double>(b, GenericBlock::kSpeedFactor, 1.0);
    SetField<double>(b, weather_out::kEnvPO, 101325.0);
    SetField<double>(b, weather_out::kEnvTO, 288.15);
    EnvironmentModel environment;
    environment.Initialise(nullptr, b);
    // A fixed clock value, not the current time, lets every run start from the same conditions.
    environment.GetWeather()->TakeClockValues(1718800000);
    environment.SetCalmStandardDay();
    RealTimeAtmosphere atmosphere(b);
    Z26_Aero aero(b);
    aero.Initialise();
    KTP0001_02_Eqm eqm(b);

    // Trimmed at 10,000 ft and 250 kt first, as a reposition does.
    SimControlArea* control = GenericBlock::AreaAt<SimControlArea>(b);
    control->InitialCondition(GenericBlock::kIcAltitude)->value = 3048.0;
    control->InitialCondition(GenericBlock::kIcSpeed)->value = 128.6;
    control->InitialCondition(GenericBlock::kIcHeading)->value = 90.0;
    control->InitialCondition(GenericBlock::kIcPitch)->value = 2.0;
    control->repositionInProgress = 1;
    control->repositionMarker = 1;
    // While trimming, a whole extra pass of atmosphere, eqm and aerodynamics runs before the
    // normal one. The timed loop passes false and so measures the normal pass alone.
    auto step = [&](bool trimming) {
        environment.Iterate(kDt);
        if (trimming) {
            atmosphere.Iterate();
            eqm.Iterate(kDt);
            aero.Iterate(kDt);
        }
        atmosphere.Iterate();
        eqm.Iterate(kDt / 2.0);
        eqm.Iterate(kDt / 2.0);
        aero.Iterate(2.0 * kDt);
    };
    // Runs until the models clear the reposition flag. The cap of 18,000 steps, 300 s of frames,
    // keeps a trim that does not settle from looping for ever.
    for (int i = 0; i < 60 * 300 && control->repositionInProgress; ++i) step(true);
    // The stabiliser holds the trimmed value (the flight controls' part).
    SetField<double>(b, flight_control_surfaces::kStabiliserTrim,
                     GenericBlock::AreaAt<FlightModelOutputArea>(b)->stabiliserTrimDemand);

    // State carries over from one iteration to the next: the aircraft flies on from the trimmed
    // point.
    for (auto _ : state) {
        step(false);
        benchmark::DoNotOptimize(GetField<double>(b, flight_model_out::kLatitude));
    }
    SetStartupPause(nullptr);
}
BENCHMARK(BM_FlightModelStep);

}  // namespace
