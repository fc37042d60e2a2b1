// The surveillance computers over an in-process generic block and real
// terrain and traffic blocks, from settled states: the GPWS in flight at
// 100 m/s with a ridge at its altitude 1 km ahead in the terrain grid (its
// step averaged over whole sweeps, and the step that ends a sweep, which
// copies the grids the next sweep reads), and the TCAS at 12,000 ft with
// 149 aircraft in its altitude window, 50 of them tracked (a step between
// frames, and the step of a new frame, which reassigns the slots).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CTcasCmptr.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GpwsPanelOutputs.h"
#include "KTP0001_02_ArincBus.h"
#include "NavSensorInputs.h"
#include "OptionFields.h"
#include "SurveillanceInputs.h"
#include "TcasPanelArea.h"
#include "TerrainProgram.h"
#include "TrafficTable.h"
#include "Z26_Gpws.h"

namespace {

constexpr double kLatitude = 51.0;
constexpr double kLongitude = -1.0;
constexpr double kAltitude = 500.0;  // m

// A block of the benchmark's own namespace, every bus and lamp supply powered.
struct Block {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* data() { return storage.data(); }
    Block() {
        const std::string name = "bench" + std::to_string(getpid()) + "_";
        setenv("VELTRANE_SHM_NAMESPACE", name.c_str(), 1);
        for (std::size_t bus : {navinputs::kAc1Bus, navinputs::kAc2Bus, navinputs::kAcEssBus, navinputs::kBusRecord3})
            SetField<std::uint8_t>(data(), bus, 1);
        for (std::size_t supply = 57528; supply < 57560; ++supply) SetField<std::uint8_t>(data(), supply, 2);
        SetField<double>(data(), flight_model_out::kLatitude, kLatitude);
        SetField<double>(data(), flight_model_out::kLongitude, kLongitude);
        SetField<double>(data(), 43352, 100.0);
    }
};

struct Gpws {
    Block block;
    CTrnShm terrain;
    std::unique_ptr<Z26_Gpws> gpws;
    Gpws() {
        void* b = block.data();
        for (std::uint8_t& key : GenericBlock::AreaAt<GpwsPanelOutputs>(b)->latched) key = 1;
        for (std::size_t healthy : {survinputs::kLgciu1Healthy, survinputs::kLgciu1Valid, survinputs::kFmgc1Healthy})
            SetField<std::uint8_t>(b, healthy, 1);
        SetField<double>(b, GenericBlock::kFlightModelOutputArea, kAltitude);
        KTP0001_02_ArincBus bus(1, ArincBusArea::InBlock(b, 1));
        const struct {
            int lri, signal;
            double value;
        } sources[] = {{58, 116, 400.0}, {1, 40, kAltitude}, {1, 47, 0.0}, {1, 44, 130.0}, {4, 21, 2.0}, {4, 22, 0.0}, {4, 15, 0.0}};
        for (const auto& s : sources) {
            bus.SetSource(s.signal, 0, s.lri);
            bus.WriteSignal(s.signal, s.value, ArincBus::kDouble, s.lri, 0, true);
            bus.SetLriPowered(true, s.lri);
        }
        terrain_program::Grid g;
        g.latitude = kLatitude;
        g.longitude = kLongitude;
        g.ridgeTile = 8;
        g.ridgeSubSample = 1;
        g.elevation = static_cast<std::int32_t>(kAltitude);
        terrain_program::WriteGrid(terrain.GetView(), g);
        gpws = std::make_unique<Z26_Gpws>(b);
        for (int n = 0; n < 200; ++n) gpws->Iterate(4.0 / 60.0);
    }
};

void BM_GpwsIterate(benchmark::State& state) {
    Gpws g;
    for (auto _ : state) g.gpws->Iterate(4.0 / 60.0);
    state.counters["sound"] = g.gpws->GetSound();
}
BENCHMARK(BM_GpwsIterate);

void BM_GpwsSweepEnd(benchmark::State& state) {
    Gpws g;
    for (auto _ : state) {
        state.PauseTiming();
        while (!(g.gpws->GetCursorI() == 10 && g.gpws->GetCursorJ() == 6)) g.gpws->Iterate(4.0 / 60.0);
        state.ResumeTiming();
        g.gpws->Iterate(4.0 / 60.0);  // the last tile and the copy
    }
    state.counters["warning"] = g.gpws->GetLookAheadWarning();
}
BENCHMARK(BM_GpwsSweepEnd);

struct Tcas {
    Block block;
    CVisShm visual;
    std::unique_ptr<CTcasCmptr> tcas;
    TrafficTableArea* table = nullptr;
    Tcas() {
        void* b = block.data();
        GenericBlock::AreaAt<OptionFieldArea>(b)->tcasFitted = 1;
        auto* panel = PanelAreaAt<TcasPanelOutputs>(b, TcasPanelOutputs::kOffset);
        panel->knob[0] = panel->knob[1] = 7;
        panel->knob[2] = 2;
        panel->knob[3] = 4;
        const double own = 12000.0 * 0.3048;
        SetField<double>(b, AirDataArea::kOffset + 13 * sizeof(double), own);
        SetField<double>(b, 98392, own);
        KTP0001_02_ArincBus bus(1, ArincBusArea::InBlock(b, 1));
        for (int lri : {1, 4, 58}) bus.SetLriPowered(true, lri);
        tcas = std::make_unique<CTcasCmptr>(b);
        tcas->SetPanelPointers();
        table = reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(visual.GetView()) +
                                                    TrafficTableArea::kOffset);
        // 149 aircraft on a ring 5 to 20 NM out, within 800 m of the own altitude, all moving.
        table->count = 149;
        for (int k = 0; k < 149; ++k) {
            TrafficRecord& r = table->records[k];
            r = TrafficRecord{};
            std::snprintf(r.callSign, sizeof r.callSign, "T%03d", k);
            r.id = 1000 + static_cast<std::uint32_t>(k);
            const double a = k * 0.042, d = (5.0 + (k % 15)) * 1851.6 / 111319.49;
            r.latitude = kLatitude + d * std::cos(a);
            r.longitude = kLongitude + d * std::sin(a) / std::cos(kLatitude * 0.017453292519943295);
            r.altitude = r.altitudeCopy = own + (k % 16) * 50.0 - 400.0;
            r.speed = 120.0;
        }
        for (int n = 0; n < 600; ++n) Step(n);
    }
    void Frame() {
        ++table->updateCounter;
        for (int k = 0; k < 149; ++k) {
            table->records[k].latitude += 0.001;
            ++table->records[k].updateCounter;
        }
    }
    void Step(int n) {
        if (n % 30 == 0) Frame();
        tcas->Iterate(2.0 / 60.0);
    }
};

void BM_TcasIterate(benchmark::State& state) {
    Tcas t;
    int n = 1;
    for (auto _ : state) {
        // Between frames: a new frame every 29 timed steps comes untimed.
        if (n++ % 30 == 0) {
            state.PauseTiming();
            t.Frame();
            t.tcas->Iterate(2.0 / 60.0);
            state.ResumeTiming();
        }
        t.tcas->Iterate(2.0 / 60.0);
    }
    state.counters["tracked"] = t.tcas->GetList().GetValidCount();
}
BENCHMARK(BM_TcasIterate);

void BM_TcasNewFrame(benchmark::State& state) {
    Tcas t;
    for (auto _ : state) {
        state.PauseTiming();
        t.Frame();
        state.ResumeTiming();
        t.tcas->Iterate(2.0 / 60.0);
    }
    state.counters["tracked"] = t.tcas->GetList().GetValidCount();
}
BENCHMARK(BM_TcasNewFrame);

}  // namespace
